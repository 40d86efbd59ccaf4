/*
 * Declares a tab whose server actions come in pairs: a slot sends a request and a private callback
 * takes the reply and leads to the next step. The members carry the state between those steps, and
 * the signals ask the owner to cover, uncover or close the page. InitTab must run first, because
 * the child widgets do not exist before it.
 */
#pragma once
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QPointer>

class QLabel;
class QTimer;
class UlvoBottomBar;
class UlvoCheckBox;
class UlvoMsgWidget;
class UlvoShadowButton;

// The System app's firmware tab: the installed Tarnwatch package, whether a newer one is
// ready, the server's automatic update, and the server-side download (polled every second),
// cancel and installation of the new package; an installation restarts the client. Widget
// owned by the tab widget; GUI thread.
class SysFirmwareWidget : public UlvoScrollArea, public UlvoRevertable
{
    Q_OBJECT
public:
    // 86,400,000 ms are 24 hours, so an open tab looks for a new package once a day.
    static const int kReloadMs = 86400000;
    static const int kPollMs = 1000;

    explicit SysFirmwareWidget(QWidget* parent);

    // Builds the page and sends the first request; further calls do nothing.
    void InitTab();

    // The tab saves through its own Save button, so of this interface only IsDirty and Commit do
    // any work.
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    // True until the first reply, whether it succeeded or failed. The getters below return null
    // before InitTab.
    bool IsFirstLoadPending() const { return m_blFirstLoad; }
    QLabel* GetVersionLabel() const { return m_pVersion; }
    QLabel* GetStateLabel() const { return m_pState; }
    QLabel* GetProgressLabel() const { return m_pProgress; }
    UlvoCheckBox* GetAutoUpdateBox() const { return m_pAutoUpdate; }
    UlvoShadowButton* GetDownloadButton() const { return m_pDownload; }
    UlvoShadowButton* GetCancelButton() const { return m_pCancel; }
    UlvoShadowButton* GetUpdateButton() const { return m_pUpdate; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    QWidget* GetContent() const { return m_pContent; }
    QString GetPackagePath() const { return m_strPackagePath; }
    bool IsPolling() const { return m_blPolling; }

signals:
    // Each SigMask of a slot is answered by a SigUnmask in its callback.
    void SigMask(bool blShowLoading);
    void SigUnmask();
    void SigClose();

public slots:
    void SlotLoadInfo();
    void SlotSetAutoUpdate();
    void SlotCheckEnv();
    void SlotGetStatus();
    void SlotCheckPkg();
    void SlotCancel();
    void SlotUpgrade();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadInfoCallBack(bool ok, const Json::Value& data);
    void SetAutoUpdateCallBack(bool ok, const Json::Value& data);
    void CheckEnvCallBack(bool ok, const Json::Value& data);
    void StartDownload();
    void DownloadCallBack(bool ok, const Json::Value& data);
    void ShowDownloadProgress();
    void GetStatusCallBack(bool ok, const Json::Value& data);
    void CancelCallBack(bool ok, const Json::Value& data);
    void CheckPkgCallBack(bool ok, const Json::Value& data);
    void ConfirmUpgrade();
    void UpgradeCallBack(bool ok, const Json::Value& data);
    void StartPolling();

    bool m_blFirstLoad = true;
    bool m_blReady = false;
    // True from the first status request until the chain ends, including the pauses between two
    // requests.
    bool m_blPolling = false;
    // Link, size and checksum come from the last reply with "upgradeInfo" and are sent back to
    // start the download.
    QString m_strLink;
    int m_nSize = 0;
    QString m_strChecksum;
    // Set by a successful package check, cleared by a failed one.
    QString m_strPackagePath;
    // Weak, as the box usually belongs to the main window and can be destroyed before the reply.
    QPointer<UlvoMsgWidget> m_pInstallingBox;

    QWidget* m_pContent = nullptr;
    UlvoCheckBox* m_pAutoUpdate = nullptr;
    QLabel* m_pVersion = nullptr;
    QLabel* m_pState = nullptr;
    UlvoShadowButton* m_pDownload = nullptr;
    UlvoShadowButton* m_pCancel = nullptr;
    UlvoShadowButton* m_pUpdate = nullptr;
    QLabel* m_pProgress = nullptr;
    UlvoBottomBar* m_pBottomBar = nullptr;
    QTimer* m_pReloadTimer = nullptr;
};
