#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>

// Reads the members of one reply (or stored record, or list element) that a page shows
// and saves back. A member that is missing (or null) takes its default, unless the page
// requires it. One that is there but cannot be read (of another kind, or a number beyond
// the type's range) takes the default as well and makes the whole reply unreadable: the
// page must then say so instead of showing defaults as the server's values and saving them
// back. Nothing throws. Text is trimmed unless asked otherwise. A plain value; the reader of
// an object member shares its parent's verdict and must not outlive the value it reads.
class UlvoMemberReader
{
public:
    // A reply that is no object is unreadable at once.
    explicit UlvoMemberReader(const Json::Value& data);

    // The member is there and not null.
    bool Has(const char* name) const { return Member(name) != nullptr; }
    // Members the page sends back as it read them: a missing one makes the reply unreadable
    // too, since its default would go back in place of the server's value.
    void Require(std::initializer_list<const char*> names);
    bool Bool(const char* name, bool fallback);
    // A bool, or a number read as one (0 is false), for members that servers send either way.
    bool BoolOrNumber(const char* name, bool fallback);
    QString Text(const char* name, bool trim = true);
    int Int(const char* name, int fallback);
    // Any finite number.
    double Double(const char* name, double fallback);
    // Element `index` of the string array `name`, trimmed; empty when the array is missing
    // or shorter.
    QString ArrayText(const char* name, int index);
    // The object member `name`, read by the same rule into the same verdict; a missing one
    // reads as empty.
    UlvoMemberReader Object(const char* name);
    // The array member `name`; a missing one reads as empty.
    Json::Value Array(const char* name);

    bool IsReadable() const { return m_unreadable->isEmpty(); }
    // The members that could not be read, for the log line.
    QString UnreadableText() const { return m_unreadable->join(QStringLiteral(", ")); }

private:
    UlvoMemberReader(const Json::Value* data, std::shared_ptr<QStringList> unreadable, const QString& path);
    // The member, or null when it is missing or null.
    const Json::Value* Member(const char* name) const;
    void MarkUnreadable(const char* name);

    const Json::Value* m_data;
    std::shared_ptr<QStringList> m_unreadable;
    QString m_path;
};

// Writes the log line of a reply that could not be read, in a DebugLogger category: what
// it was and which members.
void LogUnreadableReply(int category, const char* what, const UlvoMemberReader& reader);
