#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Widget/UlvoGroupCustomFilter.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QThread;
class UlvoBottomBar;
class UlvoCheckBoxDelegateHelper;
class UlvoCheckBoxHeaderView;
class UlvoCheckBoxPreviewFilter;
class UlvoFilterTextBar;
class UlvoGroupFilterModel;
class UlvoHintPanel;
class UlvoKeywordFilter;
class UlvoMenuButton;
class UlvoShadowButton;
class UlvoTable;
class UlvoTickButton;

// Draws the event table of the alert settings: device rows with their status, event rows
// with their name and suffix, and the "alert" check boxes (read-only in preview mode).
class LiveviewAlertSettingsDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    LiveviewAlertSettingsDelegate(QTableView* view, QObject* parent);

    void DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    UlvoCheckBoxDelegateHelper* GetCheckBoxHelper() const { return m_pCheckBox; }

public slots:
    void SlotToEditMode();
    void SlotToPreviewMode();

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBox;
};

// For every device of a live-view layout, the alert events the server offers for it, each
// with an "alert" check box, grouped under one row per device. The operator chooses which
// events raise live-view alerts and saves the choice ("GetCamSetting", "SaveCamSetting" on
// the logged-in server); a successful save announces it with SigAlertSettingsChanged.
// Widget owned by its Qt parent; GUI thread.
class LiveviewAlertSettingsWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit LiveviewAlertSettingsWidget(QWidget* parent);
    ~LiveviewAlertSettingsWidget() override;

    void SetLayout(const Json::Value& layout);
    void Load();
    void UpdateEventEntry(int deviceId, int eventId, const Json::Value& changes);
    void Retranslate();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;

    // The request parameters of the layout's devices, and of the current choice.
    Json::Value GetCamSettingParam() const;
    Json::Value GetCamSavingParam() const;

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoGroupFilterModel* GetProxy() const { return m_pProxy; }
    UlvoTable* GetTable() const { return m_pTable; }
    QStackedWidget* GetStack() const { return m_pStack; }
    UlvoMenuButton* GetModeButton() const { return m_pModeButton; }
    UlvoShadowButton* GetOpenAppButton() const { return m_pOpenAppButton; }
    UlvoFilterTextBar* GetSearchBox() const { return m_pSearch; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    LiveviewAlertSettingsDelegate* GetDelegate() const { return m_pDelegate; }
    const QList<Json::Value>& GetEntries() const { return m_entries; }
    // The thread that made the rows shown: a loaded list's are made by its reply's reader.
    QThread* GetRowsThread() const { return m_pRowsThread; }

signals:
    void SigRequestClose();
    void SigToEditMode();
    void SigToPreviewMode();
    void SigMask(bool blMask);
    void SigUnmask();
    void SigAlertSettingsChanged(const Json::Value& jsonCamList);

public slots:
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);
    void SlotSave();
    void SlotCheckToShowEmptyStyle();
    void SlotPreviewToggled(int Index);
    void SlotSetFilterKeyword(QString strKeyword);
    void SlotCollapseAll();
    void SlotExpandAll();
    void SlotOpenAppByIndex(QModelIndex Index);
    void SlotUpdateBtnEditState();
    void SlotOpenApp();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CallbackLoad(bool blSuccess, const Json::Value& data, DestructiblePtr custom);
    void CallbackSave(bool blSuccess, const Json::Value& data);
    // The rows of m_entries, made here (a reply's rows come made by its reader).
    void BuildModel();
    // Puts these rows in place of the model's, which takes them.
    void FillModel(const QList<QStandardItem*>& rows, const QList<QStandardItem*>& checks);
    // Walks the event rows in model order, each with the index of its entry (the first entry
    // from the current position with the row's event id); false when the list ran out.
    bool WalkEventRows(const std::function<void(int row, int entry)>& visit) const;
    void SetGroupStates(bool expanded);
    void ApplyMode(int index);

    Json::Value m_layout;
    QList<Json::Value> m_entries;
    QStandardItemModel* m_pModel;
    UlvoGroupFilterModel* m_pProxy;
    UlvoTable* m_pTable = nullptr;
    UlvoCheckBoxHeaderView* m_pHeader = nullptr;
    LiveviewAlertSettingsDelegate* m_pDelegate = nullptr;
    QSharedPointer<UlvoKeywordFilter> m_pKeywordFilter;
    QSharedPointer<UlvoCheckBoxPreviewFilter> m_pPreviewFilter;
    UlvoMenuButton* m_pModeButton = nullptr;
    UlvoTickButton* m_pEditTick = nullptr;
    UlvoTickButton* m_pPreviewTick = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QWidget* m_pCollapseAll = nullptr;
    QWidget* m_pExpandAll = nullptr;
    UlvoShadowButton* m_pOpenAppButton = nullptr;
    UlvoFilterTextBar* m_pSearch = nullptr;
    QStackedWidget* m_pStack = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoBottomBar* m_pBottomBar = nullptr;
    bool m_blNonRecMode = false;
    QThread* m_pRowsThread = nullptr;
    UlvoRelayConnection m_eventConnection;
    UlvoNetworkCallbackPtr m_pLoadCallback;
    UlvoNetworkCallbackPtr m_pSaveCallback;
};
