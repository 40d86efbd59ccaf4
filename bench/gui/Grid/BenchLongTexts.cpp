// Rows of a hostile server: one camera, recording server, log and I/O module row whose name
// (the log row: description and user name) is 10 MB. Each reply is read as its window reads
// it (the camera and I/O rows through their row fillers, the server list through its reply
// handler, the log page through its load slot) and the row is painted by the window's own
// delegate, beside a plain QStyledItemDelegate painting a short text in a view of the same
// size in the same run. Goal: a row paints in under 10 ms whatever the server sent. Prints
// milliseconds per repaint (best of a few) and the ratio, ours over plain, and the process's
// peak memory at the end.
#include "BenchMemory.h"
#include "BenchTiming.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoTable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/List/CamListRows.h"
#include "main/app/IOModule/IOModuleListDelegate.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/app/Log/LogDelegate.h"
#include "main/app/Log/LogListWidget.h"
#include "resources/Camera/UlvoCameraResources.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {
const std::string kHuge = [] {
    std::string text;
    const std::string piece = "North gate camera 7 ";
    while (text.size() < 10u * 1024 * 1024)
        text += piece;
    return text;
}();

// Milliseconds of one call of paint: the best of a few. A paint of seconds is timed three
// times once each, a quick one in rounds of twenty.
double MsPerPaint(const std::function<void()>& paint)
{
    QElapsedTimer first;
    first.start();
    paint();
    const double once = first.nsecsElapsed() / 1e6;
    if (once > 200)
        return std::min(once, BestNsPerCall(2, 1, paint) / 1e6);
    return BestNsPerCall(5, 20, paint) / 1e6;
}

double RenderMs(QAbstractItemView* view)
{
    QImage canvas(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    return MsPerPaint([&] {
        QPainter painter(&canvas);
        view->viewport()->render(&painter);
    });
}

// A plain view of the same size with the plain delegate painting one short text.
double PlainRenderMs(QAbstractItemView* plain, const QSize& size, int rowHeight)
{
    auto* model = new QStandardItemModel(0, 1, plain);
    model->appendRow(new QStandardItem(QStringLiteral("North gate camera 7")));
    model->setData(model->index(0, 0), QSize(size.width(), rowHeight), Qt::SizeHintRole);
    plain->setItemDelegate(new QStyledItemDelegate(plain));
    plain->setModel(model);
    plain->resize(size);
    plain->show();
    QApplication::processEvents();
    return RenderMs(plain);
}

void Report(const char* what, double ours, double plain)
{
    std::printf("%-46s %10.3f ms   plain %8.3f ms   ratio %9.1f\n", what, ours, plain, ours / plain);
}

void BenchCameraRow()
{
    Json::Value record(Json::objectValue);
    record["id"] = 7;
    record["name"] = kHuge;
    record["vendor"] = "Axis";
    record["model"] = "P1375";
    record["host"] = "10.0.0.7";
    record["port"] = 80;
    record["camStatus"] = 1;
    record["ownerHbId"] = 0;
    QStandardItemModel model;
    auto* item = new QStandardItem;
    FillCamItem(item, record, 0, 0);
    model.appendRow(item);
    UlvoListView list(nullptr);
    list.setModel(&model);
    list.SetListDelegate(new CamListDelegate(&list, nullptr));
    const QSize size(900, 120);
    list.resize(size);
    list.show();
    QApplication::processEvents();
    QListView plain;
    Report("camera row, 10 MB name", RenderMs(&list), PlainRenderMs(&plain, size, 68));
}

void BenchServerRow()
{
    Json::Value server(Json::objectValue);
    server["id"] = 3;
    server["name"] = kHuge;
    server["ip"] = "10.0.0.3";
    server["port"] = 5000;
    server["status"] = 0;
    server["status_flags"] = 0;
    server["enable"] = true;
    server["hb_model"] = "HB-920";
    server["tq_version"] = "9.2.0-6120";
    server["failoverServer"] = "";
    server["failoverStatus"] = 0;
    server["volStatus"] = 0;
    server["pkgStatus"] = 1;
    Json::Value reply(Json::objectValue);
    reply["slavehb"].append(server);
    reply["total"] = 1;
    reply["sortInfo"] = "name,asc";
    CMSServerWidget widget(nullptr);
    widget.resize(1000, 600);
    widget.LoadCallback(true, reply);
    QImage image(1000, 68, QImage::Format_ARGB32);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 1000, 68);
    const QModelIndex row = widget.GetModel()->index(0, 0);
    const double ours = MsPerPaint([&] {
        QPainter painter(&image);
        widget.GetDelegate()->paint(&painter, option, row);
    });
    QStandardItemModel plainModel;
    plainModel.appendRow(new QStandardItem(QStringLiteral("Recording server 3")));
    QStyledItemDelegate plainDelegate;
    const double plain = MsPerPaint([&] {
        QPainter painter(&image);
        plainDelegate.paint(&painter, option, plainModel.index(0, 0));
    });
    Report("recording server row, 10 MB name", ours, plain);
}

void BenchLogRow()
{
    Json::Value log(Json::objectValue);
    log["id"] = "1";
    log["time"] = 1766000000;
    log["update_time"] = 1766000000;
    log["type"] = 1;
    log["desc"] = kHuge;
    log["user_name"] = kHuge;
    log["detail_id"] = 0;
    log["hbId"] = 0;
    RecordPtr record(new Record);
    record->id = "1";
    record->data = log;
    LogListWidget list(nullptr);
    list.SlotLogLoad(nullptr, RecordPtrList{record});
    // Without a store's total the page shows its empty hint in place of the table: the
    // table, with the rows and delegate the window gave it, is painted on its own.
    UlvoTable* table = list.GetTable();
    table->setParent(nullptr);
    table->resize(940, 120);
    table->show();
    QApplication::processEvents();
    QTableView plain;
    plain.horizontalHeader()->setStretchLastSection(true);
    Report("log row, 10 MB description and user name", RenderMs(table), PlainRenderMs(&plain, table->size(), 29));
    table->hide();
    table->setParent(&list);
}

void BenchIOModuleRow()
{
    Json::Value record(Json::objectValue);
    record["id"] = 5;
    record["name"] = kHuge;
    record["hostname"] = "10.0.0.5";
    record["port"] = 80;
    record["status"] = 1;
    record["vendor"] = "Advantech";
    record["model"] = "ADAM-6050";
    QStandardItemModel model;
    auto* item = new QStandardItem;
    FillIOModuleItem(item, record);
    model.appendRow(item);
    UlvoListView list(nullptr);
    list.setModel(&model);
    list.SetListDelegate(new IOModuleListDelegate(&list));
    const QSize size(900, 120);
    list.resize(size);
    list.show();
    QApplication::processEvents();
    QListView plain;
    Report("I/O module row, 10 MB name (kept whole)", RenderMs(&list), PlainRenderMs(&plain, size, 68));
}
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    InitGuiResources();
    InitCameraResources();
    InitTextKeyTable();
    InitTranslationResources();
    LanguageTranslator translator(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&translator);

    std::printf("ms per repaint of one row; ratio = ours / plain delegate with a short text; goal: under 10 ms\n");
    BenchCameraRow();
    BenchServerRow();
    BenchLogRow();
    BenchIOModuleRow();
    std::printf("peak resident memory: %.0f MiB\n", PeakResidentMiB());
    return 0;
}
