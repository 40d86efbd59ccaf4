#pragma once
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>


// The sessions connected to the logged-in server ("ULVO.Tarnwatch.Info" "GetLoginInfo"),
// shared by every view of them; each load, whoever asked for it, is announced by SigLoad.
// Created once on first use; GUI thread.
class ClientStatusStore : public QObject
{
    Q_OBJECT
public:
    static ClientStatusStore* Instance();

    void Reload();
    UlvoWebApiStore* GetStore() const { return m_store.data(); }

signals:
    void SigLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);

private:
    ClientStatusStore();

    QSharedPointer<UlvoWebApiStore> m_store;
};

// The client kind of a session record: the name of its "client_type", with " (Me)" for
// the session of this very client; an unknown kind gives an empty name.
QString ClientTypeText(const Json::Value& record);
