#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/IOPort/IOPortFieldSet.h"
#include "main/app/Camera/IOPort/IOPortTab.h"

#include <QList>

class CamInfo;
class DOTab;
class UlvoButton;
class UlvoSyncingWidget;

// One digital output of the output tab: the shared port rows, its present state (with a
// syncing animation while it is asked) and a button that triggers the output by hand.
class DOFieldSet : public IOPortFieldSet
{
    Q_OBJECT
public:
    DOFieldSet(QWidget* parent, DOTab* tab, int index);

    // 0 open circuit (blue), 1 grounded circuit (green), anything else unknown (grey).
    void SetCurrentState(int state);
    // The state request runs: the button waits, the animation turns.
    void ShowSyncing(bool syncing);
    UlvoButton* GetTriggerButton() const { return m_pTrigger; }
    UlvoSyncingWidget* GetSyncing() const { return m_pSyncing; }

signals:
    void SigTrigger(int Index);

public slots:
    void SlotBtnToggled(bool);

protected:
    void ClearState() override { SetCurrentState(-1); }

private:
    UlvoSyncingWidget* m_pSyncing = nullptr;
    UlvoButton* m_pTrigger = nullptr;
};

// The digital output tab of the I/O port window: a field set per output, loaded from the
// server, saved for the outputs that changed, a hand trigger sent at once, and the present
// state of an output asked once after each load, save or trigger. Status requests as the
// input tab's. GUI thread.
class DOTab : public IOPortTab
{
    Q_OBJECT
public:
    static constexpr int kPollTimeoutMs = 5000;
    // The state an output that cannot report it answers.
    static constexpr int kStateUnsupported = -2;

    explicit DOTab(QWidget* parent);

    void InitData(CamInfo* camera);
    void Save();
    void SaveMulti(const QList<int>& indexes);
    void PollState(int index);

    int GetOutputCount() const { return PortCount(); }
    QList<DOFieldSet*> GetFieldSets() const { return PortsAs<DOFieldSet>(); }

    QString GetHelpPage() override { return QStringLiteral("io_port_digital_output.html"); }

public slots:
    void SlotTrigger(int Idxs);

public:
    // The reply of the outputs' settings (Enum); public so that a reply can be handed in directly.
    void DOEnumCallBack(bool success, const Json::Value& data);

protected:
    IOPortFieldSet* NewFieldSet(QWidget* inner, int index) override;
    void showEvent(QShowEvent* event) override;

private:
    void Enum();
    void SaveCallBack(bool success, const Json::Value& data, const Json::Value& params, DestructiblePtr custom);
    void DOPollStsCallback(bool success, const Json::Value& data, const Json::Value& params, DestructiblePtr custom);
    DOFieldSet* FieldSet(int index) const { return static_cast<DOFieldSet*>(PortAt(index)); }

    int m_nDoorLock = -1;
};
