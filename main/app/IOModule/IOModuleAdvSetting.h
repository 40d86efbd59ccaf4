#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QPointer>
#include <QWidget>

class IOModuleGlobalInfo;
class UlvoCheckBox;
class UlvoComboBox;

// A module's time synchronisation: the "Advanced" tab of the module editor and the last
// page of the add wizard. The time servers offered come from the capability record.
class IOModuleAdvSetting : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit IOModuleAdvSetting(IOModuleGlobalInfo* capSource, QWidget* parent = nullptr);

    bool IsNtpEnabled() const;
    void SetNtpEnabled(bool enabled);
    QString GetTimeServer() const;
    // Selects the server of that text, or nothing when the list does not hold it.
    void SetTimeServer(const QString& server);

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    UlvoCheckBox* GetNtpBox() const { return m_pNtpBox; }
    UlvoComboBox* GetServerCombo() const { return m_pServerCombo; }

public slots:
    // Refills the servers from the current capability record, unless it is the one shown.
    void SlotUpdateNtpServerList();

private:
    QPointer<IOModuleGlobalInfo> m_capSource;
    UlvoCheckBox* m_pNtpBox = nullptr;
    UlvoComboBox* m_pServerCombo = nullptr;
    Json::Value m_shownCap;
    // The module's stored time server, sent back while the list offers no item for it and
    // no other is chosen.
    QString m_strStoredServer;
};
