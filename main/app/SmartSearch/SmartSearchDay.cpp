// The smart search's day: the calendar's marked days, the day's recordings, the day column
// (zoom, hour labels, ticks, bars, slider, time tip) and seeking on the seek thread.
#include "main/app/SmartSearch/SmartSearchWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/CamTreeComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/UlvoDesktopHost.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/MediaInfo/RecordingSegment.h"
#include "lib/Network/CallbackThread.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/SmartSearch/SmartSearchTimeline.h"
#include "main/app/SmartSearch/SmartSearchTlSlider.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "main/app/SmartSearch/SmartSearchViewController.h"
#include "main/app/Timeline/TimelineDayReply.h"
#include "main/app/Timeline/TimelineMonthRequest.h"
#include "main/app/Timeline/UlvoTlBarWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QSemaphore>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace {
constexpr int kTickPairs = 33;
constexpr int kColumnWidth = 80;
const char kLabelStyle[] = "QLabel{color:#676C70; font:11px Verdana;}";
constexpr int kMonthReloadMs = 3600000;
constexpr int kDayReloadMs = 60000;

// Which day load a reply belongs to: 0 a date was chosen, 1 a camera was chosen or a
// search ended, 2 the minute's reload.
struct TqLoadDayInfo : public Destructible
{
    explicit TqLoadDayInfo(int type) : loadType(type) {}
    int loadType = 0;
};

const TimeInfo* DayTime()
{
    return GlobalStore::GetTimeInfo();
}

QTimeZone DayZone()
{
    const TimeInfo* time = DayTime();
    return time ? time->GetDisplayZone() : QTimeZone::systemTimeZone();
}

RecordingSegment SegmentOf(const DayRecording& r)
{
    RecordingSegment segment;
    segment.camId = r.cameraId;
    segment.eventId = r.recordingId;
    segment.archId = r.archId;
    segment.imageWidth = r.imageWidth;
    segment.imageHeight = r.imageHeight;
    segment.blRecording = r.isRecording;
    segment.startTime = r.startTime;
    segment.stopTime = r.stopTime;
    segment.videoType = r.videoType;
    segment.sizeBytes = r.size;
    segment.audioFormat = r.audioFormat;
    segment.folder = r.folder;
    segment.filePrefix = r.filePrefix;
    return segment;
}
} // namespace

qint64 SmartSearchWidget::DisplayDayStart(const QDate& date) const
{
    const TimeInfo* time = DayTime();
    if (time)
        return qint64(time->ToTimestampInZone(QDateTime(date, QTime(0, 0)), true));
    return QDateTime(date, QTime(0, 0), DayZone()).toSecsSinceEpoch();
}

QString SmartSearchWidget::FormatTime(qint64 time, const QString& format) const
{
    return QDateTime::fromSecsSinceEpoch(time, DayZone()).toString(format);
}

void SmartSearchWidget::BuildTimeline()
{
    QWidget* content = GetContentWidget();
    m_pTimelineColumn = new QWidget(content);
    m_pTimelineColumn->setMouseTracking(true);
    QWidget* column = m_pTimelineColumn;
    m_pSliderBg = new QWidget(column);
    m_pSliderBg->setObjectName(QStringLiteral("SmartSearchSliderBg"));
    m_pSliderBg->setMouseTracking(true);
    m_pBar = new UlvoTimelineWidget(column);
    m_pBar->setMouseTracking(true);
    for (int i = 0; i < kTickPairs; ++i) {
        m_LongTicks.append(new UlvoTlBarWidget(true, column));
        m_ShortTicks.append(new UlvoTlBarWidget(false, column));
    }
    for (int i = 0; i < kSmartSearchHourLabels; ++i) {
        m_TensLabels.append(new QLabel(column));
        m_UnitsLabels.append(new QLabel(column));
    }
    m_pTimeTip = new QLabel(content);
    m_pTimeTip->setObjectName(QStringLiteral("SmartSearchLabelTimetip"));
    m_pTimeTip->setFixedSize(76, 27);
    m_pTimeTip->setAlignment(Qt::AlignCenter);
    m_pTimeTip->setMouseTracking(true);
    m_pTimeTip->hide();
    m_pSlider = new SmartSearchTlSlider(column);
    m_pSlider->raise();
    m_pDashLine = new UlvoDashLine(column, 1);
    m_pDashLine->setFixedWidth(39);
    m_pDashLine->setMouseTracking(true);
    m_pDashLine->hide();
    m_pScrollBar = new QScrollBar(Qt::Vertical, column);
    m_pScrollBar->setInvertedControls(true);
    m_pScrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollBar->setRange(1, 1);
    m_pScrollBar->setValue(1);
    m_pScrollBar->setPageStep(12);
    m_pColumnShadow = new QWidget(column);
    m_pColumnShadow->setObjectName(QStringLiteral("DividerShadowLeft"));
    m_pSplit = new QWidget(column);
    m_pSplit->setObjectName(QStringLiteral("SmartSearchBtnSplit"));
    m_pMinusButton = new QPushButton(column);
    m_pMinusButton->setObjectName(QStringLiteral("SmartSearchBtnTimespanMinus"));
    m_pMinusButton->setMouseTracking(true);
    m_pPlusButton = new QPushButton(column);
    m_pPlusButton->setObjectName(QStringLiteral("SmartSearchBtnTimespanPlus"));
    m_pPlusButton->setMouseTracking(true);
}

int SmartSearchWidget::ColumnHeight() const
{
    return m_pTimelineColumn->height();
}

int SmartSearchWidget::ScrollValue() const
{
    return m_pScrollBar->isHidden() ? 1 : m_pScrollBar->value();
}

qint64 SmartSearchWidget::WindowStart() const
{
    return VisibleWindowStart(m_DayStart, ScrollValue());
}

int SmartSearchWidget::SpanHours() const
{
    return ZoomSpanHours(m_nZoomLevel, m_nDayHours);
}

void SmartSearchWidget::LayoutTimeline()
{
    const int h = GetContentSize().height();
    const int left = IsHostAppFullScreen() ? 0 : 200;
    m_pTimelineColumn->setGeometry(left, 3, kColumnWidth, h - 3);
    const int k = ColumnHeight();
    m_pScrollBar->setGeometry(68, 12, 8, k - 47);
    m_pColumnShadow->setGeometry(76, 0, 4, k);
    m_pSliderBg->setGeometry(36, 12, 13, k - 47);
    m_pBar->setGeometry(m_pSliderBg->geometry().adjusted(1, 1, -1, -1));
    m_pSlider->setGeometry(37, 6, 39, k - 34);
    m_pSplit->setGeometry(40, k - 25, 1, 20);
    m_pMinusButton->setGeometry(15, k - 25, 20, 20);
    m_pPlusButton->setGeometry(45, k - 25, 20, 20);
    UpdateHourLabels();
    UpdateTicks();
    RedrawTimeline();
    m_pSlider->SetValueAndHit(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours()));
    m_pTimeTip->move(m_pTimelineColumn->geometry().right() + 1 - 3, m_pTimeTip->y());
    m_pDashLine->move(37, m_pDashLine->y());
}

void SmartSearchWidget::SlotLoadMonth()
{
    if (m_pController->GetCameraId() == -1) {
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_ERROR, "Failed to load month because null Device Id");
        return;
    }
    if (m_nMonthRequest)
        AbortReq(m_nMonthRequest);
    m_nMonthRequest = 0;
    if (m_nMonthTimer)
        killTimer(m_nMonthTimer);
    m_nMonthTimer = 0;
    const QDateTime first(GetDatePicker()->GetFirstShownDate(), QTime(0, 0));
    const TimeInfo* time = DayTime();
    const int offset = time ? time->GetUtcOffsetMinutes(first, false) : DayZone().offsetFromUtc(first) / 60;
    m_MonthStart = time ? qint64(time->ToTimestampInZone(first, false))
                        : QDateTime(first.date(), QTime(0, 0), DayZone()).toSecsSinceEpoch();
    const SrcItemInfo& camera = m_pController->GetCameraInfo();
    Json::Value entry(Json::objectValue);
    entry["hbId"] = camera.ownerHbId;
    entry["mountId"] = camera.aux1;
    entry["camlist"].append(camera.ownerHbId != 0 ? camera.idOnRecServer : camera.id);
    Json::Value content(Json::arrayValue);
    content.append(entry);
    Json::Value params(Json::objectValue);
    params["day_count"] = kMonthPageDays;
    params["timezoneOffset"] = offset;
    params["start"] = Json::UInt64(std::max<qint64>(0, m_MonthStart));
    params["content"] = JsonToString(content, true);
    m_nMonthRequest = SendWebApi(QStringLiteral("ULVO.Tarnwatch.RecordingPicker"), QStringLiteral("SearchAvaiDate"), 1,
                                 0, params, MakeCustomCallback(this, &SmartSearchWidget::LoadMonthCallback));
}

void SmartSearchWidget::LoadMonthCallback(bool ok, const Json::Value& data)
{
    m_nMonthRequest = 0;
    if (!ok) {
        ShowErrorMsgBox(this, data);
    } else {
        MonthReply reply;
        if (ParseMonthReply(data, m_MonthStart, &reply)) {
            UlvoDatePicker* picker = GetDatePicker();
            picker->ClearMarkedDates();
            const QDate base = QDateTime::fromSecsSinceEpoch(reply.searchTime, DayZone()).date();
            for (int cell : reply.markedCells)
                picker->AddMarkedDate(base.addDays(cell));
            if (IsAnalysing() && !NextAvailableDay())
                FinishSearch();
        }
    }
    m_nMonthTimer = startTimer(kMonthReloadMs, Qt::CoarseTimer);
}

void SmartSearchWidget::ComputeDayBounds()
{
    const QDate date = GetDatePicker()->SelectedDate();
    m_DayStart = DisplayDayStart(date);
    m_DayEnd = DisplayDayStart(date.addDays(1));
    const DayHours hours = ComputeDayHours(m_DayStart, m_DayEnd, DayZone());
    m_nDayHours = hours.hours;
    m_nChangeHour = hours.changeHour;
    m_pHourField->SetTimeRange(m_nDayHours, m_nChangeHour);
}

void SmartSearchWidget::LoadDay(int loadType)
{
    if (m_nDayRequest)
        AbortReq(m_nDayRequest);
    m_nDayRequest = 0;
    if (m_nDayTimer)
        killTimer(m_nDayTimer);
    m_nDayTimer = 0;
    if (m_pController->GetCameraId() == -1) {
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_ERROR, "LoadDay: Load day failed because null Id");
        AfterDayLoad(loadType, SmartSearchSeek(0, false));
        return;
    }
    if (loadType != 2) {
        m_pController->ClearRecordings();
        RedrawTimeline();
    }
    ComputeDayBounds();
    SetZoom(m_nZoomLevel);
    if (loadType != 2) {
        m_blLoading = true;
        m_pView->ShowLoading(true);
    }
    const SrcItemInfo& camera = m_pController->GetCameraInfo();
    Json::Value entry(Json::objectValue);
    entry["hbId"] = camera.ownerHbId;
    entry["mountId"] = camera.aux1;
    entry["camGrpId"] = 0;
    entry["camList"].append(camera.ownerHbId != 0 ? camera.idOnRecServer : camera.id);
    Json::Value params(Json::objectValue);
    params["from"] = Json::Int64(m_DayStart);
    params["to"] = Json::Int64(m_DayEnd);
    params["recording"] = true;
    params["content"].append(entry);
    m_nDayRequest = SendWebApi(QStringLiteral("ULVO.Tarnwatch.RecordingPicker"), QStringLiteral("EnumInterval"), 1, 0,
                               params, QSharedPointer<TqLoadDayInfo>::create(loadType),
                               MakeCustomCallback(this, &SmartSearchWidget::LoadDayCallback));
}

void SmartSearchWidget::LoadDayCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr context)
{
    ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_DEBUG3, "LoadDayCallback: blApiSuccess = %d", int(ok));
    const auto* info = dynamic_cast<const TqLoadDayInfo*>(context.data());
    const int loadType = info ? info->loadType : 1;
    m_nDayRequest = 0;
    SmartSearchSeek request(0, false);
    if (!ok) {
        if (loadType == 2 && m_nPlayState != 2) {
            // A failed minute reload keeps the recordings it had and lets the search go on.
            ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_WARN, "LoadDayCallback: reload failed, kept the day");
            m_nDayTimer = startTimer(kDayReloadMs, Qt::CoarseTimer);
            return;
        }
        ShowErrorMsgBox(this, data);
    } else {
        ParseDay(data, loadType == 2);
        if (loadType == 2 && m_nPlayState != 2) {
            m_nDayTimer = startTimer(kDayReloadMs, Qt::CoarseTimer);
            return;
        }
        if (loadType != 2) {
            const bool launch = m_Launch.isObject() && m_Launch.isMember("StartTime");
            request = SmartSearchSeek(launch ? m_Launch["StartTime"].asInt64() : m_DayStart, true);
            ScrollToCurrentHour();
        }
    }
    AfterDayLoad(loadType, request);
    m_Launch = Json::Value();
}

void SmartSearchWidget::ParseDay(const Json::Value& data, bool reload)
{
    DayRecordingList recordings;
    EventSlotRunList runs;
    const SrcItemInfo& camera = m_pController->GetCameraInfo();
    const int cameraId = camera.ownerHbId != 0 ? camera.idOnRecServer : camera.id;
    if (!ParseSmartSearchDay(data, cameraId, int(m_DayEnd), &recordings, &runs))
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_ERROR, "ParseDay: malformed day reply");
    QPair<int, int> positions(-1, -1);
    if (reload)
        positions = LocateSections(m_pController->CurrentRecording(), m_pController->NextRecording(), recordings);
    m_pController->SetRecordings(recordings, positions.first, positions.second);
    m_pController->SetAvailability(runs);
    RedrawTimeline();
}

void SmartSearchWidget::AfterDayLoad(int loadType, SmartSearchSeek request)
{
    UpdateButtons();
    if (!m_SeekQueue.isEmpty()) {
        request = m_SeekQueue.last();
        m_SeekQueue.clear();
    }
    SeekTo(request);
    if (loadType != 2) {
        m_pView->ShowLoading(false);
        m_blIgnoreNextSeek = true;
    }
    m_nDayTimer = startTimer(kDayReloadMs, Qt::CoarseTimer);
}

void SmartSearchWidget::SlotDateSelected(QDate SelectDate)
{
    if (DisplayDayStart(SelectDate) == m_DayStart && m_pController->GetRecordingCount() > 0)
        return;
    StopViewAndAlarm(true);
    LoadDay(0);
}

void SmartSearchWidget::SetZoom(int level)
{
    m_nZoomLevel = std::max(0, std::min(kSmartSearchZoomLevels - 1, level));
    if (m_nZoomLevel == 0) {
        const QSignalBlocker block(m_pScrollBar);
        m_pScrollBar->setRange(1, 1);
        m_pScrollBar->setValue(1);
    }
    UpdateHourLabels();
    UpdateTicks();
    RedrawTimeline();
    if (m_nZoomLevel > 0) {
        m_pScrollBar->show();
        m_pScrollBar->setPageStep(SpanHours());
        m_pScrollBar->setRange(1, m_nDayHours - SpanHours() + 1);
        ScrollToCurrentHour();
    } else {
        m_pScrollBar->hide();
        UpdateSliderFromPlayer();
    }
}

void SmartSearchWidget::SlotBtnTimespanMinusClicked()
{
    if (m_nZoomLevel > 0)
        SetZoom(m_nZoomLevel - 1);
    UpdateButtons();
}

void SmartSearchWidget::SlotBtnTimespanPlusClicked()
{
    if (m_nZoomLevel < kSmartSearchZoomLevels - 1)
        SetZoom(m_nZoomLevel + 1);
    UpdateButtons();
}

void SmartSearchWidget::ScrollToCurrentHour()
{
    if (m_nZoomLevel == 0 || m_nPlayState == 2 || m_pPlayer->GetState() == 0)
        return;
    const int hour = QDateTime::fromSecsSinceEpoch(m_pController->GetCurrentTime(), DayZone()).time().hour();
    if (m_pScrollBar->value() == hour + 1)
        SlotScrollBarChanged(hour + 1);
    else
        m_pScrollBar->setValue(hour + 1);
}

void SmartSearchWidget::SlotScrollBarChanged(int)
{
    UpdateHourLabels();
    RedrawTimeline();
    UpdateSliderFromPlayer();
    const QPoint pointer = GetContentWidget()->mapFromGlobal(QCursor::pos());
    m_pTimeTip->setText(
        FormatTime(PosYToTime(pointer.y() - m_pTimelineColumn->y(), ColumnHeight(), SpanHours(), WindowStart()),
                   QStringLiteral("hh:mm:ss")));
}

void SmartSearchWidget::UpdateHourLabels()
{
    const QList<int> numbers = HourLabelNumbers(ScrollValue(), m_nDayHours, m_nChangeHour);
    for (int i = 0; i < m_TensLabels.size(); ++i) {
        m_TensLabels[i]->setText(QString::number(numbers.value(i) / 10));
        m_UnitsLabels[i]->setText(QString::number(numbers.value(i) % 10));
        m_TensLabels[i]->setStyleSheet(QLatin1String(kLabelStyle));
        m_UnitsLabels[i]->setStyleSheet(QLatin1String(kLabelStyle));
        m_TensLabels[i]->hide();
        m_UnitsLabels[i]->hide();
    }
    const int ticks = ZoomTicks(m_nZoomLevel, m_nDayHours);
    const int step = ZoomLabelStep(m_nZoomLevel);
    const int k = ColumnHeight();
    int pair = 0;
    for (int i = 0; i <= ticks && pair < m_TensLabels.size(); ++i) {
        if (i % step != 0)
            continue;
        const int y = int(double(i) * (k - 49) / ticks + 11 + 0.5) - 8;
        m_TensLabels[pair]->setGeometry(16, y, 7, 16);
        m_UnitsLabels[pair]->setGeometry(23, y, 7, 16);
        m_TensLabels[pair]->show();
        m_UnitsLabels[pair]->show();
        ++pair;
    }
}

void SmartSearchWidget::UpdateTicks()
{
    for (int i = 0; i < kTickPairs; ++i) {
        m_LongTicks[i]->hide();
        m_ShortTicks[i]->hide();
    }
    const int ticks = ZoomTicks(m_nZoomLevel, m_nDayHours);
    const int step = ZoomLabelStep(m_nZoomLevel);
    const int k = ColumnHeight();
    for (int i = 0; i <= ticks && i < kTickPairs; ++i) {
        const int y = int(double(i) * (k - 48) / ticks + 12 + 0.5);
        UlvoTlBarWidget* tick = i % step == 0 ? m_LongTicks[i] : m_ShortTicks[i];
        tick->move(i % step == 0 ? 33 : 34, y);
        tick->show();
    }
}

void SmartSearchWidget::RedrawTimeline()
{
    m_pBar->ClearRegions();
    if (m_pController->GetCameraId() == -1) {
        m_pBar->update();
        return;
    }
    const int pixels = std::max(1, ColumnHeight() - 50);
    const qint64 a = WindowStart();
    const qint64 span = qint64(SpanHours()) * 3600;
    QRegion recordings;
    for (const DayRecording& r : m_pController->GetRecordings()) {
        if (r.stopTime <= a)
            continue;
        if (r.startTime > a + span)
            break;
        int y = int((r.startTime - a) * pixels / span);
        qint64 length = r.stopTime - r.startTime;
        if (y < 0) {
            length = r.stopTime - a;
            y = 0;
        }
        if (length <= 0)
            continue;
        int h = std::max(int(length * pixels / span), 1);
        h = std::min(h, pixels - y - 1);
        recordings += QRect(0, y, 11, h + 1);
    }
    QRegion kinds[3];
    const qint64 windowOffset = a - m_DayStart;
    qint64 r = 0;
    for (const EventSlotRun& run : m_pController->GetAvailability()) {
        const qint64 begin = r;
        r += qint64(run.count) * kEventSlotSeconds;
        if (run.kind < 1 || run.kind > 3 || r < windowOffset)
            continue;
        if (begin > windowOffset + span)
            break;
        int y = int((begin - windowOffset) * pixels / span);
        qint64 visible = r - begin;
        if (y < 0) {
            visible = r - windowOffset;
            y = 0;
        }
        const int h = std::min(std::max(int(visible * pixels / span), 1), pixels - y);
        const QRect rect(0, y, 11, h);
        if (recordings.intersects(rect))
            kinds[run.kind - 1] += rect & recordings.boundingRect();
    }
    m_pBar->AddRegion(0, recordings);
    for (int i = 0; i < 3; ++i)
        m_pBar->AddRegion(i + 1, kinds[i]);
    m_pBar->update();
}

void SmartSearchWidget::ResetTimeline()
{
    const QSignalBlocker block(m_pScrollBar);
    GetDatePicker()->SetMarkedDatesOnly(true);
    m_pSlider->hide();
    m_pSlider->show();
    m_pSlider->setValue(0);
    m_pTimeTip->hide();
    m_pDashLine->hide();
    m_pTimelineColumn->update();
    m_pScrollBar->setRange(1, 1);
    m_pScrollBar->setValue(1);
    UpdateHourLabels();
    UpdateTicks();
    RedrawTimeline();
    m_pScrollBar->hide();
    UpdateSliderFromPlayer();
    m_pPanelsContainer->adjustSize();
}

qint64 SmartSearchWidget::PlayerTimeMs() const
{
    if (!m_pController->HasCurrentRecording() || m_pPlayer->IsStopped())
        return 0;
    const qint64 ms = m_pPlayer->GetPlayTime(1) + qint64(m_pController->CurrentRecording().startTime) * 1000;
    return std::max(ms, m_DayStart * 1000);
}

void SmartSearchWidget::UpdateSliderFromPlayer()
{
    qint64 t = PlayerTimeMs() / 1000;
    if (t > 0 && t < m_pController->GetCurrentTime())
        t = m_pController->GetCurrentTime();
    bool visible = false;
    if (t >= m_DayStart && t <= m_DayEnd) {
        m_pController->SetCurrentTime(t);
        visible = true;
    }
    if (m_blSliderPressed)
        return;
    m_pSlider->setVisible(visible && m_nPlayState != 2);
    m_pSlider->SetValueAndHit(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours()));
}

void SmartSearchWidget::ShowTimeTip(int y)
{
    const int centre = y + m_pTimelineColumn->y();
    const QPoint tipPos(m_pTimelineColumn->geometry().right() + 1 - 3, centre - m_pTimeTip->height() / 2);
    if (m_pTimeTip->pos() != tipPos)
        m_pTimeTip->move(tipPos);
    m_pTimeTip->show();
    m_pTimeTip->raise();
    m_pDashLine->move(37, y);
    m_pDashLine->setVisible(!m_blSliderHit);
    m_pDashLine->raise();
    const qint64 t = PosYToTime(y, ColumnHeight(), SpanHours(), WindowStart());
    if (m_blSliderHit && !m_blSliderPressed)
        UpdateTimeTipFromSlider();
    else
        m_pTimeTip->setText(t >= m_DayStart + 86400 ? QStringLiteral("24:00:00")
                                                    : FormatTime(t, QStringLiteral("hh:mm:ss")));
    m_pController->SetPointedTime(t);
    m_pTimelineColumn->update();
}

void SmartSearchWidget::UpdateTimeTipFromSlider()
{
    if (!m_blSliderHit || m_blSliderPressed)
        return;
    const int current =
        m_pSlider->y() +
        m_pSlider->ValueToPos(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours())) +
        SmartSearchTlSlider::HANDLE_HEIGHT / 2 - 1;
    const qint64 t = std::abs(m_pSlider->HandleCenterY() - current) <= SmartSearchTlSlider::HANDLE_HEIGHT / 2 &&
                             m_pSlider->isVisible()
                         ? m_pController->GetCurrentTime()
                         : PosYToTime(m_pSlider->HandleCenterY(), ColumnHeight(), SpanHours(), WindowStart());
    m_pTimeTip->setText(FormatTime(t, QStringLiteral("hh:mm:ss")));
}

void SmartSearchWidget::SlotSliderHitAtPoint(int PosY)
{
    m_blSliderHit = !m_pSlider->isHidden();
    ShowTimeTip(PosY);
}

void SmartSearchWidget::SlotSliderLeaveHit()
{
    m_blSliderHit = false;
}

void SmartSearchWidget::SlotSliderPressed()
{
    m_blSliderPressed = true;
}

void SmartSearchWidget::SlotSliderReleased()
{
    if (IsAnalysing()) {
        StopViewAndAlarm(true);
        m_pAnalytics->Stop();
        StartSearch();
    }
    SeekTo(SmartSearchSeek(m_pController->GetPointedTime(), true));
    m_blSliderPressed = false;
}

void SmartSearchWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_LastMousePos = MapFromContent(GetContentWidget()->mapFrom(this, event->pos()));
    if (!m_blSliderHit) {
        const QPoint inColumn = m_pTimelineColumn->mapFrom(this, event->pos());
        if (m_pBar->geometry().adjusted(0, -1, 0, 1).contains(inColumn)) {
            ShowTimeTip(inColumn.y());
            m_blMouseOverTimeline = true;
        } else {
            m_blMouseOverTimeline = false;
            m_pTimeTip->hide();
            m_pDashLine->hide();
            m_pTimelineColumn->update();
        }
    }
    UlvoAppWindow::mouseMoveEvent(event);
}

void SmartSearchWidget::mousePressEvent(QMouseEvent* event)
{
    m_LastMousePos = event->pos();
    if (event->button() == Qt::LeftButton && m_blMouseOverTimeline) {
        const QPoint inColumn = m_pTimelineColumn->mapFrom(this, event->pos());
        if (m_pTimelineColumn->rect().contains(inColumn)) {
            StopViewAndAlarm(true);
            if (IsAnalysing()) {
                m_pAnalytics->Stop();
                StartSearch();
            }
            SeekTo(SmartSearchSeek(PosYToTime(inColumn.y(), ColumnHeight(), SpanHours(), WindowStart()), true));
        }
    }
    UlvoAppWindow::mousePressEvent(event);
}

void SmartSearchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastMousePos = event->pos();
    UlvoAppWindow::mouseReleaseEvent(event);
}

void SmartSearchWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint inColumn = m_pTimelineColumn->mapFrom(this, event->position().toPoint());
    if (m_pTimelineColumn->rect().contains(inColumn)) {
        const int delta = event->angleDelta().y();
        const int value = m_pScrollBar->value() + (delta >= 120 ? -1 : delta <= -120 ? 1 : 0);
        if (value >= m_pScrollBar->minimum() && value <= m_pScrollBar->maximum())
            m_pScrollBar->setValue(value);
    }
    UlvoAppWindow::wheelEvent(event);
}

void SmartSearchWidget::SlotBtnGotoClicked()
{
    const qint64 t = DisplayDayStart(GetDatePicker()->SelectedDate()) + m_pHourField->CurrentDataToInt() +
                     m_pMinuteField->CurrentDataToInt() + m_pSecondField->CurrentDataToInt();
    StopViewAndAlarm(true);
    SeekTo(SmartSearchSeek(t, true));
    ScrollToCurrentHour();
}

void SmartSearchWidget::SkipHour(bool forward)
{
    const DayRecordingList recordings = m_pController->GetRecordings();
    const qint64 now = m_pController->GetCurrentTime();
    if (forward) {
        SeekTo(SmartSearchSeek(FindSeekTarget(recordings, now + 3600, true, false, m_DayEnd, m_AdvSettings), true));
        return;
    }
    const qint64 back = FindSeekTarget(recordings, now - 3600, true, false, m_DayEnd, m_AdvSettings);
    SeekTo(SmartSearchSeek(std::max(back, m_DayStart), true));
}

void SmartSearchWidget::SetSeekFields(qint64 time)
{
    if (time >= m_DayEnd) {
        for (UlvoTimeField* field : {m_pHourField, m_pMinuteField, m_pSecondField})
            field->setCurrentIndex(0);
        return;
    }
    const QTime at = QDateTime::fromSecsSinceEpoch(time, DayZone()).time();
    // The hour field lists the day's wall-clock hours; its values are seconds from 00:00.
    m_pHourField->setCurrentIndex(std::max(0, m_pHourField->findData(int((time - m_DayStart) / 3600) * 3600)));
    m_pMinuteField->setCurrentIndex(std::max(0, m_pMinuteField->findData(at.minute() * 60)));
    m_pSecondField->setCurrentIndex(std::max(0, m_pSecondField->findData(at.second())));
}

void SmartSearchWidget::SeekTo(const SmartSearchSeek& request)
{
    const qint64 a =
        FindSeekTarget(m_pController->GetRecordings(), request.first, request.second, false, m_DayEnd, m_AdvSettings);
    m_pController->SetCurrentTime(a == m_DayEnd ? request.first : a);
    m_pSlider->setVisible(a <= m_DayEnd && m_nPlayState != 2);
    m_pSlider->SetValueAndHit(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours()));
    SetSeekFields(a);
    if (m_blSeekInProgress || m_nDayRequest) {
        m_SeekQueue.append(request);
    } else if (a > m_DayEnd) {
        if (!m_pController->HasCurrentRecording() && m_pCameraTree->Count() > 0) {
            EnableControls(false);
            EnableSource(true);
        }
        emit SigShowViewMask(true, true);
    } else {
        m_blSeekInProgress = true;
        m_blLoading = true;
        m_pPlayer->DisConnectShowImageSignal(this, SLOT(SlotPausePlayerAfterShowFrame()));
        if (!IsAnalysing())
            m_pPlayer->ConnectShowImageSignal(this, SLOT(SlotPausePlayerAfterShowFrame()), Qt::QueuedConnection);
        m_pSeekThread->RunTask(new SmartSearchSeekVideoFunc(this, a));
    }
    UpdateButtons();
}

int SmartSearchWidget::SeekVideo(qint64 time)
{
    const DayRecordingList recordings = m_pController->GetRecordings();
    const RecordingSpot spot = LocateRecording(recordings, time);
    // The tile and the player belong to the GUI thread: the seek thread hands them the
    // step and waits for it, so the order stop, mask, open, done stays. A window that is
    // closing no longer runs the step, and the wait ends with it.
    struct Step
    {
        QSemaphore done;
        std::atomic<int> result{0};
    };
    auto onGui = [this](const std::function<int()>& step) {
        if (QThread::currentThread() == thread())
            return step();
        auto state = std::make_shared<Step>();
        QMetaObject::invokeMethod(
            this,
            [this, state, step] {
                if (!m_blClosing)
                    state->result = step();
                state->done.release();
            },
            Qt::QueuedConnection);
        while (!state->done.tryAcquire(1, 20)) {
            if (m_blClosing)
                return 0;
        }
        return state->result.load();
    };
    if (spot.kind != RecordingSpot::Inside) {
        m_pController->SetCurrentIndex(-1, spot.kind == RecordingSpot::Gap ? spot.index : -1);
        onGui([this] {
            StopViewAndAlarm(true);
            return 0;
        });
        return 0;
    }
    if (m_pController->GetCurrentIndex() != spot.index)
        m_pController->SetCurrentIndex(spot.index, spot.index + 1);
    return onGui([this, spot] {
        StopViewAndAlarm(false);
        return OpenRecording(spot.index, spot.offsetMs) ? 1 : 0;
    });
}

bool SmartSearchWidget::OpenRecording(int index, int offsetMs)
{
    const DayRecording recording = m_pController->RecordingAt(index);
    if (recording.startTime == 0 && recording.stopTime == 0)
        return false;
    m_pController->SetCurrentIndex(index, index + 1);
    MediaInfo info =
        FillMediaInfoFromRecordingJson(SegmentOf(recording), m_pController->GetCameraInfo(), *m_pCameraJson);
    info.SeekPosMs = offsetMs;
    info.FisheyeRegionType = m_pCameraTree->GetCurrentRegionType();
    info.MountId = m_CurrentDev.mountId;
    FisheyeMultiViewInfo fisheye = m_pCameraTree->CreateMultiViewInfo();
    m_pView->SetMediaInfo(info);
    m_pView->SetFisheyeInfo(fisheye);
    m_pView->Play(m_nPlayRate);
    m_pAnalytics->SetMediaInfo(info);
    return true;
}

void SmartSearchWidget::SlotSliderSeekBack(int SeekRet)
{
    m_blSeekInProgress = false;
    if (m_SeekQueue.isEmpty()) {
        if (SeekRet == 1) {
            if (m_blIgnoreNextSeek)
                m_blIgnoreNextSeek = false;
            else
                m_blSearched = true;
        } else {
            if (m_pPlayer->Stop() && !IsAnalysing())
                SetPlayState(2);
            EnableSource(true);
            emit SigShowViewMask(true, true);
        }
        m_blLoading = false;
        return;
    }
    const SmartSearchSeek last = m_SeekQueue.last();
    m_SeekQueue.clear();
    SeekTo(last);
}
