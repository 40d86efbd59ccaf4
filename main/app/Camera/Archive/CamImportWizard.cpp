/*
 * Imports cameras from an archive in steps: choose a shared folder and an archive, in CMS host
 * mode also a server, then the cameras, and save. Pages do not call each other; the first two
 * publish their choices with SigFieldChanged when they are validated, and the camera page and
 * DoFinish read those fields back. Requests mask the page and show a status until the reply
 * arrives. The server field starts at 0, so the route that skips the server page still has a
 * value.
 */
#include "main/app/Camera/Archive/CamImportWizard.h"

#include "gui/ComboBox/LenientMembers.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/Camera/Archive/ArchivePageFields.h"
#include "main/app/Camera/Archive/CamImportTable.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>

namespace {
const QString kImportApi = QStringLiteral("ULVO.Tarnwatch.Camera.Import");
// The one error code after which SaveCallback closes the wizard although the save failed.
const int kForcedCloseCode = 407;

UlvoComboBox* ChoiceField(QWidget* parent)
{
    auto* combo = new UlvoComboBox(parent);
    combo->SetPlaceholderText(GetTextByKey(QStringLiteral("camera_camera_select_vendor")));
    return combo;
}

void ShowStatus(UlvoWizardPage* page, int code)
{
    if (UlvoWizard* wizard = page->GetWizard())
        wizard->ShowStatusByCode(code);
}

void ClearStatus(UlvoWizardPage* page)
{
    if (UlvoWizard* wizard = page->GetWizard())
        wizard->ClearStatusAfter(0);
}

void ShowInfo(QObject* parent, const QString& key)
{
    ShowMsgBox(parent, GetTextByKey(key), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

ImportArchiveSelector::ImportArchiveSelector()
{
    SetTitle(GetTextByKey(QStringLiteral("cam_archiving_import_wizard_title")));
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setSpacing(4);
    grid->setColumnStretch(0, 150);
    grid->setColumnStretch(1, 250);
    grid->setColumnStretch(2, 250);
    m_pSource = ChoiceField(content);
    m_pArchive = ChoiceField(content);
    m_pArchive->setEnabled(false);
    grid->addWidget(ArchiveFieldLabel("cam_archiving_import_src", content), 0, 0);
    grid->addWidget(m_pSource, 0, 1, Qt::AlignTop);
    grid->addWidget(ArchiveFieldLabel("cam_archiving_import_name", content), 1, 0);
    grid->addWidget(m_pArchive, 1, 1, Qt::AlignTop);
    grid->setRowStretch(2, 1);
    SetPageContent(content);
    connect(m_pSource, qOverload<int>(&QComboBox::currentIndexChanged), this, &ImportArchiveSelector::SlotQueryArchive);
}

ImportArchiveSelector::~ImportArchiveSelector()
{
    Abort();
}

// The folder list and the archive list share one request id, so each query aborts the earlier one
// before it sends.
void ImportArchiveSelector::Abort()
{
    AbortArchiveRequest(m_nReqId);
}

// Page 1 is the server choice, page 2 the cameras. Outside CMS host mode page 1 is skipped and
// camServerId keeps the 0 set in the wizard's constructor.
int ImportArchiveSelector::NextId()
{
    return IsCmsHostMode() ? 1 : 2;
}

// Loads once, so coming back to this page keeps the folder and archive already chosen.
void ImportArchiveSelector::InitializePage()
{
    if (m_blLoaded)
        return;
    m_blLoaded = true;
    Mask(false);
    ShowStatus(this, STATUS_LOADING);
    Abort();
    Json::Value params(Json::objectValue);
    params["sharePriv"] = 3;
    m_nReqId = SendWebApi(kArchiveShareApi, QStringLiteral("List"), 1, 0, params,
                          MakeCustomCallback(this, &ImportArchiveSelector::ShareFolderCallback));
}

void ImportArchiveSelector::ShareFolderCallback(bool ok, const Json::Value& data)
{
    ClearStatus(this);
    m_nReqId = -1;
    if (!ok) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Failed to GetExistFolder");
        Unmask();
        return;
    }
    const Json::Value& list = data.isObject() ? data["sharelist"] : Json::Value();
    m_shareList = list.isArray() ? list : Json::Value(Json::arrayValue);
    {
        // Filling the box can move its index, and each move would start SlotQueryArchive. With the
        // signals blocked, the query below runs once, after the list is complete.
        const QSignalBlocker blocker(m_pSource);
        m_pSource->clear();
        for (Json::ArrayIndex i = 0; i < m_shareList.size(); ++i)
            m_pSource->addItem(StringMember(m_shareList[i], "display"), StringMember(m_shareList[i], "value"));
        m_pSource->setCurrentIndex(m_pSource->findText(kArchivePublicFolder, Qt::MatchExactly));
    }
    // If the public folder is not in the list, findText gives -1 and nothing is chosen: no query
    // follows, so the page must be unmasked here. Otherwise that is left to ArchiveCallback.
    if (m_pSource->currentIndex() >= 0)
        SlotQueryArchive();
    else
        Unmask();
}

// Emptying the box first keeps an archive of the previous folder from being paired with the new
// one, and ArchiveCallback relies on it, since it only adds items.
void ImportArchiveSelector::SlotQueryArchive()
{
    m_pArchive->clear();
    m_pArchive->setCurrentIndex(-1);
    m_pArchive->setEnabled(false);
    if (m_pSource->currentIndex() < 0)
        return;
    Mask(false);
    ShowStatus(this, STATUS_LOADING);
    Abort();
    Json::Value params(Json::objectValue);
    params["shareName"] = m_pSource->currentData().toString().toStdString();
    m_nReqId = SendWebApi(kImportApi, QStringLiteral("ArchiveEnum"), 1, 0, params,
                          MakeCustomCallback(this, &ImportArchiveSelector::ArchiveCallback));
}

void ImportArchiveSelector::ArchiveCallback(bool ok, const Json::Value& data)
{
    m_nReqId = -1;
    if (ok) {
        const Json::Value& list = data.isObject() ? data["archivelist"] : Json::Value();
        // A missing or empty list leaves the archive box disabled and without a choice, so
        // ValidatePage holds the user on this page.
        if (!list.isArray() || list.empty()) {
            ShowInfo(this, QStringLiteral("cam_archiving_import_no_archive"));
        } else {
            for (Json::ArrayIndex i = 0; i < list.size(); ++i)
                m_pArchive->addItem(StringMember(list[i], "display"), StringMember(list[i], "value"));
            m_pArchive->setEnabled(true);
        }
    } else {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_NOTICE, "Failed to GetExistConfig");
    }
    Unmask();
    ClearStatus(this);
}

// The fields are published only when both boxes have a choice, so folder and archive change as a
// pair.
void ImportArchiveSelector::ValidatePage(int* result)
{
    if (m_pSource->currentIndex() < 0) {
        m_pSource->SetLegalWithToolTip(false, GetTextByKey(QStringLiteral("extlang_fieldblank")));
        *result = INVALID;
        return;
    }
    if (m_pArchive->currentIndex() < 0) {
        ShowInfo(this, QStringLiteral("cam_archiving_import_select_archive"));
        *result = INVALID;
        return;
    }
    emit SigFieldChanged(QStringLiteral("shareName"), m_pSource->currentData().toString());
    emit SigFieldChanged(QStringLiteral("archiveName"), m_pArchive->currentData().toString());
    *result = VALID;
}

ImportServerSelector::ImportServerSelector()
{
    SetTitle(GetTextByKey(QStringLiteral("camera_select_server_title")));
    m_pTable = new ServerTable(this, 0);
    SetPageContent(m_pTable);
    connect(m_pTable, &ServerTable::SigRefresh, this, &ImportServerSelector::SlotTableUpdateDone);
}

void ImportServerSelector::InitializePage()
{
    if (m_blLoaded)
        return;
    Mask(false);
    ShowStatus(this, STATUS_LOADING);
    m_pTable->Refresh();
    m_blLoaded = true;
}

void ImportServerSelector::SlotTableUpdateDone(SERVER_TABLE_REFRESH_STATE State)
{
    Unmask();
    ClearStatus(this);
    if (State == SERVER_TABLE_REFRESH_FAILED)
        ShowInfo(this, QStringLiteral("tq_common_error_system"));
}

void ImportServerSelector::ValidatePage(int* result)
{
    const int serverId = m_pTable->GetSelectedServerId();
    // 0 is an accepted id; only a negative one means that no server is selected.
    if (serverId < 0) {
        ShowInfo(this, QStringLiteral("camera_select_server_alert"));
        *result = HANDLED;
        return;
    }
    emit SigFieldChanged(QStringLiteral("camServerId"), serverId);
    *result = VALID;
}

ImportCamSelector::ImportCamSelector()
{
    SetTitle(GetTextByKey(QStringLiteral("cam_archiving_import_wizard_camera")));
    m_pTable = new CamImportTable(this);
    SetPageContent(m_pTable);
    connect(m_pTable, &CamImportTable::SigLoadDone, this, &ImportCamSelector::SlotLoadDone);
}

// Loads on each visit, without a loaded flag, because the archive or the server may have changed
// on the pages before. Ticks and quotas set on an earlier visit are lost, as the table is emptied
// first.
void ImportCamSelector::InitializePage()
{
    Mask(false);
    ShowStatus(this, STATUS_LOADING);
    m_pTable->LoadArchiveCamList(Field(QStringLiteral("shareName")).toString(),
                                 Field(QStringLiteral("archiveName")).toString(),
                                 Field(QStringLiteral("camServerId")).toInt());
}

void ImportCamSelector::SlotLoadDone()
{
    Unmask();
    ClearStatus(this);
}

CamImportWizard::CamImportWizard()
{
    // Closing deletes the wizard, so it must be created on the heap, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);
    SetWizardTitle(GetTextByKey(QStringLiteral("cam_archiving_wizard_import")));
    setFixedSize(990, 533);
    // A virtual call inside a constructor does not reach a derived class; the qualified name makes
    // that plain.
    CamImportWizard::CreatePage(0);
    OnFieldChanged(QStringLiteral("camServerId"), 0);
}

CamImportWizard::~CamImportWizard()
{
    if (m_nSaveReqId > 0)
        AbortReq(m_nSaveReqId);
}

// The ids are those NextId returns. A page is built on first demand, and the null checks stop a
// second call from replacing it and losing its state.
void CamImportWizard::CreatePage(int id)
{
    switch (id) {
    case 0:
        if (!m_pArchivePage)
            SetPage(0, m_pArchivePage = new ImportArchiveSelector);
        break;
    case 1:
        if (!m_pServerPage)
            SetPage(1, m_pServerPage = new ImportServerSelector);
        break;
    case 2:
        if (!m_pCamPage)
            SetPage(2, m_pCamPage = new ImportCamSelector);
        break;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandle PageId %d", id);
        break;
    }
}

void CamImportWizard::DoFinish()
{
    if (!m_pCamPage)
        return;
    // Checked before anything is masked, so after the message the user can go on and tick a
    // camera. m_saveParams is a member, and each attempt overwrites its entries.
    m_saveParams["camlist"] = m_pCamPage->GetTable()->GetImportCamList();
    if (m_saveParams["camlist"].empty()) {
        ShowInfo(this, QStringLiteral("cam_archiving_import_msg_no_select"));
        return;
    }
    SlotMask(false);
    ShowStatusByCode(STATUS_SAVING);
    m_saveParams["camServerId"] = Field(QStringLiteral("camServerId")).toInt();
    m_saveParams["shareName"] = Field(QStringLiteral("shareName")).toString().toStdString();
    m_saveParams["archiveName"] = Field(QStringLiteral("archiveName")).toString().toStdString();
    m_saveParams["actFromHost"] = IsCmsPairedMode();
    if (m_nSaveReqId > 0)
        AbortReq(m_nSaveReqId);
    m_nSaveReqId = SendWebApi(kImportApi, QStringLiteral("Save"), 1, 0, m_saveParams,
                              MakeCustomCallback(this, &CamImportWizard::SaveCallback));
}

// Success closes the wizard; an error leaves it open with the choices intact for another try,
// unless the code is 407. RbVerDiff changes only the wording of the success message.
void CamImportWizard::SaveCallback(bool ok, const Json::Value& data)
{
    SlotUnmask();
    ClearStatusAfter(0);
    m_nSaveReqId = 0;
    QString text;
    bool closes = true;
    if (ok) {
        const bool capsChanged = data.isObject() && data.isMember("RbVerDiff") && BoolMember(data, "RbVerDiff");
        text = GetTextByKey(capsChanged ? QStringLiteral("cam_archiving_alert_import_camcap_changed")
                                        : QStringLiteral("cam_archiving_import_complete"));
    } else {
        text = GetErrorMsg(data);
        closes = GetErrorCode(data) == kForcedCloseCode;
    }
    UlvoMsgWidget* box = ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    // Closing waits for OK, because it deletes the wizard that the box was opened for.
    if (closes && box)
        connect(box, &UlvoMsgWidget::SigOkClicked, this, &CamImportWizard::SlotClose);
    // Sent at once, without waiting for the box to be answered, and only on success.
    if (ok)
        emit SigImportDone();
}
