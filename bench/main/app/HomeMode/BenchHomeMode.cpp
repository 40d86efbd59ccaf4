// The home-mode settings' grids. The action-rule page: a 1,000-rule "List" reply read into
// its rows and a screen of them painted by its delegate. The notification page: a record of
// 300 event types in 12 groups loaded into the store, then the grid rebuilt from it as an
// info update does and a screen painted. Each beside a plain QStandardItemModel filled with
// the same texts and checks and painted by a QTableView with QStyledItemDelegate. Printed:
// microseconds per run, the plain figure and their ratio. Nothing is asserted.
#include "BenchLogin.h"
#include "BenchTiming.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "main/app/HomeMode/HomeModeProfileActRule.h"
#include "main/app/HomeMode/HomeModeProfileNotify.h"
#include "main/app/Notification/Text/NotifyEventText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <cstdio>

namespace {
constexpr int kRules = 1000;
constexpr int kEventTypes = 300;
const QSize kScreen(800, 600);

Json::Value RuleReply()
{
    Json::Value reply(Json::objectValue);
    Json::Value& rules = reply["actRule"];
    rules = Json::Value(Json::arrayValue);
    for (int n = 0; n < kRules; ++n) {
        Json::Value rule(Json::objectValue);
        rule["ruleId"] = n + 1;
        rule["ruleType"] = n % 2;
        rule["name"] = "Rule " + std::to_string(n + 1) + " at the loading bay";
        rule["status"] = n % 17 == 0 ? 2 : 0;
        rules.append(rule);
    }
    return reply;
}

// Paints what the view shows of the widget into a screen-sized image.
void PaintScreen(QWidget* widget, QImage& screen)
{
    screen.fill(Qt::white);
    QPainter painter(&screen);
    widget->render(&painter);
}

// The plain reference's view: a table with the plain delegate, rows of the given height (0: Qt's).
void ShowPlainView(QTableView* view, QStandardItemModel* model, int rowHeight)
{
    view->setItemDelegate(new QStyledItemDelegate(view));
    if (rowHeight > 0)
        view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->setModel(model);
    view->resize(kScreen);
    view->show();
}

// The plain reference: the same rows filled into a plain model, painted by a plain view.
void PlainRules(QStandardItemModel* model, const Json::Value& reply)
{
    model->removeRows(0, model->rowCount());
    model->appendRow({new QStandardItem(QStringLiteral("All action rules")), new QStandardItem});
    for (const Json::Value& rule : reply["actRule"]) {
        auto* name = new QStandardItem(QString::fromStdString(rule["name"].asString()));
        name->setData(rule["ruleId"].asInt(), Qt::UserRole);
        name->setData(rule["ruleType"].asInt() ? QStringLiteral("Triggered") : QStringLiteral("Scheduled"),
                      Qt::ToolTipRole);
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Checked);
        model->appendRow({name, check});
    }
}

QJsonObject NotifyRecord()
{
    QJsonArray events;
    for (int n = 0; n < kEventTypes; ++n)
        events.append(QJsonObject{{"eventGroupType", n % 12}, {"eventType", n + 1}, {"filter", n % 8}});
    return QJsonObject{{"notify_on", true}, {"notify_event_list", events}};
}

void PlainNotify(QStandardItemModel* model, const QList<NotifyFilterItem>& entries)
{
    model->removeRows(0, model->rowCount());
    QString group;
    bool first = true;
    for (const NotifyFilterItem& entry : entries) {
        if (!entry.IsVisible())
            continue;
        if (first || entry.GetGroup() != group) {
            first = false;
            group = entry.GetGroup();
            model->appendRow(new QStandardItem(EventGroupTypeText(group)));
        }
        QList<QStandardItem*> row{new QStandardItem(EventTypeText(entry.GetKey()))};
        for (bool on : {entry.GetMail(), entry.GetSms(), entry.GetMobile()}) {
            auto* check = new QStandardItem;
            check->setCheckable(true);
            check->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            row << check;
        }
        model->appendRow(row);
    }
}

void Print(const char* what, double ours, double plain)
{
    std::printf("%-44s %10.1f us   plain %9.1f us   ratio %6.2f\n", what, ours / 1e3, plain / 1e3, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    BenchTestServer server;
    if (StartBenchLogin(server) == 0)
        return 1;
    QImage screen(kScreen, QImage::Format_ARGB32_Premultiplied);

    // The server's home-mode record in the store first: both pages read it.
    if (!server.Control(QStringLiteral("global-stores"), QJsonObject()) ||
        !server.Control(QStringLiteral("homemode"), QJsonObject{{"records", QJsonObject{{"0", NotifyRecord()}}}})) {
        std::fprintf(stderr, "the test server took no home-mode record\n");
        return 1;
    }
    HomeModeInfo* store = GlobalStore::GetHomeModeInfo();
    bool loaded = false;
    QObject::connect(store, &HomeModeInfo::SigInfoUpdated, [&loaded](int hbId) { loaded = loaded || hbId == 0; });
    store->Load(0);
    QElapsedTimer wait;
    wait.start();
    while (!loaded && wait.elapsed() < 15000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!loaded) {
        std::fprintf(stderr, "the home-mode record did not load\n");
        return 1;
    }

    // Action rules: the reply read into rows, then a screen painted.
    const Json::Value reply = RuleReply();
    HomeModeProfileActRule rules(nullptr);
    rules.resize(kScreen);
    rules.show();
    QStandardItemModel plainRules(0, 2);
    QTableView plainRuleView;
    ShowPlainView(&plainRuleView, &plainRules, 66);
    QApplication::processEvents();
    const double ruleRun = BestNsPerCall(5, 3, [&] {
        rules.ListCallback(true, reply, Json::Value(), DestructiblePtr());
        PaintScreen(&rules, screen);
    });
    const double plainRuleRun = BestNsPerCall(5, 3, [&] {
        PlainRules(&plainRules, reply);
        PaintScreen(&plainRuleView, screen);
    });
    std::printf("rule rows: ours %d, plain %d\n", rules.GetModel()->rowCount(), plainRules.rowCount());
    Print("action rules: 1,000-rule reply + a screen", ruleRun, plainRuleRun);

    // The rows painted again, as a scroll or hover repaints them.
    const double rulePaint = BestNsPerCall(5, 10, [&] { PaintScreen(&rules, screen); });
    const double plainRulePaint = BestNsPerCall(5, 10, [&] { PaintScreen(&plainRuleView, screen); });
    Print("action rules: a screen repainted", rulePaint, plainRulePaint);

    // Notifications: the grid rebuilt from the stored record.
    HomeModeProfileNotify notify(nullptr);
    notify.resize(kScreen);
    notify.show();
    QStandardItemModel plainNotify(0, 4);
    QTableView plainNotifyView;
    ShowPlainView(&plainNotifyView, &plainNotify, 0);
    QApplication::processEvents();
    const double notifyRun = BestNsPerCall(5, 3, [&] {
        notify.SlotUpdateUi(0);
        PaintScreen(&notify, screen);
    });
    const Json::Value info = store->GetInfo(0);
    const double plainNotifyRun = BestNsPerCall(5, 3, [&] {
        PlainNotify(&plainNotify, SortedNotifyEntries(info["notify_event_list"]).value_or(QList<NotifyFilterItem>()));
        PaintScreen(&plainNotifyView, screen);
    });
    std::printf("notification rows: ours %d, plain %d\n", notify.GetModel()->rowCount(), plainNotify.rowCount());
    Print("notifications: rebuilt on an info update", notifyRun, plainNotifyRun);
    return 0;
}
