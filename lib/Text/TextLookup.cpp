#include "lib/Text/TextLookup.h"

#include "lib/Text/TextKeyTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Ids of the used keys, ordered by key ignoring case, so that the reverse search is a
// binary search instead of a scan over all keys. Built from the constant key list on first
// use (a function-local static, so the build is thread-safe); whether a found id counts is
// still decided by the table, which is empty before InitTextKeyTable.
struct KeyIndex
{
    std::array<std::uint16_t, kTextKeyCount> ids{};
    int size = 0;

    KeyIndex()
    {
        for (int id = 0; id < kTextKeyCount; ++id) {
            if (*g_textKeyList[id])
                ids[size++] = static_cast<std::uint16_t>(id);
        }
        std::sort(ids.begin(), ids.begin() + size,
                  [](std::uint16_t a, std::uint16_t b) { return qstricmp(g_textKeyList[a], g_textKeyList[b]) < 0; });
    }

    int Find(const char* key) const
    {
        const auto end = ids.begin() + size;
        const auto it = std::lower_bound(
            ids.begin(), end, key, [](std::uint16_t id, const char* k) { return qstricmp(g_textKeyList[id], k) < 0; });
        if (it == end || qstricmp(g_textKeyList[*it], key) != 0)
            return -1;
        return *it;
    }
};

const KeyIndex& GetKeyIndex()
{
    static const KeyIndex index;
    return index;
}

} // namespace

QString TranslateTextKey(const char* key)
{
    if (!key)
        return QString();
    QString text = QCoreApplication::translate("global", key, nullptr, -1);
    // Order matters: a later step sees the output of the earlier ones, and none runs twice.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    text.replace(QLatin1String("@LTS@"), QLatin1String("<"));
    text.replace(QLatin1String("@GTS@"), QLatin1String(">"));
    text.replace(QLatin1String("@AND@"), QLatin1String("&"));
    text.replace(QLatin1String("@DQ@"), QLatin1String("\""));
    return text;
}

QString GetText(int textId)
{
    const char* key = TextKeyAt(textId);
    return key ? TranslateTextKey(key) : QString();
}

QString GetTextByKey(const QString& key)
{
    return TranslateTextKey(key.toUtf8().constData());
}

QString GetTextBySecKey(const QString& secKey)
{
    const QStringList parts = secKey.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 2)
        return secKey;
    return GetTextByKey(parts[0] + QLatin1Char('_') + parts[1]);
}

int GetTextIdByKey(const QString& key)
{
    // Keys are compared as the C strings they are: in the local 8-bit encoding, up to the
    // first NUL, ignoring ASCII and Latin-1 case.
    const QByteArray bytes = key.toLocal8Bit();
    if (bytes.isEmpty() || bytes.at(0) == '\0')
        return -1;
    const int id = GetKeyIndex().Find(bytes.constData());
    return (id >= 0 && TextKeyAt(id)) ? id : -1;
}
