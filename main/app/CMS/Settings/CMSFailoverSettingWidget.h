#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QWidget>

class QLabel;
class ScrollAreaButtonPanel;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoInfoIcon;
class UlvoLineEdit;
class UlvoMultiSelectField;

// The CMS-wide failover settings of the host: when a failover server takes over, what it
// does meanwhile, and what is copied back at failback. Loaded once when the page is built
// and written on Save. A field the operator leaves alone sends back what was loaded, so a
// save never changes a value nobody touched; a reply that cannot be read whole is said on
// the bar and nothing is saved until one is.
class CMSFailoverSettingWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit CMSFailoverSettingWidget(QWidget* parent);

    void LoadSetting();
    void SaveSetting();
    void UpdateTriggerEnabled(bool on);
    // The parameters of SaveSetting from the fields and the last loaded settings.
    Json::Value BuildSaveParams();

    void LoadSettingCallback(bool blSuccess, const Json::Value& data);
    void SaveSettingCallback(bool blSuccess, const Json::Value& data);

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    UlvoCheckBox* GetAutoFailoverCheck() const { return m_pAutoFailover; }
    UlvoLineEdit* GetDisconnectEdit() const { return m_pDisconnect; }
    UlvoComboBox* GetStorageCondCombo() const { return m_pStorageCond; }
    UlvoCheckBox* GetStorageCheck() const { return m_pStorageCheck; }
    UlvoCheckBox* GetPackageCheck() const { return m_pPackageCheck; }
    UlvoMultiSelectField* GetPackageField() const { return m_pPackageCond; }
    UlvoComboBox* GetFunctionCombo() const { return m_pFunction; }
    UlvoCheckBox* GetFailbackCheck() const { return m_pFailback; }
    ScrollAreaButtonPanel* GetPanel() const { return m_pPanel; }
    bool IsLoaded() const { return m_load.CanSave(); }

signals:
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();

private:
    QList<UlvoRevertable*> Fields() const;
    void CloseClicked();

    UlvoCheckBox* m_pStorageCheck = nullptr;
    UlvoCheckBox* m_pAutoFailover = nullptr;
    UlvoCheckBox* m_pPackageCheck = nullptr;
    UlvoCheckBox* m_pAutoRestore = nullptr;
    UlvoInfoIcon* m_pAutoRestoreInfo = nullptr;
    UlvoComboBox* m_pUnit = nullptr;
    UlvoComboBox* m_pStorageCond = nullptr;
    UlvoFieldSet* m_pTriggerSet = nullptr;
    UlvoLineEdit* m_pDisconnect = nullptr;
    UlvoMultiSelectField* m_pPackageCond = nullptr;
    QLabel* m_pDisconnectLabel = nullptr;
    UlvoComboBox* m_pFunction = nullptr;
    UlvoFieldSet* m_pRangeSet = nullptr;
    QLabel* m_pFunctionLabel = nullptr;
    UlvoCheckBox* m_pFailback = nullptr;
    UlvoFieldSet* m_pFailbackSet = nullptr;
    ScrollAreaButtonPanel* m_pPanel = nullptr;
    Json::Value m_loaded;
    enum Page { PAGE_SETTINGS };
    UlvoPageLoadState m_load;
};
