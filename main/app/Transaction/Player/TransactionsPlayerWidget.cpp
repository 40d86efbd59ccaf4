/*
 * Plays a copied list of transactions, each row in one of two ways chosen by CurrentEventId().
 * Above 0, the time and state queries go to RecPlayerMainWin; otherwise m_nCounter stands in for
 * the play position, with -1 for stopped and 0 to 4 for the second reached, moved on by a
 * one-second timer. PlaySections() prepares the section's overlay, and SlotPlayStarted() then
 * replays the row's stored text into it. OpenTransactionsPlayer() is the way in: it checks
 * privilege and player count, adapts the copied rows and starts the play.
 */
#include "main/app/Transaction/Player/TransactionsPlayerWidget.h"

#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/History/TransDetailWin.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/Player/TransPlayerOpen.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QAbstractItemModel>
#include <QStandardItemModel>
#include <QTime>
#include <QTimer>

namespace {
// Holds the living players: the constructor adds and the destructor removes, so its size is the
// number checked against kMaxPlayers.
QList<TransactionsPlayerWidget*>& OpenPlayers()
{
    static QList<TransactionsPlayerWidget*> players;
    return players;
}

// 65 gives 00:01:05 and a negative value 00:00:00; QTime wraps at 24 hours, so 86400 also reads
// 00:00:00.
QString PlayClock(int seconds)
{
    return QTime(0, 0).addSecs(qMax(0, seconds)).toString(QStringLiteral("hh:mm:ss"));
}
} // namespace

TransactionsPlayerWidget::TransactionsPlayerWidget() : RecPlayerMainWin(0, true)
{
    OpenPlayers().append(this);
    m_pTick = new QTimer(this);
    // Single shot: SlotTick() arms the next second itself, and the play ends by not doing so.
    m_pTick->setSingleShot(true);
    m_pTick->setInterval(1000);
    connect(m_pTick, &QTimer::timeout, this, &TransactionsPlayerWidget::SlotTick);
    // Transaction rows with their "More" link, which opens the row in the detail window.
    auto* rows = new TransPlayListDelegate(this);
    SetPlaylistDelegate(rows);
    connect(rows, &TransPlayListDelegate::SigMoreClicked, this, &TransactionsPlayerWidget::SlotOpenDetail);
}

TransactionsPlayerWidget::~TransactionsPlayerWidget()
{
    OpenPlayers().removeAll(this);
}

int TransactionsPlayerWidget::OpenPlayerCount()
{
    return OpenPlayers().size();
}

TransDetailWin* TransactionsPlayerWidget::GetDetailWin() const
{
    return m_pDetail.data();
}

int TransactionsPlayerWidget::CurrentEventId() const
{
    // A missing row or role reads as 0 and so counts as a transaction without a recording.
    return GetCurrentRow().data(TRANS_ROLE_EVENT_ID).toInt();
}

void TransactionsPlayerWidget::SlotTick()
{
    // From 0, four ticks lead to 4; on the fifth, 4 + 1 is no longer below 5 and the counter drops
    // to -1, which ends the play after five seconds.
    if (m_nCounter + 1 < kPseudoPlaySeconds) {
        ++m_nCounter;
        m_pTick->start();
    } else {
        m_nCounter = -1;
        m_pTick->stop();
    }
}

void TransactionsPlayerWidget::PlaySections(bool)
{
    const QModelIndex row = GetCurrentRow();
    const bool recorded = CurrentEventId() > 0;
    SectionView* section = GetSection(GetCurrentSection());
    // The tile's transaction button shows the text again if the operator had switched it off.
    if (UlvoOsdPanel* osd = section ? section->GetOsdPanel() : nullptr)
        osd->SetBtnChecked(OSD_BTN_TRANSACTION, true, false);
    if (TransOsdMsgWidget* overlay = section ? section->GetTransOsdMsgWidget() : nullptr) {
        const int hbId = row.data(TRANS_ROLE_HB_ID).toInt();
        const int posId = row.data(TRANS_ROLE_POS_ID).toInt();
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        // Server 0 and other servers are looked up by different calls; without a source list a
        // default device supplies the text settings.
        const PosDeviceInfo device = !sources    ? PosDeviceInfo()
                                     : hbId == 0 ? sources->GetPosDevice(0, posId, 0)
                                                 : sources->GetPosDeviceByRecServerId(hbId, posId);
        // Emptied before the play starts, so that the text replayed by SlotPlayStarted() does not
        // follow that of the previous transaction.
        overlay->SlotClearText();
        overlay->SlotSetEnabled(true);
        overlay->SlotSetOsdInfo(device.osdInfo);
        overlay->SetBothHalves(true);
    }
    // The base class is told whether there is a recording, not what the caller passed.
    RecPlayerMainWin::PlaySections(recorded);
    // A transaction's play does not ask the server whether its recording is still there: one
    // without a recording has none to ask about, and would be ended as deleted.
    StopCheckEventValid();
    if (section) {
        const int status = row.data(TRANS_ROLE_STATUS).toInt();
        section->ShowTransactionIcon(!recorded, !(status == 2 || status == 3));
    }
    if (recorded)
        return;
    if (section) {
        section->ShowUnsupported(false);
        section->EnableOsdPanel(true);
    }
    // Set before SlotPlayStarted(), because IsPlaying() and IsStopped() go by the counter for such
    // a row; 0 already means playing.
    m_nCounter = 0;
    m_pTick->start();
    SlotPlayStarted();
}

int TransactionsPlayerWidget::GetSectionTime(int section)
{
    if (CurrentEventId() > 0)
        return RecPlayerMainWin::GetSectionTime(section);
    // Without a recording the section has no clip to count from (its clock would read 1970):
    // it counts from the transaction's own start.
    if (SectionView* view = GetSection(section)) {
        const uint begin = GetCurrentRow().data(TRANS_ROLE_BEGIN_TMSTMP).toUInt();
        view->SetTimeLabelText(SectionView::ClockText(begin + uint(qMax(0, m_nCounter))));
    }
    // In milliseconds, as SeekSection() takes them: second 3 gives 3000, and the stopped value -1
    // gives 0 instead of -1000.
    return qMax(0, m_nCounter) * 1000;
}

bool TransactionsPlayerWidget::IsStopped()
{
    // Without a recording the counter alone decides, so a paused play does not count as stopped:
    // Pause() halts the timer but keeps the counter.
    return CurrentEventId() > 0 ? RecPlayerMainWin::IsStopped() : m_nCounter < 0;
}

bool TransactionsPlayerWidget::IsPlaying()
{
    return CurrentEventId() > 0 ? RecPlayerMainWin::IsPlaying() : m_nCounter >= 0;
}

QImage TransactionsPlayerWidget::GetSectionImage(int section)
{
    if (CurrentEventId() > 0)
        return RecPlayerMainWin::GetSectionImage(section);
    // The grey picture, as large as the whole window, is handed out only in the stopped state;
    // otherwise the caller gets a null image.
    if (GetState() != STATE_STOPPED)
        return QImage();
    m_grey = QImage(size(), QImage::Format_RGB32);
    m_grey.fill(QColor("#DADEE0"));
    return m_grey;
}

void TransactionsPlayerWidget::Stop()
{
    // Cleared before the base class stops, so that a state query made from there already sees this
    // play as ended.
    m_nCounter = -1;
    m_pTick->stop();
    RecPlayerMainWin::Stop();
}

void TransactionsPlayerWidget::Pause()
{
    m_pTick->stop();
    RecPlayerMainWin::Pause();
}

void TransactionsPlayerWidget::Resume()
{
    m_pTick->start();
    RecPlayerMainWin::Resume();
}

bool TransactionsPlayerWidget::SeekSection(int section, int ms)
{
    if (CurrentEventId() > 0)
        return RecPlayerMainWin::SeekSection(section, ms);
    // 3400 ms goes to second 3 and a negative position to 0; 5000 ms or more ends the play and
    // returns false. The timer restarts, so the second reached lasts its full length.
    if (ms / 1000 < kPseudoPlaySeconds) {
        m_nCounter = qMax(0, ms / 1000);
        m_pTick->start();
    } else {
        m_nCounter = -1;
        m_pTick->stop();
    }
    return m_nCounter >= 0;
}

QString TransactionsPlayerWidget::GetTimeText(int ms)
{
    if (CurrentEventId() > 0)
        return RecPlayerMainWin::GetTimeText(ms);
    // The position passed in is not used here: the counter gives the time, and the clip bounds
    // that OpenTransactionsPlayer() set give the length, as in "00:00:02 / 00:00:05".
    const QModelIndex row = GetCurrentRow();
    const int length = row.data(TRANS_ROLE_CLIP_END).toInt() - row.data(TRANS_ROLE_CLIP_START).toInt();
    return QStringLiteral("%1 / %2").arg(PlayClock(qMax(0, m_nCounter)), PlayClock(length));
}

void TransactionsPlayerWidget::SlotPlayStarted()
{
    RecPlayerMainWin::SlotPlayStarted();
    // Asked after the base class has handled the start; in another state no text is replayed.
    if (GetState() == STATE_PLAYING)
        ReplayText();
}

void TransactionsPlayerWidget::ReplayText()
{
    SectionView* section = GetSection(GetCurrentSection());
    TransOsdMsgWidget* overlay = section ? section->GetTransOsdMsgWidget() : nullptr;
    if (!overlay)
        return;
    // The row keeps its messages as an array in the form the live channel delivers, so the same
    // overlay slot takes them. Content that is no array replays nothing.
    const Json::Value content = GetCurrentRow().data(TRANS_ROLE_CONTENT).value<Json::Value>();
    if (content.isArray())
        for (const Json::Value& message : content)
            overlay->SlotWebSocketUpdate(message);
    // The replayed text stays while the transaction plays.
    overlay->SetKeepText(true);
}

void TransactionsPlayerWidget::SlotOpenDetail(QModelIndex Index)
{
    // One detail window serves the player. The QPointer turns null when that window is destroyed,
    // and the next click then creates a new one.
    if (m_pDetail) {
        RaiseHostDesktopWin(m_pDetail);
    } else {
        m_pDetail = new TransDetailWin;
        m_pDetail->SetParentAppWin(::GetParentAppWin(this));
        connect(m_pDetail.data(), &TransDetailWin::SigPlay, this, &RecPlayerMainWin::SlotPlayItemOnPlaylist);
        if (UlvoDesktopHost* host = GetDesktopHost())
            host->OpenDesktopWin(m_pDetail);
        else
            m_pDetail->show();
    }
    m_pDetail->ShowTransaction(Index);
}

TransactionsPlayerWidget* OpenTransactionsPlayer(QWidget* page, QWidget* owner, const QModelIndex& index)
{
    if (!CheckPlayVideoPriv(page))
        return nullptr;
    // Checked before the player is created, because its constructor already adds it to the count:
    // with four open a fifth is made, with five the call ends here.
    if (TransactionsPlayerWidget::OpenPlayerCount() >= TransactionsPlayerWidget::kMaxPlayers) {
        QWidget* main = GetMainWidget();
        UlvoMsgWidget::ShowMsgBox(main ? main : page, GetTextByKey(QStringLiteral("desktop_app_cnt_limit")),
                                  MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return nullptr;
    }
    auto* player = new TransactionsPlayerWidget;
    player->InitPlayback();
    // The player plays its own copy of the rows: the history's reloads do not pull them away.
    player->CopyPlaylist(const_cast<QAbstractItemModel*>(index.model()));
    // The player reads a row's camera where recording rows keep it; a transaction keeps its
    // recording camera under its own role, so without this the player asked for camera 0.
    for (int r = 0; r < player->GetPlaylistModel()->rowCount(); ++r) {
        QStandardItem* item = player->GetPlaylistModel()->item(r);
        if (!item)
            continue;
        item->setData(item->data(TRANS_ROLE_CAMERA_ID), ROLE_REC_CAMERA_ID);
        // A transaction without a recording plays for five seconds: its row lasts that long,
        // or the player would end its play at the first second, past a clip of no length.
        if (item->data(TRANS_ROLE_EVENT_ID).toInt() <= 0) {
            // A start of 120 gets the end 125, and the duration text is rewritten to match.
            const int start = item->data(TRANS_ROLE_CLIP_START).toInt();
            item->setData(start + TransactionsPlayerWidget::kPseudoPlaySeconds, TRANS_ROLE_CLIP_END);
            item->setData(FormatSecsHhMmSs(TransactionsPlayerWidget::kPseudoPlaySeconds), TRANS_ROLE_DURATION_TEXT);
        }
    }
    player->SetPlaylistMode(1);
    player->ApplyTexts();
    // The index belongs to the caller's model and cannot be used in the copy; the same row number
    // finds the transaction there.
    const QModelIndex copied = index.isValid() ? player->GetPlaylistModel()->index(index.row(), 0) : QModelIndex();
    player->StartPlay(index.data(TRANS_ROLE_EVENT_ID).toInt(), copied);
    player->SetStickToWin(owner);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(player);
    else
        player->show();
    return player;
}
