#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/AddOns/AddOnsServiceInfo.h"

#include <QPointer>
#include <functional>
#include <QWidget>

class AddOnsPackageIcon;
class AddOnsUpdateButton;
class QLabel;
class QPushButton;
class QTimer;
class UlvoCheckBox;
class UlvoMenuButton;
class UlvoMsgWidget;

// The page of one add-on service in the Add-ons app: the package's icon, run state,
// developer, version and description, and its actions (update with the server's download
// progress, cancel, run and stop, auto-update, restore to the default version). Every request
// goes to the server of the enclosing app window. Widget owned by the window's tab widget;
// GUI thread.
class AddOnsContentWidget : public QWidget
{
    Q_OBJECT
public:
    static const int kProgressPollMs = 500;
    static const int kColumnWidth = 160;

    AddOnsContentWidget(QWidget* parent, const AddOnsServiceInfo& info);
    ~AddOnsContentWidget() override;

    int GetServiceId() const { return m_nServiceId; }
    QString GetServiceName() const;
    bool IsRefreshed() const { return m_blRefreshed; }
    // Hides the action menu on a mouse press anywhere but on its button.
    void HideMenuOnPress(QObject* object, QEvent* event);

    AddOnsUpdateButton* GetUpdateButton() const { return m_pUpdateBtn; }
    QLabel* GetProgressLabel() const { return m_pProgress; }
    UlvoMenuButton* GetActionButton() const { return m_pAction; }
    QPushButton* GetEnableButton() const { return m_pEnableBtn; }
    QPushButton* GetRestoreButton() const { return m_pRestoreBtn; }
    UlvoCheckBox* GetAutoUpdateBox() const { return m_pAutoUpdate; }
    QLabel* GetStatusContent() const { return m_pStatusContent; }
    QLabel* GetDeveloperContent() const { return m_pDeveloperContent; }
    QLabel* GetVersionTitle() const { return m_pVersionTitle; }
    QLabel* GetVersionContent() const { return m_pVersionContent; }
    QLabel* GetDescText() const { return m_pDescText; }
    AddOnsPackageIcon* GetPackageIcon() const { return m_pIcon; }
    bool IsRunning() const;
    // What ends a local restore or a CMS change on the logged-in server; the client's restart
    // unless a test puts its own.
    void SetRestartHandler(std::function<void()> restart) { m_restart = std::move(restart); }

signals:
    void SigMask(bool blMask);
    void SigUnmask();
    void SigUpdateAvailable(int ServiceId, bool blAvailable);
    void SigStartUpdate(int ServiceId, QString strFilePath);
    void SigRefreshAll();

public slots:
    void SlotRefresh();
    void SlotDownloadProgress();
    void SlotSetPackageEnable();
    void SlotDownloadStart();
    void SlotRestoreYes();
    void SlotSetAutoupdate(bool blEnable);
    void SlotUpdateBtnPress();
    void SlotRestoreDefault();
    void SlotRefreshCallback();
    void SlotEnableBtnPressed();
    void SlotCheckSambaEnable();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateWidgets();
    void InitTexts();
    int ServerId();
    int Send(const char* method, Json::Value params, void (AddOnsContentWidget::*callback)(bool, const Json::Value&),
             int serverId = -1);
    Json::Value ServiceParams() const;
    void SetEnableStatus(bool blEnabled);
    void SetPackageInfo(const QString& maintainer, const QString& version);
    void SetUpdateBtnByStatus(int status);
    void CheckUpdate();
    void DownloadCancel();
    void CheckEnableDone();
    void GetInfoCallback(bool ok, const Json::Value& data);
    void CheckUpdateCallback(bool ok, const Json::Value& data);
    void DownloadStartCallback(bool ok, const Json::Value& data);
    void DownloadProgressCallback(bool ok, const Json::Value& data);
    void DownloadCancelCallback(bool ok, const Json::Value& data);
    void SetAutoupdateCallback(bool ok, const Json::Value& data);
    void SetPackageEnableCallback(bool ok, const Json::Value& data);
    void CheckEnableDoneCallback(bool ok, const Json::Value& data);
    void RestoreDefaultCallback(bool ok, const Json::Value& data);
    void CheckSambaEnabledCallback(bool ok, const Json::Value& data);
    void ShowFailure(const QString& text);
    UlvoMsgWidget* AskQuestion(const QString& text);
    void Restart();

    int m_nServiceId;
    // The window's server, kept from construction: while the window is being destroyed the
    // page can no longer find it, yet its last cancel must still go there.
    int m_nServerId;
    int m_nNameTextId;
    int m_nDescTextId;
    QString m_strServiceName;
    bool m_blRefreshed = false;
    int m_nGetInfoReq = 0;
    int m_nCheckUpdateReq = 0;
    int m_nDownloadStartReq = 0;
    int m_nDownloadProgressReq = 0;
    int m_nDownloadCancelReq = 0;
    QTimer* m_pProgressTimer = nullptr;
    QPointer<UlvoMsgWidget> m_pRestoringBox;
    std::function<void()> m_restart;

    AddOnsPackageIcon* m_pIcon = nullptr;
    AddOnsUpdateButton* m_pUpdateBtn = nullptr;
    QLabel* m_pProgress = nullptr;
    UlvoMenuButton* m_pAction = nullptr;
    QPushButton* m_pEnableBtn = nullptr;
    QPushButton* m_pRestoreBtn = nullptr;
    UlvoCheckBox* m_pAutoUpdate = nullptr;
    QLabel* m_pStatusTitle = nullptr;
    QLabel* m_pStatusContent = nullptr;
    QLabel* m_pDeveloperTitle = nullptr;
    QLabel* m_pDeveloperContent = nullptr;
    QLabel* m_pVersionTitle = nullptr;
    QLabel* m_pVersionContent = nullptr;
    QLabel* m_pDescTitle = nullptr;
    QLabel* m_pDescText = nullptr;
};

// Ends the client so that it starts anew and logs in again (the main window's restart).
void RestartClientForAddOns();
