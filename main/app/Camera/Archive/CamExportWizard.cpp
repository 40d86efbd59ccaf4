/*
 * Leads the user through a camera export in two pages, the first for name and destination share,
 * the second for cameras. The first page loads the shares when shown and has the server check the
 * name before the wizard moves on. DoFinish then gathers the values of both pages and sends the
 * save, whose answer closes the wizard or reports the error. Requests are asynchronous: each
 * pending id is kept in a member, aborted before a new request of its kind and aborted again on
 * destruction.
 */
#include "main/app/Camera/Archive/CamExportWizard.h"

#include "gui/ComboBox/LenientMembers.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Archive/ArchivePageFields.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"
#include "main/app/Camera/Picker/SelectedCamListWidget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {
const QString kExportApi = QStringLiteral("ULVO.Tarnwatch.Camera.Export");
const int kHeaderMaximizeFlag = 4;

} // namespace

ExportFolderSelector::ExportFolderSelector()
{
    SetTitle(GetTextByKey(QStringLiteral("cam_archiving_export_wizard_name")));
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnMinimumWidth(1, 250);
    // Only column 2 has a stretch factor, so it takes the spare width and the fields stay next to
    // their labels. Row 2 does the same for the height below.
    grid->setColumnStretch(2, 250);
    m_pNameEdit = new UlvoLineEdit(content, 1, false, 32, true);
    m_pDestination = new UlvoComboBox(content);
    grid->addWidget(ArchiveFieldLabel("cam_archiving_export_name", content), 0, 0);
    grid->addWidget(m_pNameEdit, 0, 1, Qt::AlignTop);
    grid->addWidget(ArchiveFieldLabel("cam_archiving_export_dest", content), 1, 0);
    grid->addWidget(m_pDestination, 1, 1, Qt::AlignTop);
    grid->setRowStretch(2, 1);
    SetPageContent(content);
}

ExportFolderSelector::~ExportFolderSelector()
{
    // The callbacks are bound to this page, so its pending requests end with it.
    AbortArchiveRequest(m_nShareReqId);
    AbortArchiveRequest(m_nCheckReqId);
}

void ExportFolderSelector::InitializePage()
{
    // The shares are requested once per page object. Returning from the camera page therefore
    // keeps the chosen folder instead of refilling the box.
    if (m_blLoaded)
        return;
    m_blLoaded = true;
    Mask(false);
    if (UlvoWizard* wizard = GetWizard())
        wizard->ShowStatusByCode(STATUS_LOADING);
    AbortArchiveRequest(m_nShareReqId);
    Json::Value params(Json::objectValue);
    params["sharePriv"] = 2;
    m_nShareReqId = SendWebApi(kArchiveShareApi, QStringLiteral("List"), 1, 0, params,
                               MakeCustomCallback(this, &ExportFolderSelector::ShareFolderCallback));
}

void ExportFolderSelector::ShareFolderCallback(bool ok, const Json::Value& data)
{
    m_nShareReqId = -1;
    if (ok) {
        // Looking up a member by name is valid in JsonCpp only on an object or null, hence the
        // type check. Anything but an array becomes an empty list, so the loop and GetChosenFolder
        // can rely on an array.
        const Json::Value& list = data.isObject() ? data["sharelist"] : Json::Value();
        m_shareList = list.isArray() ? list : Json::Value(Json::arrayValue);
        m_pDestination->clear();
        // Each item carries its index in m_shareList as data, and GetChosenFolder uses it to find
        // the full entry again. List and box must therefore be filled together.
        for (Json::ArrayIndex i = 0; i < m_shareList.size(); ++i)
            m_pDestination->addItem(StringMember(m_shareList[i], "display"), int(i));
        // findText gives -1 when there is no such folder. The box then has no selection and
        // ValidatePage refuses the page until the user picks one.
        m_pDestination->setCurrentIndex(m_pDestination->findText(kArchivePublicFolder, Qt::MatchExactly));
        m_pDestination->SetPlaceholderText(GetTextByKey(m_shareList.empty()
                                                            ? QStringLiteral("share_folder_no_avaliable_folder")
                                                            : QStringLiteral("tq_common_common_select")));
    } else {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_NOTICE, "Failed to GetExistFolder");
    }
    Unmask();
    if (UlvoWizard* wizard = GetWizard())
        wizard->ClearStatusAfter(0);
}

// Local checks come first and answer INVALID at once. Otherwise the name goes to the server and
// the result is PENDING_SELF, which leaves it to CheckNameCallback to turn the page.
void ExportFolderSelector::ValidatePage(int* result)
{
    m_pNameEdit->Validate();
    // Both fields are marked before either can end the check, so the user sees all the wrong ones
    // together.
    const bool folderChosen = m_pDestination->currentIndex() >= 0;
    m_pDestination->SetLegal(folderChosen);
    if (!m_pNameEdit->IsLegal() || !folderChosen) {
        *result = INVALID;
        return;
    }
    Json::Value params(Json::objectValue);
    params["name"] = GetName().toStdString();
    params["share"] = StringMember(GetChosenFolder(), "value").toStdString();
    AbortArchiveRequest(m_nCheckReqId);
    MaskWithStatus(STATUS_LOADING);
    m_nCheckReqId = SendWebApi(kExportApi, QStringLiteral("CheckName"), 1, 0, params,
                               MakeCustomCallback(this, &ExportFolderSelector::CheckNameCallback));
    *result = PENDING_SELF;
}

void ExportFolderSelector::CheckNameCallback(bool ok, const Json::Value& data)
{
    // Removes the mask set by ValidatePage before the outcome is looked at, so the page is usable
    // again after an error or a name conflict.
    UnmaskWithClear();
    m_nCheckReqId = -1;
    UlvoWizard* wizard = GetWizard();
    if (!ok) {
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (IntMember(data, "conflict", 0) == 0) {
        if (wizard)
            wizard->GotoNextPage();
        return;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, GetTextByKey(QStringLiteral("cam_archiving_export_msg_name_overwrite")),
                                    MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    // The question is answered later, when the wizard may be gone; the guarded pointer is then
    // null and nothing happens. Only Yes is connected, so No leaves the user on this page to
    // change the name.
    QPointer<UlvoWizard> target(wizard);
    connect(box, &UlvoMsgWidget::SigYesClicked, this, [target] {
        if (target)
            target->GotoNextPage();
    });
}

// Gives the server's whole entry for the selected share, including the value and freesize members
// read elsewhere. With no selection the result is not an object but the list itself, so callers
// must check the selection or isObject() before reading members.
Json::Value ExportFolderSelector::GetChosenFolder() const
{
    const int index = m_pDestination->currentIndex();
    if (index < 0)
        return m_shareList;
    const int entry = m_pDestination->itemData(index).toInt();
    return entry >= 0 && entry < int(m_shareList.size()) ? m_shareList[Json::ArrayIndex(entry)] : Json::Value();
}

QString ExportFolderSelector::GetName() const
{
    return m_pNameEdit->text();
}

ExportCamSelector::ExportCamSelector()
{
    SetTitle(GetTextByKey(QStringLiteral("cam_archiving_export_wizard_camera")));
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pPicker = new CamGroupCamSelectWidget(content);
    m_pPicker->SetBackgroundFilled(false);
    m_pPicker->SetContentsMargins(QMargins(0, 0, 5, 0));
    m_pPicker->GetSelectedList()->SetTitleTextId(GetTextIdByKey(QStringLiteral("cam_archiving_cam_to_export")));
    column->addWidget(m_pPicker, 1);
    m_pHint = new QLabel(content);
    SetNoteLabelText(m_pHint, GetTextByKey(QStringLiteral("tq_common_choose_ctrl_remind")));
    column->addWidget(m_pHint);
    SetPageContent(content);
}

CamExportWizard::CamExportWizard()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);
    SetWizardTitle(GetTextByKey(QStringLiteral("cam_archiving_wizard_export")));
    setMinimumSize(718, 433);
    AddWindowFlags(kHeaderMaximizeFlag);
    // Virtual calls do not reach derived classes during construction; the qualified name makes
    // plain that this class's version runs.
    CamExportWizard::CreatePage(0);
}

CamExportWizard::~CamExportWizard()
{
    AbortArchiveRequest(m_nSaveReqId);
}

// Pages are made on demand and kept. Asking again for an existing id changes nothing, so what the
// user entered survives moving back and forth.
void CamExportWizard::CreatePage(int id)
{
    switch (id) {
    case 0:
        if (!m_pFolderPage) {
            m_pFolderPage = new ExportFolderSelector;
            SetPage(0, m_pFolderPage);
        }
        break;
    case 1:
        if (!m_pCamPage) {
            m_pCamPage = new ExportCamSelector;
            SetPage(1, m_pCamPage);
        }
        break;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandle PageId %d", id);
        break;
    }
}

void CamExportWizard::DoFinish()
{
    if (!m_pFolderPage || !m_pCamPage)
        return;
    // The checks run from cheapest input to request: at least one camera, then free space, and
    // only then is anything sent.
    const QList<SrcItemInfo> cams = m_pCamPage->GetPicker()->GetSelectedCams();
    if (cams.isEmpty()) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("event_achieving_export_msg_no_select")), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        return;
    }
    const Json::Value folder = m_pFolderPage->GetChosenFolder();
    // The size comes from the share list loaded by the first page, not from a new query. Without a
    // folder object it counts as 0, so the export is refused; 1 is refused as well.
    const int freeSize = folder.isObject() ? IntMember(folder, "freesize", 0) : 0;
    if (freeSize <= 1) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("event_achieving_export_status_no_space")), MSG_ICON_NONE,
                   MSG_BUTTONS_OK, true);
        return;
    }
    QStringList ids;
    for (const SrcItemInfo& cam : cams)
        ids << QString::number(cam.id);
    Json::Value params(Json::objectValue);
    params["name"] = m_pFolderPage->GetName().toStdString();
    params["share"] = (folder.isObject() ? StringMember(folder, "value") : QString()).toStdString();
    // The ids travel as one string: cameras 3, 7 and 12 give "3,7,12".
    params["camlistid"] = ids.join(QLatin1Char(',')).toStdString();
    AbortArchiveRequest(m_nSaveReqId);
    m_nSaveReqId = SendWebApi(kExportApi, QStringLiteral("Save"), 1, 0, params,
                              MakeCustomCallback(this, &CamExportWizard::SaveCallback));
    ShowStatusByCode(STATUS_SAVING);
    SlotMask(false);
}

void CamExportWizard::SaveCallback(bool ok, const Json::Value& data)
{
    // 0 marks no pending request just as -1 does, since AbortArchiveRequest acts only on ids above
    // 0.
    m_nSaveReqId = 0;
    SlotUnmask();
    ClearStatusAfter(0);
    if (!ok) {
        // The wizard stays open after a failure, with both pages as they were, so the user can
        // correct them and finish again.
        ShowMsgBox(this, GetErrorMsgFromCode(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // The message outlives the wizard: it goes to the window the wizard was
    // opened from.
    QPointer<UlvoBaseWindow> opener(GetParentModalWin());
    // The wizard has WA_DeleteOnClose, so the opener is fetched before this call and no member is
    // used after it.
    SlotClose();
    ShowMsgBox(opener.data(), GetTextByKey(QStringLiteral("cam_archiving_export_complete")), MSG_ICON_NONE,
               MSG_BUTTONS_OK, true);
}
