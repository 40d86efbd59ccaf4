#pragma once
#include "gui/ComboBox/UlvoComboBox.h"

class UlvoLineEdit;

// A combo box whose text is typed into the owner's UlvoLineEdit: the line edit checks the
// input and the box shows its verdict; on focus loss a typed text that is no item text
// returns the box to its committed item (unless switched off). Widget owned by its Qt
// parent; GUI thread.
class UlvoEditableComboBox : public UlvoComboBox
{
    Q_OBJECT
public:
    explicit UlvoEditableComboBox(QWidget* parent);

    void SetLineEdit(UlvoLineEdit* edit);
    void SetRevertUnknownText(bool revert) { m_blRevertUnknownText = revert; }
    void UpdateToolTip() override;

public slots:
    void SlotLineEditValidated(bool blLegal, QString strToolTip);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Gives the chosen tool tip to the line edit and the cover.
    void ShowToolTip(const QString& tip);

    bool m_blRevertUnknownText = true;
    bool m_blEditorLegal = true;
    QString m_strEditorToolTip;
};
