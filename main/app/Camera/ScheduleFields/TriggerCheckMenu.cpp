/*
 * Ties a drop-down menu of check entries to a checkable button. Checking the button shows the
 * menu, which showEvent places beside it; unchecking hides it, and a menu that goes for another
 * reason unchecks the button in hideEvent. A subclass adds its entries, calls RegSignal and hears
 * of toggles through UpdateTriggerButton, while SelectDefault sets the start state when
 * SetTriggerButton attaches a button.
 */
#include "main/app/Camera/ScheduleFields/TriggerCheckMenu.h"

#include "gui/Button/UlvoSpecialButtons.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShowEvent>

namespace {
const int kTextMargin = 33;
// The application sheet styles its menu items by the exact class ".UlvoAction", which no
// subclass matches: without these rules the check entries draw as plain push buttons with
// centred text. They take the items' look, the check box at the left.
const char kEntrySheet[] =
    "CheckMenuEntry { color: #36434D; font-size: 12px; text-align: left; padding: 2px 26px 6px 26px;"
    " margin: 0px 2px 0px 2px; background-color: #F0F5FA; border: none; }"
    "CheckMenuEntry:disabled { color: #A8ABAD; }"
    "CheckMenuEntry:hover, CheckMenuEntry:pressed { color: #FFFFFF; background-color: #0079BC; }";
} // namespace

CheckMenuEntry::CheckMenuEntry(QWidget* parent, int entryId, int textId)
    : UlvoAction(parent, textId, false, static_cast<QWidget*>(nullptr)), id(entryId)
{
    SetStringId(textId);
    // setCheckable is Qt's and lets the button emit toggled; SetCheckable is a separate call of
    // UlvoAction.
    setCheckable(true);
    SetCheckable(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

CheckMenuEntry::CheckMenuEntry(QWidget* parent, int entryId, const QString& text)
    : UlvoAction(parent, text, false, static_cast<QWidget*>(nullptr)), id(entryId)
{
    setCheckable(true);
    SetCheckable(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

void ElideButtonText(const QString& text, QWidget* button, int margin)
{
    auto* push = qobject_cast<QAbstractButton*>(button);
    if (!push)
        return;
    // Shortens to the button's present width: 276 wide with a margin of 33 leaves 243 pixels, and
    // a button narrower than the margin leaves 0. The cut comes before the doubling of "&", so it
    // measures the text as drawn and cannot split a pair.
    const QString shown = push->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, push->width() - margin));
    // A button takes "&" as the mark of its shortcut letter: "Date & Time" would show "Date _Time".
    push->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    if (auto* trigger = qobject_cast<UlvoTriggerButton*>(push))
        trigger->SetToolTipText(text);
    else
        push->setToolTip(push->isEnabled() ? text : QString());
}

TriggerCheckMenu::TriggerCheckMenu(QWidget* owner) : UlvoContextMenu(owner)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    setStyleSheet(QLatin1String(kEntrySheet));
}

bool TriggerCheckMenu::CheckTriggerButton() const
{
    if (!triggerButton) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "trigger button is null");
        return false;
    }
    return true;
}

void TriggerCheckMenu::SetTriggerButton(QAbstractButton* button)
{
    if (!button) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "trigger button is null");
        return;
    }
    if (!button->isCheckable())
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "button for context menu is not checkable");
    // Otherwise the previous button would still open and close this menu.
    if (triggerButton)
        disconnect(triggerButton, nullptr, this, nullptr);
    triggerButton = button;
    connect(button, &QAbstractButton::toggled, this, &TriggerCheckMenu::SetVisible);
    // Comes after triggerButton is set, because a subclass's default may write its text there, as
    // DigitalInputMenu's does.
    SelectDefault();
}

void TriggerCheckMenu::SetTriggerButtonText(const QString& text)
{
    if (!CheckTriggerButton())
        return;
    ElideButtonText(text, triggerButton, kTextMargin);
}

void TriggerCheckMenu::EnableTriggerButton(bool enable)
{
    if (!CheckTriggerButton())
        return;
    // QWidget::setEnabled is not virtual, so the cast is needed to reach a setEnabled that
    // UlvoTriggerButton declares itself.
    if (auto* trigger = qobject_cast<UlvoTriggerButton*>(triggerButton.data()))
        trigger->setEnabled(enable);
    else
        triggerButton->setEnabled(enable);
}

void TriggerCheckMenu::UncheckTriggerButton()
{
    if (!CheckTriggerButton())
        return;
    triggerButton->setChecked(false);
}

void TriggerCheckMenu::SetVisible(bool visible)
{
    setVisible(visible);
}

CheckMenuEntry* TriggerCheckMenu::AddItem(CheckMenuEntry* entry)
{
    AddWidget(entry);
    entries.append(entry);
    return entry;
}

void TriggerCheckMenu::RemoveAllItems()
{
    const QList<CheckMenuEntry*> old = entries;
    // Emptied before the widgets go, so that no loop over entries meets one that is being removed.
    entries.clear();
    for (CheckMenuEntry* entry : old) {
        disconnect(entry, nullptr, nullptr, nullptr);
        RemoveWidget(entry);
    }
}

UlvoAction* TriggerCheckMenu::AddShortcut(int textId)
{
    auto* action = new UlvoAction(GetItemsWidget(), textId, false, static_cast<QWidget*>(nullptr));
    action->SetStringId(textId);
    AddWidget(action);
    shortcuts.append({action, textId});
    return action;
}

void TriggerCheckMenu::RegSignal()
{
    // Covers the entries present now. Ones added later need another call, but that call links the
    // earlier ones a second time, and their toggles would then update twice.
    for (CheckMenuEntry* entry : entries)
        connect(entry, &QAbstractButton::toggled, this, [this] { UpdateTriggerButton(); });
}

QStringList TriggerCheckMenu::CheckedTexts(bool enabledOnly) const
{
    QStringList texts;
    for (const CheckMenuEntry* entry : entries) {
        if (entry->isChecked() && (!enabledOnly || entry->isEnabled()))
            texts.append(entry->GetText());
    }
    return texts;
}

QList<int> TriggerCheckMenu::CheckedIds(bool enabledOnly) const
{
    QList<int> ids;
    for (const CheckMenuEntry* entry : entries) {
        if (entry->isChecked() && (!enabledOnly || entry->isEnabled()))
            ids.append(entry->GetId());
    }
    return ids;
}

void TriggerCheckMenu::SetChecks(const std::function<bool(const CheckMenuEntry*)>& checked)
{
    for (CheckMenuEntry* entry : entries) {
        // Blocked so that setting many checks does not run UpdateTriggerButton for each; the
        // caller refreshes the button text afterwards.
        const QSignalBlocker blocker(entry);
        entry->setChecked(checked(entry));
    }
}

void TriggerCheckMenu::HandleOutsidePress(QObject* watched, QEvent* event)
{
    if (!event || event->type() != QEvent::MouseButtonPress || !triggerButton)
        return;
    // A press on the button is left to the button: closing the menu here would uncheck it, and its
    // own click would then check it and open the menu again.
    if (watched == triggerButton || watched == this || (watched && watched->parent() == this))
        return;
    // The items sit on the menu's item widget: a press on one of them is inside too.
    if (watched && (watched == GetItemsWidget() || watched->parent() == GetItemsWidget()))
        return;
    triggerButton->setChecked(false);
}

void TriggerCheckMenu::showEvent(QShowEvent* event)
{
    UlvoContextMenu::showEvent(event);
    if (!triggerButton)
        return;
    // Comes before adjustSize, since the separators shown count in the height.
    if (TidiesSeparators())
        UpdateSeparators();
    adjustSize();
    const QSize size(triggerButton->width(), height());
    QPoint pos = triggerButton->mapToGlobal(QPoint(0, triggerButton->height())) + QPoint(0, 2);
    if (OpensAbove()) {
        // The menu flips above the button when its foot would reach the area's height. Button top
        // 500, height 28, menu 200, area 700: pos starts at 530, its foot at 730 passes 700, and
        // 530 - 4 - 200 - 28 = 298 puts the foot at 498, 2 above the button.
        const QSize area = GetMainWidgetSize();
        if (area.isValid() && pos.y() + size.height() >= area.height())
            pos.setY(pos.y() - 4 - size.height() - triggerButton->height());
    }
    raise();
    // move takes parent coordinates for a child widget, while pos is global.
    move(parentWidget() ? parentWidget()->mapFromGlobal(pos) : pos);
    resize(size);
    if (RetranslatesOnShow())
        RetranslateEntries();
}

void TriggerCheckMenu::RetranslateEntries()
{
    for (CheckMenuEntry* entry : entries)
        entry->Retranslate();
    for (const auto& shortcut : shortcuts)
        shortcut.first->Retranslate();
}

void TriggerCheckMenu::hideEvent(QHideEvent* event)
{
    // If unchecking the button hid the menu, the button is already unchecked here, so the two do
    // not call each other in a loop.
    UlvoContextMenu::hideEvent(event);
    // However the menu went (a press elsewhere, a click that closes it), its button follows.
    if (triggerButton && triggerButton->isChecked())
        triggerButton->setChecked(false);
}
