#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ArchivingAdvPage;
class ArchivingCamerasPage;
class ArchivingGeneralPage;
class ArchivingRecordingPage;
class ArchivingSourcePage;
class ArchivingStoragePage;
class QEvent;
class ShareFolderInfo;
class UlvoWizardPage;

// The purpose of a source login: the Source page's test, the wizard leaving the Source
// page, the editor listing the source's cameras.
enum LoginSourceMode { TestConn = 0, GoNext = 1, ShowEditor = 2 };

// The six pages on which one archive task is edited, whether they sit in the editor's tabs
// or in the add wizard, and the one place where they meet the server: the source login
// (which also lists the source's cameras), its one-time code and the save. One per editor
// or wizard, a child of that window. GUI thread.
class ArchivingPageMgr : public QObject
{
    Q_OBJECT
public:
    enum PageId { GENERAL = 0, STORAGE = 1, SOURCE = 2, CAMERAS = 3, RECORDING = 4, ADVANCED = 5 };

    ArchivingPageMgr(QWidget* parent, int taskId);

    ArchivingGeneralPage* GetGeneralPage(QWidget* parent);
    ArchivingStoragePage* GetStoragePage(QWidget* parent);
    ArchivingSourcePage* GetSourcePage(QWidget* parent);
    ArchivingCamerasPage* GetCamerasPage(QWidget* parent);
    ArchivingRecordingPage* GetRecordingPage(QWidget* parent);
    ArchivingAdvPage* GetAdvancePage(QWidget* parent);
    // A new wizard page of that id over the same page, or null for an unknown id.
    UlvoWizardPage* GetWizardPage(int id);

    Json::Value ExportAllPage();
    void ImportAllPage(int taskId);
    bool IsDirty();
    void CommitAll();
    bool IsInputValid();
    bool IsEditMode() const { return m_nTaskId != -1; }
    bool IsOneTimeTask() const;
    bool IsScheduleTask() const;
    QString GetTaskName() const;
    QString GetSourceHostname() const;
    ShareFolderInfo* GetShareFolderInfo() const { return m_pShareFolderInfo; }
    int GetTaskId() const { return m_nTaskId; }
    QWidget* GetParentWidget() const { return m_pParent; }
    QString GetDidCode() const { return m_strDidCode; }
    QString GetHbSerial() const { return m_strHbSerial; }

    // The stored task of this manager's id, read afresh from the task store.
    QStringList GetTaskCamIds() const;
    Json::Value GetTaskCameras() const;
    Json::Value GetTaskCamera(const QString& id) const;
    bool IsTaskAllCam() const;
    bool IsTaskUnauthorized() const;
    bool IsTaskAbnormal() const;
    void ListCamFromTask();

    void Mask();
    void Unmask();

    void SendLoginSourceWebapi(LoginSourceMode mode);
    void SendSaveWebapi();
    void SetSourceLoginInfo(const Json::Value& data);
    static bool IsOtpError(const Json::Value& reply);
    void HandleOtpError(const Json::Value& reply);
    bool IsOtpWinOpen() const { return !m_pOtpWin.isNull(); }
    void CloseOtpWin();
    CMSOTPVerificationWidget* GetOtpWin() const { return m_pOtpWin; }

    // The parameters of a source login of the current page values (for tests too).
    Json::Value BuildLoginParams() const;
    Json::Value BuildSaveParams();

    void TestConnCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void GoNextCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void ShowEditorCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void SaveTaskCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

signals:
    void SigOnEvent(QObject* pTarget, QEvent* pEvent);
    void SigMask();
    void SigUnmask();
    void SigTaskTypeChanged();
    void SigTestBack(bool blSuccess, const Json::Value& jsonResp);
    void SigGoNextBack(bool blSuccess, const Json::Value& jsonResp);
    void SigShowEditorBack(bool blSuccess, const Json::Value& jsonResp);
    void SigSaveBack(bool blSuccess, const QString& strErrmsg);
    void SigRecPageDataReady();
    void SigVerifyOtpDone(bool blSuccess, const QString& strErrMsg);

private:
    Json::Value StoredTask() const;
    void ShowOtpWin();

    QWidget* m_pParent = nullptr;
    int m_nTaskId = -1;
    QString m_strDidCode;
    QString m_strHbSerial;
    ArchivingGeneralPage* m_pGeneral = nullptr;
    ArchivingStoragePage* m_pStorage = nullptr;
    ArchivingSourcePage* m_pSource = nullptr;
    ArchivingCamerasPage* m_pCameras = nullptr;
    ArchivingRecordingPage* m_pRecording = nullptr;
    ArchivingAdvPage* m_pAdvance = nullptr;
    ShareFolderInfo* m_pShareFolderInfo = nullptr;
    QPointer<CMSOTPVerificationWidget> m_pOtpWin;
};

// A task as a log line shows it: the password, the source's device code and a one-time
// code are left out.
std::string TaskTextForLog(const Json::Value& task);
// The members of a stored task that the editor's pages show and save back but cannot read
// (of another kind, or a number beyond the int range); empty when it reads whole.
QString UnreadableTaskMembers(const Json::Value& task);
