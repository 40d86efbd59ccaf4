#include "BenchBigSiteEditors.h"
#include "BenchMemory.h"

#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/app/Emap/List/EmapEditorWidget.h"
#include "main/app/Emap/List/EmapListDelegate.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/Privilege/PrivilegeSections.h"
#include "main/app/User/Profile/ProfileEditors.h"
#include "main/app/User/Profile/ProfileListModels.h"
#include "main/app/User/Profile/ProfileListWidget.h"
#include "main/app/User/UserAppWidget.h"
#include "main/app/User/UserController.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "tests/main/desktop/BigSiteRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QTimer>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>

namespace {
qint64 ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) / (1024 * 1024) : 0;
}

// How long the settling of the memory waits for the pool's tasks, and then for the heap's trim.
constexpr int kSettleMs = 15000;

// The process's resident memory once what was freed is handed back: the pool's tasks done (the
// replies and trees let go of there), the deferred deletes run, and the heap trimmed on a pool
// thread, as the client itself trims it 5 s after its last window went (ReleaseFreedMemory). An
// unsettled figure held what the earlier apps had freed and the allocator not yet given back,
// which the client's own trim then gave back while the editor was open: the editor's memory
// "kept after its close" read -412 to -752 MB. The GUI thread keeps turning, so a trim that walks
// the arenas for a while does not stop it.
qint64 SettledResidentMb(BigSiteMeter& meter, qint64* settleMs)
{
    QElapsedTimer clock;
    clock.start();
    meter.Wait([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, kSettleMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#if defined(__GLIBC__)
    // Shared with the task: a trim still running when the wait gives up finds it alive.
    const auto trimmed = std::make_shared<std::atomic<bool>>(false);
    QThreadPool::globalInstance()->start([trimmed] {
        malloc_trim(0);
        trimmed->store(true);
    });
    meter.Wait([&trimmed] { return trimmed->load(); }, kSettleMs);
#endif
    *settleMs = clock.elapsed();
    return ResidentMb();
}

// The longest the GUI thread kept a 10 ms timer waiting while it lives: what a user's input
// waits, also inside a local event loop (a change request waits for its reply in one, and the
// meter counts the click that runs it as one turn).
class TickProbe : public QObject
{
public:
    TickProbe()
    {
        m_clock.start();
        m_last = 0;
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            longestMs = std::max(longestMs, now - m_last);
            m_last = now;
        });
        m_timer.start(10);
    }
    qint64 longestMs = 0;

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    QTimer m_timer;
};

void CloseApp(BigSiteMeter& meter, QPointer<UlvoAppWindow> app, int ms)
{
    if (app)
        meter.Run([&app] { ClickMiddle(app->GetHeader()->GetCloseButton()); });
    meter.Wait([&app] { return !app || !app->isVisible(); }, ms);
    meter.Turn(500);
}
} // namespace

ProfileEditorFigures MeasureProfileEditor(MainDialog* dialog, int ms)
{
    ProfileEditorFigures figures;
    BigSiteMeter meter;
    QPointer<UserAppWidget> app;
    meter.Run(
        [&app, dialog] { app = qobject_cast<UserAppWidget*>(dialog->GetWinMgr()->CreateApp(PW_USER, Json::Value())); });
    if (!app ||
        !meter.Wait(
            [&app] {
                return !app ||
                       (app->isVisible() && !app->IsMasked() && app->GetProfileList()->GetProxyModel()->rowCount() > 0);
            },
            ms) ||
        !app)
        return figures;
    app->GetTabs()->setCurrentIndex(1);
    meter.Turn(1000);
    // The editable profile (not one of the built-in two) that lists the most cameras.
    ProfileListWidget* list = app->GetProfileList();
    QModelIndex chosen;
    for (int row = 0; row < list->GetProxyModel()->rowCount(); ++row) {
        const QModelIndex index = list->GetProxyModel()->index(row, 0);
        const ProfileData profile(GetRecordFromIndex(index));
        const int cameras = profile.GetSection(SECTION_CAMERA).size();
        if (profile.GetId() > 2 && cameras > figures.cameras) {
            figures.cameras = cameras;
            chosen = index;
        }
    }
    if (!chosen.isValid()) {
        CloseApp(meter, app.data(), ms);
        return figures;
    }
    list->GetTable()->selectRow(chosen.row());
    meter.Turn(500);
    meter.longestMs = 0;
    QElapsedTimer clock;
    clock.start();
    auto probe = std::make_unique<TickProbe>();
    figures.clickedAt = BigSiteStepNow();
    meter.Run([list] { ClickMiddle(list->GetEditButton()); });
    QPointer<ProfileEditor> editor;
    const bool opened = meter.Wait(
        [&editor] {
            if (!editor)
                editor = BigSiteShownWindow<ProfileEditor>();
            return editor && !editor->IsLoadingForms() && !editor->IsMasked();
        },
        ms);
    figures.openMs = clock.elapsed();
    meter.Turn(1000);
    figures.loadedAt = BigSiteStepNow();
    if (!opened || !editor) {
        CloseApp(meter, app.data(), ms);
        return figures;
    }
    figures.openGapMs = std::max(meter.longestMs, probe->longestMs);
    // One right of the last camera changed, as a click on its box does, then Save clicked.
    PrivilegeEditForm* cameras = editor->GetForms().value(GetPrivilegeSections().indexOf(SECTION_CAMERA));
    meter.longestMs = 0;
    probe = std::make_unique<TickProbe>();
    bool saved = false;
    if (cameras) {
        meter.Run([cameras] {
            const int rows = cameras->GetItemModel()->rowCount();
            for (int row = rows - 1; row >= 0; --row)
                if (cameras->GetItemModel()->index(row, 1).isValid() && !cameras->IsCellLocked(row, 1)) {
                    cameras->ToggleCell(row, 1);
                    break;
                }
        });
        int reloaded = 0;
        const QMetaObject::Connection counting =
            QObject::connect(app->GetController(), &UserController::SigDoneLoading, [&reloaded] { ++reloaded; });
        clock.restart();
        QPushButton* save = editor->GetTabs()->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE);
        meter.Run([save] { ClickMiddle(save); });
        saved = meter.Wait([&editor, &reloaded] { return !editor || (!editor->IsMasked() && reloaded > 0); }, ms) &&
                editor && !editor->IsDirty();
        QObject::disconnect(counting);
        figures.saveMs = clock.elapsed();
        meter.Turn(1000);
    }
    figures.savedAt = BigSiteStepNow();
    // The click on Save runs the request's local event loop, which the meter counts as one turn:
    // the tick probe tells what the thread was held.
    if (saved)
        figures.saveGapMs = probe->longestMs;
    meter.longestMs = 0;
    probe = std::make_unique<TickProbe>();
    if (editor)
        meter.Run([&editor] { ClickMiddle(editor->GetHeader()->GetCloseButton()); });
    const bool closed = meter.Wait([&editor] { return !editor || !editor->isVisible(); }, ms);
    meter.Turn(500);
    figures.closedAt = BigSiteStepNow();
    if (closed)
        figures.closeGapMs = std::max(meter.longestMs, probe->longestMs);
    probe.reset();
    CloseApp(meter, app.data(), ms);
    figures.ended = saved && closed;
    return figures;
}

EmapEditorFigures MeasureEmapEditor(MainDialog* dialog, int ms, const std::function<void()>& beforeClick)
{
    EmapEditorFigures figures;
    BigSiteMeter meter;
    QPointer<EmapListWidget> list;
    meter.Run([&list, dialog] {
        list = qobject_cast<EmapListWidget*>(dialog->GetWinMgr()->CreateApp(PW_EMAP, Json::Value()));
    });
    if (!list ||
        !meter.Wait(
            [&list] { return !list || (list->isVisible() && !list->IsMasked() && list->GetModel()->rowCount() > 0); },
            ms) ||
        !list)
        return figures;
    meter.Turn(1000);
    list->GetListView()->setCurrentIndex(list->GetModel()->index(0, 0));
    const int id = list->GetModel()->index(0, 0).data(EMAP_ROLE_ID).toInt();
    figures.rssBeforeMb = SettledResidentMb(meter, &figures.settleBeforeMs);
    figures.rssPeakMb = figures.rssBeforeMb;
    // The kernel's high-water mark from here on, which no sample between two turns misses (unless
    // it could not be reset, when it still holds an earlier window's peak).
    ResetPeakMemory();
    const bool peakReset = PeakResidentMiB() <= ResidentMiB() + 1;
    if (beforeClick)
        beforeClick();
    meter.longestMs = 0;
    QElapsedTimer clock;
    clock.start();
    figures.step.clickedAt = BigSiteStepNow();
    meter.Run([&list] { ClickMiddle(list->GetEditButton()); });
    QPointer<EmapEditorWidget> editor = list ? list->GetOpenEditor(id) : nullptr;
    const int bits[5] = {UlvoSrcTreeWidget::LOAD_CAMERAS, UlvoSrcTreeWidget::LOAD_EMAPS, UlvoSrcTreeWidget::LOAD_DOORS,
                         UlvoSrcTreeWidget::LOAD_IOMODULES, UlvoSrcTreeWidget::LOAD_POS};
    const auto note = [&figures, &editor, &clock, &bits] {
        figures.rssPeakMb = std::max(figures.rssPeakMb, ResidentMb());
        if (!editor)
            return;
        const int pending = editor->GetSrcList()->GetTree()->GetPendingMask();
        for (int i = 0; i < 5; ++i)
            if (figures.loadMs[i] < 0 && !(pending & bits[i]))
                figures.loadMs[i] = clock.elapsed();
    };
    const bool loaded = editor && meter.Wait(
                                      [&editor, &note] {
                                          note();
                                          return !editor || (editor->isVisible() && !editor->IsMasked() &&
                                                             editor->GetSrcList()->GetTree()->GetPendingMask() == 0);
                                      },
                                      ms);
    figures.filledMs = clock.elapsed();
    meter.Turn(2000);
    note();
    figures.step.loadedAt = BigSiteStepNow();
    const qint64 openGap = std::exchange(meter.longestMs, 0);
    if (editor)
        meter.Run([&editor] { ClickMiddle(editor->GetHeader()->GetCloseButton()); });
    const bool closed = meter.Wait([&editor] { return !editor || !editor->isVisible(); }, ms);
    meter.Turn(1000);
    note();
    figures.step.closedAt = BigSiteStepNow();
    if (peakReset)
        figures.rssPeakMb = std::max(figures.rssPeakMb, qint64(std::lround(PeakResidentMiB())));
    if (loaded && closed) {
        figures.step.openGapMs = openGap;
        figures.step.closeGapMs = meter.longestMs;
    }
    // After the close's figures: the settling's turns are no part of it.
    figures.rssAfterMb = SettledResidentMb(meter, &figures.settleAfterMs);
    CloseApp(meter, list.data(), ms);
    return figures;
}
