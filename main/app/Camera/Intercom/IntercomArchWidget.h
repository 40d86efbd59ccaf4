#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QWidget>

class UlvoBottomBar;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoFieldSet;
class UlvoLineEdit;

// The archive tab of the intercom app: how many days the server keeps an intercom
// camera's log entries (1-1000) and whether it also caps their number (10 thousand, 100
// thousand or 10 million). Built and loaded on its first show; saves only what changed.
class IntercomArchWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int kDefaultKeptDays = 90;
    static constexpr int kDefaultNumLimit = 100000;

    explicit IntercomArchWidget(QWidget* parent);

    void SetCamera(int serverId, int cameraId);
    void Retranslate();

    void ResetToDefault() override {}
    void Revert() override;
    // A cap changed under an unticked box does not count.
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}

    bool IsBuilt() const { return m_blBuilt; }
    // The camera's settings were read whole, so Save sends them with the edits.
    bool IsLoaded() const { return m_load.CanSave(); }
    UlvoLineEdit* GetDaysEdit() const { return m_pDaysEdit; }
    UlvoCheckBox* GetLimitBox() const { return m_pLimitBox; }
    UlvoComboBox* GetLimitCombo() const { return m_pLimitCombo; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    UlvoFieldSet* GetFieldSet() const { return m_pFieldSet; }

signals:
    void SigMaskAll(bool);
    void SigUnmaskAll();
    void SigCloseClicked();

public slots:
    void SlotSave();
    void SlotCheckClose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupContent();
    void SetupFieldSet(QLayout* layout);
    void LoadArchSetting();
    void LoadArchSettingDone(bool success, const Json::Value& data);
    void SaveArchSettingDone(bool success, const Json::Value& data);
    void CommitFields();

    int m_nServerId = 0;
    int m_nCameraId = 0;
    bool m_blBuilt = false;
    // The limit the settings name, sent back while the limit box is untouched.
    int m_nLoadedNumLimit = 0;
    enum Page { PAGE_SETTINGS };
    UlvoPageLoadState m_load;
    UlvoLineEdit* m_pDaysEdit = nullptr;
    UlvoCheckBox* m_pLimitBox = nullptr;
    UlvoComboBox* m_pLimitCombo = nullptr;
    UlvoElideLabel* m_pDaysLabel = nullptr;
    UlvoFieldSet* m_pFieldSet = nullptr;
    UlvoBottomBar* m_pBottomBar = nullptr;
};
