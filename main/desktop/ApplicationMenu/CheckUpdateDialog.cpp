/*
 * Runs the update check as a small state machine inside a dialog. Showing the dialog enters the
 * querying state; from then on the states call ChangeState themselves and pass data to each other
 * through the controller's named fields. Each change swaps the content widget and the bottom
 * buttons, while the dialog's frame stays. The dialog owns the controller and the controller owns
 * the states, so closing the dialog ends them all.
 */
#include "main/desktop/ApplicationMenu/CheckUpdateDialog.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/ApplicationMenu/CheckUpdateStates.h"

#include <QVBoxLayout>

namespace {
const int kTitleText = 3238; // tq_client_check_updates
} // namespace

CheckUpdateController::CheckUpdateController(CheckUpdateDialog* dialog) : QObject(dialog), m_pDialog(dialog)
{
    m_states.insert(STATE_QUERYING, new QueryingState(this));
    m_states.insert(STATE_HAS_NEW, new HasNewVersionState(this));
    m_states.insert(STATE_NO_NEW, new NoNewVersionState(this));
    m_states.insert(STATE_FAILED, new QueryFailedState(this));
    // The known fields start as empty strings, so a state that reads one before it is set shows an
    // empty text.
    for (const char* name : {"FieldQueryFailedMsg", "FieldInstallerVersion", "FieldInstallerName", "FieldInstallerUrl",
                             "FieldInstallerCheckSum"})
        m_fields.insert(QLatin1String(name), QString());
}

// Reading an unknown name adds it with an invalid value, whose toString() is empty.
QVariant CheckUpdateController::GetField(const QString& name)
{
    if (!m_fields.contains(name))
        m_fields.insert(name, QVariant());
    return m_fields.value(name);
}

void CheckUpdateController::ChangeState(int id)
{
    // An unknown id yields null and leaves the current state, its content and its buttons as they
    // are.
    CheckUpdateStateBase* next = m_states.value(id);
    if (!next)
        return;
    // The leaving state removes its own buttons, so this must run while m_pCurrent still points to
    // it. On the first change there is none.
    if (m_pCurrent)
        m_pCurrent->RemoveBottomButtons();
    m_pCurrent = next;
    if (QWidget* content = next->CreateContent(m_pDialog->GetContentArea()))
        m_pDialog->SetContent(content);
    next->AddBottomButtons();
    // Entering comes last, so a state finds its content and buttons in place and may itself change
    // state from here.
    next->OnEnter();
}

CheckUpdateDialog::CheckUpdateDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(GetText(kTitleText));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controller only stores the dialog's pointer now; it needs the content area and the bar
    // from the first ChangeState on, which showEvent makes after construction.
    m_pController = new CheckUpdateController(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(500, 200);

    auto* body = new QWidget(this);
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 0);
    outer->setSpacing(0);
    outer->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    m_pContentArea = new QWidget(body);
    m_pContentArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pContentLayout = new QVBoxLayout(m_pContentArea);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->setSpacing(0);
    m_pBottomBar = new UlvoBottomBar(body);
    bodyLayout->addWidget(m_pContentArea);
    bodyLayout->addWidget(m_pBottomBar);
}

void CheckUpdateDialog::SetContent(QWidget* content)
{
    // The old widget is deleted only back in the event loop, so code still running on its behalf
    // is not cut off.
    if (m_pContent)
        m_pContent->deleteLater();
    m_pContent = content;
    m_pContentLayout->addWidget(content);
}

void CheckUpdateDialog::showEvent(QShowEvent* event)
{
    // Every showing starts a new check.
    m_pController->ChangeState(CheckUpdateController::STATE_QUERYING);
    QDialog::showEvent(event);
}
