#pragma once
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QModelIndex>
#include <QVariant>

class IoModulePairFieldSet;
class QVBoxLayout;

// The camera pairing page of the module editor and the add wizard: one panel per port,
// loaded from the server's pairing records and handed back for the Save request.
// GUI thread only.
class IOModulePairSetting : public UlvoScrollArea, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    explicit IOModulePairSetting(QWidget* parent = nullptr);
    ~IOModulePairSetting() override;

    // Loads the pairing of a module list row (its owner server, id, vendor and model).
    void LoadForModule(const QModelIndex& row);
    // Loads with the caller's parameters ({"Id", "Vendor", "Model"}) for a module of server hbId.
    void Load(int hbId, const Json::Value& params);

    int GetServerId() const { return m_nModuleHbId; }
    // False while a load runs or after one failed: saving then would erase the module's
    // pairings. Otherwise false when a panel pairs without a server or camera.
    bool IsValid() const;
    bool IsLoaded() const { return m_loadState == LoadState::Loaded; }
    Json::Value GetPairingJson() const;
    QVariant GetPairingVariant() const;
    const QList<IoModulePairFieldSet*>& GetPanels() const { return m_panels; }

    void GetCamPairingCallBack(bool ok, const Json::Value& data);

signals:
    // Every GetCamPairing reply, with whether the pairing could be read.
    void SigLoadFinished(bool ok);

private:
    enum class LoadState { None, Loading, Loaded, Failed };
    void SendLoad(const Json::Value& params);
    void RemoveAllPanels();

    int m_nModuleHbId = 0;
    int m_nReqId = 0;
    Json::Value m_lastParams;
    LoadState m_loadState = LoadState::None;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QList<IoModulePairFieldSet*> m_panels;
};
