/*
 * Draws one image on a button, picked by the button's current state. Paint builds the path for
 * that state, loads the variant for the current image scale, and places it by alignment flags or a
 * fixed offset. Nothing is cached, so each paint reads the button's state afresh.
 */
#include "gui/Button/UlvoButtonIconDelegate.h"

#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QAbstractButton>
#include <QPainter>

UlvoButtonIconDelegate::UlvoButtonIconDelegate(const QString& imagePath, const QPoint& offset, int alignment,
                                               const QString& checkedState, const QMap<int, QString>& stateNames)
    : m_offset(offset), m_strImagePath(imagePath), m_strCheckedState(checkedState), m_nAlignment(alignment),
      m_stateNames(stateNames)
{
}

UlvoButtonIconDelegate::UlvoButtonIconDelegate(const QString& imagePath, int alignment, const QString& checkedState,
                                               const QMap<int, QString>& stateNames)
    : UlvoButtonIconDelegate(imagePath, QPoint(0, 0), alignment, checkedState, stateNames)
{
}

// Names given by the caller win over the defaults; a state outside 0 to 3 without its own name
// gives an empty string.
QString UlvoButtonIconDelegate::GetStateName(int state) const
{
    static const char* const defaults[] = {"normal", "hover", "pressed", "disabled"};
    if (m_stateNames.contains(state))
        return m_stateNames.value(state);
    return (state >= 0 && state < 4) ? QString::fromLatin1(defaults[state]) : QString();
}

QString UlvoButtonIconDelegate::StatePath(QAbstractButton* button) const
{
    QString path = m_strImagePath;
    if (!path.contains(QLatin1String("%1")))
        return path;
    // The order decides when several states hold: a disabled button that is also checked shows the
    // disabled image, and a checked one ignores press and hover.
    QString state;
    if (!button->isEnabled())
        state = GetStateName(3);
    else if (button->isChecked())
        state = m_strCheckedState;
    else if (button->isDown())
        state = GetStateName(2);
    else if (button->underMouse())
        state = GetStateName(1);
    else
        state = GetStateName(0);
    return path.replace(QLatin1String("%1"), state);
}

// Must run inside the button's paint event, since Qt allows painting on a widget only there.
void UlvoButtonIconDelegate::Paint(QAbstractButton* button)
{
    if (!button)
        return;
    const int scale = GetImageScale();
    QPixmap pixmap(ScalePath(StatePath(button), scale));
    if (pixmap.isNull())
        return;
    // Back to logical size: a 32 px image at scale 2 covers 16 px.
    const QSize logical(qRound(double(pixmap.width()) / scale), qRound(double(pixmap.height()) / scale));
    // The offset holds only on an axis without a matching flag. With a 100 px wide button and a 16
    // px icon, centring gives x = 42 and right alignment 84.
    QPoint pos = m_offset;
    if (m_nAlignment & Qt::AlignHCenter)
        pos.setX((button->width() - logical.width()) / 2);
    else if (m_nAlignment & Qt::AlignRight)
        pos.setX(button->width() - logical.width());
    if (m_nAlignment & Qt::AlignVCenter)
        pos.setY((button->height() - logical.height()) / 2);
    else if (m_nAlignment & Qt::AlignBottom)
        pos.setY(button->height() - logical.height());
    QPainter painter(button);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(pos, logical), pixmap);
}
