#pragma once
#include "gui/Window/UlvoMsgWidget.h"

#include <QDialog>
#include <QPointer>

class UpdateTqcWizard;
struct UpdateInfo;

// The modal dialog around the client update wizard, opened by the login when the client
// is too old for the server, and by the update check with the offer it found. Closing
// while a download runs asks first; every close cancels the login in progress.
// Deleted on close; GUI thread.
class UpdateTarnClientDialog : public QDialog
{
    Q_OBJECT
public:
    UpdateTarnClientDialog(QWidget* parent, const UpdateInfo& info);

    // Makes the login road open this dialog (without an offer) for an incompatible client.
    static void Install();

    UpdateTqcWizard* GetWizard() const { return m_pWizard; }
    UlvoDialogMsgBox* GetConfirmBox() const { return m_pConfirmBox; }

signals:
    void SigCancelLogin();
    void SigCloseApp();

public slots:
    void SlotConfirmClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    UpdateTqcWizard* m_pWizard;
    QPointer<UlvoDialogMsgBox> m_pConfirmBox;
    bool m_blCloseConfirmed = false;
};
