/*
 * Sets up the layout list and decides when its buttons are enabled. The constructor hands the sort
 * options to the base panel, then installs the delegate that paints the rows and the proxy that
 * orders them. The button state is computed on request from the user's rights and the current
 * selection, so it has to be asked for again when either changes.
 */
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutList.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutListDelegate.h"
#include "main/misc/LayoutEditor/List/LayoutProxyModel.h"

namespace {
QMap<int, SortOption> LayoutSortOptions()
{
    QMap<int, SortOption> options;
    // Each option holds its label, a key and the role to sort by.
    options.insert(0,
                   {GetTextByKey(QStringLiteral("camera_camera_attr_name")), QStringLiteral("name"), Qt::DisplayRole});
    options.insert(1, {GetTextByKey(QStringLiteral("tq_common_common_type")), QStringLiteral("type"), 258});
    options.insert(2, {GetTextByKey(QStringLiteral("tq_common_time_order")), QStringLiteral("id"), 257});
    return options;
}
} // namespace

LayoutEditorLayoutList::LayoutEditorLayoutList(QWidget* parent)
    : UlvoAddDelGridPanel(parent, false, false, LayoutSortOptions())
{
    auto* proxy = new LayoutProxyModel(this);
    setContentsMargins(12, 0, 12, 0);
    Retranslate();
    SetListDelegate(new LayoutEditorLayoutListDelegate(GetListView()));
    SetListModel(proxy);
}

void LayoutEditorLayoutList::SetDeleteLayoutBtnStatus()
{
    const bool add = HasAdvancedPriv(26);
    const QModelIndexList selected = GetSelectedIndexes();
    bool del = add && !selected.isEmpty();
    // One row with id 0 blocks the whole deletion: selecting 0 and 5 disables Delete. A row
    // without an id reads as 0 and blocks it too.
    for (const QModelIndex& index : selected)
        if (index.data(256).toInt() == 0)
            del = false;
    SetButtonsEnabled(add, del);
}
