#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/IOPort/IOPortFieldSet.h"
#include "main/app/Camera/IOPort/IOPortTab.h"

#include <QList>
#include <QTimer>

class CamInfo;
class DITab;

// One digital input of the input tab: the shared port rows and its present trigger state.
class DIFieldSet : public IOPortFieldSet
{
    Q_OBJECT
public:
    DIFieldSet(QWidget* parent, DITab* tab, int index);

    // 0 inactive (green), 1 active (blue), anything else unknown (grey).
    void SetTriggerState(int state);
    int GetTriggerState() const { return m_nTriggerState; }

protected:
    void ClearState() override { SetTriggerState(-1); }

private:
    int m_nTriggerState = -1;
};

// The digital input tab of the I/O port window: a field set per input, loaded from the
// server, saved for the inputs that changed, with the trigger states kept current by a loop
// of held state requests while the window is shown. GUI thread.
class DITab : public IOPortTab
{
    Q_OBJECT
public:
    static constexpr int kPollTimeoutMs = 10000;
    static constexpr int kRetryMs = 10000;

    explicit DITab(QWidget* parent);
    ~DITab() override;

    void InitData(CamInfo* camera);
    void Save();
    void AbortPollingWebApi();
    void ResumePolling();

    int GetInputCount() const { return PortCount(); }
    bool IsPolling() const { return m_nPollReqId != 0; }
    bool IsRetryPending() const { return m_RetryTimer.isActive(); }
    QList<DIFieldSet*> GetFieldSets() const { return PortsAs<DIFieldSet>(); }

    QString GetHelpPage() override { return QStringLiteral("io_port_digital_input.html"); }

public slots:
    void SlotStartTrigStsPolling();

public:
    // The replies of the inputs' settings (Enum) and of the held state poll; public so that a
    // reply can be handed in directly.
    void DIEnumCallBack(bool success, const Json::Value& data);
    void TrigStsPollingCallBack(bool success, const Json::Value& data);

protected:
    IOPortFieldSet* NewFieldSet(QWidget* inner, int index) override;
    void showEvent(QShowEvent* event) override;

private:
    DIFieldSet* Input(int index) const { return static_cast<DIFieldSet*>(PortAt(index)); }
    void Enum();
    void DISaveCallBack(bool success, const Json::Value& data);

    int m_nPollReqId = 0;
    int m_nRexInput = -1;
    bool m_blMultiDI = false;
    QTimer m_RetryTimer;
};
