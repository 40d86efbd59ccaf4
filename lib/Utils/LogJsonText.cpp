#include "lib/Utils/LogJsonText.h"

#include "lib/Json/JsonTextBytes.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Utils/LogMasking.h"

#include <atomic>

namespace {
std::atomic<qint64> g_written{0};

QByteArray CompactLeaf(const Json::Value& value)
{
    QByteArray text = QByteArray::fromStdString(Json::FastWriter().write(value));
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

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
            out += CompactLeaf(Json::Value(it.name()));
            out += ':';
            if (!WriteJsonPrefix(*it, limit, out))
                return false;
        }
        out += '}';
        return out.size() <= limit;
    }
    case Json::stringValue: {
        // Read where it lies: a copy of a text of megabytes would cost what writing it does.
        const char* begin = nullptr;
        const char* end = nullptr;
        JsonTextBytes(value, &begin, &end);
        const std::size_t size = begin ? std::size_t(end - begin) : 0;
        const std::size_t room = static_cast<std::size_t>(limit - out.size());
        if (size <= room) {
            out += CompactLeaf(value);
            return out.size() <= limit;
        }
        // Cut before a character, never inside one; the closing quote is left off.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(begin[cut]) & 0xC0) == 0x80)
            --cut;
        const QByteArray quoted = CompactLeaf(Json::Value(begin, begin + cut));
        out += quoted.left(qMax(0, quoted.size() - 1));
        return false;
    }
    default:
        out += CompactLeaf(value);
        return out.size() <= limit;
    }
}
} // namespace

QByteArray CompactJsonPrefix(const Json::Value& value, int maxBytes, bool* cut)
{
    QByteArray out;
    const bool whole = WriteJsonPrefix(value, maxBytes, out);
    g_written += out.size();
    if (!whole && out.size() > maxBytes) {
        // Never inside a character, which an escaped text may have moved past the limit.
        int at = maxBytes;
        while (at > 0 && (static_cast<unsigned char>(out.at(at)) & 0xC0) == 0x80)
            --at;
        out.truncate(at);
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

qint64 JsonLogBytesWritten()
{
    return g_written.load();
}
