/*
 * Builds the common frame of a mail settings tab and keeps its dependent controls in step. A
 * derived tab calls StartForm, fills the grid, creates the message options with MakeMessageOptions
 * and closes with EndForm. The revertable operations loop over whatever Fields() returns, so a
 * control left out of that list is neither compared, reverted nor committed here.
 */
#include "main/app/Notification/NotifyMailPage.h"

#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kNumberInput = 7;
}

NotifyMailPage::NotifyMailPage(QWidget* parent) : UlvoScrollArea(parent)
{
    // The settings page starts as pending; SetSaveAllowed later records whether they were read.
    m_load.SetPending(PAGE_SETTINGS);
}

QGridLayout* NotifyMailPage::StartForm()
{
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    return grid;
}

QWidget* NotifyMailPage::WithBeside(QWidget* content, QWidget* field, QWidget* beside)
{
    auto* cell = new QWidget(content);
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    line->addWidget(field);
    line->addWidget(beside);
    // The stretch takes the spare width, so the second widget stays next to its field.
    line->addStretch(1);
    return cell;
}

QWidget* NotifyMailPage::WithInfoIcon(QWidget* content, QWidget* field, QWidget** icon)
{
    *icon = new UlvoInfoIcon(content);
    return WithBeside(content, field, *icon);
}

void NotifyMailPage::EndForm(QGridLayout* grid, int rows)
{
    // Column 3 and the row after the last used one absorb the spare space, so rows must be the
    // first free row index. The scroll area takes ownership of the content widget.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(rows, 1);
    setWidget(grid->parentWidget());
    setWidgetResizable(true);
}

void NotifyMailPage::MakeMessageOptions(QWidget* content)
{
    m_pSnapshot = new UlvoCheckBox(content);
    m_pIntervalBox = new UlvoCheckBox(content);
    m_pInterval = new UlvoLineEdit(content, kNumberInput, false, 5);
    // Revert shows the saved values again; they need no fresh error marks.
    m_pInterval->SetValidateOnRevert(false);
    m_pInterval->SetRange(1, 10000, true);
    m_pInterval->setFixedWidth(260);
    // The unit stands after the field: the label column is too narrow to name it too.
    m_pIntervalUnit = new QLabel(content);
    m_pIntervalUnit->setTextFormat(Qt::PlainText);
    m_pIntervalCell = WithBeside(content, m_pInterval, m_pIntervalUnit);
    connect(m_pSnapshot, &QAbstractButton::toggled, this, &NotifyMailPage::SlotUpdateBtnTest);
    // toggled also fires when code sets the box, so the field's enabled state follows loaded
    // values; clicked comes only from the user, so loading leaves error marks alone.
    connect(m_pIntervalBox, &QAbstractButton::toggled, this, &NotifyMailPage::SlotIntervalChanged);
    connect(m_pIntervalBox, &QAbstractButton::clicked, this, &NotifyMailPage::SlotIntervalValidate);
}

QString NotifyMailPage::IntervalLabelText()
{
    return TranslateTextKey("tq_notification_msg_min_interval") + QLatin1Char(':');
}

QString NotifyMailPage::IntervalUnitText()
{
    return TranslateTextKey("tq_common_common_minute");
}

void NotifyMailPage::RetranslateMessageOptions()
{
    m_pSnapshot->setText(TranslateTextKey("tq_notification_attach_snapshot"));
    m_pIntervalBox->setText(TranslateTextKey("tq_notification_email_msg_interval_enable"));
    m_pIntervalUnit->setText(IntervalUnitText());
}

void NotifyMailPage::SetSaveAllowed(bool allowed)
{
    if (m_load.SetDone(PAGE_SETTINGS, allowed, TranslateTextKey("tq_common_error_system")))
        emit SigSaveAllowedChanged(allowed);
}

void NotifyMailPage::ShowMessage(const QString& text)
{
    UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void NotifyMailPage::SlotUpdateCompactMsg(bool blCompactMsg)
{
    m_compactMsg = blCompactMsg;
    m_pSnapshot->setEnabled(!m_compactMsg && IsMailSwitchedOn());
}

void NotifyMailPage::SlotIntervalChanged()
{
    // A ticked box that is itself disabled still keeps the field disabled.
    m_pInterval->setEnabled(m_pIntervalBox->isEnabled() && m_pIntervalBox->isChecked());
    SlotUpdateBtnTest();
}

void NotifyMailPage::SlotIntervalValidate()
{
    // An interval that is not in use must not keep an error mark; one in use keeps its mark as it
    // is.
    if (!m_pIntervalBox->isChecked() || !m_pIntervalBox->isEnabled())
        m_pInterval->SetLegal(true);
}

bool NotifyMailPage::IsDefault()
{
    for (UlvoRevertable* field : Fields())
        if (!field->IsDefault())
            return false;
    return true;
}

void NotifyMailPage::Revert()
{
    for (UlvoRevertable* field : Fields())
        field->Revert();
    // Restored values may flip the mail switch, so the dependent controls are worked out again
    // once all fields are back.
    SlotEnableEmailChanged();
}

void NotifyMailPage::Commit()
{
    for (UlvoRevertable* field : Fields())
        field->Commit();
}

void NotifyMailPage::ResetToDefault()
{
    // Requests are dropped before the fields change, so that a late reply does not land on a form
    // already showing defaults.
    AbortRequests();
    for (UlvoRevertable* field : Fields())
        field->ResetToDefault();
}
