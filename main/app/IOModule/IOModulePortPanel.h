#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class IOModulePortSetting;
class QLabel;
class UlvoButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoSyncingWidget;

// Port types and normal states as the server numbers them.
enum IOModulePortType { IOM_PORT_DO = 1, IOM_PORT_DI = 3 };

// One port of a module: its name, type and normal state (or the settings kept on the
// device), its live state and, for an output of an existing module, the button that
// activates it. GUI thread only.
class IOModulePortPanel : public QWidget, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    IOModulePortPanel(IOModulePortSetting* owner, int portIdx, const Json::Value& record, QWidget* parent = nullptr);
    // Whether a panel built on the port's record starts as an output ("io_type" 1; any other
    // value shows an input).
    static bool IsOutputRecord(const Json::Value& record);

    int GetPortIdx() const { return m_nPortIdx; }
    QString GetName() const;
    int GetType() const;
    int GetNormalState() const;
    bool IsKeepChecked() const;
    bool IsTriggerChecked() const;
    bool IsNameLegal();
    bool IsDigitalInput() const { return GetType() == IOM_PORT_DI; }
    bool IsDigitalOutput() const { return GetType() == IOM_PORT_DO; }
    // The status label reads "Active".
    bool ShowsActive() const;
    QString GetStatusText() const;

    void ShowInputState(int state);
    void ShowOutputState(int state);
    // What the output should read now, from the normal state and the button.
    void ShowExpectedOutput();
    // The port's DIOdata entry; withTriggerState and normal per the Save or PortSetting rules.
    QVariantMap GetDioEntry(bool withTriggerState, bool forceNormal) const;

    UlvoCheckBox* GetKeepBox() const { return m_pKeep; }
    UlvoLineEdit* GetNameEdit() const { return m_pName; }
    UlvoComboBox* GetTypeCombo() const { return m_pType; }
    UlvoComboBox* GetNormalCombo() const { return m_pNormal; }
    UlvoButton* GetTriggerButton() const { return m_pTrigger; }

    void PortSettingCallback(bool ok, const Json::Value& data);
    void PollingDOCallback(bool ok, const Json::Value& data);

signals:
    void SigSavePortSettingStarted();
    void SigSavePortSettingFinished(bool ok);

public slots:
    void SlotHandleDOTrig();
    void SlotUpdateUi();

private:
    void ShowStatus(const QString& text, const char* colour);
    void ShowModuleNotConnected();
    bool NormalAllowedByCap() const;

    QPointer<IOModulePortSetting> m_owner;
    int m_nPortIdx;
    int m_nSavedNormalIndex = 0;
    UlvoCheckBox* m_pKeep = nullptr;
    UlvoLineEdit* m_pName = nullptr;
    UlvoComboBox* m_pType = nullptr;
    UlvoComboBox* m_pNormal = nullptr;
    QLabel* m_pStatus = nullptr;
    UlvoSyncingWidget* m_pSyncing = nullptr;
    UlvoButton* m_pTrigger = nullptr;
};
