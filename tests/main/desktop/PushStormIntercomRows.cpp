// The push storm rows of the intercoms under intercomLogUpdate: the intercom log, the log panel
// beside the video, the call pop-up and a storm of door-bell calls.
#include "PushStormRowParts.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/app/Camera/Intercom/IntercomLogWidget.h"
#include "main/app/Camera/IntercomHooks.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/desktop/TaskQueue/IntercomCallPopups.h"
#include "main/desktop/TaskQueue/TaskQueue.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStandardItemModel>
#include <QString>
#include <QWidget>

#include <memory>

namespace PushStormParts {
namespace {
const char* kIntercomApi = "ULVO.Tarnwatch.Camera.Intercom";
// The site's log, the opened window, the panel and the pushes all use this number. They have to
// agree, or the pushes would name a camera that the views do not show.
constexpr int kIntercomCam = 7;

// ---- intercomLogUpdate: the intercom log, the log panel beside the video, the call pop-up ----

QJsonArray IntercomLog()
{
    // Sixty entries 600 apart, with types running through 1 to 7. The last one, at i = 59, has id
    // 60, type 4 and a stamp 35400 after the first.
    QJsonArray log;
    for (int i = 0; i < 60; ++i)
        log.append(QJsonObject{{"id", i + 1},
                               {"camera_id", kIntercomCam},
                               {"timestamp", 1796860800 + i * 600},
                               {"type", 1 + i % 7},
                               {"log_user", "admin"},
                               {"snapshot_medium", ""},
                               {"is_from_host", false}});
    return log;
}

bool IntercomSite(PushStormSite& site)
{
    // The camera number becomes text because it is a member name of a JSON object. The log is
    // handed over only when the fresh site was accepted.
    return FreshSite(site) &&
           site.Control(QStringLiteral("intercom"),
                        QJsonObject{{"cameras", QJsonObject{{QString::number(kIntercomCam),
                                                             QJsonObject{{"log", IntercomLog()}, {"door", 1}}}}}});
}

Json::Value IntercomPush(int camera, int i, int type)
{
    // Ids start at 1000 and stamps 86400 after the log's first entry, so each push is new and
    // later than the whole prepared log, which ends at id 60 and 35400 after its first entry.
    Json::Value entry(Json::objectValue);
    entry["id"] = 1000 + i;
    entry["camera_id"] = camera;
    entry["hbId"] = 0;
    entry["timestamp"] = 1796860800 + 86400 + i;
    entry["type"] = type;
    entry["log_user"] = "";
    entry["snapshot_medium"] = "";
    entry["is_from_host"] = false;
    Json::Value data(Json::objectValue);
    data["intercomlog"].append(entry);
    return Frame("intercomLogUpdate", data);
}

class IntercomLogRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("intercomLogUpdate: intercom log"); }
    bool Open(PushStormSite& site) override
    {
        if (!IntercomSite(site))
            return Failed("intercomLogUpdate", "site refused");
        // The row keeps no pointer to this window; Close finds it again through the list of open
        // windows. A null app leads to a null tab and so to the failure below.
        IntercomApp* app = OpenIntercomApp(nullptr, 0, kIntercomCam, QStringLiteral("Front door"));
        IntercomLogWidget* tab = app ? app->GetLogTab() : nullptr;
        // Rows alone are not enough: the category and the store must both have come to rest, or a
        // load still under way could be counted as a rebuild once the watch starts.
        if (!tab || !WaitFor([tab] {
                return tab->IsBuilt() && tab->GetModel()->rowCount() > 0 && !tab->GetCategory()->IsLoading() &&
                       !tab->GetStore()->IsLoading();
            }))
            return Failed("intercomLogUpdate", "the log did not load");
        m_loads.Watch(tab->GetCategory());
        return true;
    }
    // The type runs through 1, 2, 3 and then 1 again, while the camera stays the one whose log is
    // open.
    Json::Value Push(int i) const override { return IntercomPush(kIntercomCam, i, 1 + i % 3); }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kIntercomApi, "EnumLog"}, {kIntercomApi, "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override
    {
        // Deletes each open intercom window, not just the one this row opened, so none stays
        // behind to react to the pushes of a later row.
        for (IntercomApp* window : IntercomApp::OpenWindows())
            delete window;
    }

private:
    CategoryLoads m_loads;
};

// Here the count of rebuilds says nothing, as it is fixed at 0. The proof lies in Push noting the
// id it sends and Followed looking for that id in the top row, so Followed has to run after the
// last push and before Close.
class IntercomPanelRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("intercomLogUpdate: intercom log panel"); }
    bool Open(PushStormSite& site) override
    {
        if (!IntercomSite(site))
            return Failed("intercomLogUpdate panel", "site refused");
        // The panel has no parent, so the unique_ptr is its only owner. It gets its expanded width
        // before it is shown, and its camera last.
        m_panel = std::make_unique<IntercomLogPanel>(nullptr, 0);
        m_panel->resize(IntercomLogPanel::kExpandedWidth, 600);
        m_panel->show();
        m_panel->SetCamera(0, kIntercomCam, QStringLiteral("Front door"));
        if (!WaitFor([this] { return m_panel->GetModel()->rowCount() > 0; }))
            return Failed("intercomLogUpdate panel", "the panel's log did not load");
        return true;
    }
    Json::Value Push(int i) const override
    {
        // Noted for Followed. The latest call wins, so pushes have to be made in the order in
        // which they are sent: after i = 0 to 19 the expected top entry is 1019.
        m_lastEntryId = 1000 + i;
        return IntercomPush(kIntercomCam, i, 1 + i % 7);
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kIntercomApi, "EnumLog"}, {kIntercomApi, "GetDoorSts"}};
    }
    // Pushed entries go into the rows in place.
    int Rebuilds() const override { return 0; }
    bool Followed(const PushStormFigures&) const override
    {
        // The newest entry, the last push's, on top.
        const QStandardItemModel* model = m_panel->GetModel();
        // The row count is tested first because item(0) is null in an empty model. Without any
        // push the expected id is still 0, which no prepared entry has, so the check fails then.
        return model->rowCount() > 0 && model->item(0)->data(kIntercomIdRole).toInt() == m_lastEntryId;
    }
    void Close() override { m_panel.reset(); }

private:
    std::unique_ptr<IntercomLogPanel> m_panel;
    // Mutable because Push is const in the interface and still has to leave a trace for Followed.
    mutable int m_lastEntryId = 0;
};

// The desktop's intercom camera: its calls ring for twenty seconds.
QJsonObject CallingCameras()
{
    // Id 5 is the number that Open looks up and that Push names, and the name Gate is what Open
    // waits for. They have to change together.
    const QJsonObject intercom{{"id", 5},
                               {"ownerHbId", 0},
                               {"camIdOnRecServer", 5},
                               {"name", "Gate"},
                               {"host", "127.0.0.1"},
                               {"port", 80},
                               {"camStatus", 1},
                               {"deleted", false},
                               {"isStatusUnrecognized", false},
                               {"privilege", 3},
                               {"deviceType", 1},
                               {"enable_calling_notify", true},
                               {"calling_notify_ado_src_id", 0},
                               {"calling_notify_duration", 20}};
    return QJsonObject{{"total", 1}, {"cameras", QJsonArray{intercom}}, {"delcam", QJsonArray()}};
}

// Sends repeated calls of one intercom through the notice hook of the task queue and counts the
// pop-up panels that exist afterwards.
class CallPanelRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("intercomLogUpdate: task queue call pop-up"); }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site, QJsonObject{{"cameras", CallingCameras()}}))
            return Failed("intercomLogUpdate call", "site refused");
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        // The camera has to be in the store before the first call arrives. The wait compares the
        // name, not just the presence of a camera 5, so an entry with another name does not end
        // it.
        sources->SlotForceUpdateSrcList();
        if (!WaitFor([sources] { return sources->GetCamByRecServerId(0, 5).name == QLatin1String("Gate"); }))
            return Failed("intercomLogUpdate call", "the store did not take the camera");
        // As the desktop installs it with its main window.
        m_installedHook = !WebSocketNotifier::Instance()->HasNoticeHook();
        // A hook that is already there is left alone, and the flag remembers which case it was, so
        // that Close takes away only what this row installed.
        if (m_installedHook)
            WebSocketNotifier::Instance()->SetNoticeHook(&TaskQueue::HandlePushMessage);
        return true;
    }
    // Each push names camera 5 with type 4; only the entry's id and stamp change from one to the
    // next.
    Json::Value Push(int i) const override { return IntercomPush(5, i, 4); }
    QList<QPair<QString, QString>> Requests() const override { return {{"ULVO.Tarnwatch.Camera", "GetSnapshot"}}; }
    // Counts the panels alive at this moment, with or without a parent, by walking all widgets of
    // the application. The figure is therefore not relative to Open, and it has to be read before
    // Close removes the panels.
    int Rebuilds() const override
    {
        int panels = 0;
        for (QWidget* widget : QApplication::allWidgets())
            panels += qobject_cast<IntercomAnimatedPanel*>(widget) ? 1 : 0;
        return panels;
    }
    void Close() override
    {
        // The hook goes first, so that a late push cannot open a new panel through it while the
        // existing ones are being removed.
        if (m_installedHook)
            WebSocketNotifier::Instance()->SetNoticeHook({});
        // Deletion is deferred because deleting a widget at once also deletes its children, and a
        // child further on in this list would then be a dangling pointer.
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<IntercomAnimatedPanel*>(widget))
                widget->deleteLater();
        // Carries out the deferred deletions now instead of in a later event loop. Otherwise the
        // next row could still find these panels when it walks the widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Stays false when Open fails before the hook step, so Close then leaves the notifier as it
    // was.
    bool m_installedHook = false;
};

// Door-bell calls at distinct intercoms of a big site: every camera of the site is an intercom
// whose calls pop up with their sound for ten minutes, and each push names the next one. The
// camera app's own hooks give the pop-ups their snapshots and sounds.
class DoorBellStormRow : public PushStormRow
{
public:
    // The count has to be above zero, since Push takes the push number modulo it. With 1,000
    // cameras push 0 calls camera 1, push 1 camera 3 and push 999 camera 1999; push 1000 starts
    // again at camera 1.
    explicit DoorBellStormRow(int cameras) : m_cameras(cameras) {}
    QString Name() const override
    {
        // The English locale is named explicitly so that the row's name does not depend on the
        // machine's settings: 10000 reads as 10,000.
        return QStringLiteral("intercomLogUpdate: call pop-ups of distinct intercoms of %1 cameras")
            .arg(QLocale(QLocale::English).toString(m_cameras));
    }
    bool Open(PushStormSite& site) override
    {
        // The pattern for every camera of the site. Its two id members are the ones listed for
        // growing below; the other values are meant to be the same for all.
        const QJsonObject intercom{{"id", 1},
                                   {"ownerHbId", 0},
                                   {"camIdOnRecServer", 1},
                                   {"name", "Door"},
                                   {"host", "127.0.0.1"},
                                   {"port", 80},
                                   {"camStatus", 1},
                                   {"deleted", false},
                                   {"isStatusUnrecognized", false},
                                   {"privilege", 3},
                                   {"deviceType", 1},
                                   {"enable_calling_notify", true},
                                   {"calling_notify_ado_src_id", 1},
                                   {"calling_notify_duration", 600}};
        const QJsonObject cameras{{"total", 1}, {"cameras", QJsonArray{intercom}}, {"delcam", QJsonArray()}};
        // Names the list to grow, the number of rows wanted, the id members and the total, so that
        // one written camera is enough for a site of any size.
        const QJsonObject grow{{"member", "cameras"},
                               {"rows", m_cameras},
                               {"ids", QJsonArray{"id", "camIdOnRecServer"}},
                               {"total", "total"}};
        // The site has to know the single camera before it is told to grow the answer, and both
        // have to happen before the store asks for the list.
        if (!FreshSite(site, QJsonObject{{"cameras", cameras}}) ||
            !site.Control(QStringLiteral("script"),
                          QJsonObject{{"api", "ULVO.Tarnwatch.Camera"}, {"method", "List"}, {"grow", grow}}))
            return Failed("door-bell calls", "site refused");
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        // Emptied first because the wait below asks for exactly m_cameras entries; a camera left
        // from an earlier row could spoil the count.
        sources->Clear();
        sources->SlotForceUpdateSrcList();
        if (!WaitFor([this, sources] { return sources->GetAllServers().cameras.size() == m_cameras; }))
            return Failed("door-bell calls", "the store did not take the cameras");
        // As the desktop installs them with its main window.
        m_installedNotice = !WebSocketNotifier::Instance()->HasNoticeHook();
        if (m_installedNotice)
            WebSocketNotifier::Instance()->SetNoticeHook(&TaskQueue::HandlePushMessage);
        // One registered name stands for the whole set of intercom hooks: when it is present, the
        // set counts as installed and is neither installed again here nor removed in Close.
        m_installedHooks =
            !UlvoHookRegistry::InstalledNames().contains(QStringLiteral("IntercomAnimatedPanel::SetSnapshotUrlHook"));
        if (m_installedHooks)
            InstallIntercomHooks();
        return true;
    }
    // The grown list's ids: 1, 3, 5, ... on the server and in the store alike.
    Json::Value Push(int i) const override { return IntercomPush(1 + 2 * (i % m_cameras), i, 4); }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{"ULVO.Tarnwatch.Camera", "GetSnapshot"}, {"ULVO.Tarnwatch.AudioPattern", "PlayPattern"}};
    }
    // The pop-ups opened.
    int Rebuilds() const override { return TaskQueue::Instance()->GetCallPopups()->OpenedCount(); }
    // A pop-up stays up ten minutes, longer than any storm takes: however slowly the calls came,
    // those that opened are the four that fit on the spot, not one a call.
    bool Followed(const PushStormFigures& figures) const override
    {
        // The lower bound matters as well: with 0 pop-ups the calls were not shown at all, and the
        // row fails just as it does with 5.
        return figures.rebuilds >= 1 && figures.rebuilds <= 4;
    }
    void Close() override
    {
        // The order matters: first no new calls, then the panels, then the hooks that serve the
        // panels, and the store's cameras last.
        if (m_installedNotice)
            WebSocketNotifier::Instance()->SetNoticeHook({});
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<IntercomAnimatedPanel*>(widget))
                widget->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only after the panels are really gone, so no living pop-up is left without the hooks it
        // works with.
        if (m_installedHooks)
            RemoveIntercomHooks();
        // The large camera list would otherwise still be in the shared store when the next row
        // opens.
        GlobalStore::GetSrcList()->Clear();
    }

private:
    int m_cameras;
    bool m_installedNotice = false;
    bool m_installedHooks = false;
};
} // namespace

std::unique_ptr<PushStormRow> MakeIntercomLogRow()
{
    return std::make_unique<IntercomLogRow>();
}

std::unique_ptr<PushStormRow> MakeIntercomPanelRow()
{
    return std::make_unique<IntercomPanelRow>();
}

std::unique_ptr<PushStormRow> MakeCallPanelRow()
{
    return std::make_unique<CallPanelRow>();
}

} // namespace PushStormParts

// Defined outside the namespace, unlike the other makers, so the row's class is named with its
// namespace here.
std::unique_ptr<PushStormRow> MakeDoorBellStormRow(int cameras)
{
    return std::make_unique<PushStormParts::DoorBellStormRow>(cameras);
}
