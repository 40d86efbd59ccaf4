#pragma once
#include <QString>
#include <QStringList>

class QPixmap;

// Registers the help's bundles (app icon, contents icons, contents file). Safe to call often.
void InitHelpResources();

// What the help shows beside a page id: the page's icon, the help language and the server
// values that select contents entries.

// The 16x16 icon of a page id: the app icon of the app it names, else a contents icon of
// the help resources; null when neither exists.
QPixmap GetHelpPageIcon(const QString& pageId);
// The 13 help language codes, compared case-sensitively.
const QStringList& HelpLanguageCodes();
// The interface language in the help's spelling ("fre", "ger", "spn").
QString GetUiLanguageForHelp();
// The help language of a help-spelled interface language; "enu" for any other code.
QString HelpLanguageFor(const QString& uiLanguageForHelp);
QString GetHelpLanguage();
// The server's model identifier ("unique" of the server information), empty when absent.
QString GetServerUnique();
// Whether a model identifier names an NVR model: "ulvomark_", then words that end in "_",
// then "nvr".
bool IsNvrUnique(const QString& unique);
bool IsNvrServer();

// A folder the install puts beside the program: "<program folder>/../<name>" when that
// exists, else "<program folder>/<name>". Never the working directory.
QString HelpFolderBesideProgram(const QString& name);
