/*
 * Shows the state of a tile by setting size, tool tip, text and style sheet properties together.
 * SetActivate, SetDisabled and SetDisconnected all end in SetStyle, which replaces what the
 * earlier state left, so they can be called in any order.
 */
#include "gui/Widget/ViewStatusIcon.h"

#include <QVariant>

#include "gui/Button/UlvoBaseButton.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Tools/UlvoPlayerBackground.h"

namespace {
const QString StyleActivate = QStringLiteral("ViewStatusIconStyleActivate");
const QString StyleDisabled = QStringLiteral("ViewStatusIconStyleDisabled");
const QString StyleDisconnected = QStringLiteral("ViewStatusIconStyleDisconnected");
constexpr int TextDisabled = 915;  // camera_conn_status_disabled
constexpr int TextFailed = 920;    // camera_conn_status_failed
constexpr int TextSettingUp = 928; // camera_conn_status_setting
} // namespace

const QSize ViewStatusIcon::NormalSize(185, 138);
const QSize ViewStatusIcon::SmallSize(56, 36);

ViewStatusIcon::ViewStatusIcon(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFixedSize(NormalSize);
    BindPlayerBackgroundColor(this, "ViewStatusIconBgColor");
}

void ViewStatusIcon::SetActivate()
{
    SetStyle(StyleActivate, false);
}

void ViewStatusIcon::SetDisabled(bool small)
{
    SetStyle(StyleDisabled, small);
}

void ViewStatusIcon::SetDisconnected(bool small)
{
    SetStyle(StyleDisconnected, small);
}

void ViewStatusIcon::SetStyle(const QString& style, bool small)
{
    setFixedSize(small ? SmallSize : NormalSize);
    // Only the disabled and disconnected states have a tool tip; any other style clears the one
    // left before.
    if (style == StyleDisabled)
        setToolTip(GetText(TextDisabled));
    else if (style == StyleDisconnected)
        setToolTip(GetText(TextFailed));
    else
        setToolTip(QString());
    if (style == StyleActivate)
        setText(GetText(TextSettingUp));
    else
        clear();
    setProperty("ViewStatusIconStyle", style);
    // Reads the size set at the top, so it must come after setFixedSize.
    setProperty("ViewStatusIconPropSizeSmall", size() == SmallSize);
    // Qt does not evaluate property selectors again by itself when a property changes, so the
    // repolish follows once both are set.
    RepolishWidget(this);
}

void ViewStatusIcon::paintEvent(QPaintEvent* event)
{
    // Drawn first, or it would cover the label's text.
    DrawStyledBackground(this);
    QLabel::paintEvent(event);
}
