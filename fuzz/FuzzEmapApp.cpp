// Feeds arbitrary input to the e-map app's readers: as a "List" reply through the list's
// rows, as a "Load" reply through the item holders onto a viewer's and an editor's map
// canvas (and back out as the items a save would send), and as raw picture bytes through the
// editor's decode. Whatever arrives, nothing may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Emap/EmapRecord.h"
#include "main/app/Emap/EmapViewWidget.h"

#include <QApplication>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QThreadPool>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_emap_app";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    (void)headless;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    EmapViewWidget editor(nullptr, false);
    editor.resize(494, 384);
    (void)editor.SetImageData(bytes);

    Json::Value parsed;
    if (Parse(bytes.toStdString(), parsed, false) != 0)
        return 0;
    // The windows read a reply through a const reference, whose lookups find nothing in a
    // reply of another kind, where a writable lookup throws on a text or an array.
    const Json::Value& reply = parsed;
    // A row of the list hands its picture to the pool when shown: ask each, as a view scrolled
    // over them would, and take what the pool hands back.
    QStandardItemModel list;
    for (QStandardItem* row : BuildEmapListRows(reply))
        list.appendRow(row);
    for (int row = 0; row < list.rowCount(); ++row)
        (void)list.index(row, 0).data(Qt::DecorationRole);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    const Json::Value& maps = reply["emap"];
    if (!maps.isArray())
        return 0;
    EmapViewWidget viewer(nullptr, true);
    viewer.resize(636, 462);
    viewer.SetImage(QImage(600, 300, QImage::Format_RGB32));
    for (Json::ArrayIndex i = 0; i < maps.size() && i < 4; ++i) {
        const QList<EmapItemWidget*> holders = BuildItemHolders(maps[i]);
        viewer.LoadViewItems(holders);
        editor.LoadEditableItems(holders);
        for (EmapItemWidget* item : editor.GetItems()) {
            editor.PlaceMovedItem(item, item->pos());
            (void)item->GetItemInfo();
        }
        qDeleteAll(holders);
    }
    return 0;
}
