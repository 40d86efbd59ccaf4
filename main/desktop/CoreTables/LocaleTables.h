#pragma once
#include <QMap>
#include <QPair>
#include <QString>

// Language names that outside components expect. Built once before first use; read-only
// afterwards.

// Help language code -> the help search's word-stemmer language ("english" for languages
// without a stemmer of their own).
const QMap<QString, const char*>& HelpStemmerLanguages();
// The stemmer language of a help language code; "english" for a code without entry.
const char* HelpStemmerLanguage(const QString& helpLanguage);

// Interface language code -> (language tag, lower-case region code).
const QMap<QString, QPair<QString, QString>>& UiLocaleCodes();
// The language tag and region code of an interface language; "en" and "us" for an empty
// or unknown code.
QString UiLanguageTag(const QString& languageCode);
QString UiRegionCode(const QString& languageCode);
