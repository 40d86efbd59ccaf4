#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/Utils/AudioPatternData.h"

#include <QObject>
#include <QString>

// Fetches the audio patterns of one recording server. A new List cancels the one under
// way; each completed request emits SigListed once. Owned by its Qt parent; GUI thread.
class AudioPatternLister : public QObject
{
    Q_OBJECT
public:
    AudioPatternLister(QObject* parent, int serverId);
    ~AudioPatternLister() override;

    void List();
    void ListBack(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    // The patterns of a successful reply's data; anything but an "audioPattern" array (or
    // null) gives none.
    static QList<AudioPatternData> ParsePatterns(const Json::Value& data, int serverId);

signals:
    // Empty text on success.
    void SigListed(QString strErrorMessage, QList<AudioPatternData> PatternList);

private:
    int serverId = 0;
    int reqId = 0;
};
