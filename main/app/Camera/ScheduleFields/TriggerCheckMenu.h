#pragma once
#include "gui/Menu/UlvoContextMenu.h"

#include <QList>
#include <QPointer>

class QAbstractButton;

// One check entry of a trigger-button menu: a checkable item painting a check box, with an
// id (a day, a trigger mode, a port or an input number) that the menu turns into its mask.
class CheckMenuEntry : public UlvoAction
{
    Q_OBJECT
public:
    CheckMenuEntry(QWidget* parent, int id, int textId);
    CheckMenuEntry(QWidget* parent, int id, const QString& text);

    int GetId() const { return id; }

private:
    int id;
};

// A drop-down list of check entries hanging below a checkable trigger button: checking the
// button opens the menu, unchecking closes it. The button shows the checked entries' texts
// joined by "," (or the name of a named selection), elided to its width, and never an empty
// selection: a menu with nothing checked selects its default shortcut. Subclasses build the
// entries and shortcuts and give the mask rule (Export, Import). GUI thread only.
class TriggerCheckMenu : public UlvoContextMenu
{
    Q_OBJECT
public:
    explicit TriggerCheckMenu(QWidget* owner);

    // Attaches the button (never owned) and selects the default.
    void SetTriggerButton(QAbstractButton* button);
    QAbstractButton* GetTriggerButton() const { return triggerButton; }
    void SetTriggerButtonText(const QString& text);
    void EnableTriggerButton(bool enable);
    void DisableTriggerButton() { EnableTriggerButton(false); }
    void UncheckTriggerButton();
    const QList<CheckMenuEntry*>& GetEntries() const { return entries; }
    // Closes the menu on a mouse press outside its trigger button and its own items.
    void HandleOutsidePress(QObject* watched, QEvent* event);
    // Every entry and shortcut takes its text again in the current language.
    void RetranslateEntries();

    virtual int Export() = 0;
    virtual void Import(int mask) = 0;

public slots:
    void SetVisible(bool visible);

protected:
    CheckMenuEntry* AddItem(CheckMenuEntry* entry);
    // Drops every entry: its connections go, it leaves the list and the menu and is deleted
    // later (an entry may be the sender of the signal being handled).
    void RemoveAllItems();
    // Shortcut items are plain actions whose clicked() runs the slot given to RegShortcut.
    UlvoAction* AddShortcut(int textId);
    // Connects every entry's toggled to the trigger-text update.
    void RegSignal();
    virtual void SelectDefault() = 0;
    virtual void UpdateTriggerButton() = 0;
    // The edge menus open above the button when they would reach the main area's bottom.
    virtual bool OpensAbove() const { return false; }
    virtual bool TidiesSeparators() const { return false; }
    virtual bool RetranslatesOnShow() const { return true; }
    // Logs "trigger button is null" when there is none.
    bool CheckTriggerButton() const;
    // The texts of the checked entries in list order (enabled ones only when asked).
    QStringList CheckedTexts(bool enabledOnly) const;
    QList<int> CheckedIds(bool enabledOnly) const;
    // Sets every entry's check state with its signals blocked.
    void SetChecks(const std::function<bool(const CheckMenuEntry*)>& checked);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QAbstractButton> triggerButton;
    QList<CheckMenuEntry*> entries;
    QList<QPair<UlvoAction*, int>> shortcuts;
};

// Elides the text to the button's width less the margin, shows it and keeps the full text as
// the tool tip (shown only while the button is enabled).
void ElideButtonText(const QString& text, QWidget* button, int margin);
