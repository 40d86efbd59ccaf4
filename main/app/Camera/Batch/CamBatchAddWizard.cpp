#include "main/app/Camera/Batch/CamBatchAddWizard.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchAddPages.h"
#include "main/app/Camera/Batch/CamBatchSearchPage.h"
#include "main/app/Camera/Batch/CamModelFilterEdit.h"
#include "main/app/Camera/Editor/CamEditCmdLists.h"
#include "main/app/Camera/ScheduleFields/CamEditTab.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Editor/FullCameraEdit.h"
#include "main/app/Camera/List/CamBatchAddHelper.h"
#include "main/app/Camera/Loader/SaveParamLoader.h"
#include "main/misc/Debug/DebugLogger.h"

CamBatchAddWizard::CamBatchAddWizard()
{
    RegisterBatchRecordTypes();
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);
    SetWizardTitle(GetTextByKey(QStringLiteral("camera_batch_camera_batch_add")));
    m_helper = new CamBatchAddHelper(this);
    connect(m_helper, &CamBatchAddHelper::SigChecked, this, &CamBatchAddWizard::SlotCamChecked);
    connect(m_helper, &CamBatchAddHelper::SigCheckFailed, this, &CamBatchAddWizard::SlotShowMessage);
    connect(m_helper, &CamBatchAddHelper::SigAddFailed, this, &CamBatchAddWizard::SlotShowMessage);
    connect(m_helper, &CamBatchAddHelper::SigAdded, this, &CamBatchAddWizard::SlotCamAdded);
    SetStartId(0);
}

// The pages showing the editor's tabs go with the wizard; the editor, which has no parent,
// goes after them.
CamBatchAddWizard::~CamBatchAddWizard()
{
    for (int id : {5, 6, 7, 8})
        delete m_pages.value(id).data();
}

FullCameraEdit* CamBatchAddWizard::GetCameraEdit()
{
    if (!m_editor) {
        m_editor = std::make_unique<FullCameraEdit>(nullptr, FullCameraEdit::MODE_BATCH_ADD);
        m_editor->SetCamId(0);
        const QVariant server = Field(QStringLiteral("camServerId"));
        if (server.userType() == QMetaType::Int)
            m_editor->SetHbId(server.toInt());
        else
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Hb id is not ready when geting full camera editor");
    }
    return m_editor.get();
}

bool CamBatchAddWizard::IsIntercomModel()
{
    CameraCapInfo* capInfo = GetCameraEdit()->GetCapInfo();
    return capInfo && capInfo->GetIOPortCap().blIntercom;
}

CamBatchSearchPage* CamBatchAddWizard::SearchPage()
{
    if (!m_pages.value(4))
        CreatePage(4);
    return qobject_cast<CamBatchSearchPage*>(m_pages.value(4).data());
}

void CamBatchAddWizard::CreatePage(int id)
{
    if (m_pages.value(id))
        return;
    UlvoWizardPage* page = nullptr;
    switch (id) {
    case 0:
        page = new CamAddModeSelectPage;
        break;
    case 1:
        page = new CamAddCapTypeSelectPage;
        break;
    case 2:
        page = new CamBatchServerSelectPage;
        break;
    case 3: {
        auto* filter = new CamModelFilterPage;
        connect(filter, &CamModelFilterPage::SigLeavePage, this, &CamBatchAddWizard::SlotPrepareCameraEdit);
        page = filter;
        break;
    }
    case 4: {
        auto* search = new CamBatchSearchPage;
        search->SetSearchButton(GetBottomBar()->GetButton(BOTTOM_BAR_SEARCH));
        connect(search, &CamBatchSearchPage::SigPageEnter, this, &CamBatchAddWizard::SlotSetupSearchButton);
        connect(search, &CamBatchSearchPage::SigShowStatus, GetBottomBar(), &UlvoBottomBar::ShowStatusByCode);
        connect(search, &CamBatchSearchPage::SigClearStatus, GetBottomBar(), &UlvoBottomBar::ClearStatusAfter);
        page = search;
        break;
    }
    case 5:
        page =
            new CamEditorTabPage(GetCameraEdit(), CamEditCmdLists::PAGE_VIDEO, "camera_camera_video", [] { return 6; });
        break;
    case 6:
        page =
            new CamEditorTabPage(GetCameraEdit(), CamEditCmdLists::PAGE_RECORD, "camera_recording", [] { return 7; });
        break;
    case 7:
        page = new CamEditorTabPage(GetCameraEdit(), CamEditCmdLists::PAGE_SCHEDULE, "camera_camera_schedule",
                                    [this] { return IsIntercomModel() ? 8 : -1; });
        break;
    case 8:
        page = new CamEditorTabPage(GetCameraEdit(), CamEditCmdLists::PAGE_INTERCOM, "camera_edit_intercom_settings",
                                    [] { return -1; });
        break;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Create page with unhandled id = '%d'", id);
        return;
    }
    m_pages.insert(id, page);
    SetPage(id, page);
}

void CamBatchAddWizard::SlotSetupSearchButton()
{
    GetBottomBar()->AddRight(BOTTOM_BAR_SEARCH);
}

void CamBatchAddWizard::SlotPrepareCameraEdit()
{
    const CamEditCmdParams chosen = ReadBatchRecord<CamEditCmdParams>(Field(QStringLiteral("cmd_params")));
    FullCameraEdit* editor = GetCameraEdit();
    const CamEditCmdParams current = editor->GetCmdExecutor()->GetParams();
    if (auto* filter = qobject_cast<CamModelFilterPage*>(m_pages.value(3).data()))
        editor->SetCapInfo(filter->GetCapInfo());
    if (chosen.vendor == current.vendor && chosen.model == current.model && chosen.firmware == current.firmware)
        return;
    CamEditCmdParams params = chosen;
    params.editorKind = CamEditCmdParams::KIND_BATCH_ADD;
    editor->GetCmdExecutor()->SetParams(params);
    editor->Refresh();
}

void CamBatchAddWizard::DoFinish()
{
    const int serverId = Field(QStringLiteral("camServerId"), 0).toInt();
    CamBatchSearchPage* search = SearchPage();
    m_helper->CheckCam(search ? search->GetCheckedVerifyList() : QList<CamVerifyData>(), serverId);
}

void CamBatchAddWizard::SlotCamChecked(QStringList DuplicateNameList)
{
    if (!DuplicateNameList.isEmpty()) {
        for (const QString& name : DuplicateNameList)
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Duplicate name = '%s'", qUtf8Printable(name));
        QString text = GetTextByKey(QStringLiteral("camera_batch_duplicate_folder_name"));
        text.replace(QStringLiteral("{0}"), DuplicateNameList.join(QStringLiteral(", ")));
        ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    CamBatchSearchPage* search = SearchPage();
    const QList<CamVerifyData> cameras = search ? search->GetCheckedVerifyList() : QList<CamVerifyData>();
    Json::Value params(Json::objectValue);
    params["data"] = Json::Value();
    params["camServerId"] = 0;
    const int mode = Field(QStringLiteral("setup_mode")).toInt();
    const int serverId = Field(QStringLiteral("camServerId"), 0).toInt();
    switch (mode) {
    case 1:
        params["camServerId"] = serverId;
        m_helper->AddCam(cameras, 0, params);
        break;
    case 2: {
        Json::Value data(Json::objectValue);
        SaveParamLoader(&data, GetCameraEdit()).Load();
        params["data"] = data;
        params["camServerId"] = serverId;
        m_helper->AddCam(cameras, 1, params);
        break;
    }
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Mode '%d' unhandled", mode);
        break;
    }
}

void CamBatchAddWizard::SlotCamAdded(int AddProcessId)
{
    close();
    emit SigBatAddProcessStart(AddProcessId);
}

void CamBatchAddWizard::SlotShowMessage(QString strErrorMsg)
{
    ShowMsgBox(this, strErrorMsg, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void CamBatchAddWizard::OnEvent(QObject* watched, QEvent* event)
{
    for (int id : {6, 7})
        if (auto* page = qobject_cast<CamEditorTabPage*>(m_pages.value(id).data()))
            if (CamEditTab* tab = page->GetTab())
                tab->HandleOutsidePress(watched, event);
}
