#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

namespace Xapian {
class Document;
class MSet;
} // namespace Xapian

// Local full-text search over the help index databases, one database per help language.
// Each document's data holds "key=value" lines ("id", "owner", "title", ...).

// The folder that holds one index database per help language. By default the first of
// "<program folder>/../tqindexdb/helpindexdb" and "<program folder>/tqindexdb/helpindexdb"
// that exists: the install puts it beside the program, never in the working directory.
QString HelpIndexRoot();
// Points the search at another folder (tests, benchmarks); an empty path restores the default.
void SetHelpIndexRoot(const QString& path);
QString HelpIndexPath(const QString& language);

// One document's data as an object of string members: a line's key is the text before its
// first "=", its value the rest; lines without "=" are skipped.
Json::Value DocumentDataToJson(const std::string& data);
Json::Value DocumentToJson(const Xapian::Document& document);
// The documents of a match set in rank order.
Json::Value MatchSetToJson(const Xapian::MSet& matches);
// Appends to target every object of more whose "id" target does not hold yet.
void MergeResultsById(Json::Value& target, const Json::Value& more);

// The hits of one language: the strict query's first 30, then the partial-word query's
// first 30 that the strict one did not find. False (and a log line) after a library error.
bool SearchByLang(Json::Value& results, const QString& language, const QString& keyword);

// The outcome of a local search as the result panel shows it.
struct HelpSearchOutcome
{
    bool success = false;
    Json::Value result; // {"items": [...]} on success
};
// Searches the language, then English when the language is another: English hits with new
// ids follow. A failed English search still shows the language's own hits.
HelpSearchOutcome SearchHelpLocally(const QString& language, const QString& keyword);
