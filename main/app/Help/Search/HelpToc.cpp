/*
 * Turns the help contents file into the tree for the contents panel and builds or reads back page
 * addresses. ParseHelpToc parses the text, ConvertTocSections makes one top-level node per
 * section, and ConvertTocNode recurses through the entries that IsTocEntryShown lets pass. Apart
 * from that, the address functions translate between a topic and its online or local URL. The
 * pages root is shared static state that SetHelpPagesRoot replaces.
 */
#include "main/app/Help/Search/HelpToc.h"

#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonReader.h"
#include "main/app/Help/Search/HelpPageInfo.h"

#include <QDir>
#include <QRegularExpression>

namespace {
QString& InjectedPagesRoot()
{
    static QString root;
    return root;
}

std::string MemberText(const Json::Value& object, const char* key)
{
    const Json::Value& value = object[key];
    if (value.isString())
        return value.asString();
    // A number stands as its text; objects, lists and null have none.
    return value.isNumeric() || value.isBool() ? value.asString() : std::string();
}

QByteArray Encoded(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}
} // namespace

bool IsTocEntryShown(const Json::Value& entry, bool nvrServer)
{
    if (!entry.isObject())
        return false;
    // The flag counts only as a real boolean: "nvr": true hides the entry on a server that is no
    // NVR and "nvr": false hides it on an NVR, while a text such as "yes" hides nothing.
    if (entry.isMember("nvr") && entry["nvr"].isBool() && entry["nvr"].asBool() != nvrServer)
        return false;
    if (entry.isMember("tarnclient") && entry["tarnclient"].isBool() && !entry["tarnclient"].asBool())
        return false;
    return true;
}

Json::Value ConvertTocNode(const Json::Value& entry, bool nvrServer)
{
    Json::Value node(Json::objectValue);
    node["id"] = MemberText(entry, "id");
    node["text"] = MemberText(entry, "title");
    node["topic"] = MemberText(entry, "content");
    // The missing key makes a leaf, not an empty list: an entry with "nodes": [] gets neither
    // "leaf" nor "children".
    if (!entry.isMember("nodes")) {
        node["leaf"] = true;
        return node;
    }
    const Json::Value& nodes = entry["nodes"];
    if (!nodes.isArray())
        return node;
    for (const Json::Value& child : nodes) {
        // The first append creates "children", so a node whose children are all hidden has no such
        // member. A hidden entry takes its whole subtree with it.
        if (IsTocEntryShown(child, nvrServer))
            node["children"].append(ConvertTocNode(child, nvrServer));
    }
    return node;
}

Json::Value ConvertTocSections(const Json::Value& sections, bool nvrServer)
{
    Json::Value tree(Json::arrayValue);
    if (!sections.isArray())
        return tree;
    int index = 0;
    for (const Json::Value& section : sections) {
        Json::Value item(Json::objectValue);
        // The index counts each section, even one that is no object, so the ids follow the
        // position in the file: the third section is "a_s2" whatever the first two hold.
        item["id"] = "a_s" + std::to_string(index++);
        item["text"] = section.isObject() ? MemberText(section, "title") : std::string();
        const Json::Value toc = section.isObject() ? section["toc"] : Json::Value();
        if (toc.isArray()) {
            for (const Json::Value& entry : toc) {
                if (IsTocEntryShown(entry, nvrServer))
                    item["children"].append(ConvertTocNode(entry, nvrServer));
            }
        }
        tree.append(item);
    }
    return tree;
}

bool ParseHelpToc(const QByteArray& text, bool nvrServer, QVariantList& tree)
{
    Json::Value root;
    Json::Reader reader;
    // The tree is assigned only after a successful parse, so the caller's list stays as it was on
    // failure.
    if (!reader.parse(text.constData(), text.constData() + text.size(), root, false) || !root.isObject())
        return false;
    // An object without a "section" list still succeeds and gives an empty tree.
    tree = ToQVariant(ConvertTocSections(root["section"], nvrServer)).toList();
    return true;
}

QUrl GetOnlinePageUrl(const QString& baseAddress, const QString& language, const QString& link, const QString& unique,
                      const QString& version)
{
    const QList<QPair<QString, QString>> items = {
        {QStringLiteral("action"), QStringLiteral("findHelpFile")},
        {QStringLiteral("lang"), language},
        {QStringLiteral("link"), link},
        {QStringLiteral("section"), QStringLiteral("TarnwatchClient")},
        {QStringLiteral("unique"), unique},
        {QStringLiteral("version"), version},
    };
    QStringList query;
    // Encoding each value keeps its own separators out of the query: "a&b" goes in as "a%26b" and
    // cannot start a new item. The encoded bytes are plain ASCII, so fromLatin1 loses nothing.
    for (const auto& item : items)
        query << item.first + QLatin1Char('=') + QString::fromLatin1(Encoded(item.second));
    // The base is joined without a separator, so it must bring its own trailing slash. The query
    // is appended after arg() has run, so that its percent signs are not taken for place markers.
    const QString text =
        QStringLiteral("%1%2?").arg(baseAddress, QStringLiteral("cgi/knowledgebase")) + query.join(QLatin1Char('&'));
    return QUrl(text, QUrl::TolerantMode);
}

QString HelpPagesRoot()
{
    if (!InjectedPagesRoot().isEmpty())
        return InjectedPagesRoot();
    return HelpFolderBesideProgram(QStringLiteral("help"));
}

void SetHelpPagesRoot(const QString& path)
{
    InjectedPagesRoot() = path;
}

QUrl GetLocalPageUrl(const QString& pagesRoot, const QString& language, const QString& topic)
{
    return QUrl::fromLocalFile(QDir(pagesRoot).absoluteFilePath(language + QLatin1Char('/') + topic));
}

QString TopicOfUrl(const QUrl& url, bool online, const QString& language)
{
    const QString text = url.toString();
    if (online) {
        static const QRegularExpression link(QStringLiteral("link=([^&]+)"));
        return link.match(text).captured(1);
    }
    const QString folder = QLatin1Char('/') + language + QLatin1Char('/');
    // The last match counts because the install path may hold a folder of the same name: with
    // "enu", "/opt/enu/help/enu/a/b.html" gives "a/b.html".
    const int at = text.lastIndexOf(folder);
    if (at < 0)
        return QString();
    return text.mid(at + folder.size());
}
