#pragma once
#include "gui/Window/UlvoBaseWindow.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QVector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class UlvoProgressBar;

// MSG_ICON_WARNING: an error the user has to act on (a refused login).
enum MsgBoxIcon { MSG_ICON_QUESTION = 0, MSG_ICON_INFO = 1, MSG_ICON_NONE = 2, MSG_ICON_WARNING = 3 };
enum MsgBoxButtonSet {
    MSG_BUTTONS_OK = 0,
    MSG_BUTTONS_YES_NO,
    MSG_BUTTONS_OK_CANCEL,
    MSG_BUTTONS_SAVE_CANCEL,
    MSG_BUTTONS_CONTINUE_CANCEL,
    MSG_BUTTONS_NONE
};
enum MsgBoxButtonId { MSG_BTN_OK = 0, MSG_BTN_YES, MSG_BTN_NO, MSG_BTN_SAVE, MSG_BTN_CANCEL, MSG_BTN_CONTINUE };

// The notice, question and progress box of the client: a headerless base window with
// an optional icon, a rich-text message, an optional progress bar and one of six button
// rows. It is modal to the window it was opened from; results arrive as signals.
class UlvoMsgWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    explicit UlvoMsgWidget(QObject* parent);

    static UlvoMsgWidget* ShowMsgBox(QObject* parent, const QString& text, int iconKind, int buttonSet,
                                     bool deleteOnClose, bool overScreenMask = false, int progressMode = 0);
    // Presets 0 (no USB space), 1 (lost changes question), 2 (nothing changed); null otherwise.
    static UlvoMsgWidget* ShowMsgBox(QObject* parent, int preset);
    // The set's buttons in order (ids of MsgBoxButtonId).
    static QVector<int> ButtonSetIds(int buttonSet);

    void Fill(int iconKind, int buttonSet, const QString& text, bool overScreenMask, int progressMode);
    // A question that confirms a risk (deleting, discarding typed changes, overwriting,
    // trusting a certificate) makes its refusing button the highlighted one Return presses;
    // the risky answer then takes a click. Returns the box, so that a caller can mark it
    // where it opens it. The Continue/Cancel set is always such a question.
    UlvoMsgWidget* SetConfirmsRisk(bool confirmsRisk = true);
    // The button Return presses (null for a box without buttons).
    QPushButton* GetDefaultButton() const;
    void SetText(const QString& text);
    void AddExtraWidget(QWidget* widget);
    void SetUserData(const QVariant& data) { m_userData = data; }
    QVariant GetUserData() const { return m_userData; }
    QWidget* GetOwner() const { return m_pOwner; }
    QPushButton* GetButton(int id) const;
    QLabel* GetTextLabel() const { return m_pTextLabel; }
    UlvoProgressBar* GetProgressBar() const { return m_pProgressBar; }
    QWidget* GetButtonRow() const { return m_pButtonRow; }
    int GetButtonSet() const { return m_nButtonSet; }
    int GetIconKind() const { return m_nIconKind; }
    void UpdateSize();
    // The shadow the box casts on the desktop; a box inside a window of its own casts none.
    QWidget* GetShadow() const { return m_pShadow; }
    void RemoveShadow();

signals:
    void SigOkClicked();
    void SigYesClicked();
    void SigNoClicked();
    void SigSaveClicked();
    void SigCancelClicked();
    void SigContinueClicked();

public slots:
    void SlotUpdateProg();
    void SlotUpdateProgress(int Percentage);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetOwner(QObject* parent);
    void BuildButtons();
    void UpdateWidth();
    bool HasIcon() const;
    void UpdateHeight();

    QWidget* m_pOwner = nullptr;
    QPointer<QWidget> m_pShadow;
    QWidget* m_pMessageRow;
    QWidget* m_pButtonRow;
    QWidget* m_pIcon;
    QLabel* m_pTextLabel;
    UlvoProgressBar* m_pProgressBar;
    QTimer* m_pProgressTimer = nullptr;
    QVector<QPushButton*> m_buttons;
    QHash<int, int> m_buttonTextIds;
    int m_nButtonSet = 0;
    bool m_blConfirmsRisk = false;
    // Every answer closes the box (set when it deletes itself on close).
    bool m_blCloseOnAnswer = false;
    int m_nIconKind = MSG_ICON_NONE;
    QVariant m_userData;
    bool m_blOverScreenMask = false;
    int m_nProgressMode = 0;
    QVBoxLayout* m_pTextColumn;
    int m_nExtraHeight = 0;
};

UlvoMsgWidget* ShowMsgBox(QObject* parent, const QString& text, int iconKind, int buttonSet, bool deleteOnClose,
                          bool overScreenMask = false, int progressMode = 0);
UlvoMsgWidget* ShowMsgBox(QObject* parent, int preset);

// A message box inside a real application-modal dialog, for the moments without a
// desktop (login, logout confirmation, update). Closing it by the title bar or Escape
// reports the refusing button of its set.
class UlvoDialogMsgBox : public QDialog
{
    Q_OBJECT
public:
    UlvoDialogMsgBox(QWidget* parent, const QString& text, int buttonSet, int iconKind);
    UlvoMsgWidget* GetMsgWidget() const { return m_pMsgWidget; }
    // As the box's: the refusal becomes the answer Return gives.
    void SetConfirmsRisk(bool confirmsRisk = true);

signals:
    void SigOkClicked();
    void SigYesClicked();
    void SigNoClicked();
    void SigContinueClicked();
    void SigCancelClicked();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void EmitRefusal();
    void RefuseMinimise();
    void Accept(void (UlvoDialogMsgBox::*signal)());

    UlvoMsgWidget* m_pMsgWidget;
    int m_nButtonSet;
    bool m_blHandled = false;
};
