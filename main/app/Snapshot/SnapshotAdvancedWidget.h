#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QTimer>
#include <optional>
#include <QWidget>

class QLabel;
class QMovie;
class ScrollAreaButtonPanel;
class ShareFolderInfo;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoLineEdit;

// The held snapshot settings of a server, as the advanced page loads and saves them.
struct SnapshotSettingValues
{
    bool addTimestamp = false;
    int timestampPosition = -1;
    bool limitTotalSize = false;
    int limitSizeInMB = -1;
    bool limitByTime = true;
    int limitTimeInDate = 30;
    QString storagePath;
    int sortInfo = 0;
    int namingRule = 0;

    // From a GetSetting "setting" record, with the defaults of missing members; none (logged)
    // when the record or one of its members cannot be read.
    static std::optional<SnapshotSettingValues> FromRecord(const Json::Value& setting);
    // The SaveSetting body: the nine members.
    Json::Value ToRecord() const;
};
// The upper bound of the size field: volSpaceGB x 1024 (a volume of 0 or less counts as 1 GB).
int SnapshotSizeLimitMax(const Json::Value& setting);

// The Advanced page of the Snapshot app: sort and naming rules, the download timestamp,
// the size and age limits and the share folder of the window's server. Built on its first
// show; a change the server reports while hidden is loaded on the next show. GUI thread.
class SnapshotAdvancedWidget : public QWidget, public UlvoRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    explicit SnapshotAdvancedWidget(QWidget* parent);

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}
    bool IsLocked() override;

    void LoadSettings();
    void SaveSettings();
    void CheckMigrating();
    void SetMigrating(bool on);
    void RetranslateUi();

    bool IsBuilt() const { return m_blBuilt; }
    bool IsLoaded() const { return m_blLoaded; }
    const SnapshotSettingValues& GetValues() const { return m_values; }
    UlvoComboBox* GetSortBox() const { return m_pSortBox; }
    UlvoComboBox* GetNamingBox() const { return m_pNamingBox; }
    UlvoCheckBox* GetTimestampCheck() const { return m_pTimestampCheck; }
    UlvoComboBox* GetPositionBox() const { return m_pPositionBox; }
    UlvoCheckBox* GetSizeCheck() const { return m_pSizeCheck; }
    UlvoLineEdit* GetSizeField() const { return m_pSizeField; }
    UlvoCheckBox* GetDaysCheck() const { return m_pDaysCheck; }
    UlvoLineEdit* GetDaysField() const { return m_pDaysField; }
    UlvoComboBox* GetShareBox() const { return m_pShareBox; }
    QLabel* GetLocationLabel() const { return m_pLocation; }
    QLabel* GetMigratingLabel() const { return m_pMigrating; }
    ScrollAreaButtonPanel* GetPanel() const { return m_pPanel; }
    ShareFolderInfo* GetShareFolderInfo() const { return m_pShares; }

signals:
    void SigMaskAll(bool blShowLoading);
    void SigUnmaskAll();
    void SigCloseClicked();

public slots:
    void SlotSave();
    void SlotRefresh();
    void SlotChkArchiveChecked(bool blChecked);
    void SlotChkLimitByDayChecked(bool blChecked);
    void SlotUpdateCmbShareFolder();
    void SlotCmbShareFolderChanged(int);
    void SlotHideSyncWidget();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();
    void GetCallback(bool ok, const Json::Value& data);
    void SaveCallback(bool ok, const Json::Value& data);
    void MigratingCallback(bool ok, const Json::Value& data);
    bool FieldsValid();
    int ServerId() const;

    SnapshotSettingValues m_values;
    SnapshotSettingValues m_pendingValues;
    bool m_blRefreshPending = false;
    bool m_blBuilt = false;
    // The held values are the server's: until a load was read, Save would send defaults.
    bool m_blLoaded = false;
    ShareFolderInfo* m_pShares;
    QTimer m_migrationTimer;
    ScrollAreaButtonPanel* m_pPanel = nullptr;
    UlvoFieldSet* m_pGeneral = nullptr;
    UlvoFieldSet* m_pStorage = nullptr;
    QWidget* m_pStorageContent = nullptr;
    QLabel* m_pSortLabel = nullptr;
    QLabel* m_pNamingLabel = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pShareLabel = nullptr;
    UlvoComboBox* m_pSortBox = nullptr;
    UlvoComboBox* m_pNamingBox = nullptr;
    UlvoCheckBox* m_pTimestampCheck = nullptr;
    UlvoComboBox* m_pPositionBox = nullptr;
    UlvoCheckBox* m_pSizeCheck = nullptr;
    UlvoLineEdit* m_pSizeField = nullptr;
    UlvoCheckBox* m_pDaysCheck = nullptr;
    UlvoLineEdit* m_pDaysField = nullptr;
    UlvoComboBox* m_pShareBox = nullptr;
    QLabel* m_pSyncIcon = nullptr;
    QMovie* m_pSyncMovie = nullptr;
    QLabel* m_pMigrating = nullptr;
    QLabel* m_pLocation = nullptr;
};
