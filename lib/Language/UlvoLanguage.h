#pragma once
#include <QFont>
#include <QString>
#include <QTranslator>

// The translation of one UI language. The main window creates one at start, installs it
// in the application and deletes it at the end; it has no QObject parent.
class LanguageTranslator : public QTranslator
{
    Q_OBJECT
public:
    // Loads ":/<code>.qm" for the requested code: "def" means English, aliases
    // ("ger", "fre", "spn") are mapped to their canonical codes, unknown codes load English.
    explicit LanguageTranslator(const QString& code);

    // The code whose file was loaded; "def" once that file has gone missing.
    QString GetLoadedLanguage();

private:
    QString m_strCode;
};

// The loaded code, or the system's language when it is "def".
QString GetEffectiveLanguage(LanguageTranslator* translator);
// A canonical code from the system locale; never empty.
QString DetectSystemLanguage();
// The same rule from a given locale name ("pt_BR", "zh_HK"), without the file check.
QString LanguageCodeForLocaleName(const QString& localeName);
// The maker's web-site locale of the effective language, "en-global" when it has none.
QString GetWebLocale(LanguageTranslator* translator);
QString WebLocaleForCode(const QString& code);
// The effective language in the server's spelling ("fre", "ger", "spn").
QString GetServerLanguageCode(LanguageTranslator* translator);
// "ger" -> "deu", "fre" -> "fra", "spn" -> "esn"; anything else unchanged.
QString NormalizeLanguageCode(const QString& code);
// The text id of the language's name for the 20 codes and 3 aliases; -1 otherwise.
int GetLanguageTextId(const QString& code);
bool HasTranslationFile(const QString& code);
bool CheckTranslationFile(const QString& code);
// The application font with the interface family (the bundled font stands in for it).
QFont GetUiFont();
// The 20 canonical codes in lookup order.
const QStringList& GetLanguageCodes();
// The effective language in the help's spelling: "fra" -> "fre", "deu" -> "ger",
// "esn" -> "spn"; every other code unchanged.
QString GetEffectiveLanguageForHelp(LanguageTranslator* translator);
QString HelpSpellingOfLanguage(const QString& code);
