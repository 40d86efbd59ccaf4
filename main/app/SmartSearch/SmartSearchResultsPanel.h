#pragma once
#include "gui/Grid/AlertListDelegate.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QPixmap>
#include <QSet>
#include <QWidget>

class AlertListView;
class QLabel;
class QStandardItem;
class QStandardItemModel;
class UlvoBaseButton;

// Draws a hit card as the alert list does, with the name of the analytics type that found
// it under the thumbnail.
class TqAlertListDelegate : public AlertListDelegate
{
    Q_OBJECT
public:
    using AlertListDelegate::AlertListDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The smart search's "Result List": its hits, newest first, from which the operator plays
// one, locks or unlocks the recordings that hold them, downloads a hit as a clip, or
// clears the list. The search builds the items; the panel only lists them. GUI thread.
class SmartSearchResultsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SmartSearchResultsPanel(QWidget* parent);

    void AddItem(QStandardItem* item);
    int GetItemCount() const;
    void SetPanelGeometry(const QRect& rect);

    QStandardItemModel* GetModel() const { return m_pModel; }
    AlertListView* GetListView() const { return m_pList; }
    UlvoBaseButton* GetDownloadButton() const { return m_pDownload; }
    UlvoBaseButton* GetLockButton() const { return m_pLock; }
    UlvoBaseButton* GetUnlockButton() const { return m_pUnlock; }
    UlvoBaseButton* GetClearAllButton() const { return m_pClearAll; }
    QLabel* GetCountLabel() const { return m_pCount; }
    QLabel* GetEmptyText() const { return m_pEmptyText; }
    // Lock and UnLock requests in flight.
    int GetPendingRequestCount() const { return m_nPending; }

signals:
    void SigClearAllAlarms();

public slots:
    void SlotSelected();
    void SlotPlay();
    void SlotClearAll();
    void SlotLock();
    void SlotUnlock();
    void SlotDownload();
    void SlotUpdatePanelStatus();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SendLock(bool lock);
    void LockReply(bool ok, const Json::Value& data, DestructiblePtr custom);
    void PlaceChildren();

    QLabel* m_pHeader;
    AlertListView* m_pList;
    TqAlertListDelegate* m_pDelegate;
    QStandardItemModel* m_pModel;
    QWidget* m_pDivider;
    QLabel* m_pEmptyText;
    QPixmap m_EmptyPicture;
    QWidget* m_pBottomBar;
    UlvoBaseButton* m_pDownload;
    UlvoBaseButton* m_pLock;
    UlvoBaseButton* m_pUnlock;
    UlvoBaseButton* m_pClearAll;
    QLabel* m_pCount;
    QLabel* m_pUnit;
    int m_nPending = 0;
};
