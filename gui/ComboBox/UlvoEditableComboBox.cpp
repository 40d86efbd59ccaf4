/*
 * Lets a checking line edit decide the legality and tool tip of a combo box. Its verdict arrives
 * in SlotLineEditValidated, is stored, and is then passed to the base class, while UpdateToolTip
 * reads the stored copy. Loss of focus is the second path, where typed text is compared with the
 * items.
 */
#include "gui/ComboBox/UlvoEditableComboBox.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"

namespace {
const int kEditableBlankTextId = 1687;
} // namespace

UlvoEditableComboBox::UlvoEditableComboBox(QWidget* parent) : UlvoComboBox(parent) {}

void UlvoEditableComboBox::SetLineEdit(UlvoLineEdit* edit)
{
    if (!edit)
        return;
    setLineEdit(edit);
    edit->setGraphicsEffect(nullptr);
    connect(edit, &UlvoLineEdit::SigValidated, this, &UlvoEditableComboBox::SlotLineEditValidated);
}

void UlvoEditableComboBox::SlotLineEditValidated(bool blLegal, QString strToolTip)
{
    // Stored before either branch, so that a tool tip update started from there reads the new
    // verdict.
    m_blEditorLegal = blLegal;
    m_strEditorToolTip = strToolTip;
    if (blLegal)
        Validate();
    else
        SetLegalWithToolTip(false, QString());
}

void UlvoEditableComboBox::UpdateToolTip()
{
    QString tip;
    if (!m_blEditorLegal)
        tip = m_strEditorToolTip;
    else if (!IsLegal())
        tip = GetText(kEditableBlankTextId);
    else if (!isEnabled())
        tip = QString();
    else if (currentIndex() == -1)
        tip = GetPlaceholderText();
    else
        tip = currentText();
    ShowToolTip(tip);
}

void UlvoEditableComboBox::ShowToolTip(const QString& tip)
{
    if (auto* edit = qobject_cast<UlvoLineEdit*>(lineEdit()))
        edit->SetToolTipText(tip);
    GetToolTipCover()->setToolTip(tip);
}

void UlvoEditableComboBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit* edit = lineEdit();
    // Case counts: "abc" is unknown when the item is "Abc".
    const bool unknown = edit && findText(edit->text(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
    if (unknown && !edit->isReadOnly() && m_blRevertUnknownText) {
        Revert();
        // The committed item may be the current one already; its text comes back either way.
        setEditText(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
    }
    // The base class comes last and so sees the restored text.
    UlvoComboBox::focusOutEvent(event);
}
