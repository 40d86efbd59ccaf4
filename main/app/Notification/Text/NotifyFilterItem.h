#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>
#include <optional>

// One notification filter entry: which channels (e-mail, SMS, mobile, central host) an
// event sends to. Kind 1 is an event type of the server application's own filter, its
// group and key the decimal "eventGroupType" and "eventType"; kind 2 is a named filter of
// the operating system's notification settings, its key the filter's name. A plain value.
class NotifyFilterItem
{
public:
    enum Kind { KIND_NONE = 0, KIND_EVENT = 1, KIND_NAMED = 2 };

    explicit NotifyFilterItem(int kind = KIND_NONE);
    // An entry with these flags; the key is the event type's number (kind 1) or the
    // filter's name (kind 2).
    NotifyFilterItem(int kind, const QString& key, bool mail, bool sms, bool mobile, bool cms);

    // Fills the entry from one element of a filter list, as its kind reads it: kind 1 from
    // "eventGroupType", "eventType" and the channel bits of "filter" (1 e-mail, 2 SMS,
    // 4 mobile); kind 2 from "group", "title", "name", "mail", "sms", "mobile", "cms" and
    // "warnPercent". Missing members give 0, false or an empty text; false (logged) when a
    // member is there but cannot be read, or the element is no object.
    bool FromJson(const Json::Value& json);
    // Writes the entry into a filter save: kind 1 the channel bits as an int, kind 2 an
    // object with "name" and "conf" (the set channels among "mail", "sms", "mobile" and
    // "cms", joined by ","). Another kind writes nothing.
    void ToJson(Json::Value& target) const;

    // The group row text: kind 1 the event group's text, kind 2 its named group's text;
    // empty for another kind.
    QString GetGroupTitle() const;
    // The row text: kind 1 the event type's text, kind 2 the filter's title; empty for
    // another kind.
    QString GetTitle() const;
    QString GetDisplayName() const { return GetTitle(); }
    // False only for a kind-1 entry whose event type has no known number.
    bool IsKnown() const;
    bool IsVisible() const { return IsKnown(); }

    int GetKind() const { return m_nKind; }
    const QString& GetGroup() const { return m_strGroup; }
    const QString& GetKey() const { return m_strKey; }
    const QString& GetName() const { return m_strKey; }
    const QString& GetFilterTitle() const { return m_strTitle; }
    bool GetMail() const { return m_blMail; }
    bool GetSms() const { return m_blSms; }
    bool GetMobile() const { return m_blMobile; }
    bool GetCms() const { return m_blCms; }
    int GetWarnPercent() const { return m_nWarnPercent; }
    // The channel bits of the entry: 1 e-mail, 2 SMS, 4 mobile.
    int GetFilterBits() const;

    void SetGroup(const QString& group) { m_strGroup = group; }
    void SetKey(const QString& key) { m_strKey = key; }
    void SetFilterTitle(const QString& title) { m_strTitle = title; }
    void SetMail(bool on) { m_blMail = on; }
    void SetSms(bool on) { m_blSms = on; }
    void SetMobile(bool on) { m_blMobile = on; }
    void SetCms(bool on) { m_blCms = on; }
    void SetWarnPercent(int percent) { m_nWarnPercent = percent; }

    bool operator==(const NotifyFilterItem& other) const;
    bool operator!=(const NotifyFilterItem& other) const { return !(*this == other); }

private:
    int m_nKind = KIND_NONE;
    QString m_strGroup;
    QString m_strKey;
    QString m_strTitle;
    bool m_blMail = false;
    bool m_blSms = false;
    bool m_blMobile = false;
    bool m_blCms = false;
    int m_nWarnPercent = 0;
};

// The kind-1 entries of a "ULVO.Tarnwatch.Notification.Filter" "Get" reply's "list", in its
// order; a missing list gives none. None (logged) when the list or one of its elements
// cannot be read.
std::optional<QList<NotifyFilterItem>> ReadNotifyEventFilters(const Json::Value& data);
