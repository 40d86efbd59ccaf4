#pragma once
#include "lib/Json/JsonValue.h"

class QString;
class QWidget;
class UlvoCheckBox;

// The 28-pixel check box of the options pages, with the text of the key.
UlvoCheckBox* MakeOptionsCheckBox(const QString& key, QWidget* parent);

// A string member of a reply; anything else (or a missing member) reads as empty.
QString JsonText(const Json::Value& object, const char* key);
