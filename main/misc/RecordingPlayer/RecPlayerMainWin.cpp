/*
 * Builds the recording player's window: section views for the picture, overlays placed by hand,
 * the control panel and the playlist at the side. m_nState drives the controls, and UpdateControls
 * derives what is shown and enabled from it, the current row and the media info. Once InitPlayback
 * has started the progress timer, timerEvent polls the playback and moves on when an item ends.
 * Relayout places the overlays on resize and show. Each window is also entered in a shared list,
 * through which FindWindowPlaying finds the one that has a given recording.
 */
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/app/Recording/RecPlaylistDelegate.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QStandardItemModel>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Holds plain pointers and owns none of them: a window adds itself at the end of its constructor
// and takes itself out in its destructor. As a local static the list is created on first use.
QList<RecPlayerMainWin*>& OpenWindows()
{
    static QList<RecPlayerMainWin*> windows;
    return windows;
}

constexpr int kListWidth = 260;
constexpr int kWideListWidth = 350;
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 520;
constexpr int kProgressMs = 500;
constexpr int kTextEventPlayer = 1601;
constexpr int kTextTransactionsPlayer = 4951;
constexpr int kTextAutoPlaylist = 1500;
constexpr int kTextPlaylist = 1644;
constexpr int kTextNoItemList = 3014;
constexpr int kDownloadPriv = 3;
constexpr int kSliderHeight = 14;
} // namespace

// Creates the parts first and calls Register, ApplyTexts and UpdateControls last, because these
// reach into the sections, the panels and the playlist model without null checks.
RecPlayerMainWin::RecPlayerMainWin(int videoType, bool wide) : UlvoBaseWindow(Json::Value()), m_blWide(wide)
{
    // Closing the window also deletes it, so it must be created with new, and a pointer to it must
    // not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    SetTaskBarInfo(GetAppIconPath(2, QStringLiteral("RecordingPlayer"), QString()), GetText(kTextEventPlayer), false);
    m_MediaInfo.VideoType = videoType;
    SetIcon(GetAppIconPath(1, QStringLiteral("RecordingPlayer"), QString()));
    setMinimumSize(kMinWidth, kMinHeight);
    AddWindowFlags(0x0E);

    BuildOverlays();
    m_pCtrlPanel = new RecPlayerCtrlPanel(this);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigPlayClicked, this, &RecPlayerMainWin::SlotPlay);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigPauseClicked, this, &RecPlayerMainWin::SlotPause);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigPrevRecClicked, this, &RecPlayerMainWin::SlotPreviousRec);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigNextRecClicked, this, &RecPlayerMainWin::SlotNextRec);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigPrevFrameClicked, this, &RecPlayerMainWin::SlotPrevFrame);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigNextFrameClicked, this, &RecPlayerMainWin::SlotNextFrame);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigFastClicked, this, &RecPlayerMainWin::SlotRateFast);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigSlowClicked, this, &RecPlayerMainWin::SlotRateSlow);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigShowListClicked, this, &RecPlayerMainWin::SlotToggleList);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigVolumeChanged, this, &RecPlayerMainWin::SlotConfigAudioVolume);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigMuteChanged, this, &RecPlayerMainWin::SlotConfigAudioVolume);
    // SlotSaveVolumeChange waits for the end of a slider move or a click on a volume icon, while
    // SlotConfigAudioVolume follows the values during a drag.
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigVolumeSliderReleased, this, &RecPlayerMainWin::SlotSaveVolumeChange);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigMuteChanged, this, &RecPlayerMainWin::SlotSaveVolumeChange);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigDownloadClicked, this, &RecPlayerMainWin::SlotDownload);
    connect(m_pCtrlPanel, &RecPlayerCtrlPanel::SigSettingClicked, this, &RecPlayerMainWin::SlotToggleSetting);

    // The sections are created up front, whatever the section mode, and each gets its position in
    // m_Sections as its index. Their rectangles are still empty here.
    for (int i = 0; i < SECTION_COUNT; ++i) {
        auto* section = new SectionView(this);
        section->SetSectionInfo(i, QRect(), m_nSectionMode, m_MediaInfo.VideoType);
        connect(section, &SectionView::SigPlayStarted, this, &RecPlayerMainWin::SlotPlayStarted);
        connect(section, &UlvoOsdPanelContainer::SigFisheyeRegionUpdated, this,
                &RecPlayerMainWin::SlotSaveFisheyeRegion);
        m_Sections.append(section);
    }
    BuildPlaylistPanel();

    auto* videoColumn = new QVBoxLayout;
    videoColumn->setSpacing(0);
    videoColumn->setContentsMargins(2, 2, 2, 2);
    // The stretch only keeps the space above the control panel free; the picture area is worked
    // out by GetVideoArea and not by this layout.
    videoColumn->addStretch();
    videoColumn->addWidget(m_pCtrlPanel);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(videoColumn);
    row->addWidget(m_pPlaylistPanel);
    AddContentLayout(row);
    m_pLastFrameLabel = new FadeOutImageLabel(this);
    m_pLastFrameLabel->hide();
    connect(m_pLastFrameLabel, &FadeOutImageLabel::SigPlayClicked, this, &RecPlayerMainWin::SlotPlay);

    Register();
    ApplyTexts();
    // The state must be set before UpdateControls, which reads it to decide what to show and
    // enable.
    m_nState = STATE_IDLE;
    UpdateControls();
    OpenWindows().append(this);
}

// Stops the sources of further calls first, the timers and the pending check request, then the
// playback, and last aborts the requests that are still listed after Stop().
RecPlayerMainWin::~RecPlayerMainWin()
{
    if (m_nCheckTimerId)
        killTimer(m_nCheckTimerId);
    m_nCheckTimerId = 0;
    if (m_nCheckRequestId)
        AbortReq(m_nCheckRequestId);
    // Taken out before the teardown goes on, so FindWindowPlaying cannot hand out a window that is
    // being destroyed.
    OpenWindows().removeAll(this);
    if (m_nProgressTimerId)
        killTimer(m_nProgressTimerId);
    m_nProgressTimerId = 0;
    // The window owns the audio states. The list is cleared at once, so that Stop() below does not
    // meet deleted pointers in it.
    qDeleteAll(m_AudioStates);
    m_AudioStates.clear();
    // Virtual dispatch does not reach a subclass from a destructor; the qualified name makes plain
    // which Stop() runs.
    RecPlayerMainWin::Stop();
    for (int id : qAsConst(m_FlushRequests))
        AbortReq(id);
    ULVO_LOG(DebugLogger::REC, DebugLogger::LOG_DEBUG, "Destroy RecPlayerMainWin.");
}

int RecPlayerMainWin::OpenWindowCount()
{
    return OpenWindows().size();
}

// Finds the window whose current row is the same recording. The id alone is not enough: the
// ROLE_REC_HB_ID and ROLE_REC_SOURCE_KIND values must match too. An invalid row yields id 0 and so
// returns null, as does an id of 0 or below.
RecPlayerMainWin* RecPlayerMainWin::FindWindowPlaying(const QModelIndex& row)
{
    const int eventId = row.data(ROLE_REC_ID).toInt();
    if (!row.isValid() || eventId <= 0)
        return nullptr;
    for (RecPlayerMainWin* window : OpenWindows()) {
        // A window without a valid current row is passed over.
        const QModelIndex current = window->m_CurrentRow;
        if (current.isValid() && current.data(ROLE_REC_ID).toInt() == eventId &&
            current.data(ROLE_REC_HB_ID).toInt() == row.data(ROLE_REC_HB_ID).toInt() &&
            current.data(ROLE_REC_SOURCE_KIND).toInt() == row.data(ROLE_REC_SOURCE_KIND).toInt())
            return window;
    }
    return nullptr;
}

// Qt needs these types registered by name before it can copy them as arguments of queued signals.
void RecPlayerMainWin::Register()
{
    qRegisterMetaType<unsigned long>("ATTRFLAG");
    qRegisterMetaType<sMediaInfo>("sMediaInfo");
    qRegisterMetaType<MAGENT_STS>("MAGENT_STS");
    connect(this, &RecPlayerMainWin::SigOnPlay, this, &RecPlayerMainWin::SlotPlay);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &RecPlayerMainWin::SlotClose);
    m_eventConnection.Connect(this, &RecPlayerMainWin::SlotHandleQEvent);
}

// Creates the widgets that lie over the window outside its layouts. Most start hidden, and
// Relayout or SetLoading gives several of them their place.
void RecPlayerMainWin::BuildOverlays()
{
    m_pFocusFrame = new QWidget(this);
    m_pFocusFrame->setStyleSheet(QStringLiteral("QWidget{background-color: transparent; border: 2px solid #E6C52A;}"));
    // Clicks pass through the frame to the widget beneath it.
    m_pFocusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pFocusFrame->hide();
    m_pSpinner = new QLabel(this);
    m_pSpinnerMovie = new QMovie(ScalePath(QStringLiteral(":/gui/images/%x/Loading/loading_spinner_s.gif")),
                                 QByteArray(), m_pSpinner);
    m_pSpinnerMovie->setScaledSize(QSize(16, 16));
    m_pSpinner->setMovie(m_pSpinnerMovie);
    // The movie runs from here on; SetLoading only shows or hides the label that displays it.
    m_pSpinnerMovie->start();
    m_pSpinner->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;}"));
    m_pSpinner->hide();
    m_pSlider = new RecPlayerSlider(kSliderHeight, this);
    // Stays disabled until UpdateControls finds a state in which seeking makes sense.
    m_pSlider->setEnabled(false);
    m_pSlider->setRange(0, 100);
    connect(m_pSlider, &QSlider::sliderPressed, this, &RecPlayerMainWin::SlotProgSliderPressed);
    connect(m_pSlider, &QSlider::sliderReleased, this, &RecPlayerMainWin::SlotProgSliderReleased);
    connect(m_pSlider, &QSlider::sliderMoved, this, &RecPlayerMainWin::SlotProgSliderMoved);
    connect(m_pSlider, &UlvoSlider::SigMouseMove, this, &RecPlayerMainWin::SlotShowTimeTip);
    connect(m_pSlider, &UlvoSlider::SigMouseLeave, this, &RecPlayerMainWin::SlotHideTimeTip);
    m_pTimeTipLabel = new QLabel(this);
    m_pTimeTipLabel->setObjectName(QStringLiteral("LabelTimeTip"));
    m_pTimeTipLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_pTimeTipLabel->setAlignment(Qt::AlignCenter);
    m_pTimeTipLabel->hide();
    m_pDashLine = new QWidget(this);
    m_pDashLine->setObjectName(QStringLiteral("WidgetDashLine"));
    m_pDashLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDashLine->setProperty("HideDashLine", QVariant(false));
    m_pDashLine->setFixedSize(1, 10);
    m_pDashLine->hide();
    m_pHintLabel = new QLabel(this);
    m_pHintLabel->setObjectName(QStringLiteral("ViewHintLabel"));
    m_pHintLabel->setAlignment(Qt::AlignCenter);
    m_pHintLabel->hide();
    BindPlayerBackgroundColor(m_pHintLabel);
    m_pSettingPanel = new RecPlayerSetting(this);
    m_pSettingPanel->hide();
    connect(m_pSettingPanel, &RecPlayerSetting::SigFixedAspectRatio, this, &RecPlayerMainWin::SlotSetFixedRatio);
    connect(m_pSettingPanel, &RecPlayerSetting::SigTimeslice, this, &RecPlayerMainWin::SlotEnableTimeslicing);
    connect(m_pSettingPanel, &RecPlayerSetting::SigBrightnessChanged, this, &RecPlayerMainWin::SlotSetBrightness);
    connect(m_pSettingPanel, &RecPlayerSetting::SigContrastChanged, this, &RecPlayerMainWin::SlotSetContrast);
    connect(m_pSettingPanel, &RecPlayerSetting::SigSaturationChanged, this, &RecPlayerMainWin::SlotSetSaturation);
    connect(m_pSettingPanel, &RecPlayerSetting::SigSharpnessChanged, this, &RecPlayerMainWin::SlotSetSharpness);
}

// Builds the list column, hidden at first, so GetVideoArea initially gives the picture the full
// width.
void RecPlayerMainWin::BuildPlaylistPanel()
{
    const int listWidth = m_blWide ? kWideListWidth : kListWidth;
    m_pPlaylistModel = new QStandardItemModel(0, 1, this);
    m_pListTitle = new UlvoLabel(this);
    // One pixel less than the panel, since the content widget keeps a left margin of 1 for its
    // border: 260 gives 259, and 350 gives 349.
    m_pListTitle->setFixedSize(listWidth - 1, 21);
    m_pListTitle->setStyleSheet(QStringLiteral("QLabel{background-color: #767B80; font-size: 12px; padding-left:5px; "
                                               "color:#FFFFFF; font-weight: bold;}"));
    m_pListFooter = new QLabel(this);
    m_pListFooter->setFixedHeight(28);
    m_pListFooter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pListFooter->setStyleSheet(
        QStringLiteral("QLabel{border-top: 1px solid #CCCCCC; border-bottom: 1px solid #CCCCCC;}"));
    m_pListView = new UlvoListView(this);
    m_pListView->setModel(m_pPlaylistModel);
    m_pListDelegate = new RecPlaylistDelegate(m_pListView);
    m_pListView->setStyleSheet(QStringLiteral("UlvoListView{border-top-width: 0px;}"));
    m_pListView->SetListDelegate(m_pListDelegate);
    // The view's own play signal and a double click lead to the same slot.
    connect(m_pListView, &UlvoListView::SigPlay, this, &RecPlayerMainWin::SlotPlayItemOnPlaylist);
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &RecPlayerMainWin::SlotPlayItemOnPlaylist);
    connect(m_pListDelegate, &UlvoListDelegate::SigDelItemClicked, this, &RecPlayerMainWin::SlotHandleItemDeleted);
    m_pEmptyPanel = new UlvoListEmptyPanel(this);
    m_pEmptyPanel->hide();

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("RecPlaylistContent"));
    // The selector names the object, so the border is not inherited by the widgets inside.
    content->setStyleSheet(QStringLiteral("QWidget#RecPlaylistContent{border-left: 1px solid #CCCCCC;}"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(1, 0, 0, 0);
    contentLayout->addWidget(m_pListTitle);
    contentLayout->addWidget(m_pListView);
    contentLayout->addWidget(m_pEmptyPanel);
    contentLayout->addWidget(m_pListFooter);

    m_pPlaylistPanel = new QWidget(this);
    m_pPlaylistPanel->hide();
    m_pPlaylistPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pPlaylistPanel->setFixedWidth(listWidth);
    auto* panelLayout = new QVBoxLayout(m_pPlaylistPanel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 2, 0, 0);
    panelLayout->addWidget(content);
}

// Returns null for an index outside the list, so callers must check the result.
SectionView* RecPlayerMainWin::GetSection(int index) const
{
    return index >= 0 && index < m_Sections.size() ? m_Sections[index] : nullptr;
}

QString RecPlayerMainWin::GetHelpPage()
{
    return MakeAppInstanceClassName(QStringLiteral("EventPlayer"));
}

// Prepares the first playback and does nothing on later calls, because m_blStarted stays set. It
// begins with section mode 0, where only the section at m_nCurrent plays.
void RecPlayerMainWin::InitPlayback()
{
    if (m_blStarted)
        return;
    m_nSectionMode = 0;
    m_nState = STATE_IDLE;
    m_nCurrent = 0;
    m_nRateLevel = 0;
    m_blSlicesStarted = m_blSingleStarted = false;
    m_Sections[0]->SetFocused(true);
    if (m_nProgressTimerId)
        killTimer(m_nProgressTimerId);
    // Polling every half second needs no exact timing, so the coarse timer will do.
    m_nProgressTimerId = startTimer(kProgressMs, Qt::CoarseTimer);
    m_blStarted = true;
}

void RecPlayerMainWin::SetPlaylistMode(int mode)
{
    m_nPlaylistMode = mode;
    ApplyTexts();
}

// Sets the texts that depend on the language, the window kind and the playlist mode, and can be
// called again at any time after construction. Modes 1 and 2 get the kTextAutoPlaylist title,
// other modes get kTextPlaylist.
void RecPlayerMainWin::ApplyTexts()
{
    SetTitle(GetText(m_blWide ? kTextTransactionsPlayer : kTextEventPlayer));
    for (SectionView* section : qAsConst(m_Sections))
        section->RetranslateUnsupportHint();
    m_pListTitle->SetElidedText(
        GetText(m_nPlaylistMode == 1 || m_nPlaylistMode == 2 ? kTextAutoPlaylist : kTextPlaylist));
    UpdateListFooter();
    m_pEmptyPanel->SetText(GetText(kTextNoItemList));
}

// Area for the picture in window coordinates: 2 pixels free at each side, 38 at the top and 52 at
// the bottom. A 1000 x 600 window with a 260 wide list gives 736 x 510 at (2, 38).
QRect RecPlayerMainWin::GetVideoArea() const
{
    // isHidden() is the panel's own flag, so the width is right even before the window itself is
    // on screen.
    const int listWidth = m_pPlaylistPanel->isHidden() ? 0 : m_pPlaylistPanel->width();
    return QRect(2, 38, width() - 4 - listWidth, height() - 90);
}

// Places the overlays again from the current sizes; it must run after a change to the window size
// or to the playlist's visibility, since no layout manages them.
void RecPlayerMainWin::Relayout()
{
    LayoutSections();
    const QRect area = GetVideoArea();
    const QPoint panelTop = m_pCtrlPanel->mapTo(this, QPoint(0, 0));
    // With a height of 14 the strip starts at panel top + 5 - 14, 9 pixels above the panel, and
    // reaches 5 pixels into it.
    m_pSlider->setGeometry(2, panelTop.y() + (m_pSlider->height() - 4) / 2 - m_pSlider->height(), area.width(),
                           m_pSlider->height());
    // It overlaps the control panel and the picture, so it has to lie on top to be seen and
    // clicked.
    m_pSlider->raise();
    // Starts 21 pixels below the top of the video area and ends at the same bottom, since 59 +
    // height - 111 equals 38 + height - 90.
    m_pHintLabel->setGeometry(2, 59, area.width(), height() - 111);
    const int listWidth = m_pPlaylistPanel->isHidden() ? 0 : m_pPlaylistPanel->width();
    // Leaves 12 pixels to the playlist or window edge and stands above the control panel by the
    // slider's height.
    m_pSettingPanel->move(width() - listWidth - m_pSettingPanel->width() - 12,
                          height() - m_pCtrlPanel->height() - m_pSlider->height() - m_pSettingPanel->height());
    m_pLastFrameLabel->setGeometry(area);
    // The last-frame picture covers the whole video area, so the focus frame would mark a section
    // that cannot be seen.
    if (m_pLastFrameLabel->isVisible())
        m_pFocusFrame->hide();
}

// Shows the spinner in the upper right corner of the video area. In a 1000 wide window with a 260
// list it starts at x = 722 and ends at 738, the right edge of that area. Starting to load also
// clears the time texts of the sections in use.
void RecPlayerMainWin::SetLoading(bool loading)
{
    if (loading) {
        const int listWidth = m_pPlaylistPanel->isHidden() ? 0 : m_pPlaylistPanel->width();
        m_pSpinner->setGeometry(width() - 22 - listWidth, 42, 16, 16);
        m_pSpinner->show();
        m_pSpinner->raise();
        for (SectionView* section : PlayingSections())
            section->ClearTimeText(false);
    } else {
        m_pSpinner->hide();
    }
}

// In mode 0 only the section at m_nCurrent takes part, in the other modes the full list does.
// m_nCurrent must be a valid index, as it is not checked here.
QList<SectionView*> RecPlayerMainWin::PlayingSections() const
{
    if (m_nSectionMode == 0)
        return {m_Sections[m_nCurrent]};
    return m_Sections;
}

// Brings the controls in line with the state and can be repeated freely. Call it after changing
// m_nState, the current row, the playlist or the media info, because nothing here watches them.
void RecPlayerMainWin::UpdateControls()
{
    const int s = m_nState;
    SetLoading(s == STATE_OPENING);
    UpdateAudioStatus();
    auto button = [this](int type, bool visible, bool enabled) {
        m_pCtrlPanel->SetBtnVisible(type, visible);
        m_pCtrlPanel->SetBtnEnabled(type, enabled);
    };
    // Play and the two frame buttons give way to pause, slow and fast while playing. Outside
    // playback they stay visible but are enabled only where they can act: in STATE_IDLE and
    // STATE_OPENING the play button shows greyed out.
    button(RecPlayerCtrlPanel::BTN_PLAY, s != STATE_PLAYING, s == STATE_PAUSED || s == STATE_STOPPED);
    button(RecPlayerCtrlPanel::BTN_PREV_FRAME, s != STATE_PLAYING, s == STATE_PAUSED);
    button(RecPlayerCtrlPanel::BTN_NEXT_FRAME, s != STATE_PLAYING, s == STATE_PAUSED);
    button(RecPlayerCtrlPanel::BTN_PAUSE, s == STATE_PLAYING, s == STATE_PLAYING);
    button(RecPlayerCtrlPanel::BTN_SLOW, s == STATE_PLAYING, s == STATE_PLAYING);
    button(RecPlayerCtrlPanel::BTN_FAST, s == STATE_PLAYING, s == STATE_PLAYING);
    // Stepping needs a neighbour in the list: with 3 rows, row 2 fails 2 < 3 - 1 and disables
    // next, and row 0 disables previous.
    const bool rowValid = s != STATE_IDLE && m_CurrentRow.isValid();
    button(RecPlayerCtrlPanel::BTN_PREV_REC, true, rowValid && m_CurrentRow.row() > 0);
    button(RecPlayerCtrlPanel::BTN_NEXT_REC, true, rowValid && m_CurrentRow.row() < m_pPlaylistModel->rowCount() - 1);
    // Needs a filled playlist, the download right and a recording with a positive id, together.
    button(RecPlayerCtrlPanel::BTN_DOWNLOAD, true,
           m_pPlaylistModel->rowCount() > 0 && HasAdvancedPriv(kDownloadPriv) && m_MediaInfo.EventId > 0);
    const bool active = s == STATE_PLAYING || s == STATE_PAUSED;
    // A stopped row keeps its strip: a click there plays it from that place.
    m_pSlider->setEnabled(active || (s == STATE_STOPPED && m_CurrentRow.isValid()));
    // This also collapses an open volume slider, whatever the value passed.
    m_pCtrlPanel->SetVolumeBtnEnabled(active && m_MediaInfo.blHasAudio);
    // When m_blShowsRowEnd is set, the time text is left standing although nothing plays any more.
    if (!active && !m_blShowsRowEnd)
        m_pCtrlPanel->ResetTimeText();
    // Timeslicing is offered from a row duration of 60 on: 59 disables it. Transaction rows do not
    // get the item at all.
    const bool sliceable = RowDuration() >= 60 && m_MediaInfo.RecEvtType != REC_SOURCE_TRANSACTION;
    m_pSettingPanel->SetItemEnabled(RecPlayerSetting::ITEM_TIMESLICE, sliceable);
    // An item that is disabled must not stay ticked from an earlier, longer row.
    if (!sliceable)
        m_pSettingPanel->SetItemChecked(RecPlayerSetting::ITEM_TIMESLICE, false);
    m_pSettingPanel->SetItemVisible(RecPlayerSetting::ITEM_TIMESLICE, m_MediaInfo.RecEvtType != REC_SOURCE_TRANSACTION);
}

// Tells its two timers apart by id and hands other timers to the base class. An id member of 0
// means that timer is not running, and Qt never gives out 0 for a started one.
void RecPlayerMainWin::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nProgressTimerId) {
        // A paused player can still come to a stop by itself; this brings the state after it.
        if (m_nState == STATE_PAUSED) {
            if (IsStopped())
                SlotStop();
        } else if (m_nState == STATE_PLAYING) {
            // Playback that has stopped while the state still says playing is taken as the end of
            // the item.
            if (IsPlaying())
                UpdateProgress(false);
            else
                OnItemEnd();
        }
    } else if (event->timerId() == m_nCheckTimerId) {
        SendCheckEventValid();
    } else {
        UlvoBaseWindow::timerEvent(event);
    }
}

// The base class runs first, then the overlays are fitted to the new size.
void RecPlayerMainWin::resizeEvent(QResizeEvent* event)
{
    UlvoBaseWindow::resizeEvent(event);
    Relayout();
}

// The overlays are placed before the base class handles the event, as changes made while hidden
// have not been laid out.
void RecPlayerMainWin::showEvent(QShowEvent* event)
{
    Relayout();
    UlvoBaseWindow::showEvent(event);
}

void RecPlayerMainWin::SlotClose()
{
    close();
}

// The ratio flag only takes effect on the picture once the rectangle is applied, so each section
// gets both calls in this order.
void RecPlayerMainWin::SlotSetFixedRatio(bool blFixed)
{
    for (SectionView* section : qAsConst(m_Sections)) {
        section->SetFixedRatio(blFixed);
        section->ApplyVideoRect();
    }
}

// This and the three setters below go to the full list and not just to PlayingSections(), so
// sections outside the current mode receive the same picture values.
void RecPlayerMainWin::SlotSetBrightness(int Value)
{
    for (SectionView* section : qAsConst(m_Sections))
        section->SetBrightness(Value);
}

void RecPlayerMainWin::SlotSetContrast(int Value)
{
    for (SectionView* section : qAsConst(m_Sections))
        section->SetContrast(Value);
}

void RecPlayerMainWin::SlotSetSaturation(int Value)
{
    for (SectionView* section : qAsConst(m_Sections))
        section->SetSaturation(Value);
}

void RecPlayerMainWin::SlotSetSharpness(int Value)
{
    for (SectionView* section : qAsConst(m_Sections))
        section->SetSharpness(Value);
}
