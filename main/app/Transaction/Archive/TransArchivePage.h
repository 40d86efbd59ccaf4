#pragma once
#include "gui/Category/UlvoServerCategoryDelegate.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QMap>
#include <QWidget>

class QLabel;
class QTimer;
class ScrollAreaButtonPanel;
class UlvoButton;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoSyncingWidget;

// Fails a number above its bound: the video clips may not be kept longer than the logs.
class UpperBoundValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    using UlvoLineEditValidator::UlvoLineEditValidator;
    void SetBound(int bound) { m_nBound = bound; }
    int GetBound() const { return m_nBound; }
    bool Validate(const QString& input, QString& errorText) override;

private:
    int m_nBound = 2048;
};

// The transaction log's rotation and archive settings of one server at a time (a side panel
// of servers on a central host): how long logs and their clips are kept, an optional size
// limit, the storage share and an archive folder; after a share change the page follows the
// server's migration. A server whose settings could not be read cannot be saved over. GUI thread.
class TransArchivePage : public QWidget,
                         public UlvoRevertableGroup,
                         public UlvoServerCategoryDelegate,
                         public UlvoLockable
{
    Q_OBJECT
public:
    enum { kMigrationPollMs = 5000 };

    explicit TransArchivePage(QWidget* parent);
    ~TransArchivePage() override;

    // The server model whose volume texts are shown as they are (an embedded model names its
    // volumes itself). Empty: none.
    static void SetPlainVolumeModel(const QString& model);
    static QString GetVolumeLabel(const QString& volume, int mountType, int serverId);

    void Refresh();
    bool IsValid();
    bool IsLocked() override;
    // The group's commit; also notes which share the server holds.
    void Commit() override;
    // Whether the settings of the shown server were read; Save is refused until they are.
    bool IsLoaded() const { return m_blLoaded; }
    int GetCurrentServerId() const { return m_nServerId; }

    // The category lists the recording servers that handle transactions and are reachable.
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& entry) override;

    void SwitchServer();
    void LoadShareUsageBack(bool ok, const Json::Value& data);
    void ListRecShareBack(bool ok, const Json::Value& data);
    void GetConfback(bool ok, const Json::Value& data);
    void SetConfback(bool ok, const Json::Value& data);
    void MigratingStatusBack(bool ok, const Json::Value& data);

    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoLineEdit* GetLogDays() const { return m_pLogDays; }
    UlvoLineEdit* GetVideoDays() const { return m_pVideoDays; }
    UlvoCheckBox* GetLimitBox() const { return m_pLimitBox; }
    UlvoLineEdit* GetSizeLimit() const { return m_pSizeLimit; }
    UlvoCheckBox* GetArchiveBox() const { return m_pArchiveBox; }
    UlvoLineEdit* GetArchivePath() const { return m_pArchivePath; }
    UlvoCheckBox* GetTextFormatBox() const { return m_pTextFormatBox; }
    UlvoCheckBox* GetCompressBox() const { return m_pCompressBox; }
    UlvoComboBox* GetStorageCombo() const { return m_pStorage; }
    QLabel* GetFullPathLabel() const { return m_pFullPath; }
    QWidget* GetMigrationIndicator() const { return m_pMigration; }
    QTimer* GetMigrationTimer() const { return m_pMigrationTimer; }
    ScrollAreaButtonPanel* GetPanel() const { return m_pPanel; }
    UpperBoundValidator* GetVideoValidator() const { return m_pVideoValidator; }

signals:
    void SigShowMask(bool blMask);
    void SigUpdateValid();
    void SigCloseClicked();
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);

public slots:
    void SlotConfirmUpdateCateg();
    void SlotDenyUpdateCateg();
    void SlotSetConf();
    void SlotGetMigratingStatus();
    void SlotUpdateFullPath();
    void SlotChkDestChanged(bool checked);
    void SlotDirSelected(QString strDirPath, QString strDirRealPath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildRules(QWidget* parent);
    QWidget* BuildDestination(QWidget* parent);
    void LoadShareUsage();
    void ListRecShare();
    void GetArchiveConf();
    void EndLoad();
    void OpenDirDialog();

    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pCategoryPage = nullptr;
    ScrollAreaButtonPanel* m_pPanel = nullptr;
    UlvoLineEdit* m_pLogDays = nullptr;
    UlvoLineEdit* m_pVideoDays = nullptr;
    UpperBoundValidator* m_pVideoValidator = nullptr;
    UlvoCheckBox* m_pLimitBox = nullptr;
    UlvoLineEdit* m_pSizeLimit = nullptr;
    UlvoComboBox* m_pStorage = nullptr;
    QWidget* m_pMigration = nullptr;
    QLabel* m_pFullPath = nullptr;
    UlvoCheckBox* m_pArchiveBox = nullptr;
    UlvoLineEdit* m_pArchivePath = nullptr;
    UlvoButton* m_pBrowse = nullptr;
    UlvoCheckBox* m_pTextFormatBox = nullptr;
    UlvoCheckBox* m_pCompressBox = nullptr;
    QTimer* m_pMigrationTimer = nullptr;
    UlvoNetworkCallbackPtr m_usageCallback, m_shareCallback, m_getCallback, m_setCallback, m_migrationCallback;
    QMap<int, QString> m_sharePaths;
    int m_nServerId = -2;
    bool m_blLoaded = false;
    // The share the settings name, sent back while the storage box is untouched.
    int m_nLoadedShareId = -1;
    int m_nCommittedStorage = -1;
};
