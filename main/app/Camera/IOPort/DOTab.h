#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/Editor/CameraEditPage.h"
#include "main/app/Camera/IOPort/IOPortFieldSet.h"

#include <QList>
#include <QWidget>

class CamInfo;
class DOTab;
class QLabel;
class QVBoxLayout;
class UlvoButton;
class UlvoScrollArea;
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

private:
    UlvoSyncingWidget* m_pSyncing = nullptr;
    UlvoButton* m_pTrigger = nullptr;
};

// The digital output tab of the I/O port window: a field set per output, loaded from the
// server, saved for the outputs that changed, a hand trigger sent at once, and the present
// state of an output asked once after each load, save or trigger. Status requests as the
// input tab's. GUI thread.
class DOTab : public QWidget, public UlvoRevertable, public CameraEditPage
{
    Q_OBJECT
public:
    static constexpr int kPollTimeoutMs = 5000;
    // The state an output that cannot report it answers.
    static constexpr int kStateUnsupported = -2;

    explicit DOTab(QWidget* parent);

    void InitUI();
    void InitData(CamInfo* camera);
    void Save();
    void SaveMulti(const QList<int>& indexes);
    void PollState(int index);

    bool CanSetNormal() const { return m_blCanSet; }
    int GetOutputCount() const { return m_nOutputCount; }
    // A port whose entry could not be read is out of reach: the tab says so when shown.
    bool HasUnreadablePort() const;
    bool IsEnumerated() const { return m_blEnumerated; }
    const QList<DOFieldSet*>& GetFieldSets() const { return m_fieldSets; }
    QLabel* GetHintLabel() const { return m_pHint; }

    QString GetHelpPage() override { return QStringLiteral("io_port_digital_output.html"); }
    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}

signals:
    void SigSetStatusWidget(int Type, QString strText, int Mask, int Interval);
    void SigUIInited();

public slots:
    void SlotTrigger(int Idxs);
    void SlotUpdateHint();

public:
    // The reply of the outputs' settings (Enum); public so that a reply can be handed in directly.
    void DOEnumCallBack(bool success, const Json::Value& data);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateFieldSet(int index);
    void Enum();
    int TargetCamId() const;
    void SaveCallBack(bool success, const Json::Value& data, const Json::Value& params, DestructiblePtr custom);
    void DOPollStsCallback(bool success, const Json::Value& data, const Json::Value& params, DestructiblePtr custom);
    DOFieldSet* FieldSet(int index) const;

    int m_nCamId = 0;
    int m_nOwnerHbId = 0;
    int m_nCamIdOnRec = 0;
    int m_nOutputCount = 0;
    int m_nDoorLock = -1;
    bool m_blUiBuilt = false;
    bool m_blEnumerated = false;
    bool m_blCanSet = false;
    QList<DOFieldSet*> m_fieldSets;
    UlvoScrollArea* m_pScroll = nullptr;
    QWidget* m_pInner = nullptr;
    QVBoxLayout* m_pInnerLayout = nullptr;
    QLabel* m_pHint = nullptr;
};
