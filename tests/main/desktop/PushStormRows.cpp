#include "PushStormRows.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/app/Camera/Intercom/IntercomLogWidget.h"
#include "main/app/Camera/IntercomHooks.h"
#include "main/app/Camera/ListWindow/CamFilter.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/IOModule/IOModuleHistoryWidget.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Transaction/History/TransHistoryFilter.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/desktop/TaskQueue/IntercomCallPopups.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <functional>

bool PushStormWait(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

namespace {
// A freeze detector for opening a row (the login's stores and a window at a big site's size):
// seconds alone; three copies of the table side by side in the sanitizer tree beside a full
// load did not open the camera window within a minute.
constexpr int kOpenMs = 180000;
const char* kPosDeviceApi = "ULVO.Tarnwatch.Transactions.Device";
const char* kTransactionApi = "ULVO.Tarnwatch.Transactions.Transaction";
const char* kIntercomApi = "ULVO.Tarnwatch.Camera.Intercom";
constexpr int kIntercomCam = 7;

bool WaitFor(const std::function<bool()>& done, int ms = kOpenMs)
{
    return PushStormWait(done, ms);
}

bool Failed(const char* row, const char* what)
{
    std::fprintf(stderr, "push storm %s: %s\n", row, what);
    return false;
}

Json::Value Frame(const char* kind, const Json::Value& data)
{
    Json::Value frame(Json::objectValue);
    frame[kind] = data;
    return frame;
}

Json::Value FromText(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

bool Fixture(PushStormSite& site, const char* api, const char* method, const QJsonObject& answer)
{
    return site.Control(QStringLiteral("fixture"), QJsonObject{{"api", api}, {"method", method}, {"reply", answer}});
}

bool Handler(PushStormSite& site, const char* api, const char* method, const char* handler)
{
    return site.Control(QStringLiteral("fixture"), QJsonObject{{"api", api}, {"method", method}, {"handler", handler}});
}

bool FreshSite(PushStormSite& site, const QJsonObject& storeReplies = QJsonObject())
{
    return site.Control(QStringLiteral("reset"), QJsonObject()) &&
           site.Control(QStringLiteral("global-stores"), QJsonObject{{"seed", 5}, {"override", storeReplies}});
}

QJsonObject Success(const QJsonObject& data)
{
    return QJsonObject{{"success", true}, {"data", data}};
}

// The refreshes of a category list: the loads of its panel (each counted the entries and
// rebuilt the tree) or of its list (each refilled the rows), whichever came more often.
class CategoryLoads
{
public:
    void Watch(UlvoCategory* category)
    {
        m_panelLoads = m_listLoads = 0;
        QObject::connect(category, &UlvoCategory::SigLoad, &m_context, [this] { ++m_panelLoads; });
        if (category->GetStore())
            QObject::connect(category->GetStore().data(), &UlvoWebApiStore::SigLoad, &m_context,
                             [this] { ++m_listLoads; });
    }
    int Loads() const { return qMax(m_panelLoads, m_listLoads); }

private:
    QObject m_context;
    int m_panelLoads = 0;
    int m_listLoads = 0;
};

// ---- camUpdate: the camera list ----

class CameraListRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("camUpdate: camera list"); }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site) || !site.Control(QStringLiteral("camera-list"), QJsonObject()))
            return Failed("camUpdate", "site refused");
        m_window = std::make_unique<CamListWidget>(Json::Value());
        Json::Value init(Json::objectValue);
        init["blSkipNonRecFilter"] = true;
        m_window->SetInitParam(init);
        m_window->resize(1100, 700);
        m_window->show();
        m_window->Activate();
        if (!WaitFor([this] { return m_window->GetModel()->rowCount() > 0 && m_window->GetLoadingFlags() == 0; }))
            return Failed("camUpdate", "the list did not load");
        m_loads.Watch(m_window->GetCategory());
        return true;
    }
    // A status change of a camera off the page in the status view: the case that reloads.
    Json::Value Push(int i) const override
    {
        Json::Value camera(Json::objectValue);
        camera["id"] = 2900 + i % 100;
        camera["camStatus"] = i % 2 ? 1 : 3;
        camera["update_time"] = 2000000000 + i;
        Json::Value data(Json::objectValue);
        data["camRecord"]["updData"]["data"]["cameras"].append(camera);
        return Frame("camUpdate", data);
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{"ULVO.Tarnwatch.Camera", "List"}, {"ULVO.Tarnwatch.Camera", "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override { m_window.reset(); }

private:
    std::unique_ptr<CamListWidget> m_window;
    CategoryLoads m_loads;
};

// ---- recordingUpdate: the timeline's month and day ----

const char* kTimelineLayouts = R"([
  {"id": 5, "type": 4, "isDefault": true, "Channels": [
    {"location": 0, "id": 10, "itemType": 0, "name": "Gate"},
    {"location": 1, "id": 11, "itemType": 0, "name": "Dock"}]}])";

class TimelineRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("recordingUpdate: timeline month and day"); }
    bool Open(PushStormSite& site) override
    {
        QJsonArray days;
        for (int i = 0; i < 42; ++i)
            days.append(i % 3 == 0 ? 1 : 0);
        if (!FreshSite(site) ||
            !Fixture(site, "ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate",
                     Success(QJsonObject{{"available_day", days}})) ||
            !Fixture(site, "ULVO.Tarnwatch.RecordingPicker", "EnumInterval",
                     Success(QJsonObject{{"cameras", QJsonArray()}})) ||
            !Fixture(site, "ULVO.Tarnwatch.PersonalSettings.Layout", "LoadSetting", Success(QJsonObject())))
            return Failed("recordingUpdate", "site refused");
        m_window = std::make_unique<TimelineWidget>(Json::Value());
        m_window->SetLayoutList(FromText(kTimelineLayouts));
        m_window->ChangeLayout(5);
        m_window->resize(1280, 800);
        m_window->show();
        TimelineMonthLoader* month = m_window->GetMonthLoader();
        month->SlotLoadMonth();
        if (!WaitFor([&] {
                return month->IsPushSubscribed() && month->GetPendingRequest() == 0 &&
                       m_window->GetDayLoader()->GetPendingRequest() == 0 && !m_window->IsBusy();
            }))
            return Failed("recordingUpdate", "the month did not load");
        m_reloadsAtOpen = month->GetPushReloads();
        return true;
    }
    Json::Value Push(int i) const override
    {
        return Frame("recordingUpdate",
                     FromText(i % 2 ? R"({"event": [{"refresh": 1}]})" : R"({"event": [[{"is_complete": true}]]})"));
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{"ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate"},
                {"ULVO.Tarnwatch.RecordingPicker", "EnumInterval"}};
    }
    int Rebuilds() const override { return m_window->GetMonthLoader()->GetPushReloads() - m_reloadsAtOpen; }
    void Close() override { m_window.reset(); }

private:
    std::unique_ptr<TimelineWidget> m_window;
    int m_reloadsAtOpen = 0;
};

// ---- archTaskUpdate: the archiving list ----

Json::Value ArchiveTask(int id, int i)
{
    Json::Value task(Json::objectValue);
    task["id"] = id;
    task["name"] = "Task " + std::to_string(id);
    task["hostname"] = "10.0.0." + std::to_string(id + 1);
    task["enabled"] = i % 7 != 0;
    task["status"] = i % 2;
    task["type"] = 3;
    task["storageAvailable"] = true;
    task["progressPercent"] = i % 100;
    task["transmissionSpeed"] = 1024 + i;
    return task;
}

Json::Value ArchivePush(const QList<Json::Value>& tasks)
{
    Json::Value data(Json::objectValue);
    Json::Value& list = data["archTaskRecord"]["updData"]["data"]["task"];
    list = Json::Value(Json::arrayValue);
    for (const Json::Value& task : tasks)
        list.append(task);
    return Frame("archTaskUpdate", data);
}

class ArchivingRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("archTaskUpdate: archiving list"); }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site))
            return Failed("archTaskUpdate", "site refused");
        GlobalStore::GetArchivingInfo()->Clear();
        WebSocketNotifier::Instance()->DispatchMessage(
            ArchivePush({ArchiveTask(1, 1), ArchiveTask(2, 1), ArchiveTask(3, 1), ArchiveTask(4, 1)}));
        m_window = std::make_unique<ArchivingMain>(Json::Value(Json::objectValue));
        m_window->resize(940, 515);
        m_window->show();
        ArchivingListWidget* list = m_window->GetList();
        if (!WaitFor([list] { return list->GetModel()->rowCount() == 4; }))
            return Failed("archTaskUpdate", "the list did not load");
        m_loads.Watch(list->GetCategory());
        return true;
    }
    Json::Value Push(int i) const override { return ArchivePush({ArchiveTask(1 + i % 4, i)}); }
    QList<QPair<QString, QString>> Requests() const override { return {{"ULVO.Tarnwatch.Archiving.Pull", "ListTask"}}; }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override
    {
        m_window.reset();
        GlobalStore::GetArchivingInfo()->Clear();
    }

protected:
    std::unique_ptr<ArchivingMain> m_window;
    CategoryLoads m_loads;
};

// Pushes of the running tasks' progress, as a server sends them while it archives: no task
// moves among the panel's entries, so the rows change in place and the panel is not loaded.
class ArchivingProgressRow : public ArchivingRow
{
public:
    QString Name() const override { return QStringLiteral("archTaskUpdate progress: archiving list"); }
    Json::Value Push(int i) const override
    {
        m_pushes = qMax(m_pushes, i + 1);
        Json::Value task = ArchiveTask(1 + i % 4, 1);
        task["progressPercent"] = i % 100;
        task["transmissionSpeed"] = 1024 + i;
        return ArchivePush({task});
    }
    bool Followed(const PushStormFigures&) const override
    {
        const int last = m_pushes - 1;
        const QStandardItem* item = m_window->GetList()->GetItem(1 + last % 4);
        return item && item->data(ARCH_ROLE_PROGRESS).toInt() == last % 100;
    }
    QString Broken(const PushStormFigures& figures) const override
    {
        return figures.rebuilds == 0
                   ? QString()
                   : QStringLiteral("the panel loaded %1 times for pushes that moved no task").arg(figures.rebuilds);
    }

private:
    mutable int m_pushes = 0;
};

// ---- POSUpdate: the POS device page and the history filter's device list ----

Json::Value PosDevicePush(int id, int i)
{
    Json::Value device(Json::objectValue);
    device["id"] = id;
    device["id_on_rec_server"] = id;
    device["hb_id"] = 0;
    device["name"] = "POS " + std::to_string(id);
    device["enable"] = true;
    device["status"] = i % 2;
    Json::Value element(Json::objectValue);
    element["updateData"] = device;
    Json::Value data(Json::objectValue);
    data["POSStatus"].append(element);
    return Frame("POSUpdate", data);
}

class PosDevicePageRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("POSUpdate: POS device page"); }
    bool Open(PushStormSite& site) override
    {
        QJsonArray devices;
        for (int id = 1; id <= 3; ++id)
            devices.append(QJsonObject{{"id", id}, {"name", QStringLiteral("POS %1").arg(id)}});
        if (!FreshSite(site) || !Handler(site, kPosDeviceApi, "Enum", "pos_dev_enum") ||
            !Handler(site, kPosDeviceApi, "CountByCategory", "pos_dev_count") ||
            !site.Control(QStringLiteral("pos-site"), QJsonObject{{"devices", devices}}))
            return Failed("POSUpdate", "site refused");
        m_page = std::make_unique<TransListPage>(nullptr);
        m_page->resize(900, 600);
        m_page->show();
        if (!WaitFor([this] { return m_page->GetModel()->rowCount() == 3 && !m_page->GetStore()->IsLoading(); }))
            return Failed("POSUpdate", "the device page did not load");
        m_loads.Watch(m_page->GetCategory());
        return true;
    }
    Json::Value Push(int i) const override { return PosDevicePush(1 + i % 3, i); }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kPosDeviceApi, "Enum"}, {kPosDeviceApi, "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override { m_page.reset(); }

private:
    std::unique_ptr<TransListPage> m_page;
    CategoryLoads m_loads;
};

// A big site's: the store holds `devices` POS devices of the logged-in server.
class PosHistoryFilterRow : public PushStormRow
{
public:
    explicit PosHistoryFilterRow(int devices) : m_devices(devices) {}
    QString Name() const override
    {
        return QStringLiteral("POSUpdate: transaction history filter, %1 devices")
            .arg(QLocale(QLocale::English).toString(m_devices));
    }
    bool Open(PushStormSite& site) override
    {
        // One device of the logged-in server, made many.
        const QJsonObject device{{"id", 1},          {"hb_id", 0},     {"id_on_rec_server", 1},
                                 {"name", "Till 1"}, {"enable", true}, {"status", 0}};
        const QJsonObject grow{{"member", "data"}, {"rows", m_devices}, {"ids", QJsonArray{"id", "id_on_rec_server"}}};
        if (!FreshSite(site, QJsonObject{{"posdevices", QJsonObject{{"data", QJsonArray{device}}}}}) ||
            !site.Control(QStringLiteral("script"),
                          QJsonObject{{"api", kPosDeviceApi}, {"method", "Enum"}, {"grow", grow}}) ||
            !Handler(site, kTransactionApi, "Enum", "pos_tr_enum") ||
            !Handler(site, kTransactionApi, "CountByCategory", "pos_tr_count") ||
            !site.Control(QStringLiteral("pos-site"),
                          QJsonObject{{"transactions", QJsonArray{QJsonObject{{"id", 1}, {"pos_id", 1}}}}}))
            return Failed("POSUpdate filter", "site refused");
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        // Only the big site's own devices, from an empty store.
        sources->Clear();
        sources->SlotUpdateDevList();
        if (!WaitFor([this, sources] { return sources->GetAllServers().posDevices.size() >= m_devices; }))
            return Failed("POSUpdate filter", "the store did not take the devices");
        m_page = std::make_unique<TransHistoryPage>(nullptr);
        m_page->resize(900, 600);
        m_page->show();
        if (!WaitFor([this] { return !m_page->GetCategory()->IsLoading() && !m_page->GetStore()->IsLoading(); }))
            return Failed("POSUpdate filter", "the history did not load");
        const int listed = m_page->GetFilter()->GetDeviceList()->GetSourceModel()->rowCount();
        if (listed < m_devices) {
            std::fprintf(stderr, "push storm POSUpdate filter: %d devices listed of %d in the store\n", listed,
                         int(sources->GetAllServers().posDevices.size()));
            return false;
        }
        m_buildsAtOpen = m_page->GetFilter()->GetDeviceListBuilds();
        // The operator's choice that every rebuild keeps.
        QStandardItemModel* model = m_page->GetFilter()->GetDeviceList()->GetSourceModel();
        m_uncheckedId = model->index(0, 0).data(FilterCamList::CamIdRole).toInt();
        model->setData(model->index(0, 0), false, Qt::DisplayRole);
        return true;
    }
    Json::Value Push(int i) const override { return PosDevicePush(1 + i % 50, i); }
    // Still every device of the source, the unchecked one unchecked.
    bool Followed(const PushStormFigures&) const override
    {
        const QStandardItemModel* model = m_page->GetFilter()->GetDeviceList()->GetSourceModel();
        if (model->rowCount() < m_devices)
            return false;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(FilterCamList::CamIdRole).toInt() == m_uncheckedId)
                return !model->index(row, 0).data(Qt::DisplayRole).toBool();
        return false;
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kTransactionApi, "Enum"}, {kTransactionApi, "CountByCategory"}};
    }
    int Rebuilds() const override { return m_page->GetFilter()->GetDeviceListBuilds() - m_buildsAtOpen; }
    void Close() override
    {
        m_page.reset();
        // The big site's devices go with it, not into the next row's store.
        GlobalStore::GetSrcList()->Clear();
    }

protected:
    int m_devices;
    std::unique_ptr<TransHistoryPage> m_page;
    int m_buildsAtOpen = 0;
    int m_uncheckedId = 0;
};

// Pushes each naming a device new to the site, past every id it has: each joins the list as
// a row of its own, and the rest of the list is neither built again nor read, by the list,
// its header box or its commit.
class PosNewDevicesFilterRow : public PosHistoryFilterRow
{
public:
    using PosHistoryFilterRow::PosHistoryFilterRow;
    QString Name() const override
    {
        return QStringLiteral("POSUpdate naming new devices: transaction history filter, %1 devices")
            .arg(QLocale(QLocale::English).toString(m_devices));
    }
    bool Open(PushStormSite& site) override
    {
        m_pushes = 0;
        if (!PosHistoryFilterRow::Open(site))
            return false;
        FilterCamList* list = m_page->GetFilter()->GetDeviceList();
        // The operator's mark on the last device instead, so that a walk of the rows for the
        // box's state reads them all before it finds it; applied, as OK does.
        QStandardItemModel* model = list->GetSourceModel();
        const QModelIndex last = model->index(model->rowCount() - 1, 0);
        model->setData(model->index(0, 0), true, Qt::DisplayRole);
        model->setData(last, false, Qt::DisplayRole);
        m_uncheckedId = last.data(FilterCamList::CamIdRole).toInt();
        list->Commit();
        // The box follows the marks in its queued update.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        m_headerReadAtOpen = Header()->GetRowsRead();
        m_readBackAtOpen = list->GetRowsReadBack();
        return true;
    }
    Json::Value Push(int i) const override
    {
        m_pushes = qMax(m_pushes, i + 1);
        return PosDevicePush(kFirstNewDevice + i, i);
    }
    QString Broken(const PushStormFigures&) const override
    {
        FilterCamList* list = m_page->GetFilter()->GetDeviceList();
        const QStandardItemModel* model = list->GetSourceModel();
        const qint64 headerRead = Header()->GetRowsRead() - m_headerReadAtOpen;
        const qint64 readBack = list->GetRowsReadBack() - m_readBackAtOpen;
        const int builds = m_page->GetFilter()->GetDeviceListBuilds() - m_buildsAtOpen;
        // A new row read once by the box, and a few more where the box's rows are read again.
        const qint64 mostHeaderRead = 2 * qint64(m_pushes) + 64;
        const QString said =
            QStringLiteral("%1 rows of %2 devices and %3 new, the list built %4 times, %5 rows read by "
                           "its box (at most %6), %7 read back")
                .arg(model->rowCount())
                .arg(m_devices)
                .arg(m_pushes)
                .arg(builds)
                .arg(headerRead)
                .arg(mostHeaderRead)
                .arg(readBack);
        const int last = model->rowCount() - 1;
        const QVariant box = model->headerData(0, Qt::Horizontal, HEADER_ROLE_BOX_CHECKED);
        if (model->rowCount() != m_devices + m_pushes || builds != 0 || headerRead > mostHeaderRead || readBack != 0 ||
            model->index(last, 0).data(FilterCamList::CamIdRole).toInt() != kFirstNewDevice + m_pushes - 1 ||
            !model->index(last, 0).data(Qt::DisplayRole).toBool() || box.toBool())
            return said + QStringLiteral(", the box %1").arg(box.toBool() ? "checked" : "unchecked");
        return QString();
    }

private:
    static constexpr int kFirstNewDevice = 10000000;
    UlvoCheckBoxHeaderView* Header() const
    {
        return qobject_cast<UlvoCheckBoxHeaderView*>(m_page->GetFilter()->GetDeviceList()->horizontalHeader());
    }
    mutable int m_pushes = 0;
    qint64 m_headerReadAtOpen = 0;
    qint64 m_readBackAtOpen = 0;
};

// ---- transactionsLogUpdate: the transaction history ----

class TransHistoryRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("transactionsLogUpdate: transaction history"); }
    bool Open(PushStormSite& site) override
    {
        QJsonArray transactions;
        for (int id = 1; id <= 4; ++id)
            transactions.append(QJsonObject{{"id", id}, {"pos_id", 1}, {"begin_tmstmp", 1773129600 + id * 60}});
        if (!FreshSite(site) || !Handler(site, kTransactionApi, "Enum", "pos_tr_enum") ||
            !Handler(site, kTransactionApi, "CountByCategory", "pos_tr_count") ||
            !site.Control(QStringLiteral("pos-site"),
                          QJsonObject{{"devices", QJsonArray{QJsonObject{{"id", 1}, {"name", "Till 1"}}}},
                                      {"transactions", transactions}}))
            return Failed("transactionsLogUpdate", "site refused");
        m_page = std::make_unique<TransHistoryPage>(nullptr);
        m_page->resize(900, 600);
        m_page->show();
        if (!WaitFor([this] { return m_page->GetModel()->rowCount() == 4 && !m_page->GetStore()->IsLoading(); }))
            return Failed("transactionsLogUpdate", "the history did not load");
        m_loads.Watch(m_page->GetCategory());
        return true;
    }
    Json::Value Push(int i) const override
    {
        Json::Value record(Json::objectValue);
        record["hbId"] = 0;
        record["status"] = 1;
        record["pos_id"] = 1;
        record["begin_tmstmp"] = 1773129600 + 600 + i;
        record["refresh"] = i % 2 == 0;
        Json::Value data(Json::objectValue);
        data["transactionslog"].append(record);
        return Frame("transactionsLogUpdate", data);
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kTransactionApi, "Enum"}, {kTransactionApi, "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override { m_page.reset(); }

private:
    std::unique_ptr<TransHistoryPage> m_page;
    CategoryLoads m_loads;
};

// ---- intercomLogUpdate: the intercom log, the log panel beside the video, the call pop-up ----

QJsonArray IntercomLog()
{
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
    return FreshSite(site) &&
           site.Control(QStringLiteral("intercom"),
                        QJsonObject{{"cameras", QJsonObject{{QString::number(kIntercomCam),
                                                             QJsonObject{{"log", IntercomLog()}, {"door", 1}}}}}});
}

Json::Value IntercomPush(int camera, int i, int type)
{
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
        IntercomApp* app = OpenIntercomApp(nullptr, 0, kIntercomCam, QStringLiteral("Front door"));
        IntercomLogWidget* tab = app ? app->GetLogTab() : nullptr;
        if (!tab || !WaitFor([tab] {
                return tab->IsBuilt() && tab->GetModel()->rowCount() > 0 && !tab->GetCategory()->IsLoading() &&
                       !tab->GetStore()->IsLoading();
            }))
            return Failed("intercomLogUpdate", "the log did not load");
        m_loads.Watch(tab->GetCategory());
        return true;
    }
    Json::Value Push(int i) const override { return IntercomPush(kIntercomCam, i, 1 + i % 3); }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kIntercomApi, "EnumLog"}, {kIntercomApi, "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override
    {
        for (IntercomApp* window : IntercomApp::OpenWindows())
            delete window;
    }

private:
    CategoryLoads m_loads;
};

class IntercomPanelRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("intercomLogUpdate: intercom log panel"); }
    bool Open(PushStormSite& site) override
    {
        if (!IntercomSite(site))
            return Failed("intercomLogUpdate panel", "site refused");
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
        return model->rowCount() > 0 && model->item(0)->data(kIntercomIdRole).toInt() == m_lastEntryId;
    }
    void Close() override { m_panel.reset(); }

private:
    std::unique_ptr<IntercomLogPanel> m_panel;
    mutable int m_lastEntryId = 0;
};

// The desktop's intercom camera: its calls ring for twenty seconds.
QJsonObject CallingCameras()
{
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

class CallPanelRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("intercomLogUpdate: task queue call pop-up"); }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site, QJsonObject{{"cameras", CallingCameras()}}))
            return Failed("intercomLogUpdate call", "site refused");
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        sources->SlotForceUpdateSrcList();
        if (!WaitFor([sources] { return sources->GetCamByRecServerId(0, 5).name == QLatin1String("Gate"); }))
            return Failed("intercomLogUpdate call", "the store did not take the camera");
        // As the desktop installs it with its main window.
        m_installedHook = !WebSocketNotifier::Instance()->HasNoticeHook();
        if (m_installedHook)
            WebSocketNotifier::Instance()->SetNoticeHook(&TaskQueue::HandlePushMessage);
        return true;
    }
    Json::Value Push(int i) const override { return IntercomPush(5, i, 4); }
    QList<QPair<QString, QString>> Requests() const override { return {{"ULVO.Tarnwatch.Camera", "GetSnapshot"}}; }
    int Rebuilds() const override
    {
        int panels = 0;
        for (QWidget* widget : QApplication::allWidgets())
            panels += qobject_cast<IntercomAnimatedPanel*>(widget) ? 1 : 0;
        return panels;
    }
    void Close() override
    {
        if (m_installedHook)
            WebSocketNotifier::Instance()->SetNoticeHook({});
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<IntercomAnimatedPanel*>(widget))
                widget->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    bool m_installedHook = false;
};

// Door-bell calls at distinct intercoms of a big site: every camera of the site is an intercom
// whose calls pop up with their sound for ten minutes, and each push names the next one. The
// camera app's own hooks give the pop-ups their snapshots and sounds.
class DoorBellStormRow : public PushStormRow
{
public:
    explicit DoorBellStormRow(int cameras) : m_cameras(cameras) {}
    QString Name() const override
    {
        return QStringLiteral("intercomLogUpdate: call pop-ups of distinct intercoms of %1 cameras")
            .arg(QLocale(QLocale::English).toString(m_cameras));
    }
    bool Open(PushStormSite& site) override
    {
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
        const QJsonObject grow{{"member", "cameras"},
                               {"rows", m_cameras},
                               {"ids", QJsonArray{"id", "camIdOnRecServer"}},
                               {"total", "total"}};
        if (!FreshSite(site, QJsonObject{{"cameras", cameras}}) ||
            !site.Control(QStringLiteral("script"),
                          QJsonObject{{"api", "ULVO.Tarnwatch.Camera"}, {"method", "List"}, {"grow", grow}}))
            return Failed("door-bell calls", "site refused");
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        sources->Clear();
        sources->SlotForceUpdateSrcList();
        if (!WaitFor([this, sources] { return sources->GetAllServers().cameras.size() == m_cameras; }))
            return Failed("door-bell calls", "the store did not take the cameras");
        // As the desktop installs them with its main window.
        m_installedNotice = !WebSocketNotifier::Instance()->HasNoticeHook();
        if (m_installedNotice)
            WebSocketNotifier::Instance()->SetNoticeHook(&TaskQueue::HandlePushMessage);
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
        return figures.rebuilds >= 1 && figures.rebuilds <= 4;
    }
    void Close() override
    {
        if (m_installedNotice)
            WebSocketNotifier::Instance()->SetNoticeHook({});
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<IntercomAnimatedPanel*>(widget))
                widget->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_installedHooks)
            RemoveIntercomHooks();
        GlobalStore::GetSrcList()->Clear();
    }

private:
    int m_cameras;
    bool m_installedNotice = false;
    bool m_installedHooks = false;
};

// ---- iomodLogUpdate: the I/O module history ----

QJsonObject IOModuleEntry(int id, int stamp)
{
    return QJsonObject{{"id", id},        {"iomodule_id", 5},    {"iomodule_name", "Door contacts"},
                       {"port_idx", 0},   {"port_name", "Gate"}, {"port_type", 3},
                       {"type", 3},       {"active_time", 65},   {"timestamp", stamp},
                       {"hbId", 0},       {"pairedCamHbId", 0},  {"pairedCamIdOnRec", 0},
                       {"pairedCamId", 0}};
}

class IOModuleHistoryRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("iomodLogUpdate: I/O module history"); }
    bool Open(PushStormSite& site) override
    {
        const QJsonObject counts{
            {"date", QJsonObject{{"-1", 2}}}, {"iomodule_name", QJsonObject{{"-1", 2}}}, {"total", 2}};
        const QJsonObject page{{"logs", QJsonArray{IOModuleEntry(1, 1766000000), IOModuleEntry(2, 1766000100)}}};
        if (!FreshSite(site) || !Fixture(site, "ULVO.Tarnwatch.IOModule", "LogCountByCategory", Success(counts)) ||
            !Fixture(site, "ULVO.Tarnwatch.IOModule", "EnumLog", Success(page)))
            return Failed("iomodLogUpdate", "site refused");
        m_window = std::make_unique<IOModuleHistoryWidget>(nullptr);
        m_window->resize(900, 600);
        m_window->show();
        if (!WaitFor([this] { return m_window->GetModel()->rowCount() == 2; }))
            return Failed("iomodLogUpdate", "the history did not load");
        m_loads.Watch(m_window->GetCategory());
        return true;
    }
    // A new entry: each reloads the page.
    Json::Value Push(int i) const override
    {
        Json::Value entry(Json::objectValue);
        entry["id"] = 100 + i;
        entry["HbId"] = 0;
        entry["hbId"] = 0;
        entry["blNew"] = true;
        entry["type"] = 3;
        entry["timestamp"] = 1766000200 + i;
        Json::Value data(Json::objectValue);
        data["iomodLog"].append(entry);
        return Frame("iomodLogUpdate", data);
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{"ULVO.Tarnwatch.IOModule", "EnumLog"}, {"ULVO.Tarnwatch.IOModule", "LogCountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override { m_window.reset(); }

private:
    std::unique_ptr<IOModuleHistoryWidget> m_window;
    CategoryLoads m_loads;
};

// ---- taskqueueUpdate: the home-mode information ----

class HomeModeRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("taskqueueUpdate: home mode"); }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site) ||
            !Fixture(site, "ULVO.Tarnwatch.HomeMode", "GetInfo", Success(QJsonObject{{"on", false}})))
            return Failed("taskqueueUpdate", "site refused");
        HomeModeInfo* home = GlobalStore::GetHomeModeInfo();
        home->Clear();
        bool loaded = false;
        QObject context;
        QObject::connect(home, &HomeModeInfo::SigInfoUpdated, &context, [&loaded] { loaded = true; });
        home->GetInfo(0);
        if (!WaitFor([&loaded] { return loaded; }))
            return Failed("taskqueueUpdate", "the home mode did not load");
        m_reloadsAtOpen = home->GetPushReloads();
        return true;
    }
    Json::Value Push(int) const override
    {
        return Frame("taskqueueUpdate", FromText(R"({"taskqueue": [{"type": 24}]})"));
    }
    QList<QPair<QString, QString>> Requests() const override { return {{"ULVO.Tarnwatch.HomeMode", "GetInfo"}}; }
    int Rebuilds() const override { return GlobalStore::GetHomeModeInfo()->GetPushReloads() - m_reloadsAtOpen; }
    void Close() override { GlobalStore::GetHomeModeInfo()->Clear(); }

private:
    int m_reloadsAtOpen = 0;
};

int CountAll(const PushStormRow& row, PushStormSite& site)
{
    int count = 0;
    for (const auto& call : row.Requests())
        count += site.CountRequests(call.first, call.second);
    return count;
}
} // namespace

bool PushStormRow::Followed(const PushStormFigures& figures) const
{
    return figures.requests + figures.rebuilds > 0;
}

QString PushStormRow::Broken(const PushStormFigures&) const
{
    return QString();
}

std::vector<std::unique_ptr<PushStormRow>> MakePushStormRows(int storePosDevices)
{
    std::vector<std::unique_ptr<PushStormRow>> rows;
    rows.push_back(std::make_unique<CameraListRow>());
    rows.push_back(std::make_unique<TimelineRow>());
    rows.push_back(std::make_unique<ArchivingRow>());
    rows.push_back(std::make_unique<ArchivingProgressRow>());
    rows.push_back(std::make_unique<PosDevicePageRow>());
    rows.push_back(std::make_unique<PosHistoryFilterRow>(storePosDevices));
    rows.push_back(std::make_unique<PosNewDevicesFilterRow>(storePosDevices));
    rows.push_back(std::make_unique<TransHistoryRow>());
    rows.push_back(std::make_unique<IntercomLogRow>());
    rows.push_back(std::make_unique<IntercomPanelRow>());
    rows.push_back(std::make_unique<CallPanelRow>());
    rows.push_back(MakeDoorBellStormRow(20000));
    rows.push_back(std::make_unique<IOModuleHistoryRow>());
    rows.push_back(std::make_unique<HomeModeRow>());
    return rows;
}

std::unique_ptr<PushStormRow> MakeDoorBellStormRow(int cameras)
{
    return std::make_unique<DoorBellStormRow>(cameras);
}

PushStormFigures RunPushStorm(PushStormRow& row, PushStormSite& site, UlvoSignalProbe& sigterms, int pushes,
                              int spreadMs, int settleMs)
{
    const int requestsBefore = CountAll(row, site);
    const int rebuildsBefore = row.Rebuilds();
    UlvoGapProbe gaps;
    gaps.Start();
    sigterms.Start();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < pushes; ++i) {
        WebSocketNotifier::Instance()->DispatchMessage(row.Push(i));
        // The loop turns after each push, as after each frame of the socket, and then waits
        // for the next push's time.
        const qint64 due = qint64(i + 1) * spreadMs / pushes;
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        while (clock.elapsed() < due);
    }
    const double stormMs = clock.nsecsElapsed() / 1e6;
    WaitFor([] { return false; }, settleMs);
    PushStormFigures figures;
    figures.gapMs = gaps.LargestMs();
    figures.sigtermMs = sigterms.StopLargestMs();
    figures.rebuilds = row.Rebuilds() - rebuildsBefore;
    figures.requests = CountAll(row, site) - requestsBefore;
    figures.stormMs = stormMs;
    return figures;
}

// ---- The task-queue poll: thousands of event tasks of one kind in one List reply ----

namespace {
const char* kTaskQueueApi = "ULVO.Tarnwatch.TaskQueue";

QJsonObject TaskQueueListReply(const QJsonArray& tasks)
{
    return Success(
        QJsonObject{{"taskqueue", tasks}, {"msgqueue", QJsonArray()}, {"nonRecMode", false}, {"camNonRecCnt", 0}});
}

// One kind of event task: its type, the item the i-th task names, and the calls of the
// refreshes it asks for with how many one poll may cost.
struct EventTaskKind
{
    QString name;
    int type;
    std::function<QString(int)> item;
    QMap<QString, int> callsPerPoll;
};

class EventTaskPollRow : public TaskQueuePollRow
{
public:
    EventTaskPollRow(EventTaskKind kind, int tasks) : m_kind(std::move(kind)), m_tasks(tasks) {}
    QString Name() const override
    {
        return QStringLiteral("%1, %2 tasks a poll").arg(m_kind.name, QLocale(QLocale::English).toString(m_tasks));
    }
    bool Open(PushStormSite& site) override
    {
        if (!FreshSite(site) || !site.Control(QStringLiteral("camera-list"), QJsonObject()))
            return Failed("task-queue poll", "site refused");
        // As the main window wires them: the stores follow the poll's signals.
        GlobalStore::ConnectSignals();
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        UlvoLayoutInfo* layouts = GlobalStore::GetLayoutInfo();
        sources->Clear();
        bool devices = false;
        bool groups = false;
        bool layoutLists = false;
        QObject context;
        QObject::connect(sources, &UlvoSrcList::SigDeviceLoaded, &context, [&devices] { devices = true; });
        QObject::connect(sources, &UlvoSrcList::SigGrpMntListLoaded, &context, [&groups] { groups = true; });
        QObject::connect(layouts, &UlvoLayoutInfo::SigLoadLayoutFinished, &context,
                         [&layoutLists] { layoutLists = true; });
        sources->SlotForceUpdateSrcList();
        layouts->FetchLayoutList({0, 1}, FETCH_REASON_LOGIN, {}, 0);
        if (!WaitFor([&] { return devices && groups && layoutLists; }))
            return Failed("task-queue poll", "the stores did not load");
        // The camera window open, as where the polls cost most.
        m_window = std::make_unique<CamListWidget>(Json::Value());
        Json::Value init(Json::objectValue);
        init["blSkipNonRecFilter"] = true;
        m_window->SetInitParam(init);
        m_window->resize(1100, 700);
        m_window->show();
        m_window->Activate();
        if (!WaitFor([this] { return m_window->GetModel()->rowCount() > 0 && m_window->GetLoadingFlags() == 0; })) {
            // Which load did not end (1: the category counts, 2: the list), or whether it ended empty.
            const QByteArray state = QStringLiteral("the camera list did not load (loading flags %1, rows %2)")
                                         .arg(m_window->GetLoadingFlags())
                                         .arg(m_window->GetModel()->rowCount())
                                         .toUtf8();
            return Failed("task-queue poll", state.constData());
        }
        m_filter = m_window->findChild<CamFilter*>();
        if (!m_filter || !m_filter->GetCameraStore())
            return Failed("task-queue poll", "the camera window has no filter");
        // The next reply only primes the poll.
        TaskQueueMgr::Instance()->Stop();
        return true;
    }
    TaskQueuePollFigures Run(PushStormSite& site, UlvoSignalProbe& sigterms, int polls, int settleMs) override
    {
        TaskWorker* worker = TaskQueueMgr::Instance()->GetWorker();
        TaskQueuePollFigures figures;
        int replies = 0;
        QObject context;
        QObject::connect(worker, &TaskWorker::SigGetTaskQueueMsg, &context, [&replies] { ++replies; });
        const auto poll = [&] {
            QJsonArray tasks;
            for (int i = 0; i < m_tasks; ++i)
                tasks.append(QJsonObject{{"id", m_nextTaskId++}, {"type", m_kind.type}, {"param1", m_kind.item(i)}});
            if (!site.Control(QStringLiteral("script"), QJsonObject{{"api", kTaskQueueApi},
                                                                    {"method", "List"},
                                                                    {"reply", TaskQueueListReply(tasks)},
                                                                    {"count", 1}}))
                return false;
            const int before = replies;
            worker->SlotQueryTaskQueueList();
            return WaitFor([&] { return replies > before; });
        };
        if (!poll()) {
            Failed("task-queue poll", "the priming reply did not come");
            return figures;
        }
        QMap<QString, int> before;
        for (auto it = m_kind.callsPerPoll.constBegin(); it != m_kind.callsPerPoll.constEnd(); ++it)
            before[it.key()] = CountCall(site, it.key());
        QObject::connect(worker, &TaskWorker::SigEventTask, &context,
                         [&figures, this](int type) { figures.signalsOfTheKind += type == m_kind.type ? 1 : 0; });
        QObject::connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigDeviceLoaded, &context,
                         [&figures] { ++figures.deviceRefreshes; });
        QObject::connect(GlobalStore::GetSrcList(), &UlvoSrcList::SigGrpMntListLoaded, &context,
                         [&figures] { ++figures.groupRefreshes; });
        QObject::connect(GlobalStore::GetLayoutInfo(), &UlvoLayoutInfo::SigLoadLayoutFinished, &context,
                         [&figures] { ++figures.layoutRefreshes; });
        QObject::connect(m_filter->GetCameraStore().data(), &UlvoWebApiStore::SigLoad, &context,
                         [&figures] { ++figures.filterLoads; });
        UlvoGapProbe gaps;
        gaps.Start();
        sigterms.Start();
        for (int i = 0; i < polls; ++i) {
            if (!poll()) {
                Failed("task-queue poll", "a storm reply did not come");
                break;
            }
            ++figures.polls;
            WaitFor([] { return false; }, settleMs);
        }
        figures.gapMs = gaps.LargestMs();
        figures.sigtermMs = sigterms.StopLargestMs();
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            figures.requests[it.key()] = CountCall(site, it.key()) - it.value();
        return figures;
    }
    QMap<QString, int> CallsPerPoll() const override { return m_kind.callsPerPoll; }
    void Close() override
    {
        TaskQueueMgr::Instance()->Stop();
        m_filter = nullptr;
        m_window.reset();
        GlobalStore::GetSrcList()->Clear();
    }

private:
    static int CountCall(PushStormSite& site, const QString& call)
    {
        const QStringList parts = call.split(QLatin1Char(' '));
        return site.CountRequests(parts.value(0), parts.value(1));
    }

    EventTaskKind m_kind;
    int m_tasks;
    int m_nextTaskId = 1;
    std::unique_ptr<CamListWidget> m_window;
    CamFilter* m_filter = nullptr;
};
} // namespace

std::vector<std::unique_ptr<TaskQueuePollRow>> MakeTaskQueuePollRows(int tasksPerPoll)
{
    const QString cameras = QStringLiteral("ULVO.Tarnwatch.Camera List");
    const QString ioModules = QStringLiteral("ULVO.Tarnwatch.IOModule Enum");
    const QString posDevices = QStringLiteral("ULVO.Tarnwatch.Transactions.Device Enum");
    const QString groups = QStringLiteral("ULVO.Tarnwatch.Preload GblStorePreload");
    const QString layouts = QStringLiteral("ULVO.Tarnwatch.Layout List");
    // The site's 3,000 cameras, 40 I/O modules and 100 groups, each task naming the next.
    // Cameras: the source list's and the camera filter's lists; layouts: one per app type.
    std::vector<EventTaskKind> kinds{
        {QStringLiteral("cameras changed"),
         1,
         [](int i) { return QString::number(1 + i % 3000); },
         {{cameras, 2}, {ioModules, 1}, {posDevices, 1}, {groups, 1}, {layouts, 2}}},
        {QStringLiteral("I/O modules changed"),
         18,
         [](int i) { return QString::number(5000 + i % 40); },
         {{cameras, 1}, {ioModules, 1}, {posDevices, 1}, {groups, 1}, {layouts, 0}}},
        {QStringLiteral("camera groups changed"),
         15,
         [](int i) { return QString::number(1 + i % 100); },
         {{cameras, 0}, {ioModules, 0}, {posDevices, 0}, {groups, 1}, {layouts, 2}}},
    };
    std::vector<std::unique_ptr<TaskQueuePollRow>> rows;
    for (EventTaskKind& kind : kinds)
        rows.push_back(std::make_unique<EventTaskPollRow>(std::move(kind), tasksPerPoll));
    return rows;
}
