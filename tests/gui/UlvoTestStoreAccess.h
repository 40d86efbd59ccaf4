/*
 * Answers each store question from one JSON value that is read again on each call, so a test may
 * change m_data between two calls and see the new answer. The server getters go through Servers()
 * and Server(), which copy entries out of that value. The constructor installs the object as the
 * global store and the destructor leaves none installed, so keep just one alive at a time.
 */
#pragma once
// The stores as widget tests see them: a UlvoStoreAccess fed from a JSON fixture and
// installed while the object lives.
//
//   {"cms": false, "now": "2024-03-05T10:00:00", "utcOffset": 60,
//    "servers": [{"id": 3, "name": "Rec A", "status": 0, "enabled": true, "slave_mode": 0}],
//    "camGroups": {"7": "Lobby group"}, "archive": {"2": {"name": "T", "cameras": {...}}},
//    "layouts": [...], "advancedPriv": true, "admin": false}
#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"

#include <QDateTime>
#include <QTimeZone>

class TestStoreAccess : public UlvoStoreAccess
{
public:
    // With the default there are no servers, groups, tasks or layouts, the offset is 0 and the
    // clock is the real one.
    explicit TestStoreAccess(const char* fixture = "{}")
    {
        // The data is parsed before the object is installed, so nobody can reach it while it is
        // still empty.
        Parse(fixture, m_data, false);
        SetStoreAccess(this);
    }
    ~TestStoreAccess() override { SetStoreAccess(nullptr); }

    Json::Value m_data;

    int Offset() const { return GetJsonInt(m_data, "utcOffset", 0); }
    QDateTime GetServerNow() const override
    {
        // A "now" without a zone suffix becomes a local time of the test machine; "utcOffset" does
        // not shift it.
        const QString now = QString::fromStdString(GetJsonString(m_data, "now", ""));
        return now.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(now, Qt::ISODate);
    }
    int GetUtcOffsetMinutes(const QDateTime&, bool) const override { return Offset(); }
    qint64 ToTimestampInZone(const QDateTime& wall) const override
    {
        // The wall time is read as if it were UTC and then moved back by the offset: 10:00 with an
        // offset of 60 gives 09:00 UTC.
        return QDateTime(wall.date(), wall.time(), Qt::UTC).toSecsSinceEpoch() - Offset() * 60;
    }
    bool IsCmsHost() const override { return GetJsonBool(m_data, "cms", false); }
    std::vector<int> GetServerIds(bool onlyEnabled, int slaveMode) const override
    {
        std::vector<int> ids;
        for (const Json::Value& server : Servers()) {
            if (onlyEnabled && !GetJsonBool(server, "enabled", true))
                continue;
            // -1 takes servers of any mode; an entry without the field counts as mode 0.
            if (slaveMode != -1 && GetJsonInt(server, "slave_mode", 0) != slaveMode)
                continue;
            ids.push_back(GetJsonInt(server, "id", -1));
        }
        return ids;
    }
    QString GetServerName(int id) const override
    {
        // Id 0 never reaches the list, so a fixture entry with that id would not change this name.
        if (id == 0)
            return GetText(3571);
        const Json::Value server = Server(id);
        return QString::fromStdString(GetJsonString(server, "name", ""));
    }
    bool IsServerOnline(int id) const override
    {
        const Json::Value server = Server(id);
        if (server.isNull())
            return false;
        // An unknown id is offline, yet a known server without a status counts as 0 and is online.
        const int status = GetJsonInt(server, "status", 0);
        return status == 0 || status == 14;
    }
    QString GetCamGroupName(int id) const override
    {
        if (!m_data.isMember("camGroups"))
            return QString();
        return QString::fromStdString(GetJsonString(m_data["camGroups"], std::to_string(id).c_str(), ""));
    }
    QVariant GetServerSrcInfo(int hbId, QString* name) const override
    {
        const QString found = hbId == 0 ? GetText(3571) : GetServerName(hbId);
        // The name is written even when it is empty, in which case the result is an invalid
        // QVariant.
        if (name)
            *name = found;
        return found.isEmpty() ? QVariant() : QVariant(QStringLiteral("src:%1").arg(hbId));
    }
    QMap<int, Json::Value> GetArchiveTasks() const override
    {
        QMap<int, Json::Value> tasks;
        // The task ids are the object's keys and must be numbers, as std::stoi throws on others.
        if (m_data.isMember("archive"))
            for (const std::string& id : m_data["archive"].getMemberNames())
                tasks.insert(std::stoi(id), m_data["archive"][id]);
        return tasks;
    }
    Json::Value GetArchiveTask(int id) const override { return GetArchiveTasks().value(id); }
    Json::Value GetLayout(int key) const override
    {
        return key == 0 && m_data.isMember("layouts") ? m_data["layouts"] : Json::Value();
    }
    bool HasAdvancedPriv(int) const override { return GetJsonBool(m_data, "advancedPriv", true); }
    bool IsAdminUser() const override { return GetJsonBool(m_data, "admin", false); }

private:
    std::vector<Json::Value> Servers() const
    {
        std::vector<Json::Value> list;
        if (m_data.isMember("servers") && m_data["servers"].isArray())
            for (Json::ArrayIndex i = 0; i < m_data["servers"].size(); ++i)
                list.push_back(m_data["servers"][i]);
        return list;
    }
    Json::Value Server(int id) const
    {
        // The first entry with the id wins; without a match the value is null.
        for (const Json::Value& server : Servers())
            if (GetJsonInt(server, "id", -1) == id)
                return server;
        return Json::Value();
    }
};
