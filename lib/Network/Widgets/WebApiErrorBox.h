#pragma once
#include "lib/Json/JsonValue.h"

class QWidget;
class UlvoMsgWidget;

// Opens the OK box with the UI text of a failed reply (GetReplyErrorTextId) over `parent`,
// through the desktop with the parent masked; the box deletes itself when closed.
// A reply without {"error": {"code": n}} shows the general system-error text.
// Returns the box at once. GUI thread only.
UlvoMsgWidget* ShowErrorMsgBox(QWidget* parent, const Json::Value& reply);
