/*
 * Sets up the filter button and the search box, and holds the two free functions that give them
 * their icon and placeholder. Both widgets let their base class paint first, so the icon lies on
 * top.
 */
#include "gui/Field/UlvoFilterButtons.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace {
const char* const kSearchIcon = ":gui/images/%x/Filter/icon_search.png";
const int kFieldHeight = 28;
const int kSearchPlaceholderId = 3449;
} // namespace

UlvoFilterButton::UlvoFilterButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setFixedSize(200, kFieldHeight);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
}

void UlvoFilterButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    PaintSearchIcon(this);
}

UlvoFilterTextBar::UlvoFilterTextBar(QWidget* parent, bool fixedWidth, bool shadow)
    : UlvoLineEdit(parent, 0, true, -1, shadow)
{
    SetClearButtonEnabled(true);
    setFocusPolicy(Qt::ClickFocus);
    setFixedHeight(kFieldHeight);
    if (fixedWidth)
        setFixedWidth(200);
    SetSearchPlaceholder(this);
}

void UlvoFilterTextBar::paintEvent(QPaintEvent* event)
{
    UlvoLineEdit::paintEvent(event);
    PaintSearchIcon(this);
}

// Opens a QPainter on the widget, so call it from that widget's own paintEvent().
void PaintSearchIcon(QWidget* widget)
{
    if (!widget)
        return;
    const QPixmap icon(ScalePath(QString::fromLatin1(kSearchIcon)));
    if (icon.isNull())
        return;
    // The pixmap comes at image scale and is drawn at logical size: 48 pixels at scale 2 cover 24.
    // The lower limit of 1 keeps the division valid.
    const int scale = qMax(1, GetImageScale());
    const QSize size(int(std::lround(double(icon.width()) / scale)), int(std::lround(double(icon.height()) / scale)));
    QPainter painter(widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(3, 2), size), icon);
}

void SetSearchPlaceholder(QLineEdit* edit)
{
    if (edit)
        edit->setPlaceholderText(GetText(kSearchPlaceholderId));
}
