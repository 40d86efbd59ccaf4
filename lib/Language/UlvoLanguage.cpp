#include "lib/Language/UlvoLanguage.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QtDebug>

namespace {
const QString kDefault = QStringLiteral("def");
const QString kEnglish = QStringLiteral("enu");

QString FileName(const QString& code)
{
    return QStringLiteral(":/") + code + QStringLiteral(".qm");
}

const QHash<QString, QString>& AliasTable()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("ger"), QStringLiteral("deu")},
        {QStringLiteral("fre"), QStringLiteral("fra")},
        {QStringLiteral("spn"), QStringLiteral("esn")},
    };
    return table;
}

const QHash<QString, QString>& WebLocaleTable()
{
    static const QHash<QString, QString> table = {
        {"enu", "en-us"}, {"cht", "zh-tw"}, {"chs", "zh-cn"}, {"jpn", "ja-jp"}, {"deu", "de-de"}, {"krn", "ko-kr"},
        {"fra", "fr-fr"}, {"ita", "it-it"}, {"esn", "es-es"}, {"rus", "ru-ru"}, {"dan", "da-dk"}, {"sve", "sv-se"},
        {"nld", "nl-nl"}, {"plk", "pl-pl"}, {"hun", "hu-hu"}, {"csy", "cs-cz"},
    };
    return table;
}

const QHash<QString, int>& NameTextIdTable()
{
    static const QHash<QString, int> table = {
        {"chs", 3545}, {"cht", 3546}, {"csy", 3547}, {"dan", 3548}, {"enu", 3549}, {"fra", 3550},
        {"fre", 3550}, {"deu", 3551}, {"ger", 3551}, {"hun", 3552}, {"ita", 3553}, {"jpn", 3554},
        {"krn", 3555}, {"nld", 3556}, {"nor", 3557}, {"plk", 3558}, {"ptb", 3559}, {"ptg", 3560},
        {"rus", 3561}, {"esn", 3562}, {"spn", 3562}, {"sve", 3563}, {"trk", 3564},
    };
    return table;
}
} // namespace

const QStringList& GetLanguageCodes()
{
    static const QStringList codes = {"enu", "cht", "chs", "jpn", "deu", "krn", "fra", "ita", "esn", "ptb",
                                      "rus", "dan", "nor", "sve", "nld", "plk", "hun", "ptg", "trk", "csy"};
    return codes;
}

LanguageTranslator::LanguageTranslator(const QString& code)
{
    QString wanted = (code == kDefault) ? kEnglish : code;
    wanted = NormalizeLanguageCode(wanted);
    m_strCode = GetLanguageCodes().contains(wanted) ? wanted : kEnglish;
    // A failed load leaves the translator empty: texts then come out untranslated.
    (void)load(FileName(m_strCode));
}

QString LanguageTranslator::GetLoadedLanguage()
{
    if (m_strCode.isEmpty() || !QFile::exists(FileName(m_strCode)))
        m_strCode = kDefault;
    return m_strCode;
}

QString GetEffectiveLanguage(LanguageTranslator* translator)
{
    const QString loaded = translator ? translator->GetLoadedLanguage() : QString();
    if (loaded.isEmpty() || loaded == kDefault)
        return DetectSystemLanguage();
    return loaded;
}

QString LanguageCodeForLocaleName(const QString& localeName)
{
    const QString name = localeName.toLower();
    if (name == QLatin1String("zh_tw") || name == QLatin1String("zh_hk") || name == QLatin1String("zh_mo"))
        return QStringLiteral("cht");
    if (name == QLatin1String("pt") || name == QLatin1String("pt_pt"))
        return QStringLiteral("ptg");
    const QString prefix = name.section(QLatin1Char('_'), 0, 0);
    static const QHash<QString, QString> prefixes = {
        {"en", "enu"}, {"zh", "chs"}, {"ja", "jpn"}, {"de", "deu"}, {"ko", "krn"}, {"fr", "fra"}, {"it", "ita"},
        {"es", "esn"}, {"pt", "ptb"}, {"ru", "rus"}, {"da", "dan"}, {"no", "nor"}, {"nb", "nor"}, {"nn", "nor"},
        {"sv", "sve"}, {"nl", "nld"}, {"pl", "plk"}, {"hu", "hun"}, {"tr", "trk"}, {"cs", "csy"},
    };
    return prefixes.value(prefix, kEnglish);
}

QString DetectSystemLanguage()
{
    const QString qstrLocaleLower = QLocale::system().name().toLower();
    qDebug("%s:%d %s=[%s\n] ", __FILE__, __LINE__, "qPrintable(qstrLocaleLower)", qPrintable(qstrLocaleLower));
    QString qstrDef = LanguageCodeForLocaleName(qstrLocaleLower);
    if (!CheckTranslationFile(qstrDef))
        qstrDef = kEnglish;
    qDebug("%s:%d %s=[%s\n] ", __FILE__, __LINE__, "qPrintable(qstrDef)", qPrintable(qstrDef));
    return qstrDef;
}

QString WebLocaleForCode(const QString& code)
{
    return WebLocaleTable().value(code, QStringLiteral("en-global"));
}

QString GetWebLocale(LanguageTranslator* translator)
{
    return WebLocaleForCode(GetEffectiveLanguage(translator));
}

QString HelpSpellingOfLanguage(const QString& code)
{
    for (auto it = AliasTable().cbegin(); it != AliasTable().cend(); ++it) {
        if (it.value() == code)
            return it.key();
    }
    return code;
}

QString GetServerLanguageCode(LanguageTranslator* translator)
{
    return HelpSpellingOfLanguage(GetEffectiveLanguage(translator));
}

QString GetEffectiveLanguageForHelp(LanguageTranslator* translator)
{
    return HelpSpellingOfLanguage(GetEffectiveLanguage(translator));
}

QString NormalizeLanguageCode(const QString& code)
{
    return AliasTable().value(code, code);
}

int GetLanguageTextId(const QString& code)
{
    return NameTextIdTable().value(code, -1);
}

bool HasTranslationFile(const QString& code)
{
    return QFile::exists(FileName(code));
}

bool CheckTranslationFile(const QString& code)
{
    const QString qstrLangFileName = FileName(code);
    if (!QFile::exists(qstrLangFileName))
        return false;
    qDebug("%s:%d %s=[%s] ", __FILE__, __LINE__, "qPrintable(qstrLangFileName)", qPrintable(qstrLangFileName));
    return true;
}

QFont GetUiFont()
{
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Verdana"));
    return font;
}
