#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QTimer>

class UlvoCheckBox;
class UlvoWordWrapCheckBox;

// A Yes/No question for an action that cannot be undone: Yes stays disabled until the
// operator ticks the box that says so. Deletes itself on close; closing by No or the
// header emits nothing.
class SingleChkMsgBox : public UlvoWindow
{
    Q_OBJECT
public:
    SingleChkMsgBox(const QString& title, const QString& text, const QString& checkText);

    UlvoWordWrapCheckBox* GetCheck() const { return m_pCheck; }

signals:
    void SigConfirm();

private:
    UlvoWordWrapCheckBox* m_pCheck = nullptr;
};

// The last question before a server becomes a failover server: after the box is ticked
// OK counts down 5 seconds before it can be pressed. The countdown runs on a 1 s timer.
class DoubleConfirmWin : public UlvoWindow
{
    Q_OBJECT
public:
    DoubleConfirmWin();

    int GetCountdown() const { return m_nCountdown; }
    UlvoCheckBox* GetCheck() const { return m_pCheck; }
    QTimer* GetTimer() { return &m_timer; }

signals:
    void SigOkClicked();

public slots:
    void SlotUpdateOkBtn();
    void SlotStartTimer(bool blStart);

private:
    void SetOkText();

    int m_nCountdown = 5;
    QTimer m_timer;
    UlvoCheckBox* m_pCheck = nullptr;
};
