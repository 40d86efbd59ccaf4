#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class ScrollAreaButtonPanel;
class UlvoBottomBar;
class UlvoButtonGroup;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoInfoIcon;
class UlvoLineEdit;
class UlvoRadioButton;
class UlvoSyncingWidget;

// The "Advanced" tab: whether this server is a CMS host (1), a recording server (2) or a
// failover server (3), the host's video relay and whether users of a recording server may
// change it. A change of mode asks first (what it asks depends on the mode left), checks
// Windows File Service for the server roles and needs a second confirmation for failover
// mode; the apply pauses the task queue and restarts the client when the mode or the
// prevent-changes setting changed.
class CMSAdvancedWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int kQueuePauseMs = 10000;

    explicit CMSAdvancedWidget(QWidget* parent);
    ~CMSAdvancedWidget() override;
    void Retranslate();

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    void GetInfoCallback(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void SambaCallback(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void ApplyCallback(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    // The first GetInfo has been answered (well or not): the page shows what it will keep.
    bool IsLoadAnswered() const { return m_blLoadAnswered; }
    UlvoButtonGroup* GetModeGroup() const { return m_pModeGroup; }
    UlvoRadioButton* GetModeRadio(int mode) const;
    UlvoComboBox* GetRelayCombo() const { return m_pRelayCombo; }
    UlvoCheckBox* GetPreventBox() const { return m_pPreventBox; }
    ScrollAreaButtonPanel* GetPanel() const { return m_pPanel; }
    QTimer* GetQueueResumeTimer() { return &m_queueResume; }

signals:
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();

public slots:
    void SlotSave();

private:
    void Load();
    void OnModeChecked(int mode);
    void CheckSamba();
    void ConfirmFailoverThenApply();
    void Apply();

    bool m_blEnabled = false;
    bool m_blLoadAnswered = false;
    int m_nReqId = 0;
    QTimer m_queueResume;
    ScrollAreaButtonPanel* m_pPanel = nullptr;
    UlvoFieldSet* m_pFieldSet = nullptr;
    UlvoButtonGroup* m_pModeGroup = nullptr;
    UlvoRadioButton* m_pHostRadio = nullptr;
    UlvoRadioButton* m_pRecRadio = nullptr;
    UlvoRadioButton* m_pFailoverRadio = nullptr;
    QLabel* m_pRelayLabel = nullptr;
    UlvoComboBox* m_pRelayCombo = nullptr;
    UlvoCheckBox* m_pPreventBox = nullptr;
};

// The "Server" tab of a server that is not the CMS host: its pairing with the host,
// clearing it, and locking this server against changes from other servers.
class CMSRecServerWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit CMSRecServerWidget(QWidget* parent);
    ~CMSRecServerWidget() override;
    void Retranslate();

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    void ClearPairBack(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void SaveCallback(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    QLabel* GetStatusLabel() const { return m_pStatus; }
    UlvoInfoIcon* GetInfoIcon() const { return m_pInfoIcon; }
    QPushButton* GetClearButton() const { return m_pClearBtn; }
    UlvoRadioButton* GetLockRadio() const { return m_pLockRadio; }
    UlvoRadioButton* GetUnlockRadio() const { return m_pUnlockRadio; }
    UlvoFieldSet* GetLockSet() const { return m_pLockSet; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }

signals:
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();

public slots:
    void SlotUpdateContent();
    void SlotSave();
    void SlotClearPair();
    void SlotShowConfigHostWin();

private:
    void SendUnPair();
    void ShowPaired(bool paired);

    int m_nReqId = 0;
    UlvoBottomBar* m_pBottomBar = nullptr;
    UlvoFieldSet* m_pHostSet = nullptr;
    UlvoFieldSet* m_pLockSet = nullptr;
    QLabel* m_pNameCaption = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pIpCaption = nullptr;
    QLabel* m_pIp = nullptr;
    QLabel* m_pModeText = nullptr;
    QLabel* m_pStatus = nullptr;
    UlvoInfoIcon* m_pInfoIcon = nullptr;
    QPushButton* m_pClearBtn = nullptr;
    UlvoButtonGroup* m_pLockGroup = nullptr;
    UlvoRadioButton* m_pLockRadio = nullptr;
    UlvoRadioButton* m_pUnlockRadio = nullptr;
};

// Tests and saves the address and port under which this server reaches its CMS host.
class CMSConfigHostWin : public UlvoWindow
{
    Q_OBJECT
public:
    CMSConfigHostWin();
    ~CMSConfigHostWin() override;
    void TestCallback(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    UlvoLineEdit* GetAddressEdit() const { return m_pAddress; }
    UlvoLineEdit* GetPortEdit() const { return m_pPort; }
    QPushButton* GetTestButton() const { return m_pTestBtn; }
    UlvoSyncingWidget* GetTestWidget() const { return m_pTestWidget; }

public slots:
    void SlotSave();
    void SlotTestConn();

private:
    void Send(bool save);

    int m_nReqId = 0;
    UlvoLineEdit* m_pName = nullptr;
    UlvoLineEdit* m_pAddress = nullptr;
    UlvoLineEdit* m_pPort = nullptr;
    QPushButton* m_pTestBtn = nullptr;
    UlvoSyncingWidget* m_pTestWidget = nullptr;
};
