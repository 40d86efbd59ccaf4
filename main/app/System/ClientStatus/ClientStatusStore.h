#pragma once
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

class QTimer;

// The sessions connected to the logged-in server ("ULVO.Tarnwatch.Info" "GetLoginInfo"),
// shared by every view of them; each load, whoever asked for it, is announced by SigLoad,
// and every completed load, good or not, reloads 60 s later. Created once on first use;
// GUI thread.
class ClientStatusStore : public QObject
{
    Q_OBJECT
public:
    static ClientStatusStore* Instance();

    static const int kRefreshMs = 60000;

    void Reload();
    UlvoWebApiStore* GetStore() const { return m_store.data(); }
    QTimer* GetRefreshTimer() const { return m_pRefresh; }

signals:
    void SigLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);

private:
    ClientStatusStore();

    QSharedPointer<UlvoWebApiStore> m_store;
    QTimer* m_pRefresh;
};

// The client kind of a session record: the name of its "client_type", with " (Me)" for
// the session of this very client; an unknown kind gives an empty name.
QString ClientTypeText(const Json::Value& record);
// The name of a client kind, with " (Me)" for this client's own session; empty for an unknown kind.
QString GetClientTypeName(int clientType, bool me);
