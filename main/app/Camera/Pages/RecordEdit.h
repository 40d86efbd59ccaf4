#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

class AbstractCameraEdit;
class EdgeDayMenu;
class EdgeModeMenu;
class QGridLayout;
class QLabel;
class UlvoButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoFieldSet;
class UlvoLineEdit;
class UlvoPairTimeField;
class UlvoSyncingWidget;
class UlvoTriggerButton;

// The camera editor's recording tab: record length and pre/post-recording times with the
// archive rotation limits, the archive folder, prefix and storage, and recording to the
// camera's own card (on/off, trigger modes and days, time range, retrieval, format and check
// of the card). The edit commands fill it by editor index 33 to 54.
//
// The tab asks the recording server to estimate the space a day of recording needs, to
// format the card and to check it through the storage requests, which it reaches through
// its Sig...Requested signals and whose answers come back to its Slot...Done/Estimate slots.
class RecordEdit : public CamEditTab, public UlvoLockable, public CamStatePage
{
    Q_OBJECT
public:
    enum INDEX {
        INDEX_EDGE_FIELDSET = 33,
        INDEX_EDGE_ENABLE = 34,
        INDEX_EDGE_MODE = 35,
        INDEX_EDGE_DAYS = 36,
        INDEX_EDGE_START = 37,
        INDEX_EDGE_STOP = 38,
        INDEX_EDGE_RETRIEVE = 39,
        INDEX_FORMAT = 40,
        INDEX_CHECK = 41,
        INDEX_REC_TIME = 42,
        INDEX_PRE_REC = 43,
        INDEX_POST_REC = 44,
        INDEX_FOLDER = 45,
        INDEX_PREFIX = 46,
        INDEX_CUSTOM_FOLDER = 47,
        INDEX_CUSTOM_PREFIX = 48,
        INDEX_SHARE = 49,
        INDEX_STORAGE_PATH = 50,
        INDEX_ROTATE_BY_DATE = 51,
        INDEX_ROTATE_DAYS = 52,
        INDEX_ROTATE_BY_SPACE = 53,
        INDEX_ROTATE_SIZE = 54,
    };

    explicit RecordEdit(QWidget* parent);
    // The save requests read the page through its exported state.
    QVariantHash ExportState() override { return CamEditTab::ExportState(); }
    ~RecordEdit() override;

    void InitUI() override;
    bool IsUIInited() const override { return blInited; }
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    void HideEditor(int index) { SetEditorVisible(index, false); }
    void SaveState(QVariantHash& state) override;
    void SaveOriginalState() override;
    void HandleOutsidePress(QObject* watched, QEvent* event) override;
    bool IsValid();
    AbstractCameraEdit* GetCameraEdit() const { return editor; }
    bool IsLocked() override { return !IsValid(); }

    QString GetHelpPage() override { return QStringLiteral("recording_settings_recording.html"); }
    void ResetToDefault() override;
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override {}

    // The card row's layout: one line when both button texts fit beside each other.
    bool IsCardRowOneLine() const { return blCardRowOneLine; }
    UlvoTriggerButton* GetModeButton() const { return modeButton; }
    UlvoTriggerButton* GetDaysButton() const { return daysButton; }
    UlvoButton* GetEstimateButton() const { return estimateButton; }
    QLabel* GetEstimateLabel() const { return estimateLabel; }
    QLabel* GetCardLabel() const { return cardLabel; }

signals:
    void SigEnsureVideoEditInited();
    void SigEnsureDevAdvEditInited();
    void SigHideProgress();
    // The storage requests; the camera they concern is GetCameraEdit's.
    void SigCheckStorageRequested();
    void SigFormatStorageRequested();
    void SigSpaceEstimateRequested();
    // A running request of that kind is to be dropped (ResetToDefault).
    void SigStorageRequestsCancelled();

public slots:
    void SlotUpdateSpaceEstimateEnable();
    void SlotCheckSdCardSpace();
    void SlotUpdateRecordPeriod();
    void SlotUpdateEdgeEnable();
    void SlotSetRotateEnabled(bool blEnable);
    void SlotSetRotateBySpaceStatus();
    void SlotBtnSpaceEstimateClicked();
    void SlotSpaceEstimate();
    void SlotCancelEstimate();
    void SlotBeforeEstimate();
    // The estimate's result text ("Space usage per day: n (GB)").
    void SlotEstimateSuccess(const QString& strResult);
    void SlotEstimateFailed(QString strMessage);
    void SlotCmbShareFolderChanged(int Index);
    void SlotUpdateToolTip(const QString& strText);
    void SlotBtnFormatStorageClicked();
    void SlotFormatStorage();
    void SlotCancelFormat();
    void SlotFormatDone(QString strMsg);
    void SlotCheckStorage(bool blChecked);
    void SlotCheckDone(QString strMsg, QString strColor);
    void SlotEdgeStorageExpand();

private:
    void InitRecordField();
    void InitStorageField();
    void InitEdgeStorageField();
    void InitCardRow(QWidget* parent);
    void RegSignal();
    void Retranslate();
    void RelayFieldSet(UlvoFieldSet* fieldSet);
    void SetSizeLegality();
    int EditorMode() const;
    void RunCommands(const QList<QByteArray>& names, int source = 0);

    AbstractCameraEdit* editor = nullptr;
    bool blInited = false;
    bool blCardRowOneLine = true;
    QWidget* content = nullptr;
    UlvoFieldSet* recordSet = nullptr;
    UlvoFieldSet* storageSet = nullptr;
    UlvoFieldSet* edgeSet = nullptr;
    QWidget* recordContent = nullptr;
    QWidget* storageContent = nullptr;
    QWidget* edgeContent = nullptr;

    QLabel* recTimeLabel = nullptr;
    QLabel* preRecLabel = nullptr;
    QLabel* postRecLabel = nullptr;
    UlvoComboBox* recTime = nullptr;
    UlvoComboBox* preRec = nullptr;
    UlvoComboBox* postRec = nullptr;
    UlvoCheckBox* rotateByDate = nullptr;
    UlvoLineEdit* rotateDays = nullptr;
    UlvoCheckBox* rotateBySpace = nullptr;
    UlvoLineEdit* rotateSize = nullptr;
    UlvoButton* estimateButton = nullptr;
    UlvoSyncingWidget* estimateSyncing = nullptr;
    QLabel* estimateLabel = nullptr;

    UlvoCheckBox* customFolder = nullptr;
    UlvoLineEdit* folder = nullptr;
    UlvoCheckBox* customPrefix = nullptr;
    UlvoLineEdit* prefix = nullptr;
    QLabel* shareLabel = nullptr;
    UlvoComboBox* share = nullptr;
    QWidget* pathLine = nullptr;
    QLabel* pathBefore = nullptr;
    UlvoElideLabel* pathLabel = nullptr;
    QLabel* pathAfter = nullptr;

    UlvoCheckBox* edgeEnable = nullptr;
    QLabel* modeLabel = nullptr;
    UlvoTriggerButton* modeButton = nullptr;
    EdgeModeMenu* modeMenu = nullptr;
    QLabel* daysLabel = nullptr;
    UlvoTriggerButton* daysButton = nullptr;
    EdgeDayMenu* dayMenu = nullptr;
    QLabel* timeLabel = nullptr;
    QWidget* timeBox = nullptr;
    UlvoPairTimeField* startTime = nullptr;
    UlvoPairTimeField* stopTime = nullptr;
    QLabel* retrieveLabel = nullptr;
    UlvoComboBox* retrieve = nullptr;
    QWidget* cardRow = nullptr;
    UlvoButton* formatButton = nullptr;
    UlvoButton* checkButton = nullptr;
    UlvoSyncingWidget* cardSyncing = nullptr;
    QLabel* cardLabel = nullptr;
};
