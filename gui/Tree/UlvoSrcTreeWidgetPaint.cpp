// The source tree's row painting: headers, status icons, names and the selection.
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Grid/UlvoGridPaint.h"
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

void UlvoSrcTreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor(QStringLiteral("#36434D")));
    const QRect row = option.rect;
    const bool header = IsHeader(item);
    painter->fillRect(row,
                      QColor(item->isSelected() && !header ? QStringLiteral("#D5E5EE") : QStringLiteral("#F2F4F5")));
    const int arrowY = row.top() + (row.height() - 16) / 2 + 1;
    const int iconY = row.top() + (row.height() - 20) / 2;
    int arrowX = -1;
    int iconX = 30;
    int textX = 54;
    QString icon;
    const int type = TreeColInt(item, SRC_COL_TYPE);
    const int status = TreeColInt(item, SRC_COL_STATUS);
    const bool isPort = item->data(SRC_COL_IS_PORT, Qt::EditRole).toBool();
    bool halfOpacity = false;
    const auto indent = [&]() {
        iconX = 40;
        textX = 64;
    };
    if (header) {
        arrowX = 8;
        textX = 26;
        iconX = -1;
    } else {
        switch (type) {
        case SRC_TREE_CAMERA:
            if (isPort)
                icon = GetIOPortIconPath(status, TreeColInt(item, SRC_COL_PORT_TYPE));
            else if (TreeColInt(item, SRC_COL_SUB_ID) > 0)
                icon = GetFisheyeIconPath(status, TreeColInt(item, SRC_COL_REGION_TYPE), false);
            else
                icon = GetCameraIconPath(status, TreeColInt(item, SRC_COL_DEVICE_TYPE), false);
            if (item->childCount() > 0)
                arrowX = 14;
            if ((!isPort && TreeColInt(item, SRC_COL_SUB_ID) > 0) ||
                (item->parent() && TreeColInt(item->parent(), SRC_COL_TYPE) == SRC_TREE_CAMERA &&
                 !IsHeader(item->parent())) ||
                m_nListMode == 4)
                indent();
            halfOpacity = !(item->flags() & Qt::ItemIsSelectable);
            break;
        case SRC_TREE_EMAP:
            icon = GetTreeIconPath(QStringLiteral("emap"), QStringLiteral("normal"));
            break;
        case SRC_TREE_DOOR:
            icon = GetDoorIconPath(status);
            break;
        case SRC_TREE_IOMODULE:
            icon =
                isPort ? GetIOPortIconPath(status, TreeColInt(item, SRC_COL_PORT_TYPE)) : GetIOModuleIconPath(status);
            if (item->childCount() > 0)
                arrowX = 14;
            if (isPort && item->parent() && !IsHeader(item->parent()))
                indent();
            halfOpacity = !(item->flags() & Qt::ItemIsSelectable);
            break;
        case SRC_TREE_POS:
            icon = GetPosIconPath(TreeColInt(item, SRC_COL_POS_RAW_STATUS));
            break;
        case SRC_TREE_CAMGROUP:
            icon = GetTreeIconPath(QStringLiteral("camera_group"), QStringLiteral("normal"));
            if (m_nListMode == 4)
                arrowX = 14;
            break;
        case SRC_TREE_MOUNT:
            if (TreeColInt(item, SRC_COL_SUB_ID) > 0) {
                icon = GetCameraIconPath(1, TreeColInt(item, SRC_COL_DEVICE_TYPE), false);
                indent();
            } else {
                icon = GetTreeIconPath(QStringLiteral("mount"), QStringLiteral("normal"));
                arrowX = 14;
            }
            break;
        case SRC_TREE_ARCHIVE:
            if (TreeColInt(item, SRC_COL_ARCH_ID) > 0) {
                icon = GetCameraIconPath(1, TreeColInt(item, SRC_COL_DEVICE_TYPE), false);
                indent();
            } else {
                const bool enabled = item->data(SRC_COL_ARCH_ENABLED, Qt::EditRole).toBool();
                const QString state = !enabled ? QStringLiteral("disabled")
                                      : IsArchiveErrorStatus(TreeColInt(item, SRC_COL_ARCH_STATUS))
                                          ? QStringLiteral("error")
                                          : QStringLiteral("normal");
                icon = GetTreeIconPath(QStringLiteral("archiving"), state);
                arrowX = 14;
            }
            break;
        default:
            break;
        }
        if (m_blFlat) {
            iconX = 24;
            textX = 48;
        }
    }
    if (halfOpacity)
        painter->setOpacity(0.5);
    if (arrowX >= 0) {
        const QString arrow = item->isExpanded()
                                  ? QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_down_normal.png")
                                  : QStringLiteral(":/gui/images/%x/TreeWidget/tree_arrow_right_normal.png");
        painter->drawPixmap(QRect(row.left() + arrowX, arrowY, 16, 16), QPixmap(ScalePath(arrow)));
    }
    QRect iconRect;
    if (iconX >= 0 && !icon.isEmpty()) {
        const QPixmap pixmap(icon);
        if (!pixmap.isNull()) {
            const int scale = GetImageScale();
            iconRect = QRect(row.left() + iconX, iconY, qRound(double(pixmap.width()) / scale),
                             qRound(double(pixmap.height()) / scale));
            painter->drawPixmap(iconRect, pixmap);
        }
    }
    QRect textRect(row.left() + textX, row.top(), qMax(0, row.right() - (row.left() + textX)), row.height());
    if (textRect.height() % 2 == 0)
        textRect.setHeight(textRect.height() - 1);
    const QString name = item->text(SRC_COL_NAME);
    // Only what the row can show is measured: a name of megabytes costs what its start does.
    const QString shown =
        painter->fontMetrics().elidedText(TextForWidth(name, textRect.width()), Qt::ElideRight, textRect.width());
    QRect drawn;
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown, &drawn);
    // The tooltip zones follow what was painted.
    item->setData(SRC_COL_TOOLTIP_ZONES, Qt::EditRole, QVariantList{iconRect, drawn});
}
