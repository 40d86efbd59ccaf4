#pragma once
#include "gui/Window/UlvoBaseWindow.h"

#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QScrollArea;
class TransOsdMsgWidget;
class UlvoButton;
class UlvoElideLabel;

// One recorded transaction of a transaction list: its device and time, its text as the
// on-screen text showed it, a note for a canceled or incomplete transaction, the previous and
// next transaction of the list and a play button. The list reloads under it, so the window
// follows its transaction by server, device and number, and says so when it has gone.
// Deletes itself when closed. GUI thread.
class TransDetailWin : public UlvoBaseWindow
{
    Q_OBJECT
public:
    TransDetailWin();

    void ShowTransaction(const QModelIndex& row);

    QModelIndex GetShownRow() const;
    bool IsTransactionGone() const { return m_blGone; }
    UlvoButton* GetPreviousButton() const { return m_pPrevious; }
    UlvoButton* GetNextButton() const { return m_pNext; }
    UlvoButton* GetPlayButton() const { return m_pPlay; }
    UlvoElideLabel* GetDeviceLabel() const { return m_pDevice; }
    UlvoElideLabel* GetTimeLabel() const { return m_pTime; }
    UlvoElideLabel* GetStatusLabel() const { return m_pStatus; }
    TransOsdMsgWidget* GetTextView() const { return m_pText; }

signals:
    void SigPlay(QModelIndex Index);

public slots:
    void SlotNext();
    void SlotPrevious();
    void SlotPlay();

private:
    void UpdateNavButtons();
    void WatchModel(const QAbstractItemModel* model);
    void ScheduleFind();
    // Looks the transaction up again after its list changed.
    void FindAgain();

    UlvoElideLabel* m_pDevice;
    UlvoElideLabel* m_pTime;
    QScrollArea* m_pScroll;
    TransOsdMsgWidget* m_pText;
    UlvoButton* m_pPrevious;
    UlvoButton* m_pNext;
    UlvoButton* m_pPlay;
    UlvoElideLabel* m_pStatus;
    QPersistentModelIndex m_row;
    QPointer<const QAbstractItemModel> m_pModel;
    // What names the shown transaction whatever row it is on.
    int m_nHbId = 0;
    int m_nPosId = 0;
    int m_nTransId = 0;
    int m_nRecordId = 0;
    bool m_blGone = false;
    bool m_blFindPending = false;
};
