/*
 * Supplies what the help needs to know about its surroundings: page icons, the language of its
 * pages, the server's kind and the place of its folders. GetHelpPageIcon loads the resources it
 * needs itself, so callers need no set-up first. The language functions form a chain from the
 * interface language to one the help has, with "enu" as the fallback.
 */
#include "main/app/Help/Search/HelpPageInfo.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "resources/AppIcons/UlvoAppIconResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPixmap>
#include <QRegularExpression>

// Q_INIT_RESOURCE does not work inside a namespace, so this function stands outside the unnamed
// one below.
static void InitHelpImageBundle()
{
    Q_INIT_RESOURCE(UlvoHelpImages);
    Q_INIT_RESOURCE(UlvoHelpToc);
}

void InitHelpResources()
{
    // The static variable makes the registration run once, however often this is called.
    static const bool done = (InitHelpImageBundle(), true);
    (void)done;
}

namespace {
// The resource folder whose app icon stands for the app part of a page id.
const QHash<QString, QString>& HelpIconFolders()
{
    // The keys are page ids as GetHelpPageIcon has shortened them, and the folder may be named
    // differently: "Event" shows the icon of "Recording".
    static const QHash<QString, QString> table = {
        {"PersonalSettings", "Options"},
        {"Camera", "Camera"},
        {"ActionRule", "ActionRule"},
        {"User", "User"},
        {"Emap", "Emap"},
        {"IOModule", "IOModule"},
        {"Snapshot", "Snapshot"},
        {"Log", "Log"},
        {"Liveview", "Liveview"},
        {"Timeline", "Timeline"},
        {"Event", "Recording"},
        {"VD", "Viewdeck"},
        {"Notification", "Notification"},
        {"CMS", "CMS"},
        {"AudioPattern", "AudioPattern"},
        {"AddOns", "AddOns"},
        {"SmartSearch", "SmartSearch"},
        {"AxisAcsCtrler", "Door"},
        {"Client", "Client"},
        {"HomeMode", "HomeMode"},
        {"Archiving", "Archiving"},
        {"Transactions", "Transaction"},
    };
    return table;
}
} // namespace

QPixmap GetHelpPageIcon(const QString& pageId)
{
    InitHelpResources();
    InitAppIconResources();
    static const QRegularExpression instance(QStringLiteral("ULVO\\.TQ\\.App\\.(\\w+)\\.Instance"));
    static const QRegularExpression htmlEnd(QStringLiteral("\\.html$"));
    QString key = pageId;
    // Brings the id to the form of the table and the image names: "ULVO.TQ.App.Camera.Instance"
    // becomes "Camera" and takes the app icon, while "Camera:Setup.html" becomes "Camera.Setup",
    // which is not in the table and names a contents image.
    key.replace(instance, QStringLiteral("\\1"));
    key.replace(QLatin1Char(':'), QLatin1Char('.'));
    key.remove(htmlEnd);
    const auto folder = HelpIconFolders().constFind(key);
    const QString path = folder != HelpIconFolders().constEnd()
                             ? GetAppIconPath(0, folder.value(), folder.value())
                             : ScalePath(QStringLiteral(":/Help/images/%x/ContentsIcon/%1.png")).arg(key);
    const QPixmap pixmap(path);
    // A page without an image gets a null pixmap, for which the search list draws no icon.
    if (pixmap.isNull())
        return QPixmap();
    return pixmap.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

const QStringList& HelpLanguageCodes()
{
    static const QStringList codes{"chs", "cht", "csy", "enu", "fre", "ger", "ita",
                                   "jpn", "krn", "plk", "rus", "spn", "nld"};
    return codes;
}

QString GetUiLanguageForHelp()
{
    return GetEffectiveLanguageForHelp(GetMainTranslator());
}

QString HelpLanguageFor(const QString& uiLanguageForHelp)
{
    // The comparison is exact: "ger" is kept, while "GER" or a language not in the list gives
    // "enu".
    return HelpLanguageCodes().contains(uiLanguageForHelp, Qt::CaseSensitive) ? uiLanguageForHelp
                                                                              : QStringLiteral("enu");
}

QString GetHelpLanguage()
{
    return HelpLanguageFor(GetUiLanguageForHelp());
}

QString GetServerUnique()
{
    UlvoTqInfo* info = GlobalStore::GetTqInfo();
    // Without server information the text is empty, and IsNvrServer then answers false.
    return info ? info->GetString(QStringLiteral("unique")) : QString();
}

bool IsNvrUnique(const QString& unique)
{
    // Any number of parts ending in "_" may stand before "nvr": "ulvomark_nvr1" and
    // "ulvomark_x_nvr1" match, "ulvomark_x1" does not.
    static const QRegularExpression nvr(QStringLiteral("^ulvomark_(\\w+_)*nvr.*$"));
    return nvr.match(unique).hasMatch();
}

bool IsNvrServer()
{
    return IsNvrUnique(GetServerUnique());
}

QString HelpFolderBesideProgram(const QString& name)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString above = program.absoluteFilePath(QStringLiteral("../") + name);
    // The folder next to the program's own folder goes first. For a program in /opt/app/bin and
    // the name "Help" that is /opt/app/Help; if it does not exist, /opt/app/bin/Help is returned
    // without a check that it exists.
    if (QDir(above).exists())
        return QDir::cleanPath(above);
    return program.absoluteFilePath(name);
}
