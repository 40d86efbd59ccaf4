#include "lib/Network/Widgets/WebApiErrorBox.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"

UlvoMsgWidget* ShowErrorMsgBox(QWidget* parent, const Json::Value& reply)
{
    const QString text = GetText(GetReplyErrorTextId(reply));
    return UlvoMsgWidget::ShowMsgBox(parent, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true, false, 0);
}
