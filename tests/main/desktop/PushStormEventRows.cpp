// The push storm rows of the site's events: the I/O module history under iomodLogUpdate and the
// home-mode information under taskqueueUpdate.
#include "PushStormRowParts.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "main/app/IOModule/IOModuleHistoryWidget.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QString>

#include <memory>

namespace PushStormParts {
namespace {
// ---- iomodLogUpdate: the I/O module history ----

QJsonObject IOModuleEntry(int id, int stamp)
{
    // Entries differ only in id and stamp; module, port and type stay the same, so both entries in
    // Open belong to one module and one port.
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
        // The total of 2 here agrees with the two logs in the page below, and the wait in Open
        // expects the same 2 rows. A change to the number of entries has to be made in all three
        // places.
        const QJsonObject counts{
            {"date", QJsonObject{{"-1", 2}}}, {"iomodule_name", QJsonObject{{"-1", 2}}}, {"total", 2}};
        const QJsonObject page{{"logs", QJsonArray{IOModuleEntry(1, 1766000000), IOModuleEntry(2, 1766000100)}}};
        // The answers have to be in place before the widget is shown, since it loads from them.
        // The first refusal ends the chain and the widget is not built.
        if (!FreshSite(site) || !Fixture(site, "ULVO.Tarnwatch.IOModule", "LogCountByCategory", Success(counts)) ||
            !Fixture(site, "ULVO.Tarnwatch.IOModule", "EnumLog", Success(page)))
            return Failed("iomodLogUpdate", "site refused");
        m_window = std::make_unique<IOModuleHistoryWidget>(nullptr);
        m_window->resize(900, 600);
        m_window->show();
        if (!WaitFor([this] { return m_window->GetModel()->rowCount() == 2; }))
            return Failed("iomodLogUpdate", "the history did not load");
        // Watching starts after the two rows are in, so the load that filled the page is not meant
        // to count as a rebuild.
        m_loads.Watch(m_window->GetCategory());
        return true;
    }
    // A new entry: each reloads the page.
    Json::Value Push(int i) const override
    {
        // Ids and stamps start past those of the loaded page: push 0 carries id 100 and stamp
        // 1766000200, which is 100 after the page's last entry, and push 1 carries 101 and
        // 1766000201.
        Json::Value entry(Json::objectValue);
        entry["id"] = 100 + i;
        entry["HbId"] = 0;
        entry["hbId"] = 0;
        entry["blNew"] = true;
        entry["type"] = 3;
        entry["timestamp"] = 1766000200 + i;
        Json::Value data(Json::objectValue);
        // The member does not exist yet; append turns the null value into an array with this one
        // entry.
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
        // The store's object is shared and outlives this row, so it is emptied first and a state
        // left by an earlier row cannot pass for this load.
        HomeModeInfo* home = GlobalStore::GetHomeModeInfo();
        home->Clear();
        bool loaded = false;
        // Declared after the flag, so it is destroyed first when Open returns. That ends the
        // connection, and a later signal cannot write to a local that is gone.
        QObject context;
        QObject::connect(home, &HomeModeInfo::SigInfoUpdated, &context, [&loaded] { loaded = true; });
        // Asked for only after the connection is made, so an answer that arrives at once is still
        // noticed.
        home->GetInfo(0);
        if (!WaitFor([&loaded] { return loaded; }))
            return Failed("taskqueueUpdate", "the home mode did not load");
        // The counter belongs to the shared object and may already be above zero. Rebuilds
        // subtracts this start value: 4 at open and 9 after the storm give 5.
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
} // namespace

std::unique_ptr<PushStormRow> MakeIOModuleHistoryRow()
{
    return std::make_unique<IOModuleHistoryRow>();
}

std::unique_ptr<PushStormRow> MakeHomeModeRow()
{
    return std::make_unique<HomeModeRow>();
}

} // namespace PushStormParts
