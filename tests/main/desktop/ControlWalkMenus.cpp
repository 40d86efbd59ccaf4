// What a press opens that the walk answers at once: questions, menus, drop-downs, context
// menus, file dialogs. Each menu has its next entry pressed each time it opens, so that the
// control that opens it is pressed again for the entries left.
#include "ControlWalk.h"
#include "ControlWalkParts.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Window/UlvoMsgWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace ControlWalkParts;

namespace {
// The sub-menu opens while the pointer rests on its entry.
void Enter(QWidget* entry)
{
    // sendEvent delivers before it returns and doesn't take ownership, so the event can live on
    // the stack.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(entry, &enter);
}
} // namespace

// Gives the next answer in turn each time the same question appears. Returns false, with the box
// left open, when it has no button to press.
bool ControlWalk::AnswerBox(UlvoMsgWidget* box)
{
    const QList<QPushButton*> buttons = BoxButtons(box);
    if (buttons.isEmpty())
        return false;
    QString text = BoxText(box);
    // Counts the answers given to this question, starting from 0. Questions are told apart by
    // their first 120 characters, so two that differ only after that share one count.
    int& given = m_answers[text.left(120)];
    // Asked with the full text, before it is cut for the log.
    const bool refused = m_refused && m_refused(text);
    text.truncate(120);
    // A refused question gets the last button each time. Otherwise the buttons take turns: with
    // three of them the answers go 0, 1, 2 and then 0 again.
    QPushButton* button = refused ? buttons.last() : buttons.at(given % buttons.size());
    ++given;
    // The press that raised it is given again for the question's other answers.
    m_answersLeft = m_answersLeft || (!refused && given < buttons.size());
    // Logged before the click, which may close the box and take the button with it.
    Log(QStringLiteral("answer '%1' with %2").arg(text, button->text()));
    Click(button, button->rect().center());
    return true;
}

// Chooses the entry whose turn it is and notes whether others remain. A menu is known by its
// joined texts, so equal menus opened by different controls share one count, and a changed entry
// starts a new one. With two entries the first call picks 0 and reports one left; the second picks
// 1 and reports nothing more.
bool ControlWalk::PickEntry(const QStringList& texts, int* entry)
{
    if (texts.isEmpty())
        return false;
    int& given = m_menuEntries[texts.join(QLatin1Char('|'))];
    *entry = given % int(texts.size());
    ++given;
    // Only ever raised here, so one unfinished menu is not forgotten when a later one is done.
    m_menuEntriesLeft = m_menuEntriesLeft || given < int(texts.size());
    return true;
}

// Entries that open a sub-menu are skipped here, unlike in the client's own menus below.
bool ControlWalk::PressMenuEntry(QMenu* menu)
{
    QList<QAction*> entries;
    QStringList texts;
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->menu() &&
            menu->actionGeometry(action).isValid()) {
            entries << action;
            texts << action->text();
        }
    int entry = 0;
    if (!PickEntry(texts, &entry)) {
        // With no entry to press the popup is closed, or it would stay open over the window.
        menu->close();
        return false;
    }
    ++m_pressed;
    // Built on the former m_last, so the log tells the whole way: the entry, then the control that
    // opened the menu.
    m_last = QStringLiteral("menu entry '%1' of %2").arg(texts.at(entry), m_last);
    Log(QStringLiteral("press %1").arg(m_last));
    // A QAction is no widget, so the click goes to the menu at the place where the entry is drawn.
    Click(menu, menu->actionGeometry(entries.at(entry)).center());
    return true;
}

// Each level of sub-menu keeps its own turn in PickEntry. The parent's count runs on past its size
// and wraps, so a sub-menu comes round again for its remaining entries.
bool ControlWalk::PressUlvoMenuEntry(UlvoMenu* menu, int depth)
{
    QList<QAbstractButton*> entries;
    QStringList texts;
    for (QWidget* entry : menu->Entries())
        if (auto* button = qobject_cast<QAbstractButton*>(entry);
            button && !qobject_cast<UlvoMenuSeparator*>(button) && Shown(button)) {
            entries << button;
            texts << button->text();
        }
    int entry = 0;
    if (!PickEntry(texts, &entry))
        return false;
    // The wait below runs the event loop, in which the menu and its buttons may be deleted; the
    // guarded pointer then turns null.
    QPointer<QAbstractButton> button(entries.at(entry));
    // An entry with a sub-menu opens it under the pointer; one of its entries is pressed.
    if (auto* right = qobject_cast<UlvoRightMenuButton*>(button.data()); right && depth < 4) {
        // The pointer is moved first, then the enter event is sent, then the menu gets time to
        // open. If no sub-menu shows, or the depth has reached 4, the entry is pressed like a
        // plain one.
        HoverOver(right, right->rect().center());
        Enter(right);
        QTest::qWait(kSettleMs);
        if (right && right->GetSubMenu() && right->GetSubMenu()->isVisible()) {
            m_last = QStringLiteral("sub-menu '%1' of %2").arg(texts.at(entry), m_last);
            return PressUlvoMenuEntry(right->GetSubMenu(), depth + 1);
        }
    }
    ++m_pressed;
    m_last = QStringLiteral("menu entry '%1' of %2").arg(texts.at(entry), m_last);
    Log(QStringLiteral("press %1").arg(m_last));
    // An entry that vanished during the wait is not clicked, though it has been counted and logged
    // by now.
    if (button)
        Click(button, ButtonPoint(button));
    return true;
}

bool ControlWalk::PressDropDownEntry(QWidget* opener)
{
    // The drop-down the press opened: the client's own menus are widgets of the desktop.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* shown = qobject_cast<UlvoMenu*>(widget); shown && shown->isVisible() && shown->GetOwner() == opener)
            return PressUlvoMenuEntry(shown, 0);
    // False tells the caller that no visible menu belongs to the opener.
    return false;
}

// Lists top menus only: a sub-menu has a parent action and is reached through its entry.
QList<QPointer<QWidget>> ControlWalk::ShownContextMenus() const
{
    QList<QPointer<QWidget>> shown;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* menu = qobject_cast<UlvoContextMenu*>(widget); menu && menu->isVisible() && !menu->GetParentAction())
            shown << menu;
    return shown;
}

bool ControlWalk::PressContextMenuEntry(UlvoContextMenu* menu, int depth)
{
    QList<UlvoAction*> entries;
    QStringList texts;
    // Direct children only, so that nothing nested inside an entry is taken for an entry of this
    // menu.
    for (UlvoAction* action : menu->GetItemsWidget()->findChildren<UlvoAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (Shown(action)) {
            entries << action;
            texts << action->GetText();
        }
    int entry = 0;
    if (!PickEntry(texts, &entry)) {
        menu->hide();
        return false;
    }
    QPointer<UlvoAction> action(entries.at(entry));
    if (auto* sub = qobject_cast<UlvoMenuAction*>(action.data()); sub && depth < 4) {
        HoverOver(sub, sub->rect().center());
        Enter(sub);
        QTest::qWait(kSettleMs);
        if (sub && sub->GetSubMenu() && sub->GetSubMenu()->isVisible()) {
            m_last = QStringLiteral("sub-menu '%1' of %2").arg(texts.at(entry), m_last);
            return PressContextMenuEntry(sub->GetSubMenu(), depth + 1);
        }
    }
    ++m_pressed;
    m_last = QStringLiteral("menu entry '%1' of %2").arg(texts.at(entry), m_last);
    Log(QStringLiteral("press %1").arg(m_last));
    if (action)
        Click(action, action->rect().center());
    return true;
}

// The caller passes the menus that were already showing before its press; the first one not among
// them is the one it opened. The cast holds because ShownContextMenus puts nothing but
// UlvoContextMenu in its list.
bool ControlWalk::PressContextEntry(const QList<QPointer<QWidget>>& before)
{
    // The context menu the press opened.
    for (const QPointer<QWidget>& shown : ShownContextMenus()) {
        if (!shown || before.contains(shown))
            continue;
        return PressContextMenuEntry(static_cast<UlvoContextMenu*>(shown.data()), 0);
    }
    return false;
}

void ControlWalk::SlotWatch()
{
    // Clicks can run events and bring this slot in again while an answer is under way. The nested
    // call leaves at once, so one press is not answered twice.
    if (m_watching)
        return;
    m_watching = true;
    // A popup is looked for first, because it can be open on top of a modal dialog and takes the
    // input then.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        PressMenuEntry(menu);
    } else if (auto* modal = QApplication::activeModalWidget()) {
        // A file or folder chooser is cancelled as the operator who changes their mind does.
        if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
            Log(QStringLiteral("cancel the file dialog"));
            chooser->reject();
        } else if (auto* dialogBox = qobject_cast<UlvoDialogMsgBox*>(modal)) {
            AnswerBox(dialogBox->GetMsgWidget());
        }
    }
    m_watching = false;
}
