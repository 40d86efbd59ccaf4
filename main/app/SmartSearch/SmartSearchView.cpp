/*
 * Stacks an info bar, a mask and a spinner in one tile and steers a player that it borrows but
 * does not own. SetPlayer() must have supplied that player, and SetMediaInfo() the recording,
 * before Play() can start anything. The player's state then decides, through SlotSetVideoMask(),
 * whether the picture may be seen. On a resize the mask's geometry is set first, and ApplyLayout()
 * derives the spinner's and the player's rectangles from it, so these three always cover the same
 * area.
 */
#include "main/app/SmartSearch/SmartSearchView.h"

#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

// The mask is not hidden here, so a new tile comes up masked but without the message.
SmartSearchView::SmartSearchView(QWidget* parent) : UlvoOsdPanelContainer(parent)
{
    setFrameStyle(0);
    setLineWidth(0);
    m_pInfoBar = new QLabel(this);
    m_pInfoBar->setObjectName(QStringLiteral("ViewInfoBar"));
    m_pInfoBar->setAlignment(Qt::AlignCenter);
    m_pInfoBar->hide();
    BindPlayerBackgroundColor(m_pInfoBar);
    m_pTimeLabel = new QLabel(m_pInfoBar);
    m_pTimeLabel->setObjectName(QStringLiteral("ViewInfoBar"));
    m_pTimeLabel->setAlignment(Qt::AlignCenter);
    QFont font(QApplication::font().family());
    font.setPointSize(12);
    m_pTimeLabel->setFont(font);
    m_pTimeLabel->setText(QStringLiteral("--:--:--"));
    BindPlayerBackgroundColor(m_pTimeLabel);

    m_pMask = new QWidget(this);
    BindPlayerBackgroundColor(m_pMask);
    auto* maskBox = new QVBoxLayout(m_pMask);
    maskBox->setContentsMargins(0, 0, 0, 0);
    maskBox->setSpacing(0);
    maskBox->setAlignment(Qt::AlignCenter);
    m_pMaskText = new QLabel(GetTextByKey(QStringLiteral("event_no_event_to_play")), m_pMask);
    m_pMaskText->setStyleSheet(QStringLiteral("QLabel{color:#FAFAFA; border:none;}"));
    m_pMaskText->setAlignment(Qt::AlignCenter);
    m_pMaskText->hide();
    maskBox->addWidget(m_pMaskText);
    m_pMask->raise();

    m_pLoading = new QWidget(this);
    BindPlayerBackgroundColor(m_pLoading);
    auto* loadingBox = new QHBoxLayout(m_pLoading);
    loadingBox->setAlignment(Qt::AlignCenter);
    m_pSpinner = new UlvoMovieWidget(QStringLiteral(":/gui/images/%x/Loading/loading_spinner_l.gif"), m_pLoading);
    m_pSpinner->setFixedSize(64, 48);
    loadingBox->addWidget(m_pSpinner);
    m_pLoading->raise();
    m_pLoading->hide();
}

CMediaPlayer* SmartSearchView::GetPlayer()
{
    return m_pPlayer;
}

void SmartSearchView::SetPlayer(UlvoMpeg4Player* player)
{
    m_pPlayer = player;
    // Queued, so a status change raised on another thread is handled on this object's own thread.
    if (player)
        player->ConnectStatusChangeSignal(this, SLOT(SlotMediaAgentStatusChanged(MAGENT_STS)), Qt::QueuedConnection);
}

void SmartSearchView::Play(int rate)
{
    if (!m_pPlayer) {
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_ERROR, "Play: m_pMediaPlayer is null");
        return;
    }
    m_pPlayer->SetSource(m_MediaInfo, 1);
    m_pPlayer->SetMediaDataProcess(GetImgAnalytics());
    m_pPlayer->Play();
    // Forgets the previous rate first: SetRate() stores a rate only when the player takes it, so
    // after a refusal -1 remains and cannot be mistaken for the rate asked for.
    m_nRate = -1;
    SetRate(rate);
    // AutoConnection runs the slot at once on this object's thread and posts it from another, so a
    // caller elsewhere does not touch the widgets directly.
    QMetaObject::invokeMethod(this, "SlotSetVideoMask", Qt::AutoConnection, Q_ARG(bool, false), Q_ARG(bool, false));
}

void SmartSearchView::Stop(bool clearPicture)
{
    if (!m_pPlayer) {
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_ERROR, "Stop: m_pMediaPlayer is null");
        return;
    }
    m_pPlayer->SetClearViewOnStop(clearPicture);
    m_pPlayer->Stop();
}

void SmartSearchView::Pause()
{
    // In a state other than 1, or without a player, the sound setting is left alone as well.
    if (m_pPlayer && m_pPlayer->GetState() == 1) {
        m_pPlayer->Pause();
        m_pPlayer->SetMute(true);
    }
}

bool SmartSearchView::SetRate(int rate)
{
    if (!m_pPlayer || m_pPlayer->GetState() == 0)
        return false;
    // A non-zero result counts as accepted. With 100 stored, a refused 200 keeps 100 and returns
    // false, while a refused 100 still returns true because that rate is already stored.
    if (m_pPlayer->SetRate(rate) != 0)
        m_nRate = rate;
    return m_nRate == rate;
}

void SmartSearchView::SetTimeText(const QString& text)
{
    if (text == m_pTimeLabel->text())
        return;
    m_pTimeLabel->setText(text);
    if (!text.isEmpty())
        PlaceTimeLabel();
}

QString SmartSearchView::GetTimeText() const
{
    return m_pTimeLabel->text();
}

void SmartSearchView::PlaceTimeLabel()
{
    // The label is exactly as wide as its text and ends 6 pixels before the bar's right edge: a
    // bar of 640 and a text of 120 put it at x = 514.
    const int width = QFontMetrics(m_pTimeLabel->font()).horizontalAdvance(m_pTimeLabel->text());
    m_pTimeLabel->setGeometry(m_pInfoBar->width() - width - 6, 0, width, INFO_BAR_HEIGHT);
}

void SmartSearchView::ShowLoading(bool show)
{
    if (show) {
        m_pSpinner->Start();
        m_pLoading->show();
        // Raised on every call, because SlotSetVideoMask() may since have raised the mask over the
        // same area.
        m_pLoading->raise();
    } else {
        m_pSpinner->Stop();
        m_pLoading->hide();
    }
}

bool SmartSearchView::IsLoadingShown() const
{
    // isHidden() reads the widget's own flag, so the answer holds even while the window itself is
    // not on screen.
    return !m_pLoading->isHidden();
}

void SmartSearchView::SetFisheyeInfo(const FisheyeMultiViewInfo& info)
{
    *GetFisheyeView() = info;
    ApplyFisheyeParameter();
}

void SmartSearchView::SetShowInfo(bool show)
{
    m_blShowInfo = show;
    ApplyLayout();
}

bool SmartSearchView::IsMaskVisible() const
{
    return !m_pMask->isHidden();
}

bool SmartSearchView::IsMaskMessageVisible() const
{
    return !m_pMaskText->isHidden();
}

void SmartSearchView::SlotSetVideoMask(bool blVideoMask, bool blShowInfo)
{
    // A player that never started keeps the tile masked.
    const bool mask = blVideoMask || !m_pPlayer || m_pPlayer->GetState() == 0;
    m_pMask->setVisible(mask);
    if (mask)
        m_pMask->raise();
    // The message is a child of the mask, so it can be seen only while the mask is shown, whatever
    // its own flag says.
    m_pMaskText->setVisible(blShowInfo);
}

void SmartSearchView::resizeEvent(QResizeEvent* event)
{
    UlvoOsdPanelContainer::resizeEvent(event);
    const int top = m_blShowInfo ? INFO_BAR_HEIGHT : 0;
    const QSize size = event->size();
    m_pInfoBar->setGeometry(0, 0, size.width(), INFO_BAR_HEIGHT);
    m_pMask->setGeometry(0, top, size.width(), size.height() - top);
    m_pLoading->setGeometry(m_pMask->geometry());
    // Needs the bar's new width, so it follows the bar's setGeometry().
    PlaceTimeLabel();
    ApplyLayout();
}

void SmartSearchView::ApplyLayout()
{
    m_pInfoBar->show();
    QRect rect = m_pMask->geometry();
    // setTop() keeps the bottom edge and changes the height: 640 x 480 from 0 becomes 640 x 459
    // from 21.
    rect.setTop(m_blShowInfo ? INFO_BAR_HEIGHT : 0);
    m_pMask->setGeometry(rect);
    m_pLoading->setGeometry(rect);
    m_VideoRect = rect;
    if (m_pPlayer)
        m_pPlayer->SetDisplayRect(rect);
}
