#pragma once
#include <QString>

// One audio pattern of a server as its list call gives it: the sound an audio action,
// an alert or an intercom call plays.
struct AudioPatternData
{
    virtual ~AudioPatternData() = default;

    int serverId = 0;   // the recording server it lives on (0: the logged-in server)
    int id = 0;
    bool isDefault = true;   // one of the server's built-in patterns
    int length = 0;          // seconds
    QString name;
    QString fmt = QStringLiteral(".mp3");
};
