#include "lib/Network/WebApiRequestBuilder.h"

#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"

#include "lib/Json/JsonWriter.h"

#include <algorithm>

QByteArray CompactJsonText(const Json::Value& value)
{
    QByteArray text = QByteArray::fromStdString(Json::FastWriter().write(value));
    text.replace('\n', QByteArray());
    text.replace('\r', QByteArray());
    return text;
}

QByteArray MakeUrlEncodedBody(const Json::Value& body)
{
    if (body.type() != Json::objectValue)
        return QByteArray();
    std::vector<std::string> names = body.getMemberNames();
    // std::string compares as unsigned bytes: ascending byte order of the names.
    std::sort(names.begin(), names.end());
    QByteArray out;
    for (const std::string& name : names) {
        if (!out.isEmpty())
            out += '&';
        out += QByteArray::fromStdString(name).toPercentEncoding();
        out += '=';
        out += CompactJsonText(body[name]).toPercentEncoding();
    }
    return out;
}

Json::Value MakeWebApiBody(const QString& api, const QString& method, int version, int serverId,
                           const Json::Value& params)
{
    Json::Value body(Json::objectValue);
    if (params.type() == Json::objectValue)
        body = params;
    else if (params.type() != Json::nullValue)
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
                 "Webapi parameters are not an object, sent without them: %s",
                 CompactJsonText(params).left(200).constData());
    body["api"] = api.toStdString();
    body["method"] = method.toStdString();
    body["version"] = version;
    if (serverId == 0)
        return body;
    Json::Value wrapper(Json::objectValue);
    wrapper["api"] = "ULVO.Tarnwatch.CMS";
    wrapper["method"] = "Redirect";
    wrapper["hbId"] = serverId;
    wrapper["version"] = 1;
    wrapper["webAPI"] = body;
    return wrapper;
}

namespace {
// Writes the compact text of value into out until out holds limit bytes; false once cut.
// Leaves are written as the compact writer writes them, a long text only by its start.
bool WriteJsonPrefix(const Json::Value& value, int limit, QByteArray& out)
{
    if (out.size() >= limit)
        return false;
    switch (value.type()) {
    case Json::arrayValue: {
        out += '[';
        bool first = true;
        for (const Json::Value& element : value) {
            if (!first)
                out += ',';
            first = false;
            if (!WriteJsonPrefix(element, limit, out))
                return false;
        }
        out += ']';
        return out.size() <= limit;
    }
    case Json::objectValue: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            out += CompactJsonText(Json::Value(it.name()));
            out += ':';
            if (!WriteJsonPrefix(*it, limit, out))
                return false;
        }
        out += '}';
        return out.size() <= limit;
    }
    case Json::stringValue: {
        const std::string text = value.asString();
        const std::size_t room = static_cast<std::size_t>(limit - out.size());
        if (text.size() <= room) {
            out += CompactJsonText(value);
            return out.size() <= limit;
        }
        // Cut before a character, never inside one; the closing quote is left off.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        const QByteArray quoted = CompactJsonText(Json::Value(text.substr(0, cut)));
        out += quoted.left(qMax(0, quoted.size() - 1));
        return false;
    }
    default:
        out += CompactJsonText(value);
        return out.size() <= limit;
    }
}
} // namespace

QByteArray CompactJsonPrefix(const Json::Value& value, int maxBytes, bool* cut)
{
    QByteArray out;
    const bool whole = WriteJsonPrefix(value, maxBytes, out);
    if (!whole && out.size() > maxBytes) {
        // Never inside a character, which an escaped text may have moved past the limit.
        int cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(out.at(cut)) & 0xC0) == 0x80)
            --cut;
        out.truncate(cut);
    }
    if (cut)
        *cut = !whole;
    return out;
}

QByteArray MaskedJsonText(const Json::Value& value)
{
    // The log keeps kLogBodyBytes of the masked text: the rest of a long reply is never
    // written out, whatever its size. Masking only shortens, so a few times what is kept
    // is all it can bring into view.
    constexpr int kWrittenBytes = 8 * kLogBodyBytes;
    bool cut = false;
    const QByteArray prefix = CompactJsonPrefix(value, kWrittenBytes, &cut);
    QByteArray masked = MaskBodyForLog(prefix);
    if (!cut)
        return masked;
    const int note = masked.lastIndexOf("...(");
    if (note >= 0 && masked.endsWith(" bytes)"))
        masked.truncate(note);
    return masked + "...(more than " + QByteArray::number(kWrittenBytes) + " bytes)";
}
