#pragma once
#include <QString>
#include <functional>

class QObject;

// Why home mode was last switched: 0 none, 1 manual, 2 geofence, 3 action rule,
// 4 schedule; another value gives an empty text.
QString GetSwitchReasonText(int reason);

// The mobile devices bound to home mode as rich text: "--" for none, else a link to
// "HomeModeOverview" reading the device's name (one) or the count and "devices". The name
// comes from the phone, so it is escaped.
QString GetBindingDevLinkText(int count, const QString& firstName);

// "iOS" for 1, "Android" for 2, "Others" for any other operating-system type.
QString GetMobileOsText(int osType);

// The map service's language and region for an interface language code; "en" and "us"
// for an empty or unknown code.
QString MapLanguageFor(const QString& uiLanguage);
QString MapRegionFor(const QString& uiLanguage);
// The same for the running interface language.
QString GetMapLanguage();
QString GetMapRegion();

// Brings the bound-devices window of a server forward, or opens it stuck to stickTo. The
// home-mode app installs the opener; without it nothing opens.
using BindingDevWinOpener = std::function<void(QObject* stickTo, int hbId)>;
void SetBindingDevWinOpener(BindingDevWinOpener opener);
bool HasBindingDevWinOpener();
void OpenBindingDevWin(QObject* stickTo, int hbId);
