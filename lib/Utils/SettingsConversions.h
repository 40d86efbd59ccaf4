#pragma once
#include <QRect>
#include <QString>

// The UI language code ("ger") of the installer's decimal Windows language id ("1031");
// empty for an id not in the table.
QString InstallerLangToLoginLang(const QString& installerLangId);

// The WinGeometry text form "x,y,w,h". Anything but four parts with a positive width and
// height, and a far edge within the int range, reads as a null rectangle; a null rectangle
// is written as four zeros.
QString RectToString(const QRect& rect);
QRect StringToRect(const QString& text);
