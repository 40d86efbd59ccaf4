#include "BigSiteUserSteps.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Log/LogFilter.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Log/LogWidget.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimeLine>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// The alert settings of a site at their largest: as many event rows as their reply may hold,
// four events of each camera.
QJsonObject LargestAlertSettings()
{
    QJsonArray entries;
    const int events[] = {1, 2, 8, 16};
    for (int i = 0; i < int(kSiteListBound); ++i) {
        const int camera = 1 + i / 4;
        entries.append(QJsonObject{{"camIdOnHost", camera},
                                   {"eventId", events[i % 4]},
                                   {"checked", i % 3 == 0},
                                   {"camName", QStringLiteral("Camera %1").arg(camera)},
                                   {"camStatus", camera % 7 == 0 ? 3 : 1},
                                   {"hbId", 0},
                                   {"deleted", false},
                                   {"enabled", true},
                                   {"detType", events[i % 4] == 16 ? 1 : 0},
                                   {"devType", 1},
                                   {"index", 0}});
    }
    return QJsonObject{{"api", "ULVO.Tarnwatch.Alert.Setting"},
                       {"method", "GetCamSetting"},
                       {"reply", QJsonObject{{"success", true}, {"data", entries}}}};
}

} // namespace

qint64 BigSiteStepNow()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

void ClickMiddle(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QPointer<QWidget> guard(widget);
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (guard)
        QApplication::sendEvent(widget, &release);
}

BigSiteAppFigures OpenAlertManagement(BigSiteServer& site, MainDialog* dialog, bool largest, int ms,
                                      const std::function<void()>& beforeClick, BigSiteStepFigures* liveView)
{
    *liveView = BigSiteStepFigures();
    if (largest && site.Control(QStringLiteral("fixture"), LargestAlertSettings()).isNull())
        fprintf(stderr, "  the alert settings of 100,000 rows were not served\n");
    BigSiteAppFigures figures;
    BigSiteMeter meter;
    DesktopWinMgr* winMgr = dialog->GetWinMgr();
    liveView->clickedAt = BigSiteStepNow();
    meter.Run([winMgr] { winMgr->CreateApp(PW_LIVEVIEW, Json::Value(Json::objectValue)); });
    QPointer<LiveviewWidget> live;
    for (UlvoAppWindow* window : winMgr->GetAppWindows())
        if (auto* found = qobject_cast<LiveviewWidget*>(window))
            live = found;
    if (!live || !meter.Wait([&live] { return !live || live->GetAlertManagementButton()->isEnabled(); }, ms) || !live)
        return figures;
    meter.Turn(2000);
    liveView->loadedAt = BigSiteStepNow();
    const qint64 liveOpenGap = std::exchange(meter.longestMs, 0);
    if (beforeClick)
        beforeClick();
    meter.longestMs = 0;
    QElapsedTimer opening;
    opening.start();
    figures.clickedAt = BigSiteStepNow();
    meter.Run([&live] { ClickMiddle(live->GetAlertManagementButton()); });
    figures.builtAt = BigSiteStepNow();
    figures.buildGapMs = std::exchange(meter.longestMs, 0);
    QPointer<LiveviewAlertWidget> alerts;
    figures.opened = true;
    figures.loaded = meter.Wait(
        [&alerts] {
            if (!alerts)
                alerts = BigSiteShownWindow<LiveviewAlertWidget>();
            return alerts && !alerts->IsMasked() && alerts->GetSettingsPage()->GetModel()->rowCount() > 0;
        },
        ms);
    figures.openMs = opening.elapsed();
    figures.loadedAt = BigSiteStepNow();
    figures.loadGapMs = std::exchange(meter.longestMs, 0);
    meter.Turn(2000);
    figures.usedAt = BigSiteStepNow();
    figures.useGapMs = std::exchange(meter.longestMs, 0);
    figures.openGapMs = std::max({figures.buildGapMs, figures.loadGapMs, figures.useGapMs});
    if (alerts)
        meter.Run([&alerts] { ClickMiddle(alerts->GetHeader()->GetCloseButton()); });
    figures.closed = meter.Wait([&alerts] { return !alerts || !alerts->isVisible(); }, ms);
    meter.Turn(500);
    figures.closeGapMs = std::exchange(meter.longestMs, 0);
    figures.closedAt = BigSiteStepNow();
    if (live)
        meter.Run([&live] { ClickMiddle(live->GetHeader()->GetCloseButton()); });
    const bool liveClosed = meter.Wait([&live] { return !live || !live->isVisible(); }, ms);
    meter.Turn(500);
    liveView->closedAt = BigSiteStepNow();
    if (liveClosed) {
        liveView->openGapMs = liveOpenGap;
        liveView->closeGapMs = meter.longestMs;
    }
    return figures;
}

BigSiteStepFigures OpenLogFilter(QWidget* logWindow, int ms)
{
    BigSiteStepFigures figures;
    auto* log = qobject_cast<LogWidget*>(logWindow);
    QPointer<LogListWidget> list = log ? log->GetList() : nullptr;
    QPointer<LogFilter> filter = list ? list->GetFilter() : nullptr;
    if (!filter || !list->GetFilterButton())
        return figures;
    const auto settled = [&filter] {
        return !filter || !filter->GetTimeLine() || filter->GetTimeLine()->state() != QTimeLine::Running;
    };
    BigSiteMeter meter;
    figures.clickedAt = BigSiteStepNow();
    meter.Run([&list] { ClickMiddle(list->GetFilterButton()); });
    const bool shown = meter.Wait([&] { return !filter || (filter->isVisible() && settled()); }, ms) && filter;
    meter.Turn(1000);
    figures.loadedAt = BigSiteStepNow();
    const qint64 openGap = std::exchange(meter.longestMs, 0);
    if (filter && filter->GetCancelButton())
        meter.Run([&filter] { ClickMiddle(filter->GetCancelButton()); });
    const bool hidden = meter.Wait([&] { return !filter || (!filter->isVisible() && settled()); }, ms);
    meter.Turn(500);
    figures.closedAt = BigSiteStepNow();
    if (shown && hidden) {
        figures.openGapMs = openGap;
        figures.closeGapMs = meter.longestMs;
    }
    return figures;
}
