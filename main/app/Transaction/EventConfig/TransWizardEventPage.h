#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QModelIndex>
#include <QWidget>

class TransEventConfigTable;

// The "Event" tab of the POS device edit window: the device's user-defined events, loaded
// with "GetEventConf" and handed to the window's compound save. GUI thread.
class TransWizardEventPage : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit TransWizardEventPage(QWidget* parent = nullptr);

    void LoadFromDevice(const QModelIndex& index);
    void LoadEventConf(int id);
    void FillEventConf(Json::Value& value) const;
    TransEventConfigTable* GetTable() const { return m_pTable; }
    // The server the page's requests go to (the window's); 0 by default.
    void SetServerId(int hbId) { m_serverId = hbId; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;

signals:
    void SigMask();
    void SigUnmask();
    // The event configuration answered; failure is the text to show when ok is false.
    void SigEventConfLoaded(bool ok, const QString& failure);

private:
    void LoadEventConfBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    TransEventConfigTable* m_pTable = nullptr;
    int m_serverId = 0;
};
