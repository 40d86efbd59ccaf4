/*
 * Runs a camera preview whose picture passes through the analytics object supplied by the base
 * player, so zone edits, setting values and the simulation all act on that one object. Play comes
 * first, as it attaches the object to the player and prepares it for editing. StartAnalytics and
 * StopAnalytics then switch the simulation together with its frame and icon row. GetRegionString
 * reads the edited zone back as text, which IsRegionChanged compares with the stored setting.
 */
#include "main/app/Camera/Analytics/AnalyticsPlayerWin.h"

#include "gui/OsdPanel/UlvoOsdIconPanel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "resources/Camera/UlvoCameraResources.h"

#include <QRect>

namespace {
// One strip of the frame, anchored to an edge of the rectangle given to SetupFocusFrame; L, T, R
// and B are its edges, W and H its size.
struct FocusPiece
{
    const char* image;
    int x; // 0 from L, 1 from R
    int dx;
    int y; // 0 from T, 1 from B
    int dy;
    int width;  // > 0 fixed; <= 0 W + value
    int height; // > 0 fixed; <= 0 H + value
};

// Entry i places widget i of m_focus. In a 458 x 338 window Play passes left 2, top 2, W 455 and H
// 333, so analytics_focus_top gets x 2 + 6 = 8, y 2 - 2 = 0, width 455 - 12 = 443 and height 4.
const FocusPiece kFocusTable[AnalyticsPlayerWin::kFocusPieces] = {
    {"analytics_focus_left_top_1", 0, -2, 0, -2, 8, 4},     {"analytics_focus_left_top_2", 0, -2, 0, 2, 4, 4},
    {"analytics_focus_top", 0, 6, 0, -2, -12, 4},           {"analytics_focus_right_top_1", 1, -6, 0, -2, 8, 4},
    {"analytics_focus_right_top_2", 1, -2, 0, 2, 4, 4},     {"analytics_focus_left", 0, -2, 0, 6, 4, -8},
    {"analytics_focus_right", 1, -2, 0, 6, 4, -8},          {"analytics_focus_left_bottom_1", 0, -2, 1, -4, 4, 4},
    {"analytics_focus_left_bottom_2", 0, -2, 1, 0, 8, 4},   {"analytics_focus_bottom", 0, 6, 1, 0, -12, 4},
    {"analytics_focus_right_bottom_1", 1, -2, 1, -4, 4, 4}, {"analytics_focus_right_bottom_2", 1, -6, 1, 0, 8, 4},
};

// Keys 10 to 17 hold the four corners, x before y.
constexpr int kCornerFirstKey = 10;
} // namespace

AnalyticsPlayerWin::AnalyticsPlayerWin(QWidget* parent) : UlvoPreviewPlayer(parent)
{
    InitCameraResources();
    for (int i = 0; i < kFocusPieces; ++i) {
        auto* piece = new QWidget(this);
        piece->hide();
        m_focus.append(piece);
    }
    m_pIconPanel = new UlvoOsdIconPanel(this);
    m_pIconPanel->hide();
    // Without tracking, Qt sends mouse moves only while a button is held.
    setMouseTracking(true);
    connect(GetImgAnalytics(), &ImgAnalytics::SigShowAlertIcon, this, &AnalyticsPlayerWin::SlotShowAlertIcon);
}

AnalyticsPlayerWin::~AnalyticsPlayerWin()
{
    GetImgAnalytics()->ReleaseDetector();
    GetImgAnalytics()->ClearZones();
}

void AnalyticsPlayerWin::Play(const MediaInfo& info)
{
    UlvoPreviewPlayer::Play(info);
    if (CMediaPlayer* player = GetPlayer())
        player->SetMediaDataProcess(GetImgAnalytics());
    GetImgAnalytics()->Init(this, ImgAnalytics::USAGE_SETTINGS);
    // The row waits hidden over the picture until a simulation needs it.
    m_pIconPanel->SetNeeded(false);
    m_pIconPanel->UpdateGeometry(size());
    // The strips reach outside the rectangle, hence the insets. At 458 x 338 the right edge is 456
    // and the right strips end at 456 - 2 + 4 = 458, just inside the window.
    SetupFocusFrame(rect().adjusted(2, 2, -1, -3));
}

bool AnalyticsPlayerWin::IsPlaying()
{
    return GetPlayer() && IsPlayStarted();
}

void AnalyticsPlayerWin::EnableAllButtons(bool on)
{
    const int playing = on ? 1 : 0;
    // The stored state starts at -1, which matches neither 0 nor 1, so the first call emits
    // whatever it reports; later calls emit only on a change.
    if (playing == m_nReportedPlaying)
        return;
    m_nReportedPlaying = playing;
    emit SigEnableAllBtn(on);
}

void AnalyticsPlayerWin::SetupFocusFrame(const QRect& frame)
{
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.right();
    const int bottom = frame.bottom();
    for (int i = 0; i < kFocusPieces; ++i) {
        const FocusPiece& p = kFocusTable[i];
        QWidget* piece = m_focus.at(i);
        piece->hide();
        piece->setStyleSheet(ScalePath(QStringLiteral("background-color: transparent; border-image: "
                                                      "url(:/Camera/images/%x/LiveviewAnalytics/%1.png)"))
                                 .arg(QLatin1String(p.image)));
        const int x = (p.x == 0 ? left : right) + p.dx;
        const int y = (p.y == 0 ? top : bottom) + p.dy;
        const int width = p.width > 0 ? p.width : frame.width() + p.width;
        const int height = p.height > 0 ? p.height : frame.height() + p.height;
        piece->setGeometry(x, y, width, height);
    }
}

QString AnalyticsPlayerWin::GetRegionString()
{
    const TileAnalyticsSetting* setting = GetAnalyticsSetting();
    ImgAnalytics* analytics = GetImgAnalytics();
    switch (setting->Type) {
    case 0:
    case 4:
    case 5:
        return QString();
    case 6: {
        // Corners never moved keep the given text; an unbound zone has none of its own.
        if (!analytics->HasDetector())
            return setting->strRegion;
        QString text;
        // The last number gets a comma too. IsRegionChanged compares whole strings, so another
        // format here would make an untouched zone look edited.
        for (int key = kCornerFirstKey; key < kCornerFirstKey + 8; ++key)
            text += QString::number(analytics->GetPointParam(key)) + QLatin1Char(',');
        return text;
    }
    default: {
        if (!analytics->HasDetector())
            return setting->strRegion;
        QString text;
        text.reserve(kGridColumns * kGridRows);
        // Cells go row by row: column 3 of row 2 is character 2 * 40 + 3 = 83, counted from 0.
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
                text += analytics->GetRegionCell(column, row) ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }
    }
}

bool AnalyticsPlayerWin::IsRegionChanged()
{
    // For zone types without a detector, GetRegionString returns the stored text itself, so the
    // zone counts as unchanged.
    return GetRegionString() != GetAnalyticsSetting()->strRegion;
}

bool AnalyticsPlayerWin::HasRegion()
{
    return GetImgAnalytics()->HasRegion();
}

bool AnalyticsPlayerWin::HasObjectSize()
{
    return GetImgAnalytics()->HasObjectSize();
}

void AnalyticsPlayerWin::SetDwellTime(int seconds)
{
    GetImgAnalytics()->SetIntParam(ImgAnalytics::PARAM_DWELL, seconds);
}

void AnalyticsPlayerWin::SetObjectSize(int percent)
{
    GetImgAnalytics()->SetObjectSize(percent);
}

void AnalyticsPlayerWin::SetSensitivity(int value)
{
    GetImgAnalytics()->SetSensitivity(value);
}

void AnalyticsPlayerWin::SetZoneOperation(int operation)
{
    GetImgAnalytics()->SetDrawType(operation);
}

bool AnalyticsPlayerWin::StartAnalytics()
{
    for (QWidget* piece : m_focus) {
        piece->show();
        piece->raise();
    }
    m_pIconPanel->SetNeeded(true);
    m_pIconPanel->UpdateGeometry(size());
    // Raised after the strips so that the icon row lies above them.
    m_pIconPanel->raise();
    update();
    if (!GetPlayer())
        return false;
    return GetImgAnalytics()->Start();
}

bool AnalyticsPlayerWin::StopAnalytics()
{
    for (QWidget* piece : m_focus)
        piece->hide();
    // A stopped simulation has no alert: the next one starts with an empty row.
    m_pIconPanel->SetNeeded(false);
    m_pIconPanel->Clear();
    // Forgetting the last icon matters: SlotShowAlertIcon ignores a repeated type, so the same
    // alert in the next simulation would otherwise not show.
    m_nAlertIcon = -1;
    update();
    if (!GetPlayer())
        return false;
    GetImgAnalytics()->Stop();
    // Still bound to the picture: the zone stays editable.
    GetImgAnalytics()->SetReady();
    return true;
}

void AnalyticsPlayerWin::SlotShowAlertIcon(int Type)
{
    if (Type == m_nAlertIcon)
        return;
    // -1 stands for no alert. Going from 2 to 5 shows 5 and then hides 2; a following -1 only
    // hides 5.
    if (Type != -1)
        m_pIconPanel->SetIconVisible(Type, true);
    if (m_nAlertIcon != -1)
        m_pIconPanel->SetIconVisible(m_nAlertIcon, false);
    m_nAlertIcon = Type;
}
