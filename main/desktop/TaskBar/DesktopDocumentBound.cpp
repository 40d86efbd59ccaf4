#include "main/desktop/TaskBar/DesktopDocumentBound.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace {
// As deep as the parser reads: deeper texts it refuses itself.
constexpr std::size_t kMostDepth = 1000;
// Longer keys are no key counted here: they are kept no further than this.
constexpr std::size_t kMostKeyChars = 32;

bool IsCountedKey(const std::string& key)
{
    return key == "ShortcutItems" || key == "subItems";
}

// Follows the structure of a JSON text: strings with their escapes (a key is read as the parser
// decodes it, so that an escaped key is counted too), containers and the values of the lists
// whose key is counted.
class ShortcutScan
{
public:
    ShortcutScan(Json::ArrayIndex most) : m_most(most) {}

    // False when the text is of a shape this does not follow.
    bool Run(const char* p, const char* end)
    {
        while (p < end && m_count <= m_most) {
            const char c = *p;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++p;
                continue;
            }
            if (c == '/')
                return false;
            if (c == '"') {
                const bool isKey = InObject() && m_expectKey;
                const char* after = ReadString(p + 1, end, isKey);
                if (!after)
                    return true; // cut short: nothing past it to count
                if (isKey) {
                    m_expectKey = false;
                } else {
                    StartValue();
                    m_key.clear();
                }
                p = after;
                continue;
            }
            switch (c) {
            case '{':
            case '[':
                if (!Open(c == '['))
                    return false;
                break;
            case '}':
            case ']':
                if (!m_frames.empty())
                    m_frames.pop_back();
                m_key.clear();
                m_expectKey = false;
                break;
            case ',':
                m_expectKey = InObject();
                m_key.clear();
                break;
            case ':':
                break;
            default:
                // A number, true, false or null: one value up to the next delimiter.
                StartValue();
                m_key.clear();
                while (p < end && *p != ',' && *p != ']' && *p != '}' && *p != ' ' && *p != '\n' && *p != '\t' &&
                       *p != '\r' && *p != '/')
                    ++p;
                continue;
            }
            ++p;
        }
        return true;
    }

    Json::ArrayIndex Count() const { return m_count; }

private:
    struct Frame
    {
        bool array = false;
        bool counted = false;
    };

    bool InObject() const { return !m_frames.empty() && !m_frames.back().array; }

    // A value begins: an element of a counted list is one more shortcut.
    void StartValue()
    {
        if (!m_frames.empty() && m_frames.back().array && m_frames.back().counted)
            ++m_count;
    }

    bool Open(bool array)
    {
        if (m_frames.size() >= kMostDepth)
            return false;
        StartValue();
        m_frames.push_back({array, array && InObject() && IsCountedKey(m_key)});
        m_key.clear();
        m_expectKey = !array;
        return true;
    }

    // Past the closing quote, or null when the text ends inside the string.
    const char* ReadString(const char* p, const char* end, bool isKey)
    {
        m_key.clear();
        while (p < end) {
            const char c = *p++;
            if (c == '"')
                return p;
            if (c != '\\') {
                Keep(isKey, c);
                continue;
            }
            if (p >= end)
                return nullptr;
            const char escaped = *p++;
            if (escaped != 'u') {
                Keep(isKey, escaped);
                continue;
            }
            if (end - p < 4)
                return nullptr;
            bool hex = false;
            const int code = QByteArray::fromRawData(p, 4).toInt(&hex, 16);
            p += 4;
            // Only plain letters make a counted key: any other character just spoils the key.
            Keep(isKey, hex && code > 0 && code < 0x80 ? char(code) : '\x01');
        }
        return nullptr;
    }

    void Keep(bool isKey, char c)
    {
        if (isKey && m_key.size() <= kMostKeyChars)
            m_key.push_back(c);
    }

    const Json::ArrayIndex m_most;
    Json::ArrayIndex m_count = 0;
    std::vector<Frame> m_frames;
    std::string m_key;
    bool m_expectKey = false;
};

Json::ArrayIndex CountItems(const Json::Value& items, std::size_t depth)
{
    if (!items.isArray() || depth > kMostDepth)
        return 0;
    Json::ArrayIndex count = items.size();
    for (const Json::Value& item : items) {
        if (item.isObject() && item.isMember("subItems"))
            count += CountItems(item["subItems"], depth + 1);
    }
    return count;
}
} // namespace

bool CountDocumentShortcutsInText(const char* begin, const char* end, Json::ArrayIndex most, Json::ArrayIndex* count)
{
    ShortcutScan scan(most);
    const bool followed = scan.Run(begin, end);
    *count = scan.Count();
    return followed;
}

Json::ArrayIndex CountDocumentShortcuts(const Json::Value& loadData)
{
    if (!loadData.isObject() || !loadData["data"].isObject())
        return 0;
    const Json::Value& desktop = loadData["data"][DesktopSettingsDocument::kDesktopKey];
    return desktop.isObject() ? CountItems(desktop["ShortcutItems"], 0) : 0;
}
