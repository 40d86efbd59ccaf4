#pragma once
#include <QList>
#include <QMetaType>
#include <QString>

// One audio pattern of a server as its list call gives it: the sound an audio action,
// an alert or an intercom call plays.
struct AudioPatternData
{
    virtual ~AudioPatternData() = default;

    // Only a built-in clip of a known name with an id and a length can be played.
    bool IsValid() const { return id > 0 && length > 0 && !name.isEmpty() && !displayName.isEmpty(); }

    int serverId = 0; // the recording server it lives on (0: the logged-in server)
    int id = 0;
    bool isDefault = true; // one of the server's built-in patterns
    int length = 0;        // seconds
    QString name;
    // The translated name of a built-in clip; empty for any other name.
    QString displayName;
    QString fmt = QStringLiteral(".mp3");
    QString desc;
};
Q_DECLARE_METATYPE(AudioPatternData)
