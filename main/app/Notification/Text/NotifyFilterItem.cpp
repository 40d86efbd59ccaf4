#include "main/app/Notification/Text/NotifyFilterItem.h"

#include "lib/Json/UlvoMemberReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/Text/NotifyEventText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStringList>

namespace {
// A channel flag of a named filter: a bool, or a number other than 0.
bool ReadFlag(UlvoMemberReader& read, const Json::Value& json, const char* name)
{
    if (json.isObject() && json[name].isBool())
        return json[name].asBool();
    return read.Int(name, 0) != 0;
}
} // namespace

NotifyFilterItem::NotifyFilterItem(int kind) : m_nKind(kind) {}

NotifyFilterItem::NotifyFilterItem(int kind, const QString& key, bool mail, bool sms, bool mobile, bool cms)
    : m_nKind(kind), m_strKey(key), m_blMail(mail), m_blSms(sms), m_blMobile(mobile), m_blCms(cms)
{
}

bool NotifyFilterItem::FromJson(const Json::Value& json)
{
    UlvoMemberReader read(json);
    if (m_nKind == KIND_EVENT) {
        m_strGroup = QString::number(read.Int("eventGroupType", 0));
        m_strKey = QString::number(read.Int("eventType", 0));
        const int bits = read.Int("filter", 0);
        m_blMail = bits & 1;
        m_blSms = bits & 2;
        m_blMobile = bits & 4;
        m_blCms = false;
    } else if (m_nKind == KIND_NAMED) {
        m_strGroup = read.Text("group");
        m_strTitle = read.Text("title", false);
        m_strKey = read.Text("name");
        m_blMail = ReadFlag(read, json, "mail");
        m_blSms = ReadFlag(read, json, "sms");
        m_blMobile = ReadFlag(read, json, "mobile");
        m_blCms = ReadFlag(read, json, "cms");
        m_nWarnPercent = read.Int("warnPercent", 0);
    }
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::NOTIFICATION, "notification filter entry", read);
    return read.IsReadable();
}

void NotifyFilterItem::ToJson(Json::Value& target) const
{
    if (m_nKind == KIND_EVENT) {
        target = Json::Value(GetFilterBits());
    } else if (m_nKind == KIND_NAMED) {
        QStringList channels;
        const QList<QPair<bool, const char*>> flags{
            {m_blMail, "mail"}, {m_blSms, "sms"}, {m_blMobile, "mobile"}, {m_blCms, "cms"}};
        for (const auto& flag : flags)
            if (flag.first)
                channels << QLatin1String(flag.second);
        Json::Value entry(Json::objectValue);
        entry["name"] = m_strKey.toStdString();
        entry["conf"] = channels.join(QLatin1Char(',')).toStdString();
        target = entry;
    }
}

int NotifyFilterItem::GetFilterBits() const
{
    return (m_blMail ? 1 : 0) | (m_blSms ? 2 : 0) | (m_blMobile ? 4 : 0);
}

QString NotifyFilterItem::GetGroupTitle() const
{
    if (m_nKind == KIND_EVENT)
        return EventGroupTypeText(m_strGroup);
    if (m_nKind == KIND_NAMED)
        return m_strGroup.isEmpty() ? QString() : GetTextByKey(m_strGroup);
    return QString();
}

QString NotifyFilterItem::GetTitle() const
{
    if (m_nKind == KIND_EVENT)
        return EventTypeText(m_strKey);
    if (m_nKind == KIND_NAMED)
        return m_strTitle;
    return QString();
}

bool NotifyFilterItem::IsKnown() const
{
    return m_nKind != KIND_EVENT || EventTypeText(m_strKey) != UndefinedEventText();
}

bool NotifyFilterItem::operator==(const NotifyFilterItem& other) const
{
    return m_nKind == other.m_nKind && m_strGroup == other.m_strGroup && m_strKey == other.m_strKey &&
           m_strTitle == other.m_strTitle && m_blMail == other.m_blMail && m_blSms == other.m_blSms &&
           m_blMobile == other.m_blMobile && m_blCms == other.m_blCms && m_nWarnPercent == other.m_nWarnPercent;
}

std::optional<QList<NotifyFilterItem>> ReadNotifyEventFilters(const Json::Value& data)
{
    UlvoMemberReader read(data);
    const Json::Value list = read.Array("list");
    bool readable = read.IsReadable();
    QList<NotifyFilterItem> entries;
    for (const Json::Value& element : list) {
        NotifyFilterItem entry(NotifyFilterItem::KIND_EVENT);
        readable = entry.FromJson(element) && readable;
        entries << entry;
    }
    if (!readable) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "notification filter list", read);
        return std::nullopt;
    }
    return entries;
}
