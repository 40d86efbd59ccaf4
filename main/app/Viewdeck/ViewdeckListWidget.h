#pragma once
#include "gui/Category/ListPage/UlvoLocalListPage.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QList>
#include <memory>

class QPushButton;
class QSignalMapper;
class QStandardItemModel;
class QTimer;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoShadowButton;
class UlvoTickButton;
class UlvoWebApiStore;
class ViewdeckController;
class ViewdeckCreateDesktopShortcutDelegate;
class ViewdeckLaunchDesktopShortcutDelegate;
class ViewdeckListDelegate;

// The decoder app (app type 12, up to five windows): the video-wall decoders of one server,
// fetched whole, filtered and counted here, grouped by status or model in the category
// panel, with add, edit, enable, disable, lock, unlock and delete. It reloads silently on
// the server's decoder event, after the wizard and the editor, and every 5 s while a
// decoder is being configured, keeping the selection. GUI thread.
class ViewdeckListWidget : public UlvoAppWindow, public UlvoLocalListPage
{
    Q_OBJECT
public:
    static const int APP_TYPE = 12;
    enum { kRefreshIntervalMs = 5000 };

    explicit ViewdeckListWidget(const Json::Value& params);
    ~ViewdeckListWidget() override;

    // UlvoCategoryDelegate: local data, counted from the controller's list.
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    void LoadLocalData(const Json::Value& params) override;
    void OnEntrySelected(const Json::Value& filter) override;
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    // UlvoAppWindow
    void Activate() override {}
    void Deactivate() override {}
    void Abort() override {}
    void HandleLaunchParam(const Json::Value& param) override;
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;

    // Used by the desktop shortcuts.
    void ClearFilter();
    void ChangeCategory(const QString& key);

    void SendCmd(int method);
    void SendCmdCallback(bool ok, const Json::Value& data);

    ViewdeckController* GetController() const { return m_pController; }
    UlvoCategory* GetCategory() const { return m_pCategory; }
    UlvoCategoryPage* GetCategoryPage() const { return m_pCategoryPage; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoMultiSelectListView* GetListView() const { return m_pListView; }
    UlvoFilterTextBar* GetFilterBox() const { return m_pFilter; }
    UlvoHintPanel* GetHintPanel() const { return m_pHint; }
    UlvoMenuButton* GetGroupingMenu() const { return m_pGroupMenu; }
    QTimer* GetRefreshTimer() const { return m_pRefreshTimer; }
    QString GetCategoryKey() const { return m_strCategoryKey; }
    const Json::Value& GetFilteredList() const { return m_filtered; }
    bool IsSilent() const { return m_blSilent; }
    // The buttons and menu entries by command: "add", "delete", "edit", "editSettings",
    // "editLiveView", "enableMenu", "enable", "disable", "lockMenu", "lock", "unlock",
    // "status", "model".
    QPushButton* GetButton(const QString& name) const;
    // The records of the selected rows, in selection order.
    QList<Json::Value> SelectedRecords() const;
    UlvoMsgWidget* GetLastMessage() const;
    ViewdeckLaunchDesktopShortcutDelegate* GetLaunchDelegate() const { return m_launchDelegate.get(); }
    ViewdeckCreateDesktopShortcutDelegate* GetCreateDelegate() const { return m_createDelegate.get(); }

signals:
    void SigLocalDataCategoryReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);
    void SigLocalDataRecordReady(JsonValuePtr pJsonData, JsonValuePtr pJsonParam);

public slots:
    void SlotAddVd();
    void SlotEditSettings();
    void SlotEditLiveView();
    void SlotUpdateButtonStatus();
    void SlotExplicitRefresh();
    void SlotSilentRefresh();
    void SlotDoCmd(int Method);
    void SlotDoDelete();
    void SlotBeforeCategoryPageLoad();
    void SlotCategoryPageLoadDene();
    void SlotLoadTimezoneDone();
    void SlotLoadVdListDone();
    void SlotDataLoad(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotChangeCategVdStatus();
    void SlotChangeCategVdModel();
    void SlotFilterCateg();

private:
    void BuildButtonBar();
    void BuildListView();
    // True (after the message) when a selected decoder is incompatible.
    bool CheckSelectionCompatible();
    // A failed list or time-zone load: the loads it waited for end, the mask goes and the
    // server's error shows (a silent reload only logs).
    // ofList: the reply of the decoder list, not of the time zones.
    void OnLoadFailed(const Json::Value& reply, bool ofList);

    Json::Value m_filtered;
    bool m_blListPending = true;
    bool m_blTimezonePending = true;
    bool m_blSilent = false;

    ViewdeckController* m_pController = nullptr;
    std::unique_ptr<ViewdeckCreateDesktopShortcutDelegate> m_createDelegate;
    std::unique_ptr<ViewdeckLaunchDesktopShortcutDelegate> m_launchDelegate;
    UlvoShadowButton* m_pAdd = nullptr;
    UlvoShadowButton* m_pDelete = nullptr;
    UlvoMenuButton* m_pEdit = nullptr;
    QPushButton* m_pEditSettings = nullptr;
    QPushButton* m_pEditLiveView = nullptr;
    UlvoMenuButton* m_pEnableMenu = nullptr;
    QPushButton* m_pEnable = nullptr;
    QPushButton* m_pDisable = nullptr;
    UlvoMenuButton* m_pLockMenu = nullptr;
    QPushButton* m_pLock = nullptr;
    QPushButton* m_pUnlock = nullptr;
    UlvoMenuButton* m_pGroupMenu = nullptr;
    UlvoTickButton* m_pStatusTick = nullptr;
    UlvoTickButton* m_pModelTick = nullptr;
    QSignalMapper* m_pMapper = nullptr;
    ViewdeckListDelegate* m_pDelegate = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
};
