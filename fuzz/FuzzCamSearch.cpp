// Feeds arbitrary search answers to the camera search tab (rows added to both tables, then
// sorted on every column and filtered by a keyword, with the selection read back) and
// arbitrary capability foot notes to the device tab's reader: each answer logs or fills
// rows, and nothing crashes or loops. Input: {"replies": [<GetInfo data>...], "keyword": s,
// "select": n, "footnote": s}; a non-object input is read as one foot note.
#include "FuzzInputCleanup.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoTable.h"
#include "main/app/Camera/Wizard/CamSearchDialog.h"
#include "main/app/Camera/Pages/DeviceEdit.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_cam_search";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value input;
    if (Parse(text, input, false) != 0 || !input.isObject()) {
        DeviceEdit::ParseFootnote(QString::fromUtf8(text.data(), int(text.size())));
        return 0;
    }
    if (input["footnote"].isString())
        DeviceEdit::ParseFootnote(QString::fromStdString(input["footnote"].asString()));

    UlvoCamSearchTab tab(nullptr);
    const Json::Value& replies = input["replies"];
    if (replies.isArray()) {
        for (Json::ArrayIndex i = 0; i < replies.size() && i < 16; ++i)
            tab.SetupContent(replies[i]);
    } else {
        tab.SetupContent(input);
    }
    const QString keyword =
        input["keyword"].isString() ? QString::fromStdString(input["keyword"].asString()) : QString();
    for (int t = 0; t < UlvoCamSearchTab::TAB_COUNT; ++t) {
        UlvoTable* table = tab.GetTable(t);
        for (int column = 0; column < UlvoCamSearchTab::COLUMN_COUNT; ++column)
            table->sortByColumn(column, column % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    tab.SlotFilterResult(keyword);
    const int row = input["select"].isInt() ? input["select"].asInt() : 0;
    UlvoTable* view = tab.GetCurrentView();
    if (view && view->model() && row >= 0 && row < view->model()->rowCount())
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QString ip, mac, vendor, model;
    int port = -1;
    tab.GetSelCamInfo(ip, mac, vendor, model, port);
    tab.SlotFilterResult(QString());
    return 0;
}
