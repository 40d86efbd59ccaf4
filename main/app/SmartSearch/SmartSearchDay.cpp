// The smart search's day: the calendar's marked days, the day's recordings and the building
// of the day column.
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/app/SmartSearch/SmartSearchDayInternal.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/MediaInfo/RecordingSegment.h"
#include "lib/Network/CallbackThread.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/SmartSearch/Day/SmartSearchTimeline.h"
#include "main/app/SmartSearch/SmartSearchTlSlider.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "main/app/SmartSearch/SmartSearchViewController.h"
#include "main/app/Timeline/Scale/TimelineDayReply.h"
#include "main/app/Timeline/Scale/TimelineMonthRequest.h"
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"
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
// Fills the calendar and the day column from two web requests. SlotLoadMonth asks which days have
// recordings and LoadMonthCallback marks them; LoadDay fetches the chosen day, and its reply runs
// through LoadDayCallback and ParseDay into the controller, then usually through AfterDayLoad to a
// seek. Each of the two loads keeps one request id and one timer id, with zero for none: a new
// load drops both, and its reply starts the timer again. ComputeDayBounds has to run before a day
// is requested, parsed or drawn, because all of these read m_DayStart and m_DayEnd.
constexpr int kColumnWidth = 80;

// One hour and one minute. The timers start when a reply has been handled, so the pause counts
// from the end of a load, and a slow server never has reloads piling up.
constexpr int kMonthReloadMs = 3600000;
constexpr int kDayReloadMs = 60000;

// Which day load a reply belongs to: 0 a date was chosen, 1 a camera was chosen or a
// search ended, 2 the minute's reload.
struct TqLoadDayInfo : public Destructible
{
    // Travels with the request as its context, so the callback learns the type of the load it
    // answers and needs no member that a later load could overwrite.
    explicit TqLoadDayInfo(int type) : loadType(type) {}
    int loadType = 0;
};
} // namespace

// Midnight of the date in the display zone, in epoch seconds. Two midnights can lie 23 or 25 hours
// apart when clocks change, so a day's end is found by asking for the next date, not by adding
// 86400.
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

// Creates the widgets without placing them; LayoutTimeline gives them their geometry. Mouse
// tracking is switched on because Qt otherwise reports moves only while a button is held, and the
// time tip has to follow a plain hover.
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
    // Both ticks of a pair share one index; UpdateTicks shows the long or the short one at that
    // position.
    for (int i = 0; i < kTickPairs; ++i) {
        m_LongTicks.append(new UlvoTlBarWidget(true, column));
        m_ShortTicks.append(new UlvoTlBarWidget(false, column));
    }
    // Tens and units get a label each, so the digits of all hours line up in two fixed columns.
    for (int i = 0; i < kSmartSearchHourLabels; ++i) {
        m_TensLabels.append(new QLabel(column));
        m_UnitsLabels.append(new QLabel(column));
    }
    // A child of the content, not of the column, since it is drawn mostly to the right of the
    // column and would be cut off there. Its position is therefore in content coordinates.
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
    // Scroll values count hours from 1: value 1 puts the day's first hour at the top.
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

// A hidden bar means the whole day is shown, so the window starts at the first hour. isHidden()
// tells only whether the bar itself was hidden, so the answer holds even before the window is on
// screen.
int SmartSearchWidget::ScrollValue() const
{
    return m_pScrollBar->isHidden() ? 1 : m_pScrollBar->value();
}

qint64 SmartSearchWidget::WindowStart() const
{
    return VisibleWindowStart(m_DayStart, ScrollValue());
}

// Depends on the day's length as well as the zoom level, so it is right only after
// ComputeDayBounds has run for the day.
int SmartSearchWidget::SpanHours() const
{
    return ZoomSpanHours(m_nZoomLevel, m_nDayHours);
}

void SmartSearchWidget::LayoutTimeline()
{
    const int h = GetContentSize().height();
    const int left = IsHostAppFullScreen() ? 0 : 200;
    // With a content height of 603 the column is 600 high, the bar's background 553 and the bar
    // inside its one-pixel border 551. The 35 pixels left below the background hold the zoom
    // buttons.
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
    // These measure ColumnHeight(), so they must follow the new geometry.
    UpdateHourLabels();
    UpdateTicks();
    RedrawTimeline();
    m_pSlider->SetValueAndHit(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours()));
    // QRect::right() is the last pixel inside, hence the + 1; the tip then overlaps the column by
    // 3 pixels. With the column at 200 it starts at 277.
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
    // The calendar's first visible cell, which may belong to the previous month.
    const QDateTime first(GetDatePicker()->GetFirstShownDate(), QTime(0, 0));
    const TimeInfo* time = DayTime();
    const int offset = time ? time->GetUtcOffsetMinutes(first, false) : DayZone().offsetFromUtc(first) / 60;
    // Without a TimeInfo the midnight is built again in the display zone, because the QDateTime
    // above is in the computer's local time.
    m_MonthStart = time ? qint64(time->ToTimestampInZone(first, false))
                        : QDateTime(first.date(), QTime(0, 0), DayZone()).toSecsSinceEpoch();
    const SrcItemInfo& camera = m_pController->GetCameraInfo();
    Json::Value entry(Json::objectValue);
    entry["hbId"] = camera.ownerHbId;
    entry["mountId"] = camera.aux1;
    // A camera with an owner server is asked for by its id on that server, others by their own id.
    // LoadDay and ParseDay make the same choice, and the three must agree.
    entry["camlist"].append(camera.ownerHbId != 0 ? camera.idOnRecServer : camera.id);
    Json::Value content(Json::arrayValue);
    content.append(entry);
    Json::Value params(Json::objectValue);
    params["day_count"] = kMonthPageDays;
    params["timezoneOffset"] = offset;
    // A negative start would turn into a huge number in the unsigned cast, so it is held at 0.
    params["start"] = Json::UInt64(std::max<qint64>(0, m_MonthStart));
    // Here the content is an array written out as a string, while LoadDay sends it as a real
    // array.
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
        // A reply that can't be parsed leaves the earlier marks in place.
        if (ParseMonthReply(data, m_MonthStart, &reply)) {
            UlvoDatePicker* picker = GetDatePicker();
            picker->ClearMarkedDates();
            // Cells are day offsets from the search time's date: cell 0 is that date, cell 9 nine
            // calendar days later. Adding days to a date keeps this right across a clock change.
            const QDate base = QDateTime::fromSecsSinceEpoch(reply.searchTime, DayZone()).date();
            for (int cell : reply.markedCells)
                picker->AddMarkedDate(base.addDays(cell));
            // With the marks renewed, a running analysis that has no further day to go to is ended
            // here.
            if (IsAnalysing() && !NextAvailableDay())
                FinishSearch();
        }
    }
    // Started after a failure too, so the calendar is tried again an hour later.
    m_nMonthTimer = startTimer(kMonthReloadMs, Qt::CoarseTimer);
}

// Derives the day's bounds, its length in hours and the hour of a clock change from the selected
// date, and passes the last two to the hour field so that it offers the same hours as the column.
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
    // Done before the camera check, so that a load without a camera also drops the one still
    // pending.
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
    // A minute's reload keeps the old recordings until the reply replaces them; otherwise the
    // column would go blank every minute.
    if (loadType != 2) {
        m_pController->ClearRecordings();
        RedrawTimeline();
    }
    // The bounds come first: SetZoom works out the scroll range and the labels from the new day's
    // hours. The level itself stays as it was.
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
    // A reply without its context is handled as a full load, so the loading display is still
    // ended.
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
        // While this returns early, a reload only swaps the recordings: no seek is made, so
        // playback isn't disturbed.
        if (loadType == 2 && m_nPlayState != 2) {
            m_nDayTimer = startTimer(kDayReloadMs, Qt::CoarseTimer);
            return;
        }
        if (loadType != 2) {
            const bool launch = m_Launch.isObject() && m_Launch.isMember("StartTime");
            // A start time given at launch wins over the start of the day.
            request = SmartSearchSeek(launch ? m_Launch["StartTime"].asInt64() : m_DayStart, true);
            ScrollToCurrentHour();
        }
    }
    AfterDayLoad(loadType, request);
    // The launch data serves one load only; kept, it would send the next chosen date to the old
    // start time.
    m_Launch = Json::Value();
}

void SmartSearchWidget::ParseDay(const Json::Value& data, bool reload)
{
    DayRecordingList recordings;
    EventSlotRunList runs;
    const SrcItemInfo& camera = m_pController->GetCameraInfo();
    const int cameraId = camera.ownerHbId != 0 ? camera.idOnRecServer : camera.id;
    // A malformed reply is only logged; whatever was parsed, possibly nothing, still replaces the
    // day.
    if (!ParseSmartSearchDay(data, cameraId, int(m_DayEnd), &recordings, &runs))
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_ERROR, "ParseDay: malformed day reply");
    // After a reload the current and next recordings are looked up in the new list, before
    // SetRecordings replaces the old one, since their indexes may have moved. A new day starts
    // with -1 for both.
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
    // Of the seeks queued meanwhile only the last counts, and it replaces the one passed in: after
    // three clicks, one seek is made.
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
    // Choosing the day already shown does nothing if it has recordings; an empty day is loaded
    // again.
    if (DisplayDayStart(SelectDate) == m_DayStart && m_pController->GetRecordingCount() > 0)
        return;
    StopViewAndAlarm(true);
    LoadDay(0);
}
