/*
 * Looks a keyword up in a per-language Xapian database and hands the hits back as JSON.
 * SearchHelpLocally drives it: SearchByLang opens the database below HelpIndexRoot, queries it
 * strictly and then by partial word, and MergeResultsById joins the lists by id. Order carries
 * meaning: strict hits stay ahead of partial ones, and the chosen language stays ahead of English.
 * The injected root is shared static state, so SetHelpIndexRoot must run before the search it is
 * meant for.
 */
#include "main/app/Help/Search/HelpSearch.h"

#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/desktop/CoreTables/LocaleTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDir>
#include <QSet>

#include "main/app/Help/Index/HelpXapian.h"

namespace {
const unsigned kHelpHitsPerQuery = 30;
const unsigned kStrictQueryFlags =
    Xapian::QueryParser::FLAG_BOOLEAN | Xapian::QueryParser::FLAG_PHRASE | Xapian::QueryParser::FLAG_LOVEHATE;
// FLAG_PARTIAL lets the last word match as a prefix, so "rec" also finds "record"; the parser
// needs its database set to expand it.
const unsigned kPartialQueryFlags = Xapian::QueryParser::FLAG_PARTIAL;

// The "id" of a hit as text; a hit without a string id has the empty one.
QString HitId(const Json::Value& item)
{
    if (!item.isObject())
        return QString();
    const Json::Value& id = item["id"];
    return id.isString() ? QString::fromStdString(id.asString()) : QString();
}

QString& InjectedIndexRoot()
{
    static QString root;
    return root;
}
} // namespace

QString HelpIndexRoot()
{
    if (!InjectedIndexRoot().isEmpty())
        return InjectedIndexRoot();
    return HelpFolderBesideProgram(QStringLiteral("tqindexdb/helpindexdb"));
}

void SetHelpIndexRoot(const QString& path)
{
    InjectedIndexRoot() = path;
}

QString HelpIndexPath(const QString& language)
{
    return QDir(HelpIndexRoot()).filePath(language);
}

Json::Value DocumentDataToJson(const std::string& data)
{
    Json::Value object(Json::objectValue);
    size_t start = 0;
    // The "<=" is safe for substr and gives empty data one pass over an empty line, which yields
    // an empty object. After the last line start becomes size + 1 and ends the loop: "a=1\nb" is
    // read from 0 and 4, then start is 6 with size 5.
    while (start <= data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos)
            end = data.size();
        const std::string line = data.substr(start, end - start);
        // Only the first "=" splits, so "title=a=b" gives "title" the value "a=b"; a repeated key
        // keeps its last value.
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            object[line.substr(0, eq)] = line.substr(eq + 1);
        start = end + 1;
    }
    return object;
}

Json::Value DocumentToJson(const Xapian::Document& document)
{
    return DocumentDataToJson(document.get_data());
}

Json::Value MatchSetToJson(const Xapian::MSet& matches)
{
    Json::Value list(Json::arrayValue);
    for (Xapian::MSetIterator it = matches.begin(); it != matches.end(); ++it)
        list.append(DocumentToJson(it.get_document()));
    return list;
}

void MergeResultsById(Json::Value& target, const Json::Value& more)
{
    if (!target.isArray())
        target = Json::Value(Json::arrayValue);
    if (!more.isArray())
        return;
    // Hits without a string id share the empty id, so they are dropped once target holds one such
    // hit.
    QSet<QString> ids;
    for (const Json::Value& item : target)
        ids.insert(HitId(item));
    for (const Json::Value& item : more) {
        if (!ids.contains(HitId(item)))
            target.append(item);
    }
}

bool SearchByLang(Json::Value& results, const QString& language, const QString& keyword)
{
    // Opening a missing database throws as well, so a language without an index ends in the catch.
    // The results count only when true is returned.
    try {
        Xapian::Database database(HelpIndexPath(language).toStdString());
        Xapian::Enquire enquire(database);
        Xapian::QueryParser parser;
        parser.set_stemmer(Xapian::Stem(HelpStemmerLanguage(language)));
        parser.set_database(database);
        parser.set_stemming_strategy(Xapian::QueryParser::STEM_SOME);
        const std::string text = keyword.toStdString();
        const Xapian::Query strict = parser.parse_query(text, kStrictQueryFlags);
        const Xapian::Query partial = parser.parse_query(text, kPartialQueryFlags);
        enquire.set_query(strict);
        const Xapian::MSet strictHits = enquire.get_mset(0, kHelpHitsPerQuery);
        enquire.set_query(partial);
        const Xapian::MSet partialHits = enquire.get_mset(0, kHelpHitsPerQuery);
        results = MatchSetToJson(strictHits);
        MergeResultsById(results, MatchSetToJson(partialHits));
        return true;
    } catch (const Xapian::Error& error) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_ERROR, "[Xapian Error] %s", error.get_description().c_str());
    }
    return false;
}

HelpSearchOutcome SearchHelpLocally(const QString& language, const QString& keyword)
{
    HelpSearchOutcome outcome;
    Json::Value own(Json::arrayValue);
    // A failure in the chosen language ends the search here, with success still false and English
    // not tried.
    if (!SearchByLang(own, language, keyword))
        return outcome;
    if (language != QLatin1String("enu")) {
        Json::Value english(Json::arrayValue);
        // The English search only adds pages; its failure must not hide what the
        // interface language found.
        if (SearchByLang(english, QStringLiteral("enu"), keyword))
            MergeResultsById(own, english);
    }
    outcome.success = true;
    outcome.result["items"] = own;
    return outcome;
}
