#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QPair>
#include <QPushButton>
#include <QVariant>

class QButtonGroup;
class UlvoRadioButton;

// Asks the user to pick one of several texts, with Cancel and OK in the bottom bar.
class UlvoRadioMsgWidget : public UlvoWindow
{
    Q_OBJECT
public:
    UlvoRadioMsgWidget(const QString& title, const QString& text, const QStringList& options, QWidget* extra);
    int GetCheckedIndex() const;
    void SetCheckedIndex(int index);
    void SetUserData(const QVariant& data) { m_userData = data; }
    QVariant GetUserData() const { return m_userData; }
    const QList<UlvoRadioButton*>& Options() const { return m_options; }

private:
    QList<UlvoRadioButton*> m_options;
    QVariant m_userData;
};

// Builds the window hidden and connects OK and Cancel (and the close button) to the
// receiver; the caller sizes it, sets its owner and modal parent and opens it.
template <class Receiver>
UlvoRadioMsgWidget* ShowRadioMsgBox(const QString& title, const QString& text, const QStringList& options,
                                    Receiver* receiver, void (Receiver::*okSlot)(), void (Receiver::*cancelSlot)(),
                                    QWidget* extra = nullptr)
{
    auto* window = new UlvoRadioMsgWidget(title, text, options, extra);
    QObject::connect(window, &UlvoBaseWindow::SigCloseClicked, receiver, cancelSlot);
    QObject::connect(window->GetButton(0), &QAbstractButton::clicked, receiver, cancelSlot);
    QObject::connect(window->GetButton(7), &QAbstractButton::clicked, receiver, okSlot);
    return window;
}

// Asks for one option out of (text, tool tip) pairs; reports the chosen index. details, when
// given, stands under the text in a label of its own (what the question is about).
class UlvoRadioOptionWindow : public UlvoWindow
{
    Q_OBJECT
public:
    UlvoRadioOptionWindow(const QString& title, const QString& text, const QList<QPair<QString, QString>>& options,
                          const QString& details = QString());
    QButtonGroup* GetGroup() const { return m_pGroup; }

signals:
    void SigOptionChosen(int Index);

public slots:
    void SlotOk();

private:
    QButtonGroup* m_pGroup;
};
