// One keystroke in the decoder list's filter box over 1,000 decoders: the list filtered on
// the client, counted per status and model, the category tree rebuilt and the rows of the
// selected entry refilled, beside a plain QSortFilterProxyModel that filters the same 1,000
// rows by the same texts. Printed: microseconds per keystroke, the plain figure and their
// ratio (goal 1.5). Nothing is asserted.
#include "BenchLogin.h"
#include "BenchTiming.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/Data/ViewdeckListRules.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/app/Viewdeck/ViewdeckRows.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <cstdio>

namespace {
constexpr int kDecoders = 1000;

Json::Value Decoders()
{
    Json::Value list(Json::arrayValue);
    const char* models[] = {"RK410", "RK620", ""};
    const int statuses[] = {0, 0, 2, 5, 11, 3};
    for (int n = 0; n < kDecoders; ++n) {
        Json::Value d(Json::objectValue);
        d["id"] = n + 1;
        d["name"] = "Wall " + std::to_string(n);
        d["ip"] = n % 50 == 0 ? "0.0.0.0" : "10.1." + std::to_string(n / 250) + "." + std::to_string(n % 250);
        d["platform"] = models[n % 3];
        d["version"] = "1.3.0-" + std::to_string(2000 + n % 300);
        d["status"] = statuses[n % 6];
        d["enable"] = n % 6 != 3;
        d["dhcp"] = n % 7 == 0;
        d["macAddr"] = "00:11:32:00:" + std::to_string(n / 100) + ":" + std::to_string(n % 100);
        list.append(d);
    }
    return list;
}

// The plain reference: one row per decoder with the filter text in its display role.
void FillPlain(QStandardItemModel& model, const Json::Value& list)
{
    for (const Json::Value& d : list) {
        QString text = VdText(d, "ip") + QLatin1Char(' ') + VdText(d, "name") + QLatin1Char(' ') +
                       VdText(d, "platform") + QLatin1Char(' ') + VdText(d, "version");
        if (VdBool(d, "dhcp"))
            text += QStringLiteral(" dhcp");
        auto* item = new QStandardItem;
        FillVdListItem(item, d);
        item->setText(text);
        model.appendRow(item);
    }
}

void Print(const char* what, double ours, double plain)
{
    std::printf("%-38s %10.1f us   plain %9.1f us   ratio %6.2f\n", what, ours / 1e3, plain / 1e3, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchTestServer server;
    if (StartBenchLogin(server) == 0)
        return 1;

    const Json::Value decoders = Decoders();
    const Json::Value params(Json::objectValue);
    ViewdeckListWidget list(params);
    list.resize(1000, 600);
    Json::Value reply(Json::objectValue);
    reply["VD"] = decoders;
    list.GetController()->LoadVdListCallback(true, reply);
    QApplication::processEvents();

    QStandardItemModel plainModel;
    FillPlain(plainModel, decoders);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&plainModel);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    std::printf("rows: ours %d, plain %d\n", list.GetModel()->rowCount(), proxy.rowCount());

    const QString keys[] = {QStringLiteral("1"), QStringLiteral("10")};
    int key = 0;
    const double ours = BestNsPerCall(5, 4, [&] { list.GetFilterBox()->setText(keys[key++ % 2]); });
    key = 0;
    const double plain = BestNsPerCall(5, 4, [&] { proxy.setFilterFixedString(keys[key++ % 2]); });
    std::printf("rows after: ours %d, plain %d\n", list.GetModel()->rowCount(), proxy.rowCount());
    Print("filter keystroke, 1,000 decoders", ours, plain);
    // The share of the keystroke that is the list's own filter and recount; the rest is the
    // category tree, the record store and the rows.
    key = 0;
    Json::Value filtered;
    const double own = BestNsPerCall(5, 4, [&] {
        list.GetController()->FilterList(keys[key++ % 2], filtered);
        (void)VdCategoryCounts(filtered);
    });
    Print("  of it: filter and recount", own, plain);
    return 0;
}
