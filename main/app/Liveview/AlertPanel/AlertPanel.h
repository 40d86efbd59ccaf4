#pragma once
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/WebApiRecord.h"
#include "main/app/Liveview/AlertControl/AlertController.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

class AlertListDelegate;
class AlertListView;
class QEvent;
class QLabel;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class UlvoButton;
class UlvoLoadingMask;
class UlvoLoadingWidget;
class UlvoWebApiStore;

// The alert list beside the live view's layout: the newest alert events of the devices on
// screen, newest first, each with its thumbnail. Kept current by throttled incremental
// updates while shown (a tile alert within 100 ms, other changes at most once per 10 s),
// 50 more rows when scrolled to the end; plays, locks, unlocks and deletes events.
// GUI thread only.
class AlertPanel : public QWidget
{
    Q_OBJECT
public:
    explicit AlertPanel(QWidget* parent);
    ~AlertPanel() override;

    void SetPanelGeometry(const QRect& rect);
    void SetLayout(const Json::Value& layout);
    void Reset();
    void RetranslateUi();

    AlertController* GetController() { return &m_Controller; }
    AlertListView* GetListView() const { return m_pList; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    int GetLimit() const { return m_nLimit; }
    bool IsActive() const { return m_blActive; }
    // The three context-menu actions are offered while these are enabled.
    bool IsDeleteEnabled() const;
    bool IsLockEnabled() const;
    bool IsUnlockEnabled() const;

    // The row's selection, by recording server; rows failing the test are left out.
    AlertSelection GetSelection(const std::function<bool(const QModelIndex&)>& test = {}) const;
    // The clock of the reload throttle, in seconds (tests replace it).
    void SetClock(std::function<qint64()> now) { m_Now = std::move(now); }

public slots:
    void SlotLoad(bool blMask = false, bool blExtend = false);
    void SlotLoadUpdate();
    void SlotSelected();
    void SlotPlay();
    void SlotConfirmDelete();
    void SlotDelete();
    void SlotLock();
    void SlotUnlock();
    void SlotHideContextMenu(QObject* pTarget, QEvent* pEvent);
    void SlotEventLoad(const UlvoWebApiStore* pStore, RecordPtrList Records);
    void SlotMask();
    void SlotUnmask();
    void SlotScrollChanged(int ScrollValue);
    void SlotAlertChanged(bool blHighPriority = true);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void InitUi();
    QStandardItem* CreateRowItem(const Json::Value& record);
    void FillRowItem(QStandardItem* item, const Json::Value& record);
    void ShowLoadMore();
    void PlaceEmptyText();

    AlertController m_Controller;
    QLabel* m_pTitle;
    AlertListView* m_pList;
    AlertListDelegate* m_pDelegate;
    QStandardItemModel* m_pModel;
    QLabel* m_pEmptyText;
    QPixmap m_EmptyIcon;
    UlvoLoadingMask* m_pLoadingMask;
    UlvoLoadingWidget* m_pLoadingWidget;
    // Parentless: they only carry the enabled state of the menu actions.
    std::unique_ptr<UlvoButton> m_pDeleteEnabler;
    std::unique_ptr<UlvoButton> m_pLockEnabler;
    std::unique_ptr<UlvoButton> m_pUnlockEnabler;
    QTimer* m_pReloadTimer;
    QTimer* m_pHighlightTimer;
    bool m_blActive = false;
    int m_nLimit = 50;
    int m_nLastHighlightStart = -1;
    UlvoRelayConnection m_eventConnection;
    qint64 m_nLastReloadTime = 0;
    std::function<qint64()> m_Now;
};
