/*
 * Implements the steps of the update check. QueryingState waits, asks the querier and moves on to
 * one of three end states: newer version, no newer version, or failure. Results travel in the
 * controller's fields, which must be set before ChangeState, because the next state reads them
 * while it builds its content. The base class wires the bottom buttons to SlotOk and SlotCancel,
 * which close the dialog; HasNewVersionState overrides SlotOk to open the update dialog first.
 */
#include "main/desktop/ApplicationMenu/CheckUpdateStates.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoVersions.h"
#include "lib/Update/Reply/UpdateInfo.h"
#include "lib/Update/UpdateQuerier.h"
#include "main/desktop/ApplicationMenu/CheckUpdateDialog.h"
#include "main/desktop/Login/Update/UpdateTarnClientDialog.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kAppName = 3231;
const int kChecking = 3307;
const int kHasNew = 3309;
const int kNoNew = 3317;
const int kQueryDelayMs = 1000;

// Puts the app's name in place of {0} and the second argument in place of {1}; without that
// argument {1} simply disappears. A text "{0}: {1}" with "7" ends in ": 7".
QString Fill(int textId, const QString& one = QString())
{
    QString text = GetText(textId);
    text.replace(QStringLiteral("{0}"), GetText(kAppName));
    text.replace(QStringLiteral("{1}"), one);
    return text;
}
} // namespace

CheckUpdateStateBase::CheckUpdateStateBase(CheckUpdateController* controller)
    : QObject(controller), m_pController(controller)
{
}

// Does nothing by default, as the end states just wait for a button; only QueryingState starts
// work on entry.
void CheckUpdateStateBase::OnEnter() {}

void CheckUpdateStateBase::SlotOk()
{
    m_pController->GetDialog()->close();
}

void CheckUpdateStateBase::SlotCancel()
{
    m_pController->GetDialog()->close();
}

// The connections name the base class's slots, but these are virtual, so an override such as
// HasNewVersionState::SlotOk is what runs. An id that is neither OK nor Cancel still gets its
// button, but a click on it does nothing here and the log records an error.
void CheckUpdateStateBase::AddBottomButtons()
{
    UlvoBottomBar* bar = m_pController->GetDialog()->GetBottomBar();
    for (int id : GetBottomButtons()) {
        bar->AddRight(id);
        UlvoBaseButton* button = bar->GetButton(id);
        // The highlighted OK answers Enter: the dialog presses its default button.
        button->setDefault(id == BOTTOM_BAR_OK);
        if (id == BOTTOM_BAR_CANCEL)
            connect(button, &QAbstractButton::clicked, this, &CheckUpdateStateBase::SlotCancel);
        else if (id == BOTTOM_BAR_OK)
            connect(button, &QAbstractButton::clicked, this, &CheckUpdateStateBase::SlotOk);
        else
            ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Unsupported bottom button type: [%d]", id);
    }
}

void CheckUpdateStateBase::RemoveBottomButtons()
{
    UlvoBottomBar* bar = m_pController->GetDialog()->GetBottomBar();
    for (int id : GetBottomButtons())
        if (UlvoBaseButton* button = bar->GetButton(id)) {
            // Cuts every connection from this button to this state and no others, so a later click
            // cannot reach a state that was left. It has to happen before ClearButtons, while the
            // buttons can still be looked up by id.
            disconnect(button, nullptr, this, nullptr);
            button->setDefault(false);
        }
    bar->ClearButtons();
}

// The stretch below the label takes the spare height and keeps the message at the top.
QWidget* CheckUpdateStateBase::CreateMessageContent(QWidget* parent, const QString& text)
{
    auto* content = new QWidget(parent);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new UlvoLabel(content);
    label->SetElidedText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return content;
}

// The querier is created and connected once, not on each entry, so entering the state again does
// not deliver a result twice.
QueryingState::QueryingState(CheckUpdateController* controller)
    : CheckUpdateStateBase(controller), m_pQuerier(new UpdateQuerier(this))
{
    connect(m_pQuerier, &UpdateQuerier::SigFinished, this, &QueryingState::SlotGetQueryResultAndContinue);
    connect(m_pQuerier, &UpdateQuerier::SigError, this, &QueryingState::SlotShowError);
}

QWidget* QueryingState::CreateContent(QWidget* parent)
{
    return CreateMessageContent(parent, Fill(kChecking));
}

void QueryingState::OnEnter()
{
    // Passing this as the context cancels the call if the dialog, and the state with it, is
    // destroyed during the wait.
    QTimer::singleShot(kQueryDelayMs, this, &QueryingState::SlotSendQuery);
}

void QueryingState::SlotSendQuery()
{
    // A dialog cancelled within the delay has no query to send.
    if (m_pController->GetCurrentState() != this)
        return;
    m_pQuerier->Query();
}

void QueryingState::SlotGetQueryResultAndContinue()
{
    const UpdateInfo info = m_pQuerier->GetUpdateInfo();
    // A negative result means this client's build is lower than the offered one. An equal build
    // gives 0 and counts as no new version.
    if (CompareBuildNumbers(GetClientVersionWithBuild(false), info.Version) < 0) {
        // All four fields are written before the change of state: the version is shown at once,
        // and the rest wait for HasNewVersionState::SlotOk.
        m_pController->SetField(QStringLiteral("FieldInstallerName"), info.Name);
        m_pController->SetField(QStringLiteral("FieldInstallerVersion"), info.Version);
        m_pController->SetField(QStringLiteral("FieldInstallerUrl"), info.Url);
        m_pController->SetField(QStringLiteral("FieldInstallerCheckSum"), info.Checksum);
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_INFO,
                 "Installer info: name=[%s] version=[%s] url=[%s] checksum=[%s]", qUtf8Printable(info.Name),
                 qUtf8Printable(info.Version), qUtf8Printable(info.Url), qUtf8Printable(info.Checksum));
        m_pController->ChangeState(CheckUpdateController::STATE_HAS_NEW);
    } else {
        m_pController->ChangeState(CheckUpdateController::STATE_NO_NEW);
    }
}

void QueryingState::SlotShowError(QString strErrMsg)
{
    // An offer older than this client is no failure: this client is up to date.
    if (m_pQuerier->IsOlderOfferRefused()) {
        m_pController->ChangeState(CheckUpdateController::STATE_NO_NEW);
        return;
    }
    // The message is stored first, because QueryFailedState reads it during the ChangeState call.
    m_pController->SetField(QStringLiteral("FieldQueryFailedMsg"), strErrMsg);
    m_pController->ChangeState(CheckUpdateController::STATE_FAILED);
}

QWidget* HasNewVersionState::CreateContent(QWidget* parent)
{
    return CreateMessageContent(
        parent, Fill(kHasNew, m_pController->GetField(QStringLiteral("FieldInstallerVersion")).toString()));
}

// Rebuilds the offer from the fields that QueryingState filled, so this state is useful only after
// that one has found a newer build.
void HasNewVersionState::SlotOk()
{
    UpdateInfo info;
    info.Version = m_pController->GetField(QStringLiteral("FieldInstallerVersion")).toString();
    info.Name = m_pController->GetField(QStringLiteral("FieldInstallerName")).toString();
    info.Url = m_pController->GetField(QStringLiteral("FieldInstallerUrl")).toString();
    info.Checksum = m_pController->GetField(QStringLiteral("FieldInstallerCheckSum")).toString();
    QWidget* main = GetHostMainWidget();
    // The main window is the parent, not the check dialog, which is about to close and would take
    // its child along. Without a main window the new dialog has no parent and there is nothing to
    // close for it.
    auto* dialog = new UpdateTarnClientDialog(main, info);
    if (main)
        connect(dialog, &UpdateTarnClientDialog::SigCloseApp, main, &QWidget::close);
    dialog->show();
    dialog->raise();
    // Closing comes last, since it schedules the deletion of the check dialog and, with it, of
    // this state.
    m_pController->GetDialog()->close();
}

QWidget* NoNewVersionState::CreateContent(QWidget* parent)
{
    return CreateMessageContent(parent, Fill(kNoNew));
}

// The message is shown as the querier gave it, without going through Fill, so any {0} in it would
// stay visible.
QWidget* QueryFailedState::CreateContent(QWidget* parent)
{
    return CreateMessageContent(parent, m_pController->GetField(QStringLiteral("FieldQueryFailedMsg")).toString());
}
