#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/HbRecord/HbRecord.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>
#include <QWidget>

class ArchivingPageMgr;
class QEvent;
class UlvoButton;
class UlvoCheckBox;
class UlvoLineEdit;
class UlvoSyncingWidget;
class UlvoWidgetCombo;

// From where a task pulls recordings: a remote server by address and login, the logged-in
// server itself, or one of a central host's recording servers. Tests the connection with a
// source login.
class ArchivingSourcePage : public QWidget, public ArchPageRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    ArchivingSourcePage(QWidget* parent, ArchivingPageMgr* mgr);

    Json::Value Export();
    void Import(const Json::Value& task);

    bool IsDirty() override;
    void Commit() override;
    bool IsLocked() override;
    // The address, port and user name fields are each hidden or legal (and show their errors).
    bool ValidateFields();

    UlvoWidgetCombo* GetSourceChoice() const { return m_pSource; }
    UlvoLineEdit* GetAddressEdit() const { return m_pAddress; }
    UlvoButton* GetSearchButton() const { return m_pSearch; }
    UlvoLineEdit* GetPortEdit() const { return m_pPort; }
    UlvoCheckBox* GetHttpsBox() const { return m_pHttps; }
    UlvoLineEdit* GetUserEdit() const { return m_pUser; }
    UlvoLineEdit* GetPasswordEdit() const { return m_pPassword; }
    UlvoButton* GetTestButton() const { return m_pTest; }
    UlvoSyncingWidget* GetSyncing() const { return m_pSyncing; }
    const QList<QWidget*>& GetRemoteWidgets() const { return m_remoteWidgets; }

public slots:
    void SlotOnEvent(QObject* pTarget, QEvent* pEvent);
    void SlotSearch();
    void SlotHbSelect(HbRecord Record);
    void SlotTestConn();
    void SlotTestDone(bool blSuccess, const Json::Value& jsonResp);

private:
    void OnSourceChanged();

    ArchivingPageMgr* m_pMgr;
    UlvoWidgetCombo* m_pSource = nullptr;
    UlvoLineEdit* m_pAddress = nullptr;
    UlvoButton* m_pSearch = nullptr;
    UlvoLineEdit* m_pPort = nullptr;
    UlvoCheckBox* m_pHttps = nullptr;
    UlvoLineEdit* m_pUser = nullptr;
    UlvoLineEdit* m_pPassword = nullptr;
    UlvoButton* m_pTest = nullptr;
    UlvoSyncingWidget* m_pSyncing = nullptr;
    QList<QWidget*> m_remoteWidgets;
};

class ArchivingSourceWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ArchivingSourceWizardPage(QWidget* parent, ArchivingPageMgr* mgr);
    int NextId() override { return 3; }
    void ValidatePage(int* result) override;

private:
    ArchivingPageMgr* m_pMgr;
};

// The message of a failed source login: the code's own text for the known codes, else the
// connection failure with the address. A test also knows the duplicated-source code.
QString SourceLoginErrorText(const Json::Value& reply, const QString& address, bool forTest);
