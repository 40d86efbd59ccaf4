#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/HbRecord/HbRecord.h"
#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"

#include <QMultiHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QWidget;
class CMSPageAdv;
class CMSPageInfo;
class UlvoWizard;
class UlvoWizardPage;

// What the add, edit, search and batch windows of one slave mode share: the group's list
// data, the checks that decide whether a found server can join the group, and the two
// pages of a server with their "SlavehbWizard" Load and Save. A save whose account asks
// for a 2-step verification code opens the code window; every later Save carries its code.
class CMSPageMgr : public QObject
{
    Q_OBJECT
public:
    CMSPageMgr(QObject* parent, int slaveMode, const Json::Value& listData, int editServerId = 0,
               const QString& serverName = QString());
    ~CMSPageMgr() override;

    int GetSlaveMode() const { return m_nSlaveMode; }
    int GetEditServerId() const { return m_nEditServerId; }
    QString GetServerName() const { return m_strServerName; }
    const Json::Value& GetListData() const { return m_listData; }

    // Created on the first call with the given parent, the same page afterwards.
    CMSPageInfo* GetPageInfo(QWidget* parent);
    CMSPageAdv* GetPageAdv(QWidget* parent);
    CMSPageInfo* PageInfo() const { return m_pPageInfo; }
    CMSPageAdv* PageAdv() const { return m_pPageAdv; }
    // Page 0 information, page 1 advanced; null for any other id.
    UlvoWizardPage* CreatePage(int id, UlvoWizard* wizard);

    void SendLoad();
    void SendSave();
    void TestAndSave();
    Json::Value ExportAllPageData() const;
    bool IsDirty() const;
    bool IsInfoValid() const;
    void SetDataFromRecord(const HbRecord& record);
    // The "errors"."loginCode" of a refused "Save"; -1 when it has none.
    static int GetSaveLoginCode(const Json::Value& reply);
    void ShowOtpWindow();
    CMSOTPVerificationWidget* GetOtpWindow() const { return m_pOtpWin; }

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
    void SigLoadDone(bool blSuccess);

private:
    void LoadCallback(bool blSuccess, const Json::Value& data);
    void SaveCallback(bool blSuccess, const Json::Value& data);
    QWidget* ParentWidget() const;

    CMSPageInfo* m_pPageInfo = nullptr;
    CMSPageAdv* m_pPageAdv = nullptr;
    QPointer<CMSOTPVerificationWidget> m_pOtpWin;
    int m_nLoadReqId = 0;
    int m_nSaveReqId = 0;
    int m_nSlaveMode;
    int m_nEditServerId;
    QString m_strServerName;
    Json::Value m_listData;
    // Group member address -> (id, port).
    QMultiHash<QString, QPair<int, int>> m_serversByAddress;
};
