/*
 * Opens a stored archive task for editing in tabs, and runs the wizard that creates a new one.
 * Both windows leave page contents and requests to an ArchivingPageMgr and act on its signals. The
 * editor imports the pages from the stored task first, then gets the cameras through a source
 * login or from the task itself, and its load state is asked before any save. The wizard hands the
 * login reply to the cameras page before it moves on. SlotSaveBack ends a save in both: the editor
 * commits and stays open, the wizard closes.
 */
#include "main/app/Archiving/Editor/ArchivingEditor.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/Editor/ArchivingAdvPage.h"
#include "main/app/Archiving/Editor/ArchivingCamerasPage.h"
#include "main/app/Archiving/Editor/ArchivingGeneralPage.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingRecordingPage.h"
#include "main/app/Archiving/Editor/ArchivingSourcePage.h"
#include "main/app/Archiving/Editor/ArchivingStoragePage.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kEditorStatusNoChange = 0x101;
constexpr int kEditorStatusInvalid = 0x103;
constexpr int kEditorStatusLoading = 0x201;
constexpr int kEditorStatusSaving = 0x202;
constexpr int kEditorStatusApplied = 0x401;

void ShowEditorMessage(QWidget* parent, const QString& text)
{
    UlvoMsgWidget::ShowMsgBox(parent, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

QString EditorTitle(const QString& taskName)
{
    return TranslateTextKey("archive_edit_archiving_task") + QStringLiteral(" - ") + taskName;
}
} // namespace

// The order matters: pages exist before they are connected and imported, and the camera signal is
// connected before OpenWithCameras can cause it. Without an archiving store the title has an empty
// task name and the task is checked as a null value.
ArchivingEditor::ArchivingEditor(int taskId) : UlvoWindow(Json::Value()), m_nTaskId(taskId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(669, 525);
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    SetTitle(EditorTitle(store ? store->GetTaskName(taskId) : QString()));
    m_pMgr = new ArchivingPageMgr(this, taskId);
    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Page and revertable are one object seen through two base classes: the tab widget takes the
    // widget for display and the other for tracking changes.
    struct Tab
    {
        QWidget* page;
        UlvoRevertable* revertable;
        const char* title;
    };
    ArchivingGeneralPage* general = m_pMgr->GetGeneralPage(m_pTabs);
    ArchivingStoragePage* storage = m_pMgr->GetStoragePage(m_pTabs);
    ArchivingSourcePage* source = m_pMgr->GetSourcePage(m_pTabs);
    ArchivingCamerasPage* cameras = m_pMgr->GetCamerasPage(m_pTabs);
    ArchivingRecordingPage* recording = m_pMgr->GetRecordingPage(m_pTabs);
    ArchivingAdvPage* advanced = m_pMgr->GetAdvancePage(m_pTabs);
    const Tab tabs[] = {{general, general, "tq_common_general"},    {storage, storage, "archive_storage"},
                        {source, source, "event_achieving_source"}, {cameras, cameras, "tq_common_cameras"},
                        {recording, recording, "camera_recording"}, {advanced, advanced, "tq_common_advanced"}};
    for (const Tab& tab : tabs) {
        m_pTabs->AddRevertable(tab.revertable);
        m_pTabs->addTab(tab.page, TranslateTextKey(tab.title));
    }
    AddContentWidget(m_pTabs);

    UlvoBottomBar* bar = GetBottomBar();
    bar->AddRight(BOTTOM_BAR_CLOSE);
    bar->AddRight(BOTTOM_BAR_SAVE);
    bar->RetranslateButtons();
    connect(bar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &ArchivingEditor::SlotSave);
    connect(bar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this, &ArchivingEditor::SlotClose);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &ArchivingEditor::SlotClose);

    // The manager's mask requests also drive the status in the bottom bar, so both appear and
    // vanish together.
    connect(m_pMgr, &ArchivingPageMgr::SigMask, this, [this]() {
        GetBottomBar()->ShowStatusByCode(kEditorStatusLoading);
        SlotMask(false);
    });
    connect(m_pMgr, &ArchivingPageMgr::SigUnmask, this, [this]() {
        GetBottomBar()->ClearStatusAfter(0);
        SlotUnmask();
    });
    connect(m_pMgr, &ArchivingPageMgr::SigShowEditorBack, this, &ArchivingEditor::ShowEditorBack);
    connect(m_pMgr, &ArchivingPageMgr::SigSaveBack, this, &ArchivingEditor::SlotSaveBack);
    // The camera list counts as outstanding from here until SigListCamDone reports its result.
    m_loads.SetPending(PAGE_CAMERAS);
    connect(cameras, &ArchivingCamerasPage::SigListCamDone, this,
            [this](bool ok, const QString& failure) { m_loads.SetDone(PAGE_CAMERAS, ok, failure); });
    m_pMgr->ImportAllPage(taskId);
    // The pages show defaults for what they cannot read, and a save sends every page.
    const QString unreadable = UnreadableTaskMembers(
        GlobalStore::GetArchivingInfo() ? GlobalStore::GetArchivingInfo()->GetTask(taskId) : Json::Value());
    if (!unreadable.isEmpty()) {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "Cannot read the archive task: unreadable members %s",
                 qUtf8Printable(unreadable));
        // Nothing in this class marks PAGE_TASK as done later, so the failure lasts as long as the
        // window.
        m_loads.SetFailed(PAGE_TASK);
        m_loads.UpdateBar(GetBottomBar(), BOTTOM_BAR_SAVE);
    }
    OpenWithCameras();
}

// An unauthorized task is tested first and goes to a login even if it is one-time or abnormal.
void ArchivingEditor::OpenWithCameras()
{
    if (m_pMgr->IsTaskUnauthorized()) {
        m_pMgr->Mask();
        m_pMgr->SendLoginSourceWebapi(ShowEditor);
        return;
    }
    // Runs once control is back in the event loop, after the constructor has returned. With the
    // window as context, the call is dropped if the window is gone by then.
    QTimer::singleShot(0, this, [this]() {
        // A one-time task keeps its cameras, and an abnormal source cannot list any: both
        // show the stored cameras without a login.
        if (m_pMgr->IsOneTimeTask() || m_pMgr->IsTaskAbnormal())
            m_pMgr->ListCamFromTask();
        else
            m_pMgr->SendLoginSourceWebapi(ShowEditor);
    });
}

// Handles the answer to the login, which may be the one sent on opening or one made with a code
// from the OTP window. An open OTP window on success means a save follows at once, with the new
// login info set before the request goes out.
void ArchivingEditor::ShowEditorBack(bool ok, const Json::Value& reply)
{
    m_pMgr->Unmask();
    ArchivingCamerasPage* cameras = m_pMgr->GetCamerasPage(nullptr);
    if (ok) {
        cameras->ListCam(ok, reply);
        if (m_pMgr->IsOtpWinOpen()) {
            m_pMgr->SetSourceLoginInfo(reply);
            m_pMgr->SendSaveWebapi();
            m_pMgr->CloseOtpWin();
        }
        return;
    }
    // Falls back to the stored cameras. This reports the list as done without an error, so a
    // failed login alone does not mark the cameras as failed to load.
    cameras->ListCamFromTask();
    // Returns before the OTP window would be closed below, leaving it to the manager.
    if (ArchivingPageMgr::IsOtpError(reply)) {
        m_pMgr->HandleOtpError(reply);
        return;
    }
    if (m_pMgr->IsOtpWinOpen())
        m_pMgr->CloseOtpWin();
}

// The checks run in a fixed order and the first that fails ends the save. A missing camera
// selection is tested before changes, so unchecking the last camera gets its own message. The mask
// set at the end stays until SlotSaveBack.
void ArchivingEditor::SlotSave()
{
    if (m_loads.RefuseSave(GetBottomBar()))
        return;
    if (!m_pMgr->GetCamerasPage(nullptr)->HasCheckedCamera()) {
        ShowEditorMessage(this, TranslateTextKey("camera_no_cam_selected"));
        return;
    }
    if (!m_pMgr->IsDirty()) {
        ShowWarningByCode(kEditorStatusNoChange, 0);
        return;
    }
    if (!m_pMgr->IsInputValid()) {
        ShowWarningByCode(kEditorStatusInvalid, 0);
        return;
    }
    m_pMgr->SendSaveWebapi();
    GetBottomBar()->ShowStatusByCode(kEditorStatusLoading);
    SlotMask(false);
}

void ArchivingEditor::SlotSaveBack(bool blSuccess, const QString& strMsg)
{
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
    // Nothing is committed on failure, so the pages stay dirty and the save can be tried again.
    if (!blSuccess) {
        ShowEditorMessage(this, strMsg);
        return;
    }
    // Makes the saved values the clean state; closing right afterwards asks no question.
    m_pMgr->CommitAll();
    // The task is known by the name just saved.
    SetTitle(EditorTitle(m_pMgr->GetTaskName()));
    GetBottomBar()->ShowStatusByCode(kEditorStatusApplied);
}

// Both close buttons lead here. With unsaved changes the window closes only on a yes, and without
// a box it simply stays open. Closing deletes the window and with it any unsaved input.
void ArchivingEditor::SlotClose()
{
    if (!m_pMgr->IsDirty()) {
        close();
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1);
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

ArchivingWizard::ArchivingWizard()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(669, 525);
    SetWizardTitle(TranslateTextKey("archive_add_archiving_task_wizard"));
    // The editor passes a real task id here; -1 stands for a task that is not stored yet.
    m_pMgr = new ArchivingPageMgr(this, -1);
    // Relies on the page ids being consecutive from GENERAL to ADVANCED, with a wizard page for
    // each value between them.
    for (int id = ArchivingPageMgr::GENERAL; id <= ArchivingPageMgr::ADVANCED; ++id)
        SetPage(id, m_pMgr->GetWizardPage(id));
    SetStartId(ArchivingPageMgr::GENERAL);
    connect(this, &ArchivingWizard::SigOnEvent, m_pMgr, &ArchivingPageMgr::SigOnEvent);
    connect(m_pMgr, &ArchivingPageMgr::SigGoNextBack, this, &ArchivingWizard::SlotGoNext);
    connect(m_pMgr, &ArchivingPageMgr::SigSaveBack, this, &ArchivingWizard::SlotSaveBack);
}

// Takes the result of the source login. The list is filled before the page turns, so the cameras
// page counts as listed on its first show and does not mask itself to wait for an answer.
void ArchivingWizard::SlotGoNext(bool blSuccess, const Json::Value& jsonResp)
{
    UnmaskWithClear();
    if (blSuccess) {
        if (m_pMgr->IsOtpWinOpen())
            m_pMgr->CloseOtpWin();
        m_pMgr->SetSourceLoginInfo(jsonResp);
        m_pMgr->GetCamerasPage(nullptr)->ListCam(blSuccess, jsonResp);
        GotoNextPage();
        return;
    }
    if (ArchivingPageMgr::IsOtpError(jsonResp)) {
        m_pMgr->HandleOtpError(jsonResp);
        return;
    }
    // The code window would keep the mask it set on submit: a failure that is no code
    // problem closes it, and the message says what went wrong.
    if (m_pMgr->IsOtpWinOpen())
        m_pMgr->CloseOtpWin();
    ShowEditorMessage(this, SourceLoginErrorText(jsonResp, m_pMgr->GetSourceHostname(), false));
}

// The wizard stays open and masked until SlotSaveBack receives the result.
void ArchivingWizard::DoFinish()
{
    m_pMgr->SendSaveWebapi();
    MaskWithStatus(kEditorStatusSaving);
}

// The mask goes in either case; after a failure the wizard remains with its input, so finishing
// can be repeated.
void ArchivingWizard::SlotSaveBack(bool blSuccess, const QString& strMsg)
{
    UnmaskWithClear();
    if (blSuccess) {
        SlotClose();
        return;
    }
    ShowEditorMessage(this, strMsg);
}
