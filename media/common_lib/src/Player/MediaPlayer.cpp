/*
 * Holds the playback state shared by the players and the geometry of digital zoom. Zoom levels,
 * drags and pans all end in m_rectShow, the part of the video to show, in video pixels, while
 * m_rectDisplay is the area on screen. Video and display sizes may still be unknown, so the
 * geometry methods test them before dividing. The picture hook is exchanged under its own mutex,
 * which lets the asynchronous stop at the end detach it before the player goes.
 */
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "lib/Tools/RunInThread.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/VideoView.h"
#include <QCoreApplication>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {
int MakeEven(int v)
{
    // Zero and negative sizes pass through; 5 becomes 6.
    return (v > 0 && v % 2 != 0) ? v + 1 : v;
}

int LevelOfFactor(double factor)
{
    // Inverse of ZoomFactorOfLevel on quarter steps: factor 1.5 gives 0.5 x 4 + 1 = level 3, and
    // level 3 gives 1.5 again.
    return factor > 1.0 ? int((factor - 1.0) * 4.0 + 1.0) : 1;
}
} // namespace

double ZoomFactorOfLevel(int level)
{
    return level < 2 ? 1.0 : 1.0 + (level - 1) * 0.25;
}

CMediaPlayer::CMediaPlayer() = default;

CMediaPlayer::~CMediaPlayer() = default;

bool CMediaPlayer::SetParentWidget(QWidget* parent)
{
    m_pParent = parent;
    return parent != nullptr;
}

bool CMediaPlayer::Stop()
{
    m_State = 0;
    return true;
}

int CMediaPlayer::SetRate(int rate)
{
    // Rate 0 is stored as 1, so GetRate never returns 0.
    m_Rate = rate == 0 ? 1 : rate;
    return 1;
}

VideoPic* CMediaPlayer::GetFreePic()
{
    return m_DecodePool.Get(100);
}

void CMediaPlayer::SetMediaDataProcess(CMediaDataProcess* hook)
{
    // Hook calls run under this mutex, so the exchange waits for a running call to end. The mutex
    // is not recursive: a hook must not call this from inside its own callback.
    std::lock_guard<std::mutex> lock(m_HookMutex);
    m_pDataProcess = hook;
}

CMediaDataProcess* CMediaPlayer::GetMediaDataProcess()
{
    std::lock_guard<std::mutex> lock(m_HookMutex);
    return m_pDataProcess;
}

bool CMediaPlayer::SetZoomLevel(int level)
{
    m_ZoomFactor = ZoomFactorOfLevel(level);
    return DoDigitalZoom();
}

bool CMediaPlayer::DoDigitalZoom()
{
    // Before the first picture the video size is unknown: nothing to zoom into yet.
    if (m_VideoWidth <= 0 || m_VideoHeight <= 0 || m_ZoomFactor <= 0)
        return true;
    // At factor 1.25 a 1920 x 1080 video shows 1536 x 864 of its pixels.
    const int w = MakeEven(int(m_VideoWidth / m_ZoomFactor));
    const int h = MakeEven(int(m_VideoHeight / m_ZoomFactor));
    // An unchanged size leaves the rectangle, and with it the panned position, alone.
    if (m_rectShow.width() == w && m_rectShow.height() == h)
        return true;
    m_rectShow = GetRect(m_rectShow.center(), w, h);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Rect: (%d, %d), m_rectShow: [%d, %d, %d, %d]", w, h,
             m_rectShow.left(), m_rectShow.top(), m_rectShow.right(), m_rectShow.bottom());
    return true;
}

QRect CMediaPlayer::GetRect(QPoint center, int width, int height)
{
    width = MakeEven(width);
    height = MakeEven(height);
    // The + 1 undoes the rounding of QRect::center() for even sizes: left 0 and width 100 have
    // centre 49, and 49 - 50 + 1 is 0 again. Without it, repeated zooming would drift to the left
    // and up.
    int left = center.x() - width / 2 + 1;
    int top = center.y() - height / 2 + 1;
    if (left + width > m_VideoWidth)
        left = m_VideoWidth - width;
    // Tested after the right edge, so a width larger than the video starts at 0 and not at a
    // negative position.
    if (left < 0)
        left = 0;
    if (top + height > m_VideoHeight)
        top = m_VideoHeight - height;
    if (top < 0)
        top = 0;
    if (m_VideoHeight < height || m_VideoWidth < width)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Incorrect Size: (%d, %d) < (%d, %d) ",
                 m_VideoHeight, m_VideoWidth, height, width);
    return QRect(left, top, width, height);
}

QRect CMediaPlayer::ZoomViewRect()
{
    VideoView* view = GetVideoView();
    return view ? view->GetViewRect() : QRect(QPoint(0, 0), m_rectDisplay.size());
}

int CMediaPlayer::DragZoom(QPoint from, QPoint to)
{
    const QRect v = ZoomViewRect();
    // Sizes not known yet: the zoom stays as it is.
    if (v.width() <= 0 || v.height() <= 0 || m_VideoWidth <= 0 || m_VideoHeight <= 0 || m_rectShow.width() <= 0)
        return LevelOfFactor(m_ZoomFactor);
    // Maps a view point to video pixels through the rectangle shown now, so a drag in a zoomed
    // picture zooms further in. With a 640 wide view showing 960 pixels from left 200, x = 320
    // maps to 960 x 320 / 640 + 200 = 680.
    auto map = [&](QPoint p) {
        return QPoint(m_rectShow.width() * p.x() / v.width() + m_rectShow.left(),
                      m_rectShow.height() * p.y() / v.height() + m_rectShow.top());
    };
    const QPoint a = map(from), b = map(to);
    // A drag narrower than a fifteenth of the video counts as a click: in a 1920 x 1080 video,
    // less than 128 pixels gives a 128 x 72 area around the middle of the drag.
    if (std::abs(a.x() - b.x()) >= m_VideoWidth / 15.0) {
        // The drag may run in either direction; normalizing gives a positive width and height.
        QRect r = QRect(a, b).normalized();
        if (r.width() % 2 != 0)
            r.setWidth(r.width() + 1);
        if (r.height() % 2 != 0)
            r.setHeight(r.height() + 1);
        m_rectShow = r;
    } else {
        const QPoint centre = (a + b) / 2.0;
        m_rectShow = GetRect(centre, int(m_VideoWidth / 15.0), int(m_VideoHeight / 15.0));
    }
    // Rounds the factor up to a quarter step, so it matches a level: 1920 / 500 = 3.84 becomes
    // 4.0, which is level 13. The rectangle keeps its dragged size.
    m_ZoomFactor = std::ceil(double(m_VideoWidth) / m_rectShow.width() * 4.0) * 0.25;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Rect: (%d, %d), m_RectShow: [%d, %d, %d, %d]",
             m_rectShow.width(), m_rectShow.height(), m_rectShow.left(), m_rectShow.top(), m_rectShow.right(),
             m_rectShow.bottom());
    return LevelOfFactor(m_ZoomFactor);
}

bool CMediaPlayer::MoveShowRect(int dx, int dy)
{
    // Without a display size there is no scale to pan at.
    if (m_rectDisplay.width() <= 0 || m_rectDisplay.height() <= 0)
        return true;
    // Scales display pixels to video pixels and carries the remainder, so slow drags are not lost
    // to integer division. Showing 960 pixels on a 640 wide display, a first dx of 1 moves 1 with
    // 320 left over, a second moves (320 + 960) / 640 = 2.
    const int ax = m_MoveResidual.x() + dx * m_rectShow.width();
    m_MoveResidual.setX(ax % m_rectDisplay.width());
    const int sx = ax / m_rectDisplay.width();
    const int ay = m_MoveResidual.y() + dy * m_rectShow.height();
    m_MoveResidual.setY(ay % m_rectDisplay.height());
    const int sy = ay / m_rectDisplay.height();
    // The rectangle moves against the drag, so the picture follows the pointer. A step that fails
    // the bounds test is dropped whole for that axis, while the other axis can still move.
    if (m_rectShow.left() - sx >= 0 && m_VideoWidth >= m_rectShow.right() - sx)
        m_rectShow.translate(-sx, 0);
    if (m_rectShow.top() - sy >= 0 && m_VideoHeight >= m_rectShow.bottom() - sy)
        m_rectShow.translate(0, -sy);
    return true;
}

void CMediaPlayer::SetShowRect(const QRect& rect)
{
    if (!rect.isValid()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Use invalid rect");
        return;
    }
    m_rectShow = rect;
}

QRect CMediaPlayer::GetPictureRect()
{
    const QRect r = m_rectDisplay;
    if (!(m_MediaInfo.DisplayFlags & MediaInfo::DISPLAY_KEEP_ASPECT) || m_VideoWidth <= 0 || m_VideoHeight <= 0)
        return r;
    const int sw = r.right() - r.left(), sh = r.bottom() - r.top();
    // The smaller scale makes both sides fit. A 1600 x 900 video with sw 800 and sh 600 takes 0.5,
    // giving 800 x 450 placed 75 below the top.
    const double s = std::min(double(sw) / m_VideoWidth, double(sh) / m_VideoHeight);
    const int w = int(std::ceil(m_VideoWidth * s)), h = int(std::ceil(m_VideoHeight * s));
    const int x = w < sw ? r.left() + (sw - w) / 2 : r.left();
    const int y = h < sh ? r.top() + (sh - h) / 2 : r.top();
    return QRect(x, y, w, h);
}

QPoint CMediaPlayer::MapToPicture(QPoint point)
{
    if (point == QPoint(-1, -1))
        return point;
    return point - GetPictureRect().topLeft();
}

QPoint CMediaPlayer::ConstrainDragPoint(QPoint anchor, QPoint point)
{
    // The point (-1, -1) is handed back as it is, without the shift to picture coordinates.
    if (point == QPoint(-1, -1))
        return point;
    const QRect r = GetPictureRect();
    const int W = r.width(), H = r.height();
    // From here on the point is relative to the picture, as the anchor must already be.
    QPoint p = point - r.topLeft();
    p.setX(std::min(p.x(), W - 3));
    p.setY(std::min(p.y(), H - 3));
    if (W <= 0 || H <= 0)
        return p;
    const float g = float(W) / float(H);
    const float dx = std::abs(float(p.x() - anchor.x())), dy = std::abs(float(p.y() - anchor.y()));
    // A purely horizontal drag has dy 0 and is decided without the division.
    const bool wider = dy == 0.f ? dx > 0.f : g <= dx / dy;
    if (wider) {
        // The longer side, measured against the picture's aspect, leads and the other follows. In
        // an 800 x 400 picture (g = 2), anchor (100, 100) and point (300, 120) give y = 100 + 200
        // / 2 = 200.
        const int y = p.y() - anchor.y() < 1 ? anchor.y() - int(dx / g) : anchor.y() + int(dx / g);
        const int yc = std::min(H - 3, std::max(y, 0));
        p.setY(yc);
        // When y had to be limited, x is recomputed from it to keep the aspect: in the same
        // picture, point (780, 110) wants y = 440, gets 397, and x becomes 100 + 297 x 2 = 694.
        if (yc != y) {
            const int step = int(std::abs(float(yc - anchor.y())) * g);
            p.setX(p.x() - anchor.x() <= 0 ? anchor.x() - step : anchor.x() + step);
        }
    } else {
        const int x = p.x() - anchor.x() < 1 ? anchor.x() - int(dy * g) : anchor.x() + int(dy * g);
        const int xc = std::min(W - 3, std::max(x, 0));
        p.setX(xc);
        if (xc != x) {
            const int step = int(std::abs(float(xc - anchor.x())) / g);
            p.setY(p.y() - anchor.y() <= 0 ? anchor.y() - step : anchor.y() + step);
        }
    }
    return p;
}

void StopAndDeletePlayerAsync(CMediaPlayer* player, QThreadPool* pool)
{
    if (!player)
        return;
    // The hook belongs to whoever let the player go, and may die before the stop below
    // runs while the video-out thread still shows pictures; the hook is taken under the
    // mutex the calls run under, so once this returns none is running or can begin.
    player->SetMediaDataProcess(nullptr);
    QThreadPool* target = pool ? pool : QThreadPool::globalInstance();
    target->start([player] {
        // The delete is requested only after Stop has returned. The application object must still
        // exist then, because its thread is where the delete goes.
        player->Stop();
        RunInThread([player] { delete player; }, QCoreApplication::instance()->thread(), 0);
    });
}

bool PlayerAudioSetting::IsMuted()
{
    QMutexLocker lock(&m_Mutex);
    return m_Muted;
}

void PlayerAudioSetting::SetMuted(bool muted)
{
    QMutexLocker lock(&m_Mutex);
    m_Muted = muted;
}

int PlayerAudioSetting::GetVolume()
{
    QMutexLocker lock(&m_Mutex);
    return m_Volume;
}

void PlayerAudioSetting::SetVolume(int volume)
{
    QMutexLocker lock(&m_Mutex);
    m_Volume = std::clamp(volume, 0, 100);
}
