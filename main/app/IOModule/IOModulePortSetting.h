#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <vector>

class IOModuleGlobalInfo;
class IOModulePortPanel;
class QTimer;
class UlvoFieldSet;
class UlvoScrollArea;

// A module's ports: the "I/O Port" tab of the module editor and the port page of the add
// wizard. Loads the ports, keeps the inputs' states current by long polling (existing
// modules only) and hands back the "DIOdata" of the Save request. Each port is a folding
// section, the first one open; a port's fields are built when its section first opens (or
// when all of them are read), so a module of many ports opens as fast as one of a few.
// GUI thread only.
class IOModulePortSetting : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    IOModulePortSetting(IOModuleGlobalInfo* capSource, int ownerHbId, int moduleId, int idOnRecServer,
                        QWidget* parent = nullptr);
    ~IOModulePortSetting() override;

    void LoadFromListRow(const QModelIndex& row);
    void LoadPorts(const Json::Value& params);

    // Every port's "DIOdata" entry, the ports never opened too (their panels are built).
    QList<QVariantMap> GetPortSettings();
    bool HasInvalidPortName();
    // A load ran and succeeded: until then the ports handed back would replace the
    // module's own with nothing.
    bool IsLoadSucceeded() const { return m_blLoaded; }
    void RefreshOutputStates();

    int GetModuleId() const { return m_nModuleId; }
    int GetOwnerHbId() const { return m_nOwnerHbId; }
    int GetModuleStatus() const { return m_nModuleStatus; }
    Json::Value GetCap() const;
    // Every port's panel, in port order: the panels of sections never opened are built now.
    const QList<IOModulePortPanel*>& GetPanels();
    // The ports whose panel is built so far.
    int GetBuiltPanelCount() const;

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    void EnumPortCallback(bool ok, const Json::Value& data);
    void PollingDICallback(bool ok, const Json::Value& data);

signals:
    void SigLoadPortSettingFinished();
    void SigSavePortSettingStarted();
    void SigSavePortSettingFinished(bool ok);

public slots:
    void SlotPollingDI();

private:
    void DiscardPanels();
    void SendEnumPort(const Json::Value& params);
    void StopPolling();
    void BuildPanels(const Json::Value& ports);
    // The panel of port i, built on first need, with the input state polled meanwhile.
    IOModulePortPanel* PanelAt(int i);
    void BuildAllPanels();
    // A polled input state for port i: shown by its panel, or kept until it is built.
    void ShowInputState(int i, int state);

    QPointer<IOModuleGlobalInfo> m_capSource;
    int m_nOwnerHbId;
    int m_nModuleId;
    int m_nModuleStatus = 0;
    bool m_blLoaded = false;
    int m_nEnumReqId = 0;
    int m_nPollReqId = 0;
    QTimer* m_pRetryTimer = nullptr;
    UlvoScrollArea* m_pScroll = nullptr;
    QPointer<QWidget> m_pContainer;
    // One per port, in port order: its record and section, and its panel once built. Until
    // then the port's polled input state waits here.
    struct Port
    {
        Json::Value record;
        UlvoFieldSet* section = nullptr;
        IOModulePortPanel* panel = nullptr;
        bool input = true;
        int inputState = 0;
    };
    std::vector<Port> m_ports;
    // What GetPanels hands out: every port's panel, in port order.
    QList<IOModulePortPanel*> m_panels;
};
