#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/LayoutEditor/Records/LayoutData.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <list>
#include <memory>

#include "main/misc/View/Fetcher/ArchLayoutInfo.h"
class LayoutCreateDesktopShortcutDelegate;
class LayoutEditForm;
class LayoutEditorLayoutList;
class QEvent;

// The layout editor window: the app's layouts on the left, the edit form on the right.
// It loads the list, the form's data and the stored sorting (one bit each in
// m_LoadDataFlags: 1, 2, 4), selects a layout when all three are in, and saves, resets and
// deletes layouts on the server. The subclasses know where an app's layouts come from and
// how they are saved. App type 0 live view, 1 timeline, 2 video-wall decoder. Deletes
// itself when closed. GUI thread.
class LayoutEditorBase : public UlvoBaseWindow
{
    Q_OBJECT
public:
    LayoutEditorBase(int appType, int serverId, int archId);
    ~LayoutEditorBase() override;

    virtual void LoadLayoutList() = 0;
    virtual void SaveLayout(UlvoNetworkCallbackPtr callback) = 0;
    virtual void DeleteLayout(const std::list<int>& ids, UlvoNetworkCallbackPtr callback) = 0;
    virtual void ParseLayoutList(const Json::Value& list) = 0;

    void SetFocusLayoutId(int id) { m_nFocusLayoutId = id; }
    int GetFocusLayoutId() const { return m_nFocusLayoutId; }
    // A copy of the first layout with the id; a default record when none has it.
    LayoutData GetLayoutById(int id) const;
    // A press anywhere but on the name field takes the focus from it.
    void OnAppEvent(QObject* target, QEvent* event);
    void Retranslate();
    bool IsLayoutChanged() const;

    int GetAppType() const { return m_nAppType; }
    int GetLoadDataFlags() const { return m_LoadDataFlags; }
    int GetSelectedIndex() const { return m_nSelectedIndex; }
    int GetActionTime() const { return m_nActionTime; }
    const QList<LayoutData>& GetLayouts() const { return m_layouts; }
    LayoutEditForm* GetForm() const { return m_pForm; }
    LayoutEditorLayoutList* GetLayoutList() const { return m_pLayoutList; }

    void SaveLayoutCallback(bool success, const Json::Value& reply);
    void DeleteLayoutCallback(bool success, const Json::Value& reply);
    void SortInfoCallback(bool success, const Json::Value& reply);

signals:
    void SigSortInfoChanged();
    void SigLoadDone();

public slots:
    void SlotEditFormLoadDone();
    void SlotConfirmClose();
    void SlotClose();
    void SlotLayoutPressed(const QModelIndex& Index);
    void SlotConfirmLayoutSelection();
    void SlotCancelLayoutSelection();
    void SlotSetDeleteLayoutBtnStatus();
    void SlotConfirmAddLayout();
    void SlotAddLayout();
    void SlotReset();
    void SlotSave();
    void SlotConfirmDeleteLayout();
    void SlotDeleteLayout();

protected:
    // A list that arrived: finishes a first load or applies a reload.
    void HandleArrivedList();
    void CheckDataReady();
    void BeginLoad();
    void ShowMask(bool on);
    // A failed request: its error shown in the status line, the window unmasked.
    void ShowRequestError(const Json::Value& reply);
    void AbortRequest();
    void TrackRequest(int reqId) { m_nReqId = reqId; }

    int m_nAppType;
    int m_nServerId;
    int m_nArchId;
    int m_LoadDataFlags = 0;
    int m_nActionTime = 0;
    int m_nFocusLayoutId = -1;
    bool m_blAfterDelete = false;
    QList<LayoutData> m_layouts;

private:
    void RefreshLayoutListView();
    void FillDoorNames();
    void SelectLayoutAfterLoad();
    void SetSelectedIndex(int index);
    void SelectRowById(int id);
    void ApplySelectedLayout();
    void LoadSelectedIntoForm();
    // The index in the editor's list of the layout the list shows first.
    int FirstShownIndex() const;
    void UpdateState();

    LayoutEditorLayoutList* m_pLayoutList;
    QWidget* m_pDivider;
    LayoutEditForm* m_pForm;
    int m_nPreviousIndex = 0;
    int m_nSelectedIndex = -1;
    int m_nPendingIndex = 0;
    int m_nReqId = 0;
};

// The layouts of the live view (app type 0) or of the timeline (1), of the logged-in
// server or of one archive: read from the layout store (or the archive's list), saved with
// LayoutSave and deleted with LayoutDelete.
class LayoutEditorLT : public LayoutEditorBase
{
    Q_OBJECT
public:
    LayoutEditorLT(int appType, int archId);
    ~LayoutEditorLT() override;

    void SetArchLayoutInfo(ArchLayoutInfo* info) { m_pArchLayouts = info; }
    void LoadLayouts(bool fixedRatio);
    void LoadLayoutList() override;
    void SaveLayout(UlvoNetworkCallbackPtr callback) override;
    void DeleteLayout(const std::list<int>& ids, UlvoNetworkCallbackPtr callback) override;
    void ParseLayoutList(const Json::Value& list) override;
    const QSet<QString>& GetModifiedIds() const { return m_modifiedIds; }

public slots:
    void SlotRefreshLayoutList();

private:
    Json::Value StoredList() const;

    QSet<QString> m_modifiedIds;
    QPointer<ArchLayoutInfo> m_pArchLayouts;
    std::unique_ptr<LayoutCreateDesktopShortcutDelegate> m_pShortcutDelegate;
};

// The layouts of one video-wall decoder, read, saved and deleted through the decoder's
// own layout API on the server of its window.
class LayoutEditorVd : public LayoutEditorBase
{
    Q_OBJECT
public:
    LayoutEditorVd(int appType, int serverId);

    // The decoder of the row: id (role 256), model (264) and name (257).
    void EditDecoderLayouts(const QModelIndex& row);
    void LoadLayoutList() override;
    void SaveLayout(UlvoNetworkCallbackPtr callback) override;
    void DeleteLayout(const std::list<int>& ids, UlvoNetworkCallbackPtr callback) override;
    void ParseLayoutList(const Json::Value& list) override;
    int GetDecoderId() const { return m_nDecoderId; }

    void LoadLayoutListCallback(bool success, const Json::Value& reply);

private:
    int m_nDecoderId = 0;
    QString m_strModel;
};
