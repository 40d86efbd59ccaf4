/*
 * Keeps the state of a tab button in dynamic properties that style sheet selectors read. Qt does
 * not evaluate such selectors again when a property changes, so the setters follow the change with
 * RepolishWidget.
 */
#include "gui/Tab/UlvoTabButton.h"

#include "gui/Button/UlvoBaseButton.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QVariant>

UlvoTabButton::UlvoTabButton(const QString& name, int textId) : QRadioButton(nullptr), m_nTextId(textId)
{
    setCheckable(true);
    setAutoExclusive(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumSize(38, 42);
    setMaximumHeight(42);
    setObjectName(name);
    setText(GetText(textId));
    setProperty("SmallerFontUlvoTabButton", false);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    // This is the look SetUpdateAvailable(false) returns to: no icon for the one named button, the
    // left icon for the others. It must be set before SetIndicator reads it.
    m_nDefaultIndicator = name == QLatin1String("AddOnsTabButton") ? 0 : 1;
    SetIndicator(m_nDefaultIndicator);
    // Listening to toggled rather than clicked lets the selected look also follow checks made by
    // code and the unchecking by a sibling.
    connect(this, &QAbstractButton::toggled, this, &UlvoTabButton::SlotUpdateFont);
}

void UlvoTabButton::SetIndicator(int mode)
{
    const char* value = "UlvoTabButtonIndicatorLeftIcon";
    if (mode == 0)
        value = "UlvoTabButtonIndicatorNoIcon";
    else if (mode == 2)
        value = "UlvoTabButtonIndicatorRightIcon";
    setProperty("UlvoTabButtonIndicatorProperty", QString::fromLatin1(value));
    RepolishWidget(this);
}

void UlvoTabButton::SetSmallerFont(bool blSmaller)
{
    setProperty("SmallerFontUlvoTabButton", blSmaller);
    RepolishWidget(this);
}

void UlvoTabButton::SetUpdateAvailable(bool blAvailable)
{
    SetIndicator(blAvailable ? 2 : m_nDefaultIndicator);
}

void UlvoTabButton::SlotUpdateFont(bool blChecked)
{
    setProperty("UlvoLeftTabSelected", blChecked);
    RepolishWidget(this);
}
