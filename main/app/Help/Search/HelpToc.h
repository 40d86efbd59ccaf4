#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QUrl>
#include <QVariantList>

// The help contents: the contents file's sections and entries turned into the tree the
// contents panel shows, and the addresses of the pages.

// Whether an entry shows: an "nvr" flag must equal the server's NVR test, and a
// "tarnclient" flag of false hides it from this client.
bool IsTocEntryShown(const Json::Value& entry, bool nvrServer);
// One entry as a tree node: "id", "text", "topic", and "leaf" (no "nodes" key) or the
// shown children under "children".
Json::Value ConvertTocNode(const Json::Value& entry, bool nvrServer);
// The sections as top-level nodes "a_s0", "a_s1", ... with their shown entries.
Json::Value ConvertTocSections(const Json::Value& sections, bool nvrServer);
// The contents file's text (comments allowed) as the tree; false when it is no JSON object.
bool ParseHelpToc(const QByteArray& text, bool nvrServer, QVariantList& tree);

// The online knowledge-base address of a page: "<base>cgi/knowledgebase?" and the query
// items action, lang, link, section, unique and version, values percent-encoded.
QUrl GetOnlinePageUrl(const QString& baseAddress, const QString& language, const QString& link, const QString& unique,
                      const QString& version);
// The local page file in the language folder of the help pages.
QUrl GetLocalPageUrl(const QString& pagesRoot, const QString& language, const QString& topic);
// The folder that holds one folder of pages per help language: "<program folder>/help"
// (or "<program folder>/../help" when that exists); injectable for tests.
QString HelpPagesRoot();
void SetHelpPagesRoot(const QString& path);
// The page a shown address names: online the "link" query value, offline the text after
// the last "/<language>/".
QString TopicOfUrl(const QUrl& url, bool online, const QString& language);
