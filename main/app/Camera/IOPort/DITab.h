#pragma once
#include "main/app/Camera/IOPort/IOPortFieldSet.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Editor/CameraEditPage.h"

#include <QList>
#include <QTimer>
#include <QVariant>
#include <QWidget>

class CamInfo;
class DITab;
class QLabel;
class QVBoxLayout;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoScrollArea;

// One digital input of the input tab: the shared port rows and its present trigger state.
class DIFieldSet : public IOPortFieldSet
{
    Q_OBJECT
public:
    DIFieldSet(QWidget* parent, DITab* tab, int index);

    // 0 inactive (green), 1 active (blue), anything else unknown (grey).
    void SetTriggerState(int state);
    int GetTriggerState() const { return m_nTriggerState; }

private:
    int m_nTriggerState = -1;
};

// The digital input tab of the I/O port window: a field set per input, loaded from the
// server, saved for the inputs that changed, with the trigger states kept current by a loop
// of held state requests while the window is shown. Talks to its window only through
// SigSetStatusWidget (type 0 loading, 1 success, 2 warning, 3 clear; mask 0 unchanged,
// 1 mask, 2 unmask; interval in ms) and SigUIInited. GUI thread.
class DITab : public QWidget, public UlvoRevertable, public CameraEditPage
{
    Q_OBJECT
public:
    // The status requests of SigSetStatusWidget.
    enum STATUS { STATUS_LOADING = 0, STATUS_SUCCESS = 1, STATUS_WARNING = 2, STATUS_CLEAR = 3 };
    enum MASK { MASK_KEEP = 0, MASK_ON = 1, MASK_OFF = 2 };
    static constexpr int kPollTimeoutMs = 10000;
    static constexpr int kRetryMs = 10000;

    explicit DITab(QWidget* parent);
    ~DITab() override;

    void InitUI();
    void InitData(CamInfo* camera);
    void Save();
    void AbortPollingWebApi();
    void ResumePolling();

    bool CanSetNormal() const { return m_blCanSet; }
    int GetInputCount() const { return m_nInputCount; }
    // A port whose entry could not be read is out of reach: the tab says so when shown.
    bool HasUnreadablePort() const;
    bool IsEnumerated() const { return m_blEnumerated; }
    bool IsPolling() const { return m_nPollReqId != 0; }
    bool IsRetryPending() const { return m_RetryTimer.isActive(); }
    const QList<DIFieldSet*>& GetFieldSets() const { return m_fieldSets; }
    QLabel* GetHintLabel() const { return m_pHint; }

    QString GetHelpPage() override { return QStringLiteral("io_port_digital_input.html"); }
    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}

signals:
    void SigSetStatusWidget(int Type, QString strText, int Mask, int Interval);
    void SigUIInited();

public slots:
    void SlotUpdateHint();
    void SlotStartTrigStsPolling();

public:
    // The replies of the inputs' settings (Enum) and of the held state poll; public so that a
    // reply can be handed in directly.
    void DIEnumCallBack(bool success, const Json::Value& data);
    void TrigStsPollingCallBack(bool success, const Json::Value& data);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateFieldSet(int index);
    void CheckDIFieldNum();
    void Enum();
    void DISaveCallBack(bool success, const Json::Value& data);
    int PollingCamId() const;

    int m_nCamId = 0;
    int m_nOwnerHbId = 0;
    int m_nCamIdOnRec = 0;
    int m_nInputCount = 0;
    int m_nPollReqId = 0;
    int m_nRexInput = -1;
    bool m_blUiBuilt = false;
    bool m_blEnumerated = false;
    bool m_blMultiDI = false;
    bool m_blCanSet = false;
    QTimer m_RetryTimer;
    QList<DIFieldSet*> m_fieldSets;
    UlvoScrollArea* m_pScroll = nullptr;
    QWidget* m_pInner = nullptr;
    QVBoxLayout* m_pInnerLayout = nullptr;
    QLabel* m_pHint = nullptr;
};
