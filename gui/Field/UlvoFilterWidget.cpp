/*
 * Runs a filter pop-up: entries of caption and field are added to columns, and the filter button
 * opens and closes it. OK validates, commits, signals the change and closes; every way of closing
 * also reverts the entries, so edits that were not committed are dropped. Commit() stores a copy
 * of each condition that counts together with its entry index. The condition bar is built from
 * these copies, and the index leads from a closed condition button back to the entry to reset.
 */
#include "gui/Field/UlvoFilterWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiLayerComboBoxes.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoGlobalPoint.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"
#include "lib/Text/TextLookup.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QTimeLine>

namespace {
// Serves both as the height of a caption row and as the height from which the pop-up unrolls and
// to which it rolls up.
const int kStripHeight = 24;
const int kAnimationMs = 300;
const int kOkTextId = 3436;
const int kCancelTextId = 3379;
const int kNoneValueTextId = 3433;
const int kDeviceNameTextId = 2803;
const int kNoCameraTextId = 3830;
} // namespace

UlvoFilterWidget::UlvoFilterWidget(QWidget* parent, bool animated) : QWidget(parent), m_blAnimated(animated)
{
    auto* contentLayout = new QVBoxLayout;
    contentLayout->setSpacing(16);
    contentLayout->setContentsMargins(20, 12, 20, 20);
    m_pColumnsLayout = new QHBoxLayout;
    m_pColumnsLayout->setSpacing(16);
    contentLayout->addLayout(m_pColumnsLayout);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(6);
    buttonRow->addStretch(1);
    m_pOkButton = new UlvoBlueButton;
    m_pCancelButton = new UlvoBlackButton;
    buttonRow->addWidget(m_pOkButton);
    buttonRow->addWidget(m_pCancelButton);
    contentLayout->addLayout(buttonRow);
    m_pContent = new QWidget(this);
    m_pContent->setObjectName(QStringLiteral("UlvoFilterContent"));
    m_pContent->setAttribute(Qt::WA_StyledBackground);
    m_pContent->setLayout(contentLayout);
    connect(m_pOkButton, &QAbstractButton::clicked, this, &UlvoFilterWidget::SlotApply);
    // Cancel can only be clicked while the pop-up is visible, so the toggle ends in HideFilter().
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &UlvoFilterWidget::SlotShowHide);
    // Return in a field of the pop-up applies it; Escape closes it as Cancel does.
    UlvoDialogKeys* keys = UlvoDialogKeys::Of(this);
    keys->SetDefaultButton(m_pOkButton);
    keys->SetCancelButton(m_pCancelButton);
    UlvoPopupEscape::Install(this, [this] { HideFilter(); });

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    if (m_blAnimated) {
        m_pTimeLine = new QTimeLine(kAnimationMs, this);
        m_pTimeLine->setFrameRange(1, 100);
        m_pTimeLine->setEasingCurve(QEasingCurve::Linear);
        connect(m_pTimeLine, &QTimeLine::frameChanged, this, &UlvoFilterWidget::SlotAnimation);
    }
    RetranslateFilter();
    new UlvoWidgetShadow(this);
}

// Missing columns up to the given one are created, so column 2 in an empty filter adds 0, 1 and 2;
// the number must not be negative. The field may be null, which leaves a caption alone. Entries
// are only appended, so an index into m_entries stays valid for the applied conditions and the
// button map.
void UlvoFilterWidget::AddFilterItem(int column, int textId, QWidget* field, bool withCheckBox, int stretch)
{
    while (m_columns.size() <= column) {
        auto* holder = new QWidget(m_pContent);
        holder->setMinimumWidth(m_nColumnWidth);
        auto* layout = new QVBoxLayout(holder);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pColumnsLayout->addWidget(holder);
        m_columns.append(layout);
        m_columnStretch.append(0);
    }

    QWidget* caption;
    if (withCheckBox) {
        // The check box takes its enabled state from the combo box's validation signal; of a
        // multi-layer field the first combo box decides.
        UlvoComboBox* combo = nullptr;
        if (auto* layers = qobject_cast<UlvoMultiLayerComboBoxes*>(field))
            combo = layers->ComboBoxAt(0);
        else
            combo = qobject_cast<UlvoComboBox*>(field);
        auto* check = new UlvoCheckBox(this);
        if (combo)
            connect(combo, &UlvoComboBox::SigValidated, check, &QWidget::setEnabled);
        check->SetElidedText(GetText(textId));
        if (field) {
            connect(check, &QAbstractButton::toggled, field, &QWidget::setEnabled);
            // toggled fires only on a change, so the starting state has to be copied by hand.
            field->setEnabled(check->isChecked());
        }
        caption = check;
    } else {
        caption = new QWidget(this);
        auto* label = new UlvoLabel(caption);
        label->SetElidedText(GetText(textId));
        label->adjustSize();
        label->move(0, (kStripHeight - label->height()) / 2);
    }

    QVBoxLayout* layout = m_columns[column];
    // The last item of a filled column is the stretch added by the previous call. It is set to 0
    // so that spare height does not open a gap between the entries.
    if (layout->count() > 0) {
        layout->setStretch(layout->count() - 1, 0);
        layout->addSpacing(12);
    }
    caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    caption->setMinimumSize(m_nColumnWidth, kStripHeight);
    layout->addWidget(caption);
    if (field)
        layout->addWidget(field, stretch);
    m_columnStretch[column] += stretch;

    m_entries.append(FilterEntry{textId, caption, field, false});
    if (auto* named = dynamic_cast<UlvoVarNameConditionData*>(field))
        named->SetVarName(GetText(textId));
    m_blSizeDirty = true;
    // The closing stretch takes the spare height only while no field in the column asks for it:
    // field stretches 0 and 0 give 1 here, and a third field with 2 gives 0, so that field grows
    // instead.
    layout->addStretch(m_columnStretch[column] == 0 ? 1 : 0);
}

// Only the first button is accepted, and the pop-up is deleted along with it. An animated pop-up
// needs a checkable button, because SlotAnimation() reads the direction from its checked state.
void UlvoFilterWidget::SetFilterButton(QAbstractButton* button)
{
    if (!button || m_pFilterButton)
        return;
    connect(button, &QAbstractButton::clicked, this, &UlvoFilterWidget::SlotShowHide);
    connect(button, &QObject::destroyed, this, &QObject::deleteLater);
    PlacePopup(button);
    m_pFilterButton = button;
}

void UlvoFilterWidget::SetPopupOffset(int offset)
{
    m_nPopupOffset = offset;
    PlacePopup(m_pFilterButton);
}

void UlvoFilterWidget::SetConditionOnlyWhenEnabled(QWidget* field, bool on)
{
    for (FilterEntry& entry : m_entries) {
        if (entry.pField == field) {
            entry.blOnlyWhenEnabled = on;
            return;
        }
    }
}

// The opposite direction to the toggled connection: after code has enabled or disabled fields,
// this brings the check boxes into line.
void UlvoFilterWidget::SyncCheckBoxesToFields()
{
    for (const FilterEntry& entry : m_entries)
        if (auto* check = qobject_cast<UlvoCheckBox*>(entry.pCaption))
            if (entry.pField)
                check->setChecked(entry.pField->isEnabled());
}

UlvoCheckBox* UlvoFilterWidget::GetItemCheckBox(QWidget* field) const
{
    for (const FilterEntry& entry : m_entries)
        if (entry.pField == field)
            return qobject_cast<UlvoCheckBox*>(entry.pCaption);
    return nullptr;
}

// Looks at the entries as they stand now, not at the applied conditions. Where there is a check
// box it alone decides, even if its field holds the default value.
bool UlvoFilterWidget::IsFilterSet()
{
    for (const FilterEntry& entry : m_entries) {
        if (auto* check = qobject_cast<UlvoCheckBox*>(entry.pCaption)) {
            if (check->isChecked())
                return true;
        } else if (auto* field = dynamic_cast<UlvoRevertable*>(entry.pField)) {
            if (!field->IsDefault())
                return true;
        }
    }
    return false;
}

void UlvoFilterWidget::ShowFilter()
{
    // Set before the time line starts, since the frames read it to tell opening from closing.
    if (m_pFilterButton)
        m_pFilterButton->setChecked(true);
    raise();
    show();
    if (m_blSizeDirty) {
        m_pContent->adjustSize();
        // The animated pop-up gets only a maximum height, which leaves SlotAnimation() free to
        // resize it below that; the plain one is fixed at the size of its content.
        if (m_blAnimated) {
            setFixedWidth(m_pContent->width());
            setMaximumHeight(m_pContent->height());
        } else {
            setFixedSize(m_pContent->size());
        }
        m_blSizeDirty = false;
    }
    // Placed after the sizing because the position depends on width().
    PlacePopup(m_pFilterButton);
    // A running time line is not restarted: its remaining frames follow the button's new state.
    if (m_blAnimated && m_pTimeLine->state() != QTimeLine::Running)
        m_pTimeLine->start();
}

void UlvoFilterWidget::PlacePopup(QWidget* button)
{
    if (!button)
        return;
    // Puts the pop-up's right edge at the button's left edge plus the offset, 2 px below the
    // button. With the button at x 300, offset 200 and width 260, x is 240 and the right edge lies
    // at 500.
    QPoint pos = button->mapToGlobal(QPoint(m_nPopupOffset - width(), button->height() + 2));
    // move() takes parent coordinates for a child widget, so the global point is mapped back.
    if (parentWidget())
        pos = parentWidget()->mapFromGlobal(pos);
    move(pos);
}

void UlvoFilterWidget::HideFilter()
{
    if (m_pFilterButton)
        m_pFilterButton->setChecked(false);
    if (!m_blAnimated)
        hide();
    else if (m_pTimeLine->state() != QTimeLine::Running)
        m_pTimeLine->start();
    // SlotApply() commits before it comes here, so this undoes only edits made since the last
    // commit. In the animated case it runs while the pop-up is still rolling up.
    Revert();
}

void UlvoFilterWidget::SlotShowHide()
{
    if (isVisible())
        HideFilter();
    else
        ShowFilter();
}

// Height and content position change together so that the content's lower edge stays on the
// pop-up's lower edge. For a content height of 224, frame 50 gives height 124 and y -100, and -100
// + 224 is 124 again. Closing mirrors this and hides the widget at frame 100, with height 24.
void UlvoFilterWidget::SlotAnimation(int Frame)
{
    const float p = Frame / 100.0f;
    const int h = m_pContent->height();
    const int w = m_pContent->width();
    const bool opening = m_pFilterButton && m_pFilterButton->isChecked();
    if (opening) {
        resize(w, int((h - kStripHeight) * p + kStripHeight));
        m_pContent->move(0, int((1 - p) * (kStripHeight - h)));
    } else {
        resize(w, int((1 - p) * (h - kStripHeight) + kStripHeight));
        m_pContent->move(0, int(p * (kStripHeight - h)));
        if (Frame == 100)
            hide();
    }
}

// Disabled line edits are not checked. The first illegal one stops everything: nothing is
// committed or signalled and the pop-up stays open.
void UlvoFilterWidget::SlotApply()
{
    for (const FilterEntry& entry : m_entries) {
        auto* edit = qobject_cast<UlvoLineEdit*>(entry.pField);
        if (!edit || !edit->isEnabled())
            continue;
        edit->Validate();
        if (!edit->IsLegal())
            return;
    }
    // The commit must come before the signal, so that a receiver calling UpdateConditionBar() gets
    // the new conditions.
    Commit();
    emit SigFilterChanged();
    HideFilter();
}

// Visits the caption before its field; null fields and captions that are not revertable fail the
// cast and are skipped.
void UlvoFilterWidget::ForEachRevertable(const std::function<void(UlvoRevertable*)>& action)
{
    for (const FilterEntry& entry : m_entries) {
        if (auto* caption = dynamic_cast<UlvoRevertable*>(entry.pCaption))
            action(caption);
        if (auto* field = dynamic_cast<UlvoRevertable*>(entry.pField))
            action(field);
    }
}

void UlvoFilterWidget::ResetToDefault()
{
    ForEachRevertable([](UlvoRevertable* r) { r->ResetToDefault(); });
}

void UlvoFilterWidget::Revert()
{
    ForEachRevertable([](UlvoRevertable* r) { r->Revert(); });
}

bool UlvoFilterWidget::IsDirty()
{
    bool dirty = false;
    ForEachRevertable([&dirty](UlvoRevertable* r) { dirty = dirty || r->IsDirty(); });
    return dirty;
}

bool UlvoFilterWidget::IsDefault()
{
    bool atDefault = true;
    ForEachRevertable([&atDefault](UlvoRevertable* r) { atDefault = atDefault && r->IsDefault(); });
    return atDefault;
}

// Rebuilds the applied conditions from nothing after all parts are committed. An entry counts by
// its ticked check box or, without one, by a value off its default: a ticked entry 0, a default
// entry 1 and a changed entry 2 store the indexes 0 and 2.
void UlvoFilterWidget::Commit()
{
    ForEachRevertable([](UlvoRevertable* r) { r->Commit(); });
    m_appliedConditions.clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        const FilterEntry& entry = m_entries[i];
        bool counts = false;
        if (auto* check = qobject_cast<UlvoCheckBox*>(entry.pCaption)) {
            counts = check->isChecked();
        } else if (auto* field = dynamic_cast<UlvoRevertable*>(entry.pField)) {
            counts = !field->IsDefault();
        }
        if (counts)
            AddAppliedCondition(i);
    }
}

void UlvoFilterWidget::AddAppliedCondition(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const FilterEntry& entry = m_entries[index];
    if (entry.blOnlyWhenEnabled && entry.pField && !entry.pField->isEnabled())
        return;
    auto* condition = dynamic_cast<UlvoConditionData*>(entry.pField);
    if (!condition)
        return;
    // A static copy, so later edits in the field do not alter what the condition bar shows.
    m_appliedConditions.append(AppliedCondition(index, UlvoStaticConditionData(*condition)));
}

// Leaves the text as it is. MakeConditionButton() passes the condition's name and one value at a
// time.
void UlvoFilterWidget::AdjustConditionText(const QString&, QString&) {}

void UlvoFilterWidget::UpdateConditionBar(UlvoConditionBar* bar)
{
    if (!bar)
        return;
    // Repainting is held back until the new buttons are in, so the emptied bar is not drawn in
    // between.
    bar->setUpdatesEnabled(false);
    bar->ClearConditionButtons();
    for (const AppliedCondition& condition : m_appliedConditions)
        bar->AddConditionButton(MakeConditionButton(condition));
    bar->setUpdatesEnabled(true);
}

UlvoConditionButton* UlvoFilterWidget::MakeConditionButton(const AppliedCondition& condition)
{
    const QString name = condition.second.GetVarName();
    const QStringList values = condition.second.GetConditionValues();
    UlvoConditionButton* button;
    // With the flag set, a device condition whose first value is the "none" text becomes a single
    // text without name and values.
    if (m_blNoneDeviceAsIrrelevant && !values.isEmpty() && values.first() == GetText(kNoneValueTextId) &&
        name == GetText(kDeviceNameTextId)) {
        button = new UlvoConditionButton(nullptr);
        button->SetConditionText(GetText(kNoCameraTextId));
    } else {
        auto* keys = new UlvoKeyMultiConditionButton(nullptr);
        keys->SetName(name);
        QStringList shown;
        shown.reserve(values.size());
        // Taken by value, so an adjusted text changes the button only and the stored condition
        // keeps its own.
        for (QString value : values) {
            AdjustConditionText(name, value);
            shown.append(value);
        }
        keys->AddKeys(shown);
        button = keys;
    }
    m_buttonEntry[button] = condition.first;
    connect(button, &UlvoConditionButton::SigConditionButtonClosed, this, &UlvoFilterWidget::SlotConditionRemoved);
    // A button the bar deletes must not leave a dangling key behind.
    connect(button, &QObject::destroyed, this, [this, button]() { m_buttonEntry.remove(button); });
    return button;
}

// Drops the stored condition and resets its entry. A revertable caption is reset in place of the
// field, which then keeps its value. The signal goes out even for a button that is not in the map.
void UlvoFilterWidget::SlotConditionRemoved(UlvoConditionButton* pButton)
{
    const auto found = m_buttonEntry.constFind(pButton);
    if (found != m_buttonEntry.constEnd()) {
        const int index = found.value();
        for (int i = 0; i < m_appliedConditions.size(); ++i) {
            if (m_appliedConditions[i].first == index) {
                m_appliedConditions.removeAt(i);
                break;
            }
        }
        if (index >= 0 && index < m_entries.size()) {
            const FilterEntry& entry = m_entries[index];
            if (auto* caption = dynamic_cast<UlvoRevertable*>(entry.pCaption))
                caption->ResetToDefault();
            else if (auto* field = dynamic_cast<UlvoRevertable*>(entry.pField))
                field->ResetToDefault();
        }
    }
    emit SigFilterChanged();
}

void UlvoFilterWidget::SlotQEvent(QObject* pTarget, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress)
        return;
    const QPoint global = MapEventPosToGlobal(pTarget, pEvent);
    // Fields are asked first because their own pop-ups can reach outside this widget; a press
    // there must not close the filter.
    for (const FilterEntry& entry : m_entries)
        if (auto* field = dynamic_cast<UlvoUnderMouse*>(entry.pField))
            if (field->IsUnderMouse(global))
                return;
    // The filter button is left out because its click toggles the pop-up anyway: closing on the
    // press would let the click open it again.
    if (!IsGlobalPointInWidget(global, m_pFilterButton) && !IsGlobalPointInWidget(global, this))
        SlotShowHide();
}

void UlvoFilterWidget::showEvent(QShowEvent* event)
{
    // Events are listened to only while the pop-up is visible; hideEvent() ends the connection.
    m_eventConnection.Connect(this, &UlvoFilterWidget::SlotQEvent);
    QWidget::showEvent(event);
}

void UlvoFilterWidget::hideEvent(QHideEvent* event)
{
    m_eventConnection.Disconnect();
    QWidget::hideEvent(event);
}

void UlvoFilterWidget::RetranslateFilter()
{
    for (const FilterEntry& entry : m_entries) {
        if (auto* check = qobject_cast<UlvoCheckBox*>(entry.pCaption)) {
            check->SetElidedText(GetText(entry.textId));
        } else if (entry.pCaption) {
            // A caption without a check box is a plain holder, so the text belongs to the label
            // inside it.
            if (auto* label = entry.pCaption->findChild<UlvoLabel*>())
                label->SetElidedText(GetText(entry.textId));
        }
        if (auto* named = dynamic_cast<UlvoVarNameConditionData*>(entry.pField))
            named->SetVarName(GetText(entry.textId));
    }
    m_pOkButton->SetElidedText(GetText(kOkTextId));
    m_pCancelButton->SetElidedText(GetText(kCancelTextId));
}
