#pragma once
#include "gui/Window/UlvoWindow.h"

class UlvoRadioButton;

// Confirms deleting items that have recordings: a message and two exclusive choices;
// OK reports whether the second choice (keep the recordings) was taken. Deletes itself
// when closed.
class KeepRecordDialog : public UlvoWindow
{
    Q_OBJECT
public:
    KeepRecordDialog(const QString& text, const QString& firstChoice, const QString& secondChoice);

signals:
    void SigOkClicked(bool blKeep);

public slots:
    void SlotMsgBtnOK();

private:
    UlvoRadioButton* m_pFirstChoice = nullptr;
    UlvoRadioButton* m_pSecondChoice = nullptr;
};
