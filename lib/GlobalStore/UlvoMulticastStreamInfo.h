#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

// The per-camera keys for receiving multicast streams. They are credentials: held in
// memory only, never logged or written, and dropped when the store is switched off at
// sign-out. While active the keys are fetched at once and every 30 minutes. GUI thread.
class UlvoMulticastStreamInfo : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 1800000;

    UlvoMulticastStreamInfo();

    // On: loads at once and starts the refresh; off: stops it and forgets the keys.
    // Either way a load under way is aborted.
    void SetActive(bool Active);
    bool IsActive() const { return m_refreshTimer.isActive(); }
    QString GetStmKey(int CamId) const;
    int GetKeyCount() const { return m_stmKeys.size(); }

    void LoadCallback(bool ok, const Json::Value& data, DestructiblePtr custom);

    // The reply shape the keys are taken from, as the server documents it.
    static const char* ReplyRule();
    // A reply as its failure line shows it: every "stmKey" member left out.
    static std::string TextWithoutKeys(const Json::Value& data);

public slots:
    void SlotLoad();

private:
    int m_loadReqId = 0;
    QTimer m_refreshTimer;
    QMap<int, QString> m_stmKeys;
    UlvoNetworkCallbackPtr m_stmKeyCallback;
};
