#pragma once

// UI text lookup. Code names a text by its text id; the text-key table gives the key and
// the installed Qt translators (context "global", source text = key) give the text of the
// interface language, with the escape markers of the translation files replaced.
// Placeholders "{0}".."{6}" are left for the caller. Nothing is cached: a lookup after a
// translator is installed sees the new language. Safe to call from any thread.

class QString;

// Text of a text id; an empty text for an id outside 0 .. 5348 or an unused id.
QString GetText(int textId);

// Text of a key built at run time or read from server data; a key that no translation
// file holds yields itself.
QString GetTextByKey(const QString& key);

// "section:name" (exactly one colon) yields the text of the key "section_name"; any other
// string comes back unchanged, untranslated.
QString GetTextBySecKey(const QString& secKey);

// Text id of a key, ignoring letter case; -1 when the table has no such key.
int GetTextIdByKey(const QString& key);

// The step every lookup ends in: the translation of a UTF-8 key with the markers "\n",
// "\t", "@LTS@", "@GTS@", "@AND@" and "@DQ@" replaced, in that order.
QString TranslateTextKey(const char* key);
