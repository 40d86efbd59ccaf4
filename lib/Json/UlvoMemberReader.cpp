#include "lib/Json/UlvoMemberReader.h"

#include "main/misc/Debug/DebugLogger.h"

#include <climits>
#include <cmath>

namespace {
const Json::Value& EmptyObject()
{
    static const Json::Value empty(Json::objectValue);
    return empty;
}
} // namespace

UlvoMemberReader::UlvoMemberReader(const Json::Value& data)
    : UlvoMemberReader(&data, std::make_shared<QStringList>(), QString())
{
}

UlvoMemberReader::UlvoMemberReader(const Json::Value* data, std::shared_ptr<QStringList> unreadable,
                                   const QString& path)
    : m_data(data), m_unreadable(std::move(unreadable)), m_path(path)
{
    if (m_data->type() != Json::objectValue) {
        m_unreadable->append(m_path.isEmpty() ? QStringLiteral("(reply)") : m_path);
        m_data = &EmptyObject();
    }
}

const Json::Value* UlvoMemberReader::Member(const char* name) const
{
    if (!m_data->isMember(name))
        return nullptr;
    const Json::Value& value = (*m_data)[name];
    return value.isNull() ? nullptr : &value;
}

void UlvoMemberReader::MarkUnreadable(const char* name)
{
    m_unreadable->append(m_path.isEmpty() ? QString::fromUtf8(name)
                                          : m_path + QLatin1Char('.') + QString::fromUtf8(name));
}

void UlvoMemberReader::Require(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!Has(name))
            m_unreadable->append((m_path.isEmpty() ? QString() : m_path + QLatin1Char('.')) + QString::fromUtf8(name) +
                                 QStringLiteral(" (missing)"));
}

bool UlvoMemberReader::Bool(const char* name, bool fallback)
{
    const Json::Value* value = Member(name);
    if (!value)
        return fallback;
    if (!value->isBool()) {
        MarkUnreadable(name);
        return fallback;
    }
    return value->asBool();
}

bool UlvoMemberReader::BoolOrNumber(const char* name, bool fallback)
{
    const Json::Value* value = Member(name);
    if (!value)
        return fallback;
    if (value->isBool() || (value->isNumeric() && std::isfinite(value->asDouble())))
        return value->asDouble() != 0;
    MarkUnreadable(name);
    return fallback;
}

QString UlvoMemberReader::Text(const char* name, bool trim)
{
    const Json::Value* value = Member(name);
    if (!value)
        return QString();
    if (!value->isString()) {
        MarkUnreadable(name);
        return QString();
    }
    const QString text = QString::fromStdString(value->asString());
    return trim ? text.trimmed() : text;
}

int UlvoMemberReader::Int(const char* name, int fallback)
{
    const Json::Value* value = Member(name);
    if (!value)
        return fallback;
    // The reader's integers are 64 bits wide: check the range before converting.
    if (value->isInt() && value->asInt64() >= INT_MIN && value->asInt64() <= INT_MAX)
        return int(value->asInt64());
    MarkUnreadable(name);
    return fallback;
}

double UlvoMemberReader::Double(const char* name, double fallback)
{
    const Json::Value* value = Member(name);
    if (!value)
        return fallback;
    if (value->isNumeric() && !value->isBool() && std::isfinite(value->asDouble()))
        return value->asDouble();
    MarkUnreadable(name);
    return fallback;
}

QString UlvoMemberReader::ArrayText(const char* name, int index)
{
    const Json::Value* list = Member(name);
    if (!list)
        return QString();
    if (!list->isArray()) {
        MarkUnreadable(name);
        return QString();
    }
    if (index < 0 || Json::ArrayIndex(index) >= list->size() || (*list)[Json::ArrayIndex(index)].isNull())
        return QString();
    const Json::Value& element = (*list)[Json::ArrayIndex(index)];
    if (!element.isString()) {
        MarkUnreadable(name);
        return QString();
    }
    return QString::fromStdString(element.asString()).trimmed();
}

UlvoMemberReader UlvoMemberReader::Object(const char* name)
{
    const QString path =
        m_path.isEmpty() ? QString::fromUtf8(name) : m_path + QLatin1Char('.') + QString::fromUtf8(name);
    const Json::Value* value = Member(name);
    return UlvoMemberReader(value ? value : &EmptyObject(), m_unreadable, path);
}

Json::Value UlvoMemberReader::Array(const char* name)
{
    const Json::Value* value = Member(name);
    if (!value)
        return Json::Value(Json::arrayValue);
    if (!value->isArray()) {
        MarkUnreadable(name);
        return Json::Value(Json::arrayValue);
    }
    return *value;
}

void LogUnreadableReply(int category, const char* what, const UlvoMemberReader& reader)
{
    ULVO_LOG(category, DebugLogger::LOG_ERROR, "Cannot read the %s: unreadable members %s", what,
             qPrintable(reader.UnreadableText()));
}
