/*
 * Lets the user pick several options through a button that opens a menu of check options. The
 * caller adds entries and options first and then calls EndAddOptions, which connects the menu's
 * signals and commits the starting choice. From then on a toggled option travels from its button
 * through SigOptionToggled to SigClick, which renews the field's text and then emits SigActivated.
 * SetSelectedIds and Revert block the menu's signals instead and renew the text themselves. The
 * committed ids live in the menu, so a rebuilt menu starts without them.
 */
#include "gui/ComboBox/UlvoMultiSelectField.h"

#include "gui/Button/UlvoComboIndicator.h"
#include "gui/ComboBox/UlvoMultiSelectOptionRows.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>

namespace {
enum {
    kOptionWidth = UlvoMultiSelectOptionRows::kRowWidth,
    kOptionHeight = UlvoMultiSelectOptionRows::kRowHeight,
    kOptionTextRoom = kOptionWidth - 52,
    // Pixels between the field and the menu, whether it opens below or above.
    kMenuGap = 3
};

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace

MultiSelectCheckButton::MultiSelectCheckButton(QWidget* parent, int id, const QString& text)
    : UlvoAction(parent, text, true, static_cast<QWidget*>(nullptr)), m_nOptionId(id)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(kOptionWidth, kOptionHeight);
    // A click on an option leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    SetCheckable(true);
    SetOptionText(text);
}

void MultiSelectCheckButton::SetOptionText(const QString& text)
{
    // Kept because the button's own text may be the elided one.
    m_strFullText = text;
    setText(fontMetrics().elidedText(text, Qt::ElideRight, kOptionTextRoom));
    setToolTip(text);
}

void MultiSelectCheckButton::ApplyStringId(int textId)
{
    SetOptionText(::GetText(textId));
}

MultiSelectMenu::MultiSelectMenu(QObject* owner) : UlvoContextMenu(owner)
{
    setFixedWidth(220);
    GetItemsWidget()->layout()->setContentsMargins(5, 5, 5, 5);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Scrolling brings rows into view whose buttons may not exist yet.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MultiSelectMenu::MakeShownButtons);
}

UlvoAction* MultiSelectMenu::AddEntry(int textId)
{
    // Ends the current run, so that options added after this entry get a new rows widget below it
    // and the layout keeps the order of the calls.
    m_pRows = nullptr;
    auto* entry = new UlvoAction(GetItemsWidget(), textId, true, static_cast<QWidget*>(nullptr));
    entry->SetStringId(textId);
    entry->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    entry->setFixedWidth(kOptionWidth);
    AddWidget(entry);
    return entry;
}

void MultiSelectMenu::AddOption(int id, const QString& text, int textId)
{
    // A run remembers the index of its first option. Three options, a separator and two more
    // options give one run starting at 0 and one starting at 3.
    if (!m_pRows) {
        m_pRows = new UlvoMultiSelectOptionRows(this, GetItemsWidget(), GetOptionCount());
        AddWidget(m_pRows);
        m_rowRuns.append(m_pRows);
    }
    Option option;
    option.id = id;
    option.text = text;
    option.textId = textId;
    option.rows = m_pRows;
    m_options.push_back(std::move(option));
    // The option is already in the list, so its index is the count less one. A repeated id now
    // leads to the newer option.
    m_indexById.insert(id, GetOptionCount() - 1);
    // Comes after the option is stored: the rows' indexes are used directly on m_options, so a run
    // must not count an option that is not there yet.
    m_pRows->Grow();
}

void MultiSelectMenu::AddSeparator()
{
    m_pRows = nullptr;
    UlvoContextMenu::AddSeparator();
}

QString MultiSelectMenu::GetOptionTextAt(int index) const
{
    // The index is not checked; it must be from 0 to GetOptionCount() - 1. A text id of 0 means a
    // fixed text.
    const Option& option = m_options[size_t(index)];
    return option.textId != 0 ? ::GetText(option.textId) : option.text;
}

MultiSelectCheckButton* MultiSelectMenu::ButtonAt(int index)
{
    Option& option = m_options[size_t(index)];
    if (option.button)
        return option.button;
    // The rows widget is the parent, so it deletes the button and the button's geometry is
    // relative to the run.
    auto* button = new MultiSelectCheckButton(option.rows, option.id, GetOptionTextAt(index));
    if (option.textId != 0)
        button->SetStringId(option.textId);
    // Set before the signal is connected, so that taking over the stored check is not reported as
    // a change.
    button->setChecked(option.checked);
    button->setGeometry(option.rows->RowRect(index));
    // Done before the event filter is installed; otherwise showing a new button would come back
    // through eventFilter as a caller's request to show the row.
    button->setVisible(!option.rows->IsHidden(index));
    connect(button, &QAbstractButton::toggled, this, &MultiSelectMenu::SigOptionToggled);
    option.button = button;
    m_indexByButton.insert(button, index);
    button->installEventFilter(this);
    return button;
}

// Moves the existing buttons of a run after a row was hidden or shown, since the rows below it
// shift. With options 0 to 3, hiding option 1 moves option 2 from y = 56 to y = 28. Options
// without a button get their place in ButtonAt.
void MultiSelectMenu::PlaceButtons(const UlvoMultiSelectOptionRows* rows)
{
    for (int i = rows->GetFirst(); i < rows->GetFirst() + rows->GetCount(); ++i)
        if (MultiSelectCheckButton* button = m_options[size_t(i)].button)
            button->setGeometry(rows->RowRect(i));
}

bool MultiSelectMenu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // These two events come from showing or hiding the button itself, not from the menu opening or
    // closing, so a closed menu does not count its options as hidden.
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && !m_blHidingAll) {
        const int index = m_indexByButton.value(watched, -1);
        if (index >= 0) {
            UlvoMultiSelectOptionRows* rows = m_options[size_t(index)].rows;
            rows->SetHidden(index, type == QEvent::HideToParent);
            PlaceButtons(rows);
            // Rows that moved up may now be in view without a button.
            MakeShownButtons();
        }
    }
    return UlvoContextMenu::eventFilter(watched, event);
}

QList<MultiSelectCheckButton*> MultiSelectMenu::GetOptionButtons()
{
    QList<MultiSelectCheckButton*> buttons;
    buttons.reserve(GetOptionCount());
    for (int i = 0; i < GetOptionCount(); ++i)
        buttons.append(ButtonAt(i));
    return buttons;
}

MultiSelectCheckButton* MultiSelectMenu::FindOption(int id)
{
    // The -1 stands for an unknown id, as option indexes start at 0.
    const int index = m_indexById.value(id, -1);
    return index >= 0 ? ButtonAt(index) : nullptr;
}

bool MultiSelectMenu::IsOptionCheckedAt(int index) const
{
    const Option& option = m_options[size_t(index)];
    return option.button ? option.button->isChecked() : option.checked;
}

QList<int> MultiSelectMenu::GetCheckedIds() const
{
    QList<int> ids;
    for (int i = 0; i < GetOptionCount(); ++i)
        if (IsOptionCheckedAt(i))
            ids.append(m_options[size_t(i)].id);
    return ids;
}

void MultiSelectMenu::SetOptionChecked(int index, bool checked)
{
    Option& option = m_options[size_t(index)];
    if (option.button)
        option.button->setChecked(checked);
    else
        option.checked = checked;
}

// Ids that no option has are ignored, and an id shared by several options checks all of them.
void MultiSelectMenu::SetCheckedIds(const QList<int>& ids)
{
    // A set: a menu of thousands of options, each looked up among as many ids.
    const QSet<int> checked(ids.begin(), ids.end());
    for (int i = 0; i < GetOptionCount(); ++i)
        SetOptionChecked(i, checked.contains(m_options[size_t(i)].id));
}

void MultiSelectMenu::CheckOnlyFirst()
{
    if (m_options.empty())
        return;
    {
        // Quietly: an empty choice in between would select everything again.
        const QSignalBlocker blocker(this);
        for (int i = 0; i < GetOptionCount(); ++i)
            SetOptionChecked(i, false);
    }
    // The blocker is gone by now and the first option is unchecked, so setChecked really toggles
    // its button and is heard once. Without a button the signal has to be emitted here.
    if (m_options.front().button)
        m_options.front().button->setChecked(true);
    else {
        m_options.front().checked = true;
        emit SigOptionToggled();
    }
}

void MultiSelectMenu::HideAllOptions()
{
    // Makes eventFilter ignore the hides below. The rows are marked hidden already, so placing the
    // whole run again for each button would be wasted work. A button shown later brings its row
    // back through the filter.
    m_blHidingAll = true;
    for (UlvoMultiSelectOptionRows* rows : qAsConst(m_rowRuns))
        rows->SetAllHidden();
    for (const Option& option : m_options)
        if (option.button)
            option.button->hide();
    m_blHidingAll = false;
}

void MultiSelectMenu::Retranslate()
{
    // The texts of options without a button are read from their ids when they are needed.
    for (const Option& option : m_options)
        if (option.button)
            option.button->Retranslate();
    if (m_pSelectAllEntry)
        m_pSelectAllEntry->Retranslate();
    if (m_pClearEntry)
        m_pClearEntry->Retranslate();
}

void MultiSelectMenu::SlotSelectAll()
{
    for (int i = 0; i < GetOptionCount(); ++i)
        SetOptionChecked(i, true);
    // Emitted here because options without a button change silently; without it a menu whose
    // options have no buttons yet would leave the field's text stale.
    emit SigClick();
}

void MultiSelectMenu::SlotClearSelection()
{
    for (int i = 0; i < GetOptionCount(); ++i)
        SetOptionChecked(i, false);
    // Tells the field of the empty choice, even if no button reported a change.
    emit SigClick();
}

void MultiSelectMenu::FitSize()
{
    QLayout* layout = GetItemsWidget()->layout();
    layout->activate();
    UpdateSeparators();
    // As a menu measures its items, with each run of options taken as its rows.
    const QMargins margins = layout->contentsMargins();
    int height = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        // Tests isHidden rather than isVisible, because the menu is also measured while it is
        // still closed and none of its items is visible.
        if (!widget || widget->isHidden())
            continue;
        if (auto* rows = qobject_cast<UlvoMultiSelectOptionRows*>(widget)) {
            // Only whole rows count: with 100 px left, room is 3, and a run of 5 rows adds 84 px.
            // The loop then stops, as whatever follows is reached by scrolling.
            const int room = qMax(0, (kMaxItemsHeight - height) / kOptionHeight);
            height += qMin(room, rows->GetCount()) * kOptionHeight;
            if (room < rows->GetCount())
                break;
            continue;
        }
        widget->ensurePolished();
        widget->adjustSize();
        if (height + widget->height() > kMaxItemsHeight)
            break;
        height += widget->height();
    }
    // With the margins of 5 px set in the constructor the width is 5 + 5 + 208 + 2 = 220.
    setFixedSize(margins.left() + margins.right() + kOptionWidth + 2, margins.top() + margins.bottom() + height + 2);
}

void MultiSelectMenu::Open()
{
    // A menu opens while it offers anything: an entry or an option.
    if (m_options.empty() && !m_pSelectAllEntry && !m_pClearEntry)
        return;
    // Rows make buttons only while they are visible, so the menu is shown first, then sized, and
    // its buttons are made last for the final height.
    show();
    raise();
    FitSize();
    MakeShownButtons();
}

void MultiSelectMenu::MakeShownButtons()
{
    for (UlvoMultiSelectOptionRows* rows : qAsConst(m_rowRuns))
        rows->MakeShownButtons();
}

void MultiSelectMenu::resizeEvent(QResizeEvent* event)
{
    UlvoContextMenu::resizeEvent(event);
    // A taller viewport may uncover rows without buttons.
    MakeShownButtons();
}

UlvoMultiSelectField::UlvoMultiSelectField(QWidget* parent) : QPushButton(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Light, QColor(0, 0, 0, 0));
    setPalette(colours);
    setMinimumSize(28, 30);
    setCheckable(true);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    // A click flips the check before clicked is emitted, so the slot receives the new state:
    // checked opens the menu, unchecked closes it.
    connect(this, &QAbstractButton::clicked, this, &UlvoMultiSelectField::SlotShowMenu);
    CreateMenu();
}

UlvoMultiSelectField::~UlvoMultiSelectField()
{
    // The menu is not a child of the field. If its parent was destroyed first, the QPointer is
    // null and the delete does nothing.
    delete m_pMenu;
}

void UlvoMultiSelectField::CreateMenu()
{
    m_pMenu = new MultiSelectMenu(this);
    // Closes through the field rather than hiding the menu directly, so that the button is
    // unchecked too.
    UlvoPopupEscape::Install(m_pMenu, [this] { SlotShowMenu(false); });
    // Connected before SigActivated, so that the text is already renewed when SigActivated is
    // heard.
    connect(m_pMenu, &MultiSelectMenu::SigClick, this, &UlvoMultiSelectField::SlotUpdateMultiSelectText);
    connect(m_pMenu, &MultiSelectMenu::SigClick, this, &UlvoMultiSelectField::SigActivated);
    m_pMenu->Retranslate();
    // With no options or entries yet the text becomes empty. From the constructor this virtual
    // call runs this class's version; from RebuildMenu it runs an override.
    SlotUpdateMultiSelectText();
}

// entryTextId labels the entry and is also the field's text when all options are checked;
// allTextId is what GetConditionValues returns then.
void UlvoMultiSelectField::AddSelectAll(int entryTextId, int allTextId)
{
    m_pMenu->SetSelectAllEntry(m_pMenu->AddEntry(entryTextId));
    m_nSelectAllTextId = entryTextId;
    m_nAllSelectedTextId = allTextId;
}

// entryTextId is also the field's text for an empty choice. Being non-zero, it keeps
// SlotUpdateMultiSelectText from selecting everything again.
void UlvoMultiSelectField::AddClearAll(int entryTextId, int noneTextId)
{
    m_pMenu->SetClearEntry(m_pMenu->AddEntry(entryTextId));
    m_nClearTextId = entryTextId;
    m_nNoneSelectedTextId = noneTextId;
}

void UlvoMultiSelectField::AddSeparator()
{
    m_pMenu->AddSeparator();
}

void UlvoMultiSelectField::AddOption(int id, const QString& menuText, const QString& shortTextKey)
{
    m_pMenu->AddOption(id, menuText);
    // Looked up once and stored by id, so a second option of the same id replaces the short text
    // of the first.
    m_shortTexts.insert(id, GetTextByKey(shortTextKey));
}

void UlvoMultiSelectField::AddOptionById(int id, int menuTextId, int shortTextId)
{
    m_pMenu->AddOption(id, ::GetText(menuTextId), menuTextId);
    m_shortTexts.insert(id, ::GetText(shortTextId));
}

// Call it after the entries and options are added, and again after RebuildMenu, since a new menu
// lacks these connections. Unique connections make repeated calls harmless: a toggle is still
// reported once.
void UlvoMultiSelectField::EndAddOptions()
{
    connect(m_pMenu.data(), &MultiSelectMenu::SigOptionToggled, m_pMenu.data(), &MultiSelectMenu::SigClick,
            Qt::UniqueConnection);
    if (UlvoAction* all = m_pMenu->GetSelectAllEntry())
        connect(all, &QAbstractButton::clicked, m_pMenu.data(), &MultiSelectMenu::SlotSelectAll, Qt::UniqueConnection);
    if (UlvoAction* clear = m_pMenu->GetClearEntry())
        connect(clear, &QAbstractButton::clicked, m_pMenu.data(), &MultiSelectMenu::SlotClearSelection,
                Qt::UniqueConnection);
    // Options start checked, so unless some were changed meanwhile the committed choice is all of
    // them.
    m_pMenu->SetCommittedIds(m_pMenu->GetCheckedIds());
    m_pMenu->Retranslate();
    SlotUpdateMultiSelectText();
}

// Replaces the menu by an empty one; the caller then adds everything again and ends with
// EndAddOptions.
void UlvoMultiSelectField::RebuildMenu()
{
    if (m_pMenu) {
        m_pMenu->hide();
        // Deferred, so that a rebuild started from one of the old menu's signals does not destroy
        // the menu while it is still emitting.
        m_pMenu->deleteLater();
    }
    m_nSelectAllTextId = m_nAllSelectedTextId = m_nClearTextId = m_nNoneSelectedTextId = 0;
    m_shortTexts.clear();
    CreateMenu();
}

QList<int> UlvoMultiSelectField::GetSelectedIds() const
{
    return m_pMenu->GetCheckedIds();
}

void UlvoMultiSelectField::SetSelectedIds(QList<int> ids)
{
    m_pMenu->SetCommittedIds(ids);
    {
        // Blocks the menu's relay signals, so that setting the choice from code does not emit
        // SigActivated for each change.
        const QSignalBlocker blocker(m_pMenu);
        m_pMenu->SetCheckedIds(ids);
    }
    SlotUpdateMultiSelectText();
}

void UlvoMultiSelectField::SetValue(QString value)
{
    QList<int> ids;
    // Empty parts are skipped, so "3,,7" gives 3 and 7; a part that is not a number becomes id 0.
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(part.toInt(nullptr, 10));
    SetSelectedIds(ids);
}

// The ids come in the order of the options: with options 3 and 7, SetValue("7,3") reads back as
// "3,7".
QString UlvoMultiSelectField::GetValue() const
{
    QStringList parts;
    for (int id : GetSelectedIds())
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

int UlvoMultiSelectField::GetOptionCount() const
{
    return m_pMenu->GetOptionCount();
}

QList<MultiSelectCheckButton*> UlvoMultiSelectField::GetOptionButtons() const
{
    return m_pMenu->GetOptionButtons();
}

MultiSelectCheckButton* UlvoMultiSelectField::GetOptionById(int id) const
{
    return m_pMenu->FindOption(id);
}

QList<int> UlvoMultiSelectField::GetCommittedIds() const
{
    return m_pMenu->GetCommittedIds();
}

void UlvoMultiSelectField::SelectAll()
{
    // Works as a click, so listeners hear of it. It does nothing without a select-all entry or
    // while the menu is disabled.
    if (UlvoAction* all = m_pMenu->GetSelectAllEntry())
        all->click();
}

void UlvoMultiSelectField::SelectFirstOption()
{
    m_pMenu->CheckOnlyFirst();
}

void UlvoMultiSelectField::HideAllOptions()
{
    m_pMenu->HideAllOptions();
}

void UlvoMultiSelectField::SetMenuDisabled(bool disabled)
{
    m_pMenu->setDisabled(disabled);
}

QString UlvoMultiSelectField::GetCheckedTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_pMenu->GetOptionCount(); ++i)
        if (m_pMenu->IsOptionCheckedAt(i))
            texts << m_pMenu->GetOptionTextAt(i);
    return texts.join(QLatin1Char(','));
}

void UlvoMultiSelectField::RetranslateMenu()
{
    m_pMenu->Retranslate();
    SlotUpdateMultiSelectText();
}

void UlvoMultiSelectField::ResetToDefault()
{
    SelectAll();
    // Makes the new choice the one Revert returns to.
    Commit();
}

void UlvoMultiSelectField::Revert()
{
    {
        const QSignalBlocker blocker(m_pMenu);
        m_pMenu->SetCheckedIds(m_pMenu->GetCommittedIds());
    }
    SlotUpdateMultiSelectText();
}

bool UlvoMultiSelectField::IsDirty()
{
    // Compares option by option, so order and ids without an option do not matter. With options 3,
    // 5 and 7 and committed ids 7, 3 and 99, the field is unchanged while 3 and 7 are checked and
    // 5 is not.
    const QList<int> ids = m_pMenu->GetCommittedIds();
    const QSet<int> committed(ids.begin(), ids.end());
    for (int i = 0; i < m_pMenu->GetOptionCount(); ++i)
        if (m_pMenu->IsOptionCheckedAt(i) != committed.contains(m_pMenu->GetOptionIdAt(i)))
            return true;
    return false;
}

void UlvoMultiSelectField::Commit()
{
    m_pMenu->SetCommittedIds(m_pMenu->GetCheckedIds());
    SlotUpdateMultiSelectText();
}

QStringList UlvoMultiSelectField::GetConditionValues() const
{
    const QList<int> checked = GetSelectedIds();
    // A full choice is reported as one value instead of a list of all short texts; an empty choice
    // gives an empty list.
    if (checked.size() == GetOptionCount())
        return {::GetText(m_nAllSelectedTextId)};
    QStringList values;
    for (int id : checked)
        values << m_shortTexts.value(id);
    return values;
}

bool UlvoMultiSelectField::IsUnderMouse(const QPoint& globalPos)
{
    if (GlobalRect(this).contains(globalPos) || underMouse())
        return true;
    // The open menu counts as part of the field, so a press inside it does not close it.
    return m_pMenu && m_pMenu->isVisible() && (m_pMenu->ContainsGlobal(globalPos) || m_pMenu->underMouse());
}

void UlvoMultiSelectField::SlotUpdateMultiSelectText()
{
    const QList<int> checked = GetSelectedIds();
    if (checked.isEmpty() && m_nClearTextId != 0) {
        ShowText(::GetText(m_nClearTextId));
    } else if (checked.size() == GetOptionCount() && m_pMenu->GetSelectAllEntry()) {
        // Also taken when there are no options, as 0 equals 0. The next branch would click
        // select-all then, and its SigClick would lead back here without end.
        ShowText(::GetText(m_nSelectAllTextId));
    } else if (checked.isEmpty()) {
        // With a select-all entry everything is chosen again (and the text follows from
        // that); without one the field shows the empty choice rather than a stale text.
        if (UlvoAction* all = m_pMenu->GetSelectAllEntry())
            all->click();
        else
            ShowText(QString());
    } else {
        QStringList texts;
        for (int id : checked)
            texts << m_shortTexts.value(id);
        ShowText(texts.join(QLatin1Char(',')));
    }
}

void UlvoMultiSelectField::ShowText(const QString& text)
{
    // Kept whole so that resizeEvent can elide it anew when the width changes.
    m_strFullText = text;
    setText(fontMetrics().elidedText(text, Qt::ElideRight, width() - 26));
    setToolTip(text);
}

void UlvoMultiSelectField::SlotShowMenu(bool blShow)
{
    if (blShow && m_pMenu) {
        // Sized before it is placed, because its height decides between below and above.
        m_pMenu->FitSize();
        QPoint topLeft = mapToGlobal(QPoint(0, height() + kMenuGap));
        const QWidget* top = window();
        const int windowBottom = top->mapToGlobal(QPoint(0, top->height())).y();
        // Places the menu above the field if it would pass the window's bottom. For a field at y =
        // 700, 30 px high, the menu would start at 733; with a height of 200 and the bottom at 900
        // it does not fit and starts at 700 - 200 - 3 = 497.
        if (windowBottom - m_pMenu->height() < topLeft.y())
            topLeft.setY(mapToGlobal(QPoint(0, 0)).y() - m_pMenu->height() - kMenuGap);
        QWidget* parent = m_pMenu->parentWidget();
        // The position is global so far, but a child widget is moved in its parent's coordinates.
        m_pMenu->move(parent ? parent->mapFromGlobal(topLeft) : topLeft);
        MoveIntoAvailableArea(m_pMenu, kMenuGap);
        m_pMenu->Open();
    } else if (m_pMenu) {
        m_pMenu->hide();
    }
    // Needed for calls that are not clicks, such as a press elsewhere. setChecked does not emit
    // clicked, so this does not call the slot again.
    setChecked(blShow);
}

void UlvoMultiSelectField::SlotQEvent(QObject*, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress || !isChecked())
        return;
    const QPoint global = static_cast<QMouseEvent*>(pEvent)->globalPos();
    // A press on the field itself is left to its click. Closing here would uncheck the button, and
    // the click would then check it and open the menu again.
    if (!IsUnderMouse(global))
        SlotShowMenu(false);
}

void UlvoMultiSelectField::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // The first match wins: an open menu gives 2 even while the mouse is over the field.
    int state = 0;
    if (!isEnabled())
        state = 3;
    else if (isDown() || (m_pMenu && m_pMenu->isVisible()))
        state = 2;
    else if (underMouse())
        state = 1;
    DrawComboIndicator(this, state);
}

void UlvoMultiSelectField::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    SlotUpdateMultiSelectText();
    // Events are followed only while the field is shown; hideEvent ends the connection.
    m_eventConnection.Connect(this, &UlvoMultiSelectField::SlotQEvent);
}

void UlvoMultiSelectField::hideEvent(QHideEvent* event)
{
    QPushButton::hideEvent(event);
    m_eventConnection.Disconnect();
}

void UlvoMultiSelectField::changeEvent(QEvent* event)
{
    // The event also arrives when a parent is disabled, so an open menu does not outlive the
    // field's use.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        SlotShowMenu(false);
    QPushButton::changeEvent(event);
}

void UlvoMultiSelectField::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // Starts from the full text, so a wider field regains what was cut off.
    ShowText(m_strFullText);
}
