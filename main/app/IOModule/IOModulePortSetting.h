#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class IOModuleGlobalInfo;
class IOModulePortPanel;
class QTimer;
class UlvoScrollArea;

// A module's ports: the "I/O Port" tab of the module editor and the port page of the add
// wizard. Loads the ports, keeps the inputs' states current by long polling (existing
// modules only) and hands back the "DIOdata" of the Save request. GUI thread only.
class IOModulePortSetting : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    IOModulePortSetting(IOModuleGlobalInfo* capSource, int ownerHbId, int moduleId, int idOnRecServer,
                        QWidget* parent = nullptr);
    ~IOModulePortSetting() override;

    void LoadFromListRow(const QModelIndex& row);
    void LoadPorts(const Json::Value& params);

    QList<QVariantMap> GetPortSettings() const;
    bool HasInvalidPortName();
    // A load ran and succeeded: until then the ports handed back would replace the
    // module's own with nothing.
    bool IsLoadSucceeded() const { return m_blLoaded; }
    void RefreshOutputStates();

    int GetModuleId() const { return m_nModuleId; }
    int GetOwnerHbId() const { return m_nOwnerHbId; }
    int GetModuleStatus() const { return m_nModuleStatus; }
    Json::Value GetCap() const;
    const QList<IOModulePortPanel*>& GetPanels() const { return m_panels; }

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
    QList<IOModulePortPanel*> m_panels;
};
