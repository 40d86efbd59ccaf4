#pragma once
#include "gui/Tab/UlvoGroupable.h"
#include "main/app/Camera/Editor/CamBaseEditWindow.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Model/CamEditCmdParams.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class CamEditLeftTabGroup;
class CamEditTab;
class OnvifCapInfo;
class RecordEdit;
class UlvoGroupedLeftTabWidget;
class UlvoTabWidget;
class UpnpCapInfo;
class UserDefinedCapInfo;

// The tabbed camera editor. It owns the pages of one camera, the camera's data sources
// (record, capability sources, vendor list, rule engine, share folders, I/O modules), the
// command executor that fills the pages and their save group. It never writes a page widget
// itself: arriving data and changes queue command sets (CamEditCmdLists) that the executor
// runs. Pages are built lazily, one per event-loop turn along a chain, so the window opens
// before every tab exists.
//
// Modes: 1 add (hosted by the add wizard, stays hidden), 2 edit (a window per camera),
// 3 batch add (hosted by the batch add wizard, stays hidden).
//
// It is also the source the save builders and the recording tab's storage requests read
// (CamSaveSource); those requests are made and answered here, beside the tab that asks.
class FullCameraEdit : public CamBaseEditWindow, public UlvoGroupable, public CamSaveSource
{
    Q_OBJECT
public:
    // The editor's modes (CamSaveSource names the same three for the save builders).
    using AbstractCameraEdit::MODE_ADD;
    using AbstractCameraEdit::MODE_BATCH_ADD;
    using AbstractCameraEdit::MODE_EDIT;
    // Makes the page of a CamEditCmdLists::PAGE with the editor as its parent; null for a
    // page this build has none of.
    using PageMaker = std::function<CamEditTab*(FullCameraEdit* editor, int page)>;

    FullCameraEdit(QWidget* parent, int mode, PageMaker pageMaker = PageMaker());
    ~FullCameraEdit() override;

    using AbstractCameraEdit::GetHbId;
    int GetMode() const override { return mode; }
    bool HasHelp() override { return true; }
    // The help topic of the page shown: the first editor page met from the current left
    // page down through the current pages of nested tab widgets.
    QString GetHelpPage() override;
    void InitUI();
    void SetCamId(int id) { camId = id; }

    // The page of a CamEditCmdLists::PAGE, created on first use (null when none is made).
    CamEditTab* GetPage(int page);
    CamEditTab* GetDeviceEdit() { return GetPage(CamEditCmdLists::PAGE_DEVICE); }
    CamEditTab* GetVideoEdit() { return GetPage(CamEditCmdLists::PAGE_VIDEO); }
    UpnpCapInfo* GetUpnpCapInfo();
    OnvifCapInfo* GetOnvifCapInfo();
    UserDefinedCapInfo* GetUserDefinedCapInfo();

    // AbstractCameraEdit
    QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) override;
    void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) override;
    QString GetSaveConfirmText() override;
    int GetCamId() const override { return camId; }
    int GetCamIdOnRecServer() const override;
    CamEditCmdExecutor* GetCmdExecutor() override;
    CameraVendorInfo* GetVendorInfo() override;
    CameraCapInfo* GetCapInfo() override;
    RbCameraSelector* GetRuleEngine() override;
    CamInfo* GetCamInfo() const override;
    ShareFolderInfo* GetShareFolderInfo() override;
    IOModuleCap* GetIOModuleCap() override;
    void UpdateExistingNames(int ownerHbId) override;

    // CamSaveSource
    int GetSaveMode() const override { return mode; }
    // The page of that kind when it keeps a state for the save (null otherwise or when
    // this build has no such page).
    CamStatePage* GetStatePage(PAGE page) override;
    AbstractCameraEdit* GetSaveEditor() override { return this; }

    // UlvoGroupable
    bool IsSameGroup(QWidget* first, QWidget* second) override;
    UlvoRevertable* GetGroupRevertable(QWidget* page) override;

    // Loading and data sources.
    void ResetDataSource();
    bool CheckSwitchCap();
    bool IsTimeToRefreshCap();
    bool RefreshCapInfo();
    // An ONVIF camera in edit mode whose source, identity or address moved since the last
    // commit (its capabilities are probed again).
    bool IsOnvifDeviceChanged();
    void ApplyRuledSelection(int action, int stmNo);
    void SetCapInfo(CameraCapInfo* source);
    void SetCmdParams(const CamEditCmdParams& params);
    void SaveAllOriginalStates();
    void RunSlotLater(const char* slot);
    void SetKeepUserValues(bool keep) { blKeepUserValues = keep; }
    void SetForceCapRefetch(bool force) { blForceCapRefetch = force; }
    bool IsForceCapRefetch() const { return blForceCapRefetch; }

    // The loading sequence and saving.
    void Refresh();
    void PostSave();
    // Each answers false when the editor closed or went during a wait: the caller then
    // returns at once and touches nothing of it.
    bool CheckCapInfo();
    bool ApplyWithCapDefaults();
    bool RefreshCapInfoAndWait();
    bool IsCapLoaded() const { return blCapLoaded; }
    void DisableVideoForUserDefined();
    void CompleteCamName();

    // Command sets.
    void ApplySelectionInfo();
    void ApplyVendorInfo();
    void InitPageData(int page);
    // The set queued last (its names and sources), for logs and checks.
    const CamEditCmdList& GetLastCmdList() const { return lastCmdList; }

signals:
    // Ends a wait of the editor: the window is closing.
    void SigWaitAborted();
    void SigBeforeRefresh();
    void SigRefresh(int State);
    void SigCapRefreshed(CameraCapInfo* pCapInfo);
    void SigSave();

public slots:
    void ApplyCapInfo();
    void SlotInitAllEditData();
    void SlotEnsureVideoEditInited() override;
    void SlotEnsureRecordEditInited();
    void SlotEnsureScheduleEditInited();
    void SlotEnsureDevAdvEditInited() override;
    void SlotEnsureStreamProfileEditInited();
    void SlotEnsureRecAdvEditInited();
    void SlotEnsureLiveviewEditInited();
    void SlotEnsureLiveviewAdvEditInited();
    void SlotEnsureOptimizationEditInited();
    void SlotEnsureOptimizAdvEditInited();
    void SlotEnsureIntercomEditInited();

    // Changes of the device identity, the video settings and the other tabs.
    void SlotVendorChanged();
    void SlotModelChanged();
    void SlotFirmwareChanged();
    void SlotTvStandardChanged();
    void SlotMntTypeChanged();
    void SlotChannelChanged();
    void SlotVideoFormatChanged();
    void SlotAudioFormatChanged();
    void SlotFovChanged();
    void SlotStmAllocChanged(const QString& strStreamNo);
    void SlotStmProfileChanged(int Action, int StmNo);
    void SlotConfirmModelChange();
    void SlotDenyModelChange();
    void SlotConfirmFirmwareChange();
    void SlotRevertFirmwareChange();
    void SlotConfirmMntTypeChange();
    void SlotDenyMntTypeChange();
    void SlotConfirmChannelChange();
    void SlotDenyChannelChange();
    void SlotConfirmTvStandardChange();
    void SlotDenyTvStandardChange();
    void SlotApplyVideoChange();
    void SlotRevertVideoChange();
    void SlotApplyFovChange();
    void SlotRevertFovChange();
    void SlotUpdateMulticast();
    void SlotUpdateMulticastEnable();
    void SlotUpdateMulticastMode();
    void SlotTimeStampChanged();
    void SlotUpdateFolderPrefix();
    void SlotUpdateShareFolder();
    void SlotUpdateIOModule();
    void SlotIOModualDevChanged();
    void SlotExtDIStsChanged();

    // Arriving data.
    void SlotCamInfoBeforeRefresh();
    void SlotCamInfoRefresh(bool blSuccess, const QString& strErrorMsg);
    void SlotCapInfoBeforeRefresh();
    void SlotCapInfoRefreshed(CAMERA_CAP_REFETCH_STATE State);
    void SlotVendorInfoRefreshed();
    void SlotCamSearchApplied();
    void SlotConnectionTested(const QString& strErrorMessage);
    void SlotCapRenewed(const bool& blCapNeedUpdate);
    void SlotCapUpdated(const QString& strErrorMessage);

    // Saving and the window.
    void SlotSave();
    void SlotPerformSave();
    void SlotSaved(bool blSaveSuccess, QString strErrorMsg);
    void SlotClose();
    void SlotTabChanged(QWidget* pWidget);
    // Leaving a valid device tab after the identity or address of an ONVIF camera moved:
    // its capabilities are probed again first.
    void SlotDeviceTabBeforeChange(QWidget* pCurTabPage, QWidget* pNextTabPage);
    void SlotAdjustRecordSettingSize();
    void SlotAdjustLiveviewSettingSize();
    void SlotAdjustOptimizationSettingSize();
    void UpdateLeftTabPageVisible();

    // Status requests of the pages and the save group: type 0 loading, 1 success,
    // 2 warning, else clear; mask 1 masks, 2 unmasks; interval in ms (0 keeps it).
    void SlotSetStatusWidget(int type, QString text, int mask, int interval);

protected:
    // Flags of the loading sequence.
    bool blRefreshing = true;
    bool blKeepUserValues = false;
    bool blForceCapRefetch = false;
    bool blPostSaveReload = false;
    bool blKeepPort = false;
    bool blUIBuilt = false;
    bool blFirmwareChosen = false;
    bool blCapLoaded = true;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The recording, live-view and general optimization pages fit their tab widgets when shown.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Hands an application event to the visible tabs whose drop-downs close, or take a choice,
    // on a press (the edit mode's editor takes them from the desktop's event relay; a hosting
    // wizard forwards its own).
    void HandleOutsidePress(QObject* watched, QEvent* event);
    // The desktop relay's connection to HandleOutsidePress (edit mode), ended on destruction.
    QMetaObject::Connection relayConnection;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void SelectFirstPages();

private slots:
    void SlotPageUIInited();

private:
    // Opens a Yes/No question over the editor; Yes reaches `yes` queued or direct. A change
    // that resets the camera's settings to their defaults asks with No as the default.
    void Ask(const char* textKey, const char* yes, const char* no, bool yesQueued, bool resetsSettings = false);
    bool AsksForDeviceChange() const { return mode == MODE_EDIT && !blRefreshing; }
    void RevertCombo(int index);
    // A confirmed device change: the device page keeps what it shows, then the selection applies.
    void ConfirmDeviceChange(int selection);
    // A refused device change: the device page's editor goes back to its former value.
    void RevertDeviceEditor(int editor);
    void CommitCombo(int index);
    // An accepted combo change (when the editor exists): kept as the combo's value, then applied.
    void CommitAndApplyCombo(int editor, int selection);
    void SelectCodecOptimization();
    void RunMulticastSet(const char* log, const CamEditCmdList& list);
    void UpdateRenewCapVisible();
    void UpdateFootnote();
    void ConnectDevicePage();
    void ConnectVideoPage();
    void ConnectOtherPage(int page);
    // The card check, card format and space estimate the recording tab asks for, owned by
    // the tab and answered back to it.
    void ConnectStorageRequests(RecordEdit* record);
    void ShowStatusLoading();
    void ClearStatusAndUnmask();
    // The camera record's members that were there but could not be read and whose field the
    // user has not entered since: a save would send the default shown in their place. Builds
    // every page first, as a save reads them all; `where` gets the page of the first one that
    // a page shows.
    QStringList UnreadFieldsLeft(CamEditTab** where);
    // Refuses a save while such a member is left: the warning, and the page that shows it.
    bool RefuseUnreadSave();
    // Says after loading that the camera holds settings the editor could not read.
    void WarnUnreadFields();
    bool blClosing = false;
    // Waits under way, and a deletion asked for during one (done once the wait returned).
    int waitDepth = 0;
    bool deletePending = false;
    void DeleteWhenIdle();

    void QueueAndRun(const CamEditCmdList& list);
    // Builds a page's widgets when missing, then schedules `next` when `condition` holds.
    void EnsurePage(int page, const char* next, bool condition);
    void CommitVideoCombo();
    int CapSourceType();
    QWidget* PageWidget(int page);

    const int mode;
    PageMaker pageMaker;
    QTimer chainTimer;
    std::array<QPointer<CamEditTab>, CamEditCmdLists::PAGE_COUNT> pages;
    std::array<bool, CamEditCmdLists::PAGE_COUNT> pagesFilled{};

    QWidget* contentWidget = nullptr;
    UlvoGroupedLeftTabWidget* leftTabWidget = nullptr;
    UlvoTabWidget* cameraTabs = nullptr;
    UlvoTabWidget* recordingTabs = nullptr;
    UlvoTabWidget* liveviewTabs = nullptr;
    UlvoTabWidget* optimizationTabs = nullptr;

    CameraCapInfo* currentCap = nullptr;
    CameraCapInfo* committedCap = nullptr;
    UpnpCapInfo* upnpCap = nullptr;
    OnvifCapInfo* onvifCap = nullptr;
    UserDefinedCapInfo* userDefinedCap = nullptr;
    RbCameraSelector* ruleEngine = nullptr;
    CamInfo* camInfo = nullptr;
    ShareFolderInfo* shareFolders = nullptr;
    IOModuleCap* ioModules = nullptr;
    CamEditCmdExecutor* executor = nullptr;
    int camId = 0;
    int capDataSource = 0;
    int ruleDataSource = 0;

    QHash<QWidget*, CamEditLeftTabGroup*> groupMap;
    // A child of the editor, made with the pages.
    CamEditLeftTabGroup* saveGroup = nullptr;
    CamEditCmdList lastCmdList;
};
