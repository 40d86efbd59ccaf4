#pragma once
#include "lib/Json/JsonValue.h"

#include <QMetaType>
#include <QString>

// How a POS device's transaction text is shown over video: colours, font, transparency,
// position, alignment and how long text stays. A value type.
struct TransOsdMsgInfo
{
    TransOsdMsgInfo() = default;
    // From a POS device object; a missing or mistyped member takes the reader's default.
    explicit TransOsdMsgInfo(const Json::Value& device);

    bool operator==(const TransOsdMsgInfo& other) const;
    bool operator!=(const TransOsdMsgInfo& other) const { return !(*this == other); }

    int transparency = 100; // percent: 0 opaque, 100 invisible
    int position = 0;       // 0 left half of the tile, 1 right half
    int fontSize = 14;
    int fontStyle = 1; // bit 0: bold
    int textAlign = 0; // 0 left, 1 centre, 2 right
    QString bgColor = QStringLiteral("#000000");
    QString fontColor = QStringLiteral("#00FF00");
    int omitSegments = 0;
    int keepMs = 10000;
    int clearTrigger = 0;
    QString clearTriggerText;

    static void ReadJson(TransOsdMsgInfo& info, const Json::Value& device);
};

Q_DECLARE_METATYPE(TransOsdMsgInfo)
