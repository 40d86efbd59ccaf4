/*
 * Paints a layout row in two passes and maps layout types to icon files. The base delegate draws
 * the row, placing its text through GetTextRect, and paint then adds the pixmap from the
 * decoration role in GetIconRect. Both rectangles use the same margin and icon size, so they must
 * change together.
 */
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutListDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/misc/LayoutEditor/List/LayoutEditorResources.h"

#include <QPainter>

namespace {
constexpr int kMargin = 8;
constexpr int kIconSize = 28;
} // namespace

QString GetLayoutTypeIconPath(int layoutType, int variant)
{
    // The bundle must be registered before a path into it is used.
    InitLayoutEditorResources();
    if (layoutType == -2)
        return ScalePath(QStringLiteral(":/LayoutEditor/images/%x/icon_indicator_layout_camera_group_normal.png"));
    QString name = QString::number(layoutType);
    if (layoutType == 0)
        name = QStringLiteral("sequence");
    else if (layoutType == 14)
        name = QStringLiteral("13_b");
    else if (layoutType == 6 && variant == 2)
        name = QStringLiteral("6_vd");
    // arg fills %1 and leaves %x for ScalePath. Type 4 gives "4", type 14 gives "13_b".
    return ScalePath(QStringLiteral(":/LayoutEditor/images/%x/icon_indicator_layout_%1_normal.png").arg(name));
}

LayoutEditorLayoutListDelegate::LayoutEditorLayoutListDelegate(QWidget* parent) : UlvoAddDelListViewDelegate(parent)
{
    SetIconSize(kIconSize);
    SetMargins(kMargin, kMargin, kMargin);
    SetUseForegroundRole(true);
}

QRect LayoutEditorLayoutListDelegate::GetIconRect(const QRect& item) const
{
    const QRect strip(item.left() + kMargin, item.top(), kIconSize, item.height());
    return CenterSizeInRect(strip, QSize(kIconSize, kIconSize));
}

QRect LayoutEditorLayoutListDelegate::GetTextRect(const QRect& item) const
{
    // For a row from 0 to 199 the text runs from 8 + 28 + 8 = 44 to 191.
    return QRect(QPoint(item.left() + kMargin + kIconSize + kMargin, item.top()),
                 QPoint(item.right() - kMargin, item.bottom()));
}

void LayoutEditorLayoutListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    UlvoAddDelListViewDelegate::paint(painter, option, index);
    const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
    if (icon.isNull())
        return;
    // Save and restore keep the render hint from reaching the rows painted next.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(GetIconRect(option.rect), icon);
    painter->restore();
}
