/*
 * Draws a cancel button in the middle of a cell and reports mouse releases over it. The
 * constructor measures the button once from its normal image, and both Paint and EditorEvent
 * centre that size in the cell, so they work with the same rectangle. EditorEvent also leaves the
 * last mouse position in m_lastPos, from which Paint picks the hover or the normal image.
 */
#include "gui/Grid/UlvoCancelBtnDelegateHelper.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {
const char* const kClosePath = ":/gui/images/%x/WindowHeader/bt_close_%1.png";
}

UlvoCancelBtnDelegateHelper::UlvoCancelBtnDelegateHelper() : QObject(nullptr)
{
    const QPixmap normal = LoadScaledPixmap(QString::fromLatin1(kClosePath).arg(QLatin1String("normal")), QSize());
    // The size is kept in logical pixels: an image 40 pixels wide at a ratio of 2 gives 20. If the
    // image fails to load, the size stays the invalid default.
    if (!normal.isNull())
        m_buttonSize = QSize(qRound(normal.width() / normal.devicePixelRatioF()),
                             qRound(normal.height() / normal.devicePixelRatioF()));
}

bool UlvoCancelBtnDelegateHelper::IsShowButton(const QModelIndex& index) const
{
    return index.data(ROLE_SHOW_CANCEL).toBool();
}

bool UlvoCancelBtnDelegateHelper::EditorEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const QRect button = CenterSizeInRect(option.rect, m_buttonSize);
    m_lastPos = mouse->pos();
    // The position is stored first, so that a repaint following this refresh picks its image by
    // the new one.
    RefreshGridCell(model, index);
    if (IsShowButton(index) && event->type() == QEvent::MouseButtonRelease && button.contains(m_lastPos))
        emit SigCancelClicked(index);
    return false;
}

void UlvoCancelBtnDelegateHelper::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!painter || !IsShowButton(index))
        return;
    const QRect button = CenterSizeInRect(option.rect, m_buttonSize);
    const QPixmap image = LoadScaledPixmap(
        QString::fromLatin1(kClosePath).arg(QLatin1String(button.contains(m_lastPos) ? "hover" : "normal")), QSize());
    if (!image.isNull())
        painter->drawPixmap(button.topLeft(), image);
}
