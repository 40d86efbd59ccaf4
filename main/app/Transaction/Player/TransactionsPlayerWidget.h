#pragma once
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"

#include <QImage>
#include <QPointer>

class QTimer;
class TransDetailWin;
class TransPlayListDelegate;

// The recording player for POS transactions: plays the history's transactions one after the
// other with each one's text replayed over its video. A transaction without a recording still
// "plays" for five seconds on a grey tile with its text, ticking once a second and seekable
// inside those seconds. At most five are open. GUI thread.
class TransactionsPlayerWidget : public RecPlayerMainWin
{
    Q_OBJECT
public:
    enum { kMaxPlayers = 5, kPseudoPlaySeconds = 5 };

    TransactionsPlayerWidget();
    ~TransactionsPlayerWidget() override;

    static int OpenPlayerCount();

    int GetPseudoCounter() const { return m_nCounter; }
    QTimer* GetTickTimer() const { return m_pTick; }
    TransDetailWin* GetDetailWin() const;
    // The event id of the current row; 0 or less: the transaction has no recording.
    int CurrentEventId() const;

    void PlaySections(bool blPlay) override;
    int GetSectionTime(int section) override;
    bool IsStopped() override;
    bool IsPlaying() override;
    QImage GetSectionImage(int section) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    bool SeekSection(int section, int ms) override;
    QString GetTimeText(int ms) override;

public slots:
    void SlotPlayStarted() override;
    void SlotOpenDetail(QModelIndex Index);
    // One second of a play without recording.
    void SlotTick();

private:
    void ReplayText();

    int m_nCounter = -1;
    QTimer* m_pTick;
    QImage m_grey;
    QPointer<TransDetailWin> m_pDetail;
};
