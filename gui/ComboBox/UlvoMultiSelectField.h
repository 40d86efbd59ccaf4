#pragma once
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoConditionData.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <vector>

class UlvoMultiSelectOptionRows;
class QEvent;
class QResizeEvent;

// One check option of a multi-select menu: 208 x 28, its text elided to 156 px with the
// full text as tool tip.
class MultiSelectCheckButton : public UlvoAction
{
    Q_OBJECT
public:
    MultiSelectCheckButton(QWidget* parent, int id, const QString& text);
    int GetOptionId() const { return m_nOptionId; }
    QString GetFullText() const { return m_strFullText; }
    void SetOptionText(const QString& text);
    void ApplyStringId(int textId) override;

private:
    int m_nOptionId;
    QString m_strFullText;
};

// The drop-down of the multi-select field: check options and optional select-all and clear
// entries; clicks leave it open. SigClick follows every change of the checks. The options
// are kept as values; a button is made only for an option shown in the menu or asked for
// (FindOption, GetOptionButtons), so a menu of thousands of options costs little to build,
// open and delete. GUI thread.
class MultiSelectMenu : public UlvoContextMenu
{
    Q_OBJECT
public:
    explicit MultiSelectMenu(QObject* owner);

    UlvoAction* AddEntry(int textId);
    // A new option starts checked; with a text id its text follows the language.
    void AddOption(int id, const QString& text, int textId = 0);
    void AddSeparator();
    void SetSelectAllEntry(UlvoAction* entry) { m_pSelectAllEntry = entry; }
    void SetClearEntry(UlvoAction* entry) { m_pClearEntry = entry; }
    UlvoAction* GetSelectAllEntry() const { return m_pSelectAllEntry; }
    UlvoAction* GetClearEntry() const { return m_pClearEntry; }

    int GetOptionCount() const { return int(m_options.size()); }
    int GetOptionIdAt(int index) const { return m_options[size_t(index)].id; }
    QString GetOptionTextAt(int index) const;
    // An option with a button is checked as its button is: callers may set it with its
    // signals blocked.
    bool IsOptionCheckedAt(int index) const;
    // Every option's button, each made now when it has none: for menus of a few options.
    QList<MultiSelectCheckButton*> GetOptionButtons();
    // The button of the option of that id (the last one added), made now; null for an id
    // no option has.
    MultiSelectCheckButton* FindOption(int id);
    // The button of an option, made now when it has none.
    MultiSelectCheckButton* ButtonAt(int index);
    QList<int> GetCheckedIds() const;
    void SetCheckedIds(const QList<int>& ids);
    // Checks the first option and unchecks the others; only the first one's change is heard.
    void CheckOnlyFirst();
    void HideAllOptions();
    QList<int> GetCommittedIds() const { return m_committedIds; }
    void SetCommittedIds(const QList<int>& ids) { m_committedIds = ids; }
    void Retranslate() override;
    // Sizes the menu to its shown items, at most kMaxItemsHeight of them (the rest scrolls);
    // then Open shows it where the caller has placed it.
    void FitSize();
    void Open();

signals:
    void SigClick();
    // An option's check changed through its button (a click or setChecked).
    void SigOptionToggled();

public slots:
    void SlotSelectAll();
    void SlotClearSelection();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A caller that shows or hides an option's button shows or hides its row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Option
    {
        int id = 0;
        QString text;
        int textId = 0;
        bool checked = true; // until the option has a button; the button holds it then
        UlvoMultiSelectOptionRows* rows = nullptr;
        MultiSelectCheckButton* button = nullptr;
    };
    // Sets an option's check: through its button when it has one, so that it is heard.
    void SetOptionChecked(int index, bool checked);
    void PlaceButtons(const UlvoMultiSelectOptionRows* rows);
    void MakeShownButtons();

    QPointer<UlvoAction> m_pSelectAllEntry;
    QPointer<UlvoAction> m_pClearEntry;
    QList<int> m_committedIds;
    std::vector<Option> m_options;
    QHash<int, int> m_indexById;
    QHash<const QObject*, int> m_indexByButton;
    bool m_blHidingAll = false;
    // The run of rows new options join; a separator or an entry ends it.
    UlvoMultiSelectOptionRows* m_pRows = nullptr;
    QList<UlvoMultiSelectOptionRows*> m_rowRuns;
};

// Chooses several options of a fixed set: a checkable button with a combo box's look that
// opens a menu of check options. Shows the short texts of the chosen options joined by
// commas, the select-all text when all are chosen and the clear text when none is. The
// menu is a child of the main window and is deleted with the field. GUI thread.
class UlvoMultiSelectField : public QPushButton,
                             public UlvoRevertable,
                             public UlvoVarNameConditionData,
                             public UlvoUnderMouse
{
    Q_OBJECT
public:
    explicit UlvoMultiSelectField(QWidget* parent);
    ~UlvoMultiSelectField() override;

    void AddSelectAll(int entryTextId, int allTextId);
    void AddClearAll(int entryTextId, int noneTextId);
    void AddSeparator();
    void AddOption(int id, const QString& menuText, const QString& shortTextKey);
    void AddOptionById(int id, int menuTextId, int shortTextId);
    void EndAddOptions();
    void RebuildMenu();

    QList<int> GetSelectedIds() const;
    virtual void SetSelectedIds(QList<int> ids);
    virtual void SetValue(QString value);
    virtual QString GetValue() const;
    int GetOptionCount() const;
    QList<MultiSelectCheckButton*> GetOptionButtons() const;
    // The option of that id, or null: looking up an unknown id adds nothing.
    MultiSelectCheckButton* GetOptionById(int id) const;
    QList<int> GetCommittedIds() const;
    void SelectAll();
    void SelectFirstOption();
    void HideAllOptions();
    void SetMenuDisabled(bool disabled);
    QString GetCheckedTexts() const;
    void RetranslateMenu();
    MultiSelectMenu* GetMenu() const { return m_pMenu; }
    QString GetFullText() const { return m_strFullText; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    void Commit() override;
    QStringList GetConditionValues() const override;
    bool IsUnderMouse(const QPoint& globalPos) override;

signals:
    void SigActivated();

public slots:
    virtual void SlotUpdateMultiSelectText();
    void SlotShowMenu(bool blShow);
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenu();
    void ShowText(const QString& text);

    QPointer<MultiSelectMenu> m_pMenu;
    int m_nSelectAllTextId = 0;
    int m_nAllSelectedTextId = 0;
    int m_nClearTextId = 0;
    int m_nNoneSelectedTextId = 0;
    QMap<int, QString> m_shortTexts;
    QString m_strFullText;
    UlvoRelayConnection m_eventConnection;
};
