// The source tree's mouse handling, tool tips and the drag of the pressed sources.
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Tree/UlvoSrcTreeWidgetInternal.h"

#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/UlvoDragLabels.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

bool UlvoSrcTreeWidget::AllowDefaultPress(const QPoint& pos, bool arrowTest)
{
    QTreeWidgetItem* item = itemAt(pos);
    if (!item)
        return false;
    if (item->isExpanded())
        return true;
    if (IsRemoteServerHeader(item)) {
        // The header carries its server's id; names may repeat or change.
        const int serverId = item->data(SRC_COL_NAME, kServerIdRole).toInt();
        if (!GetStoreAccess()->IsServerOnline(serverId)) {
            QString text = GetText(3658);
            text.replace(QStringLiteral("{0}"), item->text(SRC_COL_NAME));
            ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
            return false;
        }
        if (m_nMode == 3 || m_nMode == 4 || m_nMode == 6) {
            const int x = pos.x() - visualItemRect(item).left();
            if (!arrowTest || (x >= 0 && x <= 24)) {
                item->setExpanded(true);
                for (int c = 0; c < item->childCount(); ++c) {
                    if (item->child(c)->childCount() > 0)
                        item->child(c)->setExpanded(true);
                }
                return false;
            }
        }
    }
    return true;
}

void UlvoSrcTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (!AllowDefaultPress(event->pos(), true))
        return;
    QTreeWidgetItem* item = itemAt(event->pos());
    setIndentation(IsHeader(item) ? style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this) : 14);
    QTreeWidget::mousePressEvent(event);
}

void UlvoSrcTreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (AllowDefaultPress(event->pos(), false))
        QTreeWidget::mouseDoubleClickEvent(event);
}

void UlvoSrcTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(GetAppCursor(itemAt(event->pos()) ? CURSOR_POINTING_HAND : CURSOR_ARROW));
    QTreeWidget::mouseMoveEvent(event);
}

bool UlvoSrcTreeWidget::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QTreeWidgetItem* item = itemAt(help->pos());
    const QVariantList zones = item ? item->data(SRC_COL_TOOLTIP_ZONES, Qt::EditRole).toList() : QVariantList();
    const QStringList texts = item ? item->data(SRC_COL_TOOLTIPS, Qt::EditRole).toStringList() : QStringList();
    for (int i = 0; i < zones.size() && i < texts.size(); ++i) {
        if (zones.at(i).toRect().contains(help->pos()) && !texts.at(i).isEmpty()) {
            QToolTip::showText(help->globalPos(), texts.at(i), viewport());
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

QMimeData* MakeSrcDragMime(const QTreeWidgetItem* pressed, const QByteArray& scopeId, int selectedCount)
{
    auto* mime = new QMimeData;
    if (!pressed)
        return mime;
    // Values go as their byte form: decimal text, "true"/"false", empty when unset.
    const auto bytes = [pressed](int column) { return pressed->data(column, Qt::EditRole).toByteArray(); };
    mime->setText(pressed->text(SRC_COL_NAME));
    mime->setData(QStringLiteral("DragScopeId"), scopeId);
    mime->setData(QStringLiteral("DragFromSrcList"), QByteArray());
    mime->setData(QStringLiteral("ItemSelectedCount"), QByteArray::number(selectedCount));
    mime->setData(QStringLiteral("ItemType"), bytes(SRC_COL_TYPE));
    mime->setData(QStringLiteral("ItemHbId"), bytes(SRC_COL_HBID));
    mime->setData(QStringLiteral("ItemId"), bytes(SRC_COL_ID));
    mime->setData(QStringLiteral("ItemSubId"), bytes(SRC_COL_SUB_ID));
    mime->setData(QStringLiteral("ItemArchId"), bytes(SRC_COL_ARCH_ID));
    mime->setData(QStringLiteral("ItemIdOnRecServer"), bytes(SRC_COL_ID_ON_SERVER));
    mime->setData(QStringLiteral("ItemDeviceStatus"), bytes(SRC_COL_STATUS));
    mime->setData(QStringLiteral("ItemDeviceType"), bytes(SRC_COL_DEVICE_TYPE));
    const int type = pressed->data(SRC_COL_TYPE, Qt::EditRole).toInt();
    if ((type == 0 || type == 3) && pressed->data(SRC_COL_IS_PORT, Qt::EditRole).toBool()) {
        mime->setData(QStringLiteral("IOPortIdx"), bytes(SRC_COL_PORT_IDX));
        mime->setData(QStringLiteral("IOPortType"), bytes(SRC_COL_PORT_TYPE));
        mime->setData(QStringLiteral("IsIOPort"), bytes(SRC_COL_IS_PORT));
        mime->setData(QStringLiteral("PairedCamId"), bytes(SRC_COL_PAIRED_CAM));
    }
    return mime;
}

void UlvoSrcTreeWidget::SlotItemPressed(QTreeWidgetItem* pItem)
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !pItem)
        return;
    // The tree may be rebuilt while the drag runs (a reply arrives): the items are found
    // again by key afterwards instead of being held by pointer.
    const UlvoSrcKey pressedKey = GetItemKey(pItem);
    QList<UlvoSrcKey> selectedKeys;
    for (QTreeWidgetItem* item : selected)
        selectedKeys << GetItemKey(item);

    auto* drag = new QDrag(this);
    drag->setMimeData(MakeSrcDragMime(pItem, m_dragScopeId, selected.size()));
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    drag->setPixmap(blank);
    drag->setDragCursor(GetAppCursor(CURSOR_POINTING_HAND).pixmap(), Qt::MoveAction);
    UlvoDragLabels* labels = GetDragLabels();
    labels->StartDragLabel(selected.size());
    const Qt::DropAction result = ExecDrag(drag, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    labels->DeleteDragItem();

    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (result == Qt::IgnoreAction && !m_blDragOverPanel && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        if (QTreeWidgetItem* pressed = FindItemByKey(pressedKey))
            setCurrentItem(pressed);
    }
    m_blDragOverPanel = false;
    if (result == Qt::IgnoreAction)
        return;
    bool hidden = false;
    for (const UlvoSrcKey& key : qAsConst(selectedKeys)) {
        if (QTreeWidgetItem* item = FindItemByKey(key))
            item->setSelected(false);
        if (result == Qt::MoveAction && !m_hiddenKeySet.contains(key)) {
            m_hiddenKeys.append(key);
            m_hiddenKeySet.insert(key);
            hidden = true;
        }
    }
    if (hidden)
        ApplyFilter();
}
