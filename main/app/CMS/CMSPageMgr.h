#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Archiving/HbRecord.h"

#include <QMultiHash>
#include <QObject>
#include <QPair>
#include <QString>

// What the add, edit, search and batch windows of one slave mode share: the group's list
// data and the checks that decide whether a found server can join the group.
class CMSPageMgr : public QObject
{
    Q_OBJECT
public:
    CMSPageMgr(QObject* parent, int slaveMode, const Json::Value& listData, int editServerId = 0,
               const QString& serverName = QString());

    int GetSlaveMode() const { return m_nSlaveMode; }
    int GetEditServerId() const { return m_nEditServerId; }
    QString GetServerName() const { return m_strServerName; }
    const Json::Value& GetListData() const { return m_listData; }

    // Why the found server cannot be added; empty when it can.
    QString GetAddErrorText(const HbRecord& record) const;
    bool IsCmsDisabledButCompatible(const HbRecord& record) const;
    // A group member other than the excluded id at the address, on the port or the HTTPS port.
    bool IsDuplicate(int excludeId, const QString& address, int port, int httpsPort) const;
    // The found version must equal the host's "CMSMinVersion" exactly.
    bool IsCompatibleVersion(const QString& version) const;

signals:
    void SigSaveDone(bool blSuccess, QString strMsg);
    void SigUnMaskParentWidget();

private:
    int m_nSlaveMode;
    int m_nEditServerId;
    QString m_strServerName;
    Json::Value m_listData;
    // Group member address -> (id, port).
    QMultiHash<QString, QPair<int, int>> m_serversByAddress;
};
