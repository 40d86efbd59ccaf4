/*
 * Chooses how the question is opened: with a visible screen mask the box gets its text, icon and
 * buttons spelled out and is marked by SetConfirmsRisk, otherwise the short form is enough.
 */
#include "gui/Tab/UlvoLostChangeBox.h"

#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"

UlvoMsgWidget* AskLostChange(QObject* parent)
{
    UlvoScreenMask* mask = UlvoScreenMask::Existing();
    if (mask && mask->isVisible())
        return UlvoMsgWidget::ShowMsgBox(parent, GetText(3471), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true, true)
            ->SetConfirmsRisk();
    return UlvoMsgWidget::ShowMsgBox(parent, 1);
}
