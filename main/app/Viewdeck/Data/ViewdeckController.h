#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// The decoder list and the time zones of one server, loaded for the decoder list window
// and read by its wizard, editor and LAN search. GUI thread.
class ViewdeckController : public QObject
{
    Q_OBJECT
public:
    explicit ViewdeckController(QObject* parent, int hbId = 0);

    // "ULVO.Tarnwatch.Viewdeck" "Enum": the list becomes the reply's "VD".
    void LoadVdList();
    // "ULVO.Tarnwatch.System" "TimeGet": the server's time zones and its own.
    void LoadTimezone();

    void LoadVdListCallback(bool ok, const Json::Value& data);
    void LoadTimezoneCallback(bool ok, const Json::Value& data);

    int GetVdCount() const;
    const Json::Value& GetVdList() const { return m_list; }
    bool HasConfiguring() const;
    void FilterList(const QString& text, Json::Value& out) const;
    static bool MatchFilter(const Json::Value& record, const QString& text);
    bool HasValue(const char* key, const QString& value) const;
    bool HasIp(const QString& ip) const { return HasValue("ip", ip); }
    bool HasMacAddr(const QString& mac) const { return HasValue("macAddr", mac); }
    bool HasName(const QString& name) const { return HasValue("name", name); }
    const QList<QPair<QString, QString>>& GetTimezoneList() const { return m_timezones; }
    QString GetCurrentTimezone() const { return m_strCurrentTimezone; }
    int GetHbId() const { return m_nHbId; }

signals:
    void SigLoadVdListDone();
    void SigLoadTimezoneDone();
    // A failed or unreadable reply; the held data stay as they were. The list window
    // would otherwise wait for good under its loading mask.
    void SigLoadVdListFailed(const Json::Value& reply);
    void SigLoadTimezoneFailed(const Json::Value& reply);

private:
    int m_nHbId;
    Json::Value m_list;
    QList<QPair<QString, QString>> m_timezones;
    QString m_strCurrentTimezone;
};

// Read helpers of a decoder record: a member of another type gives the default.
QString VdText(const Json::Value& record, const char* key);
int VdInt(const Json::Value& record, const char* key, int def = 0);
bool VdBool(const Json::Value& record, const char* key);
