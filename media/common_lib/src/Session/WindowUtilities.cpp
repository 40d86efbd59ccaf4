/*
 * Gives access to the main window, its translator and its window opener through a widget pointer
 * and a hook table that other code installs, and adds helpers for masks, permissions, link texts
 * and focus. Each hook is tested before it is called, so until installation callers get an empty
 * size, a null translator or a logged warning. The pointer and the table are not locked.
 */
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
QPointer<QWidget>& MainWidgetSlot()
{
    // A function-level static is built on first use, so the order of static initialization does
    // not matter. The QPointer becomes null by itself when the widget is deleted.
    static QPointer<QWidget> widget;
    return widget;
}

MainDialogHooks& Hooks()
{
    static MainDialogHooks hooks;
    return hooks;
}

constexpr int PLAY_VIDEO_PRIV_BIT = 2;
constexpr int TEXT_NO_PERMISSION_PLAY_VIDEO = 4411;

} // namespace

ULVO_REGISTER_HOOK("SetMainDialogHooks.contentSize", [] { return bool(Hooks().contentSize); });
ULVO_REGISTER_HOOK("SetMainDialogHooks.openDesktopWin", [] { return bool(Hooks().openDesktopWin); });
ULVO_REGISTER_HOOK("SetMainDialogHooks.translator", [] { return bool(Hooks().translator); });
ULVO_HOOK_SET_SIZE(MainDialogHooks, 3);
ULVO_REGISTER_HOOK("SetMainWidget", [] { return !MainWidgetSlot().isNull(); });

void SetMainDialogHooks(const MainDialogHooks& hooks)
{
    // Replaces the whole table: a hook left empty in the argument also clears the one set before.
    Hooks() = hooks;
}

void SetMainWidget(QWidget* widget)
{
    MainWidgetSlot() = widget;
}

QWidget* GetMainWidget()
{
    return MainWidgetSlot().data();
}

QSize GetMainWidgetSize()
{
    return Hooks().contentSize ? Hooks().contentSize() : QSize();
}

LanguageTranslator* GetMainTranslator()
{
    return Hooks().translator ? Hooks().translator() : nullptr;
}

QString GetUiLanguage()
{
    return GetEffectiveLanguage(GetMainTranslator());
}

QSize GetScreenSize(QWidget* widget)
{
    // Falls back from the given widget to the main widget, then to the primary screen.
    QWidget* w = widget ? widget : GetMainWidget();
    QScreen* screen = w ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

UlvoBaseWindow* GetTopBaseWin(QObject* object)
{
    UlvoBaseWindow* base = qobject_cast<UlvoBaseWindow*>(object);
    if (!base)
        base = GetParentBaseWin(qobject_cast<QWidget*>(object));
    // Helps objects that are not widgets themselves but have a widget as their parent.
    if (!base && object)
        base = GetParentBaseWin(qobject_cast<QWidget*>(object->parent()));
    // A chain of modal parents that loops back must not hang the caller.
    for (int hops = 0; base && base->GetParentModalWin() && hops < 1000; ++hops)
        base = base->GetParentModalWin();
    // Null when no window was found; after 1000 hops, whichever window the walk had reached.
    return base;
}

void OpenDesktopWin(UlvoBaseWindow* window, QWidget* widget)
{
    if (!window || !widget)
        return;
    UlvoBaseWindow* base = GetParentBaseWin(widget);
    // Both base and app may be null here, and are passed to the hook that way.
    UlvoAppWindow* app = base ? qobject_cast<UlvoAppWindow*>(base->GetParentAppWin()) : nullptr;
    if (!Hooks().openDesktopWin) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN, "No main dialog to open a window on");
        return;
    }
    Hooks().openDesktopWin(window, base, app, true, nullptr);
}

void ScreenMask(const QString& text, bool show)
{
    // A request made before the desktop shell exists is logged and dropped, not repeated later.
    if (!GetDesktopShell()) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN, "Trying to mask before init: %s", qUtf8Printable(text));
        return;
    }
    ShowShellLoadingMask(text, show);
}

void ScreenUnmaskAll()
{
    if (UlvoScreenMask* mask = UlvoScreenMask::Existing())
        mask->UnmaskAll();
}

bool IsScreenMaskVisible()
{
    UlvoScreenMask* mask = UlvoScreenMask::Existing();
    return mask && mask->isVisible();
}

void ShowOverScreenMask(QWidget* widget)
{
    // Without a visible mask the widget is left untouched, so this call does not show it.
    if (!widget || !IsScreenMaskVisible())
        return;
    // raise() only reorders siblings, so the widget first moves under the main widget. Changing
    // the parent hides it, which is why show() must follow.
    if (QWidget* main = GetMainWidget())
        widget->setParent(main);
    widget->raise();
    widget->show();
}

bool HasItemEditPriv(int itemPriv)
{
    // Only the lowest bit counts: 5 allows editing, 4 does not.
    return (itemPriv & 1) != 0;
}

bool CheckPlayVideoPriv(QWidget* parent)
{
    if (HasAdvancedPriv(PLAY_VIDEO_PRIV_BIT))
        return true;
    UlvoMsgWidget::ShowMsgBox(parent, GetText(TEXT_NO_PERMISSION_PLAY_VIDEO), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    return false;
}

void SetEnabledForAdmin(QWidget* widget, bool enable)
{
    // Disabling works for everyone; enabling takes effect only for an administrator.
    if (widget)
        widget->setEnabled(IsAdminUser() ? enable : false);
}

QString MakeHtmlLink(const QString& text, const QString& url)
{
    return MakeHtmlLinkColor(text, url, QStringLiteral("#0079BC"));
}

QString MakeHtmlLinkColor(const QString& text, const QString& url, const QString& colour)
{
    // Both values go in with one arg() call, so a "%2F" inside the address is not mistaken for the
    // colour's place marker.
    const QString start = QStringLiteral("<a href=\"%1\" style=\"color: %2\">").arg(url, colour);
    QString result = text;
    // In a text like "See {0}help{1}" the word help becomes the link; a text without these markers
    // comes back unchanged.
    result.replace(QLatin1String("{0}"), start);
    result.replace(QLatin1String("{1}"), QLatin1String("</a>"));
    return result;
}

QString GetTextWithArgs(int textId, const QString& url, const QString& colour)
{
    return MakeHtmlLinkColor(GetText(textId), url, colour);
}

QString GetTextByKeys(const QString& first, const QString& second)
{
    const QString key = QStringLiteral("%1_%2").arg(first, second);
    const int id = GetTextIdByKey(key);
    // A negative id means the key has no text; the caller then gets the key itself, such as "a_b"
    // for "a" and "b".
    return id >= 0 ? GetText(id) : key;
}

void ElideLabelText(QLabel* label, Qt::TextElideMode mode)
{
    if (!label)
        return;
    // The shortened text replaces the full one, so widening the label later does not bring the
    // rest back. The label needs its final width before this call.
    label->setText(QFontMetrics(label->font()).elidedText(label->text(), mode, label->width()));
}

void EnableTabFocus(const QList<QWidget*>& widgets)
{
    for (QWidget* w : widgets) {
        // Adds tab focus to the policy a widget has, so focus by click or wheel is kept.
        if (w && !(w->focusPolicy() & Qt::TabFocus))
            w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
    }
    // Links neighbours pairwise in list order. A null entry breaks the chain: for A, null, C no
    // order is set between A and C.
    for (int i = 0; i + 1 < widgets.size(); ++i) {
        if (widgets[i] && widgets[i + 1])
            QWidget::setTabOrder(widgets[i], widgets[i + 1]);
    }
}
