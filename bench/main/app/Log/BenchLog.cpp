// The log list's page of 50 rows with link segments painted by the row delegate into the
// table's viewport, beside the same rows painted by a plain QStyledItemDelegate in a plain
// QTableView; and 250 log types of a "GetSetting" reply read into the settings map by key,
// beside a plain map filled with the same items under the same keys; and the batch edit's
// table of those 250 types rebuilt by group (with its group rows and filter), beside a plain
// QStandardItemModel given the same rows. Printed: microseconds
// per run, the plain figure and their ratio. Nothing is asserted.
#include "BenchTiming.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTable.h"
#include "main/app/Log/LogDelegate.h"
#include "main/app/Log/LogSettingsEditForm.h"
#include "main/app/Log/LogTypeRules.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <cstdio>
#include <map>

namespace {
void FillLogRows(QStandardItemModel* model)
{
    for (int row = 0; row < 50; ++row) {
        QList<QStandardItem*> cells;
        cells << new QStandardItem(QString::number(1 + row % 3))
              << new QStandardItem(QStringLiteral("Today 10:%1").arg(row))
              << new QStandardItem(QStringLiteral("Recording server %1").arg(row % 4))
              << new QStandardItem(row % 5 ? QStringLiteral("admin") : QString())
              << new QStandardItem(
                     row % 2 ? QStringLiteral("{^%}%1{%^} recording files of camera [Lobby] were deleted.").arg(row)
                             : QStringLiteral("User [admin] logged in from [192.168.1.23]."));
        model->appendRow(cells);
    }
}

double PaintNs(QTableView* view)
{
    QImage canvas(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    return BestNsPerCall(5, 20, [&] {
        QPainter painter(&canvas);
        view->viewport()->render(&painter);
    });
}

void Print(const char* what, double ours, double plain)
{
    std::printf("%-34s %9.1f us   plain %8.1f us   ratio %6.2f\n", what, ours / 1e3, plain / 1e3, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QStandardItemModel ours(0, 5), plain(0, 5);
    FillLogRows(&ours);
    FillLogRows(&plain);
    UlvoTable* table = CreateGridTable(nullptr, false);
    table->setItemDelegate(new LogDelegate(table, table));
    table->setModel(&ours);
    QTableView reference;
    reference.setItemDelegate(new QStyledItemDelegate(&reference));
    reference.setModel(&plain);
    for (QTableView* view : {static_cast<QTableView*>(table), &reference}) {
        view->resize(940, 50 * 29 + 40);
        view->verticalHeader()->setDefaultSectionSize(29);
        view->horizontalHeader()->setStretchLastSection(true);
        view->show();
    }
    QApplication::processEvents();
    Print("50-row page paint", PaintNs(table), PaintNs(&reference));

    Json::Value reply(Json::arrayValue);
    for (int type = 1; type <= 250; ++type) {
        Json::Value item(Json::objectValue);
        item["TQLogType"] = type;
        item["logGrp"] = type % 25;
        item["logTypeKey"] = "msg_cam_conn_lost";
        item["enable"] = type % 7 != 0;
        reply.append(item);
    }
    size_t sink = 0;
    const double read = BestNsPerCall(5, 50, [&] { sink += ReadLogTypeItems(reply).size(); });
    const double plainRead = BestNsPerCall(5, 50, [&] {
        std::map<QString, Json::Value> items;
        for (const Json::Value& item : reply)
            items[QString::number(item["logGrp"].asInt()) + QLatin1Char('_') +
                  QString::number(item["TQLogType"].asInt())] = item;
        sink += items.size();
    });
    Print("250 log types read by key", read, plainRead);

    const LogTypeMap types = ReadLogTypeItems(reply);
    LogSettingsEditForm form(nullptr);
    const double rebuild = BestNsPerCall(3, 10, [&] { form.FillLogTypes(&types); });
    const double plainRebuild = BestNsPerCall(3, 10, [&] {
        QStandardItemModel model(0, 3);
        int group = -1;
        for (const auto& entry : types) {
            const int itemGroup = entry.second["logGrp"].asInt();
            if (itemGroup != group) {
                group = itemGroup;
                model.appendRow(new QStandardItem(QString::number(group)));
            }
            model.appendRow({new QStandardItem(entry.first), new QStandardItem, new QStandardItem});
        }
        sink += size_t(model.rowCount());
    });
    Print("250 log types batch table rebuild", rebuild, plainRebuild);
    delete table;
    return sink > 0 ? 0 : 1;
}
