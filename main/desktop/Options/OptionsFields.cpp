/*
 * Builds fixed-height check boxes labelled from text keys and reads JSON string members as
 * QString, decoding UTF-8 and falling back to an empty string.
 */
#include "main/desktop/Options/OptionsFields.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"

UlvoCheckBox* MakeOptionsCheckBox(const QString& key, QWidget* parent)
{
    auto* box = new UlvoCheckBox(GetTextByKey(key), parent);
    box->setFixedHeight(28);
    box->setStyleSheet(QStringLiteral("UlvoCheckBox {spacing: 8px;}"));
    return box;
}

QString JsonText(const Json::Value& object, const char* key)
{
    return QString::fromStdString(GetJsonString(object, key, ""));
}
