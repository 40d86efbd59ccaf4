/*
 * Translates the program's three-letter language codes into the names used by the help search's
 * stemmer and by locale-aware components. The two tables are separate and each lookup has an
 * English fallback, so an unknown code still gives a usable result. The maps are namespace-scope
 * objects and must not be read from another source file's static initialisers, whose order
 * relative to these is unspecified.
 */
#include "main/desktop/CoreTables/LocaleTables.h"

namespace {

const char* const kEnglishStemmer = "english";

// Keyed by help language codes, which differ in part from the interface codes below: German is
// "ger" here and "deu" there. Looking up "deu" here would therefore give "english".
const QMap<QString, const char*> kHelpStemmerLanguages = {
    {QStringLiteral("chs"), kEnglishStemmer}, {QStringLiteral("cht"), kEnglishStemmer},
    {QStringLiteral("csy"), kEnglishStemmer}, {QStringLiteral("enu"), kEnglishStemmer},
    {QStringLiteral("fre"), "french"},        {QStringLiteral("ger"), "german"},
    {QStringLiteral("ita"), "italian"},       {QStringLiteral("jpn"), kEnglishStemmer},
    {QStringLiteral("krn"), kEnglishStemmer}, {QStringLiteral("nld"), "dutch"},
    {QStringLiteral("plk"), kEnglishStemmer}, {QStringLiteral("rus"), "russian"},
    {QStringLiteral("spn"), "spanish"},
};

using Locale = QPair<QString, QString>;
// The second value is a region, not a language, and often differs from the tag: "csy" gives "cs"
// and "cz", "sve" gives "sv" and "se".
const QMap<QString, Locale> kUiLocaleCodes = {
    {QStringLiteral("enu"), {QStringLiteral("en"), QStringLiteral("us")}},
    {QStringLiteral("cht"), {QStringLiteral("zh-TW"), QStringLiteral("tw")}},
    {QStringLiteral("chs"), {QStringLiteral("zh-CN"), QStringLiteral("cn")}},
    {QStringLiteral("jpn"), {QStringLiteral("ja"), QStringLiteral("jp")}},
    {QStringLiteral("deu"), {QStringLiteral("de"), QStringLiteral("de")}},
    {QStringLiteral("krn"), {QStringLiteral("ko"), QStringLiteral("kr")}},
    {QStringLiteral("fra"), {QStringLiteral("fr"), QStringLiteral("fr")}},
    {QStringLiteral("ita"), {QStringLiteral("it"), QStringLiteral("it")}},
    {QStringLiteral("esn"), {QStringLiteral("es"), QStringLiteral("es")}},
    {QStringLiteral("ptb"), {QStringLiteral("pt-BR"), QStringLiteral("br")}},
    {QStringLiteral("rus"), {QStringLiteral("ru"), QStringLiteral("ru")}},
    {QStringLiteral("dan"), {QStringLiteral("da"), QStringLiteral("dk")}},
    {QStringLiteral("nor"), {QStringLiteral("no"), QStringLiteral("no")}},
    {QStringLiteral("sve"), {QStringLiteral("sv"), QStringLiteral("se")}},
    {QStringLiteral("nld"), {QStringLiteral("nl"), QStringLiteral("nl")}},
    {QStringLiteral("plk"), {QStringLiteral("pl"), QStringLiteral("pl")}},
    {QStringLiteral("hun"), {QStringLiteral("hu"), QStringLiteral("hu")}},
    {QStringLiteral("ptg"), {QStringLiteral("pt-PT"), QStringLiteral("pt")}},
    {QStringLiteral("trk"), {QStringLiteral("tr"), QStringLiteral("tr")}},
    {QStringLiteral("csy"), {QStringLiteral("cs"), QStringLiteral("cz")}},
};

// Returns the pair by value, so both public getters share one fallback rule: "jpn" gives "ja" and
// "jp", while a code without entry gives the "enu" pair.
Locale FindLocale(const QString& languageCode)
{
    const Locale fallback = kUiLocaleCodes.value(QStringLiteral("enu"));
    return languageCode.isEmpty() ? fallback : kUiLocaleCodes.value(languageCode, fallback);
}

} // namespace

const QMap<QString, const char*>& HelpStemmerLanguages()
{
    return kHelpStemmerLanguages;
}

// The result points to a string literal, so the caller must not free it.
const char* HelpStemmerLanguage(const QString& helpLanguage)
{
    return kHelpStemmerLanguages.value(helpLanguage, kEnglishStemmer);
}

const QMap<QString, QPair<QString, QString>>& UiLocaleCodes()
{
    return kUiLocaleCodes;
}
QString UiLanguageTag(const QString& languageCode)
{
    return FindLocale(languageCode).first;
}
QString UiRegionCode(const QString& languageCode)
{
    return FindLocale(languageCode).second;
}
