#pragma once
#include "lib/Tools/UlvoStoreAccess.h"

// The widget library's view of the stores: answers from the holder's stores and
// forwards their load signals. Installed by GlobalStore::ConnectSignals. GUI thread.
class GlobalStoreAccess : public UlvoStoreAccess
{
    Q_OBJECT
public:
    explicit GlobalStoreAccess(QObject* parent = nullptr);

    QDateTime GetServerNow() const override;
    int GetUtcOffsetMinutes(const QDateTime& when, bool addClockOffset) const override;
    qint64 ToTimestampInZone(const QDateTime& wallTime) const override;
    bool IsCmsHost() const override;
    std::vector<int> GetServerIds(bool onlyEnabled, int slaveMode) const override;
    QString GetServerName(int id) const override;
    bool IsServerOnline(int id) const override;
    QString GetCamGroupName(int id) const override;
    QVariant GetServerSrcInfo(int hbId, QString* name) const override;
    bool HasAdvancedPriv(int bit) const override;
    // The server information's "userPriv" is 1 (administrator).
    bool IsAdminUser() const override;
};
