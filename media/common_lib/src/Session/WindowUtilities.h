#pragma once
#include "lib/Tools/Server/UlvoUserRights.h"
#include <QList>
#include <QSize>
#include <QString>
#include <Qt>
#include <functional>

class LanguageTranslator;
class QLabel;
class QObject;
class QWidget;
class UlvoAppWindow;
class UlvoBaseWindow;

// Window, mask and privilege helpers for windows all over the client. GUI thread.
// The cursor, window, server-id and widget-mask helpers of the same family are the
// widget library's GetAppCursor, GetParentAppWin, GetParentBaseWin, GetHbIdByWidget and
// SetScreenMask.

// What the helpers ask of the main dialog, which sits above the media library: it
// installs them when it registers itself. Each may be left empty.
struct MainDialogHooks
{
    // The size of the main dialog's content widget.
    std::function<QSize()> contentSize;
    // Opens the window on the desktop as a modal child of modalParent in the app window.
    std::function<void(UlvoBaseWindow* window, UlvoBaseWindow* modalParent, UlvoAppWindow* appWindow, bool centre,
                       QWidget* stickTo)>
        openDesktopWin;
    // The translator of the main dialog's language settings.
    std::function<LanguageTranslator*()> translator;
};
void SetMainDialogHooks(const MainDialogHooks& hooks);

// The application's main widget, registered once by the main dialog; null before.
void SetMainWidget(QWidget* widget);
QWidget* GetMainWidget();
QSize GetMainWidgetSize();
QString GetUiLanguage();
// The main dialog's translator; null before the main dialog installs its hooks.
LanguageTranslator* GetMainTranslator();
// The size of the screen showing the widget (the main widget when null).
QSize GetScreenSize(QWidget* widget);

// The nearest base window of the object, then its modal parents up to the last one.
UlvoBaseWindow* GetTopBaseWin(QObject* object);
// Opens the window over the base window that holds the widget, centred on it.
void OpenDesktopWin(UlvoBaseWindow* window, QWidget* widget);

// The loading mask over the whole client, through the desktop shell (before the shell
// registers, only a log line).
void ScreenMask(const QString& text, bool show);
void ScreenUnmaskAll();
bool IsScreenMaskVisible();
// While the screen mask shows, puts the widget on the main widget above it.
void ShowOverScreenMask(QWidget* widget);

bool HasItemEditPriv(int itemPriv);
// False, after telling the user, when playing video is denied.
bool CheckPlayVideoPriv(QWidget* parent);
// Enabled as asked for an administrator, disabled for everyone else.
void SetEnabledForAdmin(QWidget* widget, bool enable);

// "{0}" opens a link to the URL, "{1}" closes it.
QString MakeHtmlLink(const QString& text, const QString& url);
QString MakeHtmlLinkColor(const QString& text, const QString& url, const QString& colour);
QString GetTextWithArgs(int textId, const QString& url, const QString& colour);
// The UI text of the key "<first>_<second>", or the key itself when the table lacks it.
QString GetTextByKeys(const QString& first, const QString& second);
// The label's own text elided to its current width.
void ElideLabelText(QLabel* label, Qt::TextElideMode mode);
// Tab focus for every widget and the tab order along the list.
void EnableTabFocus(const QList<QWidget*>& widgets);
