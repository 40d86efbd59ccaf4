// The add wizard's pages that show a camera editor's tabs: the two information pages with
// their capability check and connection test, and the video, recording and schedule pages.
#include "main/app/Camera/Wizard/CameraAddWizard.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CapRefreshParams.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Pages/DeviceEdit.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/Editor/QuickCameraEdit.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/app/Camera/Pages/RecordEdit.h"
#include "main/app/Camera/ScheduleFields/ScheduleEdit.h"
#include "main/app/Camera/Pages/VideoEdit.h"
#include "main/app/Camera/WebApi/ConnectionTester.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QLineEdit>

#define PAGE_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
QString LineText(AbstractCameraEdit* edit, int index)
{
    auto* line = qobject_cast<QLineEdit*>(edit->GetEditor(index));
    return line ? line->text() : QString();
}

QString ComboText(AbstractCameraEdit* edit, int index)
{
    auto* combo = qobject_cast<QComboBox*>(edit->GetEditor(index));
    return combo ? combo->currentText() : QString();
}

QString ComboData(AbstractCameraEdit* edit, int index)
{
    auto* combo = qobject_cast<UlvoComboBox*>(edit->GetEditor(index));
    return combo ? combo->GetCurrentData().toString() : QString();
}
} // namespace

// ---- the information check both information pages run ---------------------------------

ConnectionTester* CameraInfoCheck::GetConnectionTester()
{
    if (!tester) {
        tester = new ConnectionTester(this);
        connect(tester, &ConnectionTester::SigTested, this, &CameraInfoCheck::SlotConnectionTested);
    }
    return tester;
}

void CameraInfoCheck::ValidatePage(int* result)
{
    AbstractCameraEdit* edit = Editor();
    DeviceEdit* device = Device();
    if (!edit || !device || device->IsLocked()) {
        *result = INVALID;
        return;
    }
    const QString confirm = edit->GetSaveConfirmText();
    if (confirm.isEmpty()) {
        SlotCheckCap();
    } else if (UlvoMsgWidget* box = ShowMsgBox(this, confirm, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)) {
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &CameraInfoCheck::SlotCheckCap, Qt::QueuedConnection);
    }
    *result = HANDLED;
}

void CameraInfoCheck::Disconnect()
{
    if (refreshConnection)
        disconnect(refreshConnection);
    refreshConnection = QMetaObject::Connection();
}

void CameraInfoCheck::SlotCheckCap()
{
    AbstractCameraEdit* edit = Editor();
    if (!edit)
        return;
    if (IsForceCapRefetch()) {
        SlotCapChecked(0);
        return;
    }
    Disconnect();
    if (edit->IsCurrentCameraGeneric()) {
        refreshConnection = ConnectRefresh(&CameraInfoCheck::SlotGenericCapChecked);
        SetForceCapRefetch(true);
    } else {
        refreshConnection = ConnectRefresh(&CameraInfoCheck::SlotCapChecked);
    }
    SetKeepUserValues(true);
    CheckSwitchAndRefresh();
}

void CameraInfoCheck::SlotCapChecked(int State)
{
    Disconnect();
    const bool quick = qstrcmp(EditorLogName(), "Quick") == 0;
    if (quick && State == 0)
        PAGE_LOG(LOG_DEBUG, "Quick camera editor refresh SCUCESS");
    else if (quick && State == 1)
        PAGE_LOG(LOG_DEBUG, "Quick camera editor refresh FAILED");
    if (State == 0) {
        RunConnectionTest();
        return;
    }
    if (quick && State != 1) {
        PAGE_LOG(LOG_ERROR, "Unhandled camera edit refresh state '%d'", State);
        return;
    }
    ShowMsgBox(this, TranslateTextKey("camera_cam_cap_error"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void CameraInfoCheck::SlotGenericCapChecked(int State)
{
    Disconnect();
    const bool quick = qstrcmp(EditorLogName(), "Quick") == 0;
    if (State == 0) {
        PAGE_LOG(LOG_DEBUG, "%s camera editor refresh SCUCESS", EditorLogName());
        CameraCapInfo* cap = Editor() ? Editor()->GetCapInfo() : nullptr;
        if (!cap || cap->GetDeviceCap().channelList.size() < 2) {
            RunConnectionTest();
            return;
        }
        UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("camera_cam_support_multi_ch"), MSG_ICON_QUESTION,
                                        MSG_BUTTONS_YES_NO, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigNoClicked, this, &CameraInfoCheck::RunConnectionTest, Qt::QueuedConnection);
        return;
    }
    if (quick && State != 1) {
        PAGE_LOG(LOG_ERROR, "Unhandled camera edit refresh state '%d'", State);
        return;
    }
    PAGE_LOG(LOG_DEBUG, "%s camera editor refresh FAILED", EditorLogName());
    ShowMsgBox(this, TranslateTextKey("camera_cam_cap_error"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

QString CameraInfoCheck::StreamingTypeOfVideo()
{
    AbstractCameraEdit* edit = Editor();
    CameraCapInfo* cap = edit ? edit->GetCapInfo() : nullptr;
    return cap ? cap->GetVideoStmProtocol(ComboText(edit, AbstractCameraEdit::EDITOR_VIDEO_TYPE)) : QString();
}

QString CameraInfoCheck::UserDefineReso()
{
    CameraCapInfo* cap = Editor() ? Editor()->GetCapInfo() : nullptr;
    return cap ? cap->GetDeviceCap().userDefineReso : QString();
}

void CameraInfoCheck::RunConnectionTest()
{
    AbstractCameraEdit* edit = Editor();
    if (!edit)
        return;
    CapRefreshParams params;
    params.camId = edit->GetCamId();
    params.ip = LineText(edit, AbstractCameraEdit::EDITOR_HOST);
    params.port = LineText(edit, AbstractCameraEdit::EDITOR_PORT).toInt();
    params.vendor = ComboData(edit, AbstractCameraEdit::EDITOR_VENDOR);
    params.model = ComboData(edit, AbstractCameraEdit::EDITOR_MODEL);
    params.firmware = ComboData(edit, AbstractCameraEdit::EDITOR_FIRMWARE);
    params.channel = ComboText(edit, AbstractCameraEdit::EDITOR_CHANNEL);
    params.user = LineText(edit, AbstractCameraEdit::EDITOR_USER);
    params.password = LineText(edit, AbstractCameraEdit::EDITOR_PASSWORD);
    params.sourcePath = LineText(edit, AbstractCameraEdit::EDITOR_SOURCE_PATH);
    params.videoType = edit->GetEditor(AbstractCameraEdit::EDITOR_VIDEO_TYPE)
                           ? ComboText(edit, AbstractCameraEdit::EDITOR_VIDEO_TYPE)
                           : QStringLiteral("H.264");
    params.streamingType = edit->GetCapInfo()->GetVideoStmProtocol(params.videoType);
    Mask(true);
    GetConnectionTester()->TestConnection(params);
}

void CameraInfoCheck::SlotConnectionTested(QString strErrorMessage)
{
    Unmask();
    if (strErrorMessage.isEmpty()) {
        SlotGoNext();
        return;
    }
    const QString text = QStringLiteral("%1 %2").arg(strErrorMessage, TranslateTextKey("tq_common_ask_cont"));
    if (UlvoMsgWidget* box = ShowMsgBox(this, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &CameraInfoCheck::SlotGoNext, Qt::QueuedConnection);
}

// ---- quick mode -------------------------------------------------------------------------

template <>
DeviceEdit* EditorInfoCheck<QuickCameraEdit>::Device() const
{
    return editor ? editor->GetDeviceEdit() : nullptr;
}

template <>
DeviceEdit* EditorInfoCheck<FullCameraEdit>::Device() const
{
    return editor ? qobject_cast<DeviceEdit*>(editor->GetDeviceEdit()) : nullptr;
}

CameraInfoPage::CameraInfoPage(QuickCameraEdit* quick) : EditorInfoCheck<QuickCameraEdit>(quick)
{
    SetTitle(TranslateTextKey("camera_camera_device"));
    if (!quick)
        return;
    SetPageContent(quick->GetDeviceEdit());
    FollowEditorRefresh();
}

void CameraInfoPage::InitializePage()
{
    if (!editor)
        return;
    const int server = Field(QStringLiteral("camServerId")).toInt();
    editor->SetKeepUserValues(false);
    editor->GetDeviceEdit()->SetExistingCamNames(server);
    if (firstEntryDone && server == editor->GetHbId())
        return;
    editor->SetHbId(server);
    editor->Refresh();
    firstEntryDone = true;
}

void CameraInfoPage::SlotGoNext()
{
    if (!editor)
        return;
    using Edit = AbstractCameraEdit;
    auto field = [this](const char* name, const QVariant& value) { emit SigFieldChanged(QLatin1String(name), value); };
    field("camName", LineText(editor, Edit::EDITOR_NAME));
    field("camIP", LineText(editor, Edit::EDITOR_HOST));
    field("camPort", LineText(editor, Edit::EDITOR_PORT));
    field("camVendor", ComboData(editor, Edit::EDITOR_VENDOR));
    field("camModel", ComboData(editor, Edit::EDITOR_MODEL));
    field("camFirmware", ComboData(editor, Edit::EDITOR_FIRMWARE));
    field("camMountType", editor->GetCurrentMountType());
    field("camVideoType", ComboText(editor, Edit::EDITOR_VIDEO_TYPE));
    field("camAudioType", editor->GetCurrentAudioType());
    field("camSourcePath", LineText(editor, Edit::EDITOR_SOURCE_PATH));
    field("camUserName", LineText(editor, Edit::EDITOR_USER));
    field("camPassWord", LineText(editor, Edit::EDITOR_PASSWORD));
    field("camChannel", ComboText(editor, Edit::EDITOR_CHANNEL));
    field("camTvStandard", ComboText(editor, Edit::EDITOR_TV_STANDARD));
    field("camStreamingType", StreamingTypeOfVideo());
    field("camUserDefineReso", UserDefineReso());
    if (UlvoWizard* wizard = GetWizard())
        wizard->GotoNextPage();
}

// ---- complete mode ----------------------------------------------------------------------

DeviceEditPage::DeviceEditPage(FullCameraEdit* full) : EditorInfoCheck<FullCameraEdit>(full)
{
    SetTitle(TranslateTextKey("camera_camera_device"));
    if (!full) {
        PAGE_LOG(LOG_ERROR, "pFullCameraEdit is null");
        return;
    }
    SetPageContent(full->GetDeviceEdit());
    FollowEditorRefresh();
}

void DeviceEditPage::InitializePage()
{
    if (!editor)
        return;
    const int server = Field(QStringLiteral("camServerId")).toInt();
    const int previous = editor->GetHbId();
    editor->SetKeepUserValues(false);
    editor->SetHbId(server);
    if (DeviceEdit* device = Device())
        device->SetExistingCamNames(server);
    if (!firstEntryDone) {
        editor->Refresh();
        firstEntryDone = true;
    } else if (server != previous) {
        // Only the recording folders depend on the server; the editor keeps what was typed.
        editor->GetShareFolderInfo()->SetHbId(server);
    }
}

void DeviceEditPage::SlotGoNext()
{
    emit SigFieldChanged(QStringLiteral("camStreamingType"), StreamingTypeOfVideo());
    emit SigFieldChanged(QStringLiteral("camUserDefineReso"), UserDefineReso());
    if (UlvoWizard* wizard = GetWizard())
        wizard->GotoNextPage();
}

VideoEditPage::VideoEditPage(FullCameraEdit* full) : editor(full)
{
    SetTitle(TranslateTextKey("camera_camera_video"));
    CamEditTab* video = full ? full->GetVideoEdit() : nullptr;
    if (!video) {
        PAGE_LOG(LOG_ERROR, "pVideoEdit is null");
        return;
    }
    SetPageContent(video);
}

void VideoEditPage::InitializePage()
{
    if (editor)
        editor->DisableVideoForUserDefined();
}

void VideoEditPage::ValidatePage(int* result)
{
    auto* video = editor ? qobject_cast<VideoEdit*>(editor->GetVideoEdit()) : nullptr;
    *result = video && video->IsLocked() ? INVALID : VALID;
}

RecordEditPage::RecordEditPage(FullCameraEdit* full) : editor(full)
{
    SetTitle(TranslateTextKey("camera_recording"));
    if (!full) {
        PAGE_LOG(LOG_ERROR, "pFullCameraEdit is null");
        return;
    }
    recordEdit = qobject_cast<RecordEdit*>(full->GetPage(CamEditCmdLists::PAGE_RECORD));
    if (recordEdit)
        SetPageContent(recordEdit);
}

void RecordEditPage::InitializePage()
{
    if (recordEdit)
        recordEdit->SlotUpdateSpaceEstimateEnable();
}

void RecordEditPage::ValidatePage(int* result)
{
    *result = recordEdit && recordEdit->IsLocked() ? INVALID : VALID;
}

ScheduleEditPage::ScheduleEditPage(FullCameraEdit* full) : editor(full)
{
    SetTitle(TranslateTextKey("camera_camera_schedule"));
    if (!full) {
        PAGE_LOG(LOG_ERROR, "full camera edit is null");
        return;
    }
    scheduleEdit = qobject_cast<ScheduleEdit*>(full->GetPage(CamEditCmdLists::PAGE_SCHEDULE));
    if (scheduleEdit)
        SetPageContent(scheduleEdit);
}

int ScheduleEditPage::NextId()
{
    // The last page: this wizard has no intercom page (page 7) yet, also for intercom cameras.
    return -1;
}
