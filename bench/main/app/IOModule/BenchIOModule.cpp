// The I/O module list over 2,000 modules of 8 ports: a silent reload (the Enum reply filtered,
// counted, handed to the category and refilled into the rows, keeping the selection) and one
// keyword keystroke, beside a plain QStandardItemModel that fills the same roles, counts in a
// plain loop and keeps its selection; and the history's handling of a 500-element push over a
// page of 50 rows, beside a plain loop matching and refilling the same rows. Printed:
// microseconds per run, the plain figure and their ratio. Nothing is asserted.
#include "BenchLogin.h"
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "lib/Json/JsonQtModel.h"
#include "main/app/IOModule/IOModuleHistoryRules.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QStandardItemModel>
#include <cstdio>
#include <map>

namespace {
constexpr int kModules = 2000;

// Every field follows from the index n, so each run gets the same data. Ids go from 1 to 2,000 in
// row order, which leaves 0 free to mean "no id" in PlainReload.
Json::Value Modules()
{
    Json::Value modules(Json::arrayValue);
    const char* vendors[] = {"AXIS", "Advantech", "Moxa", "unrecognized"};
    // Three of the six slots hold 1, so about half the modules get that status. Status 7 sits in
    // slot 4, the one "enabled" tests for, so exactly those modules are disabled.
    const int statuses[] = {1, 1, 1, 3, 7, 9};
    for (int n = 0; n < kModules; ++n) {
        Json::Value m(Json::objectValue);
        m["id"] = n + 1;
        m["name"] = "Module " + std::to_string(n);
        // The third part steps up after 250 modules and the last stays within 0 to 249: n = 1999
        // gives 10.0.7.249.
        m["hostname"] = "10.0." + std::to_string(n / 250) + "." + std::to_string(n % 250);
        m["port"] = 80;
        m["vendor"] = vendors[n % 4];
        m["model"] = "M-" + std::to_string(n % 9);
        m["status"] = statuses[n % 6];
        m["enabled"] = n % 6 != 4;
        m["owner_hb_id"] = n % 3;
        m["update_time"] = 1766000000 + n;
        for (int p = 0; p < 8; ++p) {
            Json::Value port(Json::objectValue);
            port["idx"] = p;
            port["name"] = "Port " + std::to_string(p + 1);
            port["io_type"] = p < 4 ? 3 : 1;
            port["current_state"] = (n + p) % 2;
            m["io_list"].append(port);
        }
        modules.append(m);
    }
    return modules;
}

// The plain reference: the same roles filled into a plain model, a plain count per status and
// vendor, and the selection kept by id.
void PlainReload(QStandardItemModel* model, QListView* view, const Json::Value& modules, const QString& keyword)
{
    // Read before the rows go, since clearing the model also drops the current index. With nothing
    // current, the invalid index yields 0, an id no module has, and the loop at the end selects
    // nothing.
    const int selected = view->currentIndex().data(IOM_ROLE_ID).toInt();
    std::map<std::string, int> counts;
    model->setRowCount(0);
    for (const Json::Value& m : modules) {
        const QString name = QString::fromStdString(GetJsonString(m, "name", ""));
        const QString host = QString::fromStdString(GetJsonString(m, "hostname", ""));
        // A module stays if its name or host holds the keyword. Each host begins with "10.0.", so
        // the keystroke keywords "1" and "10" both keep all 2,000 rows.
        if (!keyword.isEmpty() && !name.contains(keyword, Qt::CaseInsensitive) &&
            !host.contains(keyword, Qt::CaseInsensitive))
            continue;
        ++counts[std::to_string(GetJsonInt(m, "status", 0))];
        ++counts[GetJsonString(m, "vendor", "")];
        auto* item = new QStandardItem;
        item->setData(name, IOM_ROLE_NAME);
        item->setData(host, IOM_ROLE_HOST);
        item->setData(GetJsonInt(m, "id", 0), IOM_ROLE_ID);
        item->setData(GetJsonInt(m, "status", 0), IOM_ROLE_STATUS);
        item->setData(ToQVariant(m["io_list"]), IOM_ROLE_PORT_LIST);
        item->setData(QString::fromStdString(GetJsonString(m, "vendor", "")), IOM_ROLE_VENDOR);
        item->setData(QString::fromStdString(GetJsonString(m, "model", "")), IOM_ROLE_MODEL);
        model->appendRow(item);
    }
    model->setSortRole(IOM_ROLE_ID);
    model->sort(0);
    // Searched after the sort, when the row positions are final: with all modules kept, id 701 is
    // found at row 700 again.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->data(IOM_ROLE_ID).toInt() == selected) {
            view->setCurrentIndex(model->index(row, 0));
            break;
        }
}

void Print(const char* what, double ours, double plain)
{
    // Both figures come in nanoseconds: 3,000 against 1,500 prints as 3.0 us, 1.5 us and ratio
    // 2.00, so a ratio above 1 means slower than the plain code.
    std::printf("%-38s %10.1f us   plain %9.1f us   ratio %6.2f\n", what, ours / 1e3, plain / 1e3, ours / plain);
}

// The id decides the port and the type as well: 999 gives port 7 and type 3, 1000 gives port 0 and
// type 4.
Json::Value HistoryRecord(int id, int stamp)
{
    Json::Value r(Json::objectValue);
    r["id"] = id;
    r["iomodule_id"] = 5;
    r["iomodule_name"] = "Door contacts";
    r["port_idx"] = id % 8;
    r["port_name"] = "Port " + std::to_string(id % 8);
    r["port_type"] = 3;
    r["type"] = id % 2 ? 3 : 4;
    r["active_time"] = id;
    r["timestamp"] = stamp;
    r["hbId"] = 0;
    r["HbId"] = 0;
    return r;
}
} // namespace

int main(int argc, char** argv)
{
    // Qt reads this while the application object is built, so it has to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchTestServer server;
    if (StartBenchLogin(server) == 0)
        return 1;

    Json::Value reply(Json::objectValue);
    reply["modules"] = Modules();
    IOModuleListWidget list(nullptr);
    list.resize(900, 600);
    QStandardItemModel plainModel;
    QListView plainView;
    plainView.setModel(&plainModel);
    // The reply is handed to the callback directly, so fetching it is no part of the figures.
    list.LoadIOModuleListCallback(true, reply);
    QApplication::processEvents();
    list.GetListView()->setCurrentIndex(list.GetModel()->index(700, 0));
    PlainReload(&plainModel, &plainView, reply["modules"], QString());
    plainView.setCurrentIndex(plainModel.index(700, 0));
    std::printf("rows: ours %d, plain %d\n", list.GetModel()->rowCount(), plainModel.rowCount());

    const double reload = BestNsPerCall(3, 3, [&] { list.LoadIOModuleListCallback(true, reply); });
    const double plainReload =
        BestNsPerCall(3, 3, [&] { PlainReload(&plainModel, &plainView, reply["modules"], QString()); });
    Print("silent reload, 2,000 modules", reload, plainReload);

    // The counter runs on from call to call, so each call sets a keyword different from the one
    // before.
    int key = 0;
    const QString keys[] = {QStringLiteral("1"), QStringLiteral("10")};
    const double keystroke = BestNsPerCall(3, 2, [&] { list.GetFilterBox()->setText(keys[key++ % 2]); });
    key = 0;
    const double plainKeystroke =
        BestNsPerCall(3, 2, [&] { PlainReload(&plainModel, &plainView, reply["modules"], keys[key++ % 2]); });
    Print("keyword keystroke", keystroke, plainKeystroke);

    QStandardItemModel page, plainPage;
    // A standard item belongs to one model only, so each page gets its own item, filled from an
    // equal record: ids 1000 down to 951.
    for (int row = 0; row < 50; ++row) {
        auto* item = new QStandardItem;
        FillIOModuleHistoryItem(item, HistoryRecord(1000 - row, 1766000000 - row));
        page.appendRow(item);
        auto* plain = new QStandardItem;
        FillIOModuleHistoryItem(plain, HistoryRecord(1000 - row, 1766000000 - row));
        plainPage.appendRow(plain);
    }
    Json::Value pushed(Json::arrayValue);
    // The ids run from 1000 down to 921 and start over after 80 elements, so 30 of the 80 have no
    // row on the page and each id comes six or seven times.
    for (int n = 0; n < 500; ++n)
        pushed.append(HistoryRecord(1000 - n % 80, 1766000000 - n));
    Json::Value params(Json::objectValue);
    params["hbId"] = 0;
    const double push = BestNsPerCall(5, 5, [&] { ApplyIOModuleHistoryPush(&page, pushed, params, "date"); });
    const double plainPush = BestNsPerCall(5, 5, [&] {
        std::map<int, const Json::Value*> last;
        // A later element replaces an earlier one with the same id: for 1000, the one at n = 480
        // is kept. The pointers refer into pushed, which must not change while the map is in use.
        for (const Json::Value& e : pushed)
            last[GetJsonInt(e, "id", -1)] = &e;
        for (int row = 0; row < plainPage.rowCount(); ++row) {
            QStandardItem* item = plainPage.item(row);
            const auto found = last.find(item->data(IOMH_ROLE_ID).toInt());
            if (found != last.end())
                FillIOModuleHistoryItem(item, *found->second);
        }
    });
    Print("history push, 500 elements", push, plainPush);
    return 0;
}
