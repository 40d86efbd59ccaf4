/*
 * Leads the user through moving cameras to another recording server and sends the request at the
 * end. The picked cameras give the source counts of the server table, and the chosen server
 * decides which shares the record page lists. Finishing runs from DoFinish through SlotCheckSamba,
 * SambaCallback and SlotMigrate to MigrateCallback, stopping for a question where the user has to
 * agree. The check and the migration share one request id, and the wizard is masked while either
 * waits for its reply.
 */
#include "main/app/CMS/Migration/MigrateWizard.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Picker/CamGroupCamSelectWidget.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMap>
#include <QVBoxLayout>

namespace {
// The page stays where it is; its own message says why.
constexpr int kStay = UlvoWizardPage::HANDLED;
} // namespace

QStringList MigrationSambaServerIds(int destinationId, const QList<SrcItemInfo>& cameras)
{
    QStringList ids{QString::number(destinationId)};
    for (const SrcItemInfo& cam : cameras)
        ids << QString::number(cam.ownerHbId);
    // Just the exact text "0" is removed, so an id such as 10 stays. Destination 3 with owners 0,
    // 3 and 5 gives 3, 3, 5. If the destination and the owners are all 0, the list ends up empty.
    ids.removeAll(QStringLiteral("0"));
    return ids;
}

MigrateCamPage::MigrateCamPage()
{
    SetTitle(TranslateTextKey("tq_centralized_sel_cam_to_migrate"));
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(4);
    m_pPicker = new CamGroupCamSelectWidget(content);
    m_pPicker->SetBackgroundFilled(false);
    m_pPicker->SetContentsMargins(QMargins(8, 0, 8, 0));
    column->addWidget(m_pPicker, 1);
    column->addWidget(new UlvoLabel(QStringLiteral("*") + TranslateTextKey("tq_common_choose_ctrl_remind"), content));
    SetPageContent(content);
}

// The wizard may go on once at least one camera is picked. With none, the page shows its message
// and answers HANDLED, which keeps it in place. DoFinish and SlotMigrate rely on this, as they
// don't test for an empty selection themselves.
void MigrateCamPage::ValidatePage(int* result)
{
    if (m_pPicker->GetSelectedCams().isEmpty()) {
        ShowMsgBox(this, TranslateTextKey("tq_centralized_migrate_msg_no_select"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        *result = kStay;
        return;
    }
    *result = VALID;
}

MigrateServerPage::MigrateServerPage(MigrateCamPage* camPage) : m_pCamPage(camPage)
{
    SetTitle(TranslateTextKey("tq_centralized_migrate_server_select"));
    m_pTable = new ServerTable(this, ServerTable::ModeMigration);
    SetPageContent(m_pTable);
    // Connected before InitializePage can call Refresh, so the first load is masked and unmasked
    // like later ones.
    connect(m_pTable, &ServerTable::SigBeforeRefresh, this, &MigrateServerPage::SlotServerTableBeforeRefresh);
    connect(m_pTable, &ServerTable::SigRefresh, this, &MigrateServerPage::SlotServerTableRefresh);
}

void MigrateServerPage::InitializePage()
{
    // ValidatePage sets the flag when the user goes forward. The next call then leaves the rows
    // and the selected server as they were, and clears the flag so that the call after it loads
    // the table again.
    if (m_blReturning) {
        m_blReturning = false;
        return;
    }
    // Counts the picked cameras per owning server; a new key starts at 0. Owners 0, 5 and 5 give 1
    // for server 0 and 2 for server 5. The table gets the counts ahead of Refresh, so they are in
    // place when it reloads.
    QMap<int, int> sources;
    for (const SrcItemInfo& cam : m_pCamPage->GetPicker()->GetSelectedCams())
        ++sources[cam.ownerHbId];
    m_pTable->SetMigrationSources(sources);
    m_pTable->Refresh();
}

void MigrateServerPage::CleanupPage()
{
    m_pTable->ResetRows();
}

void MigrateServerPage::ValidatePage(int* result)
{
    // A negative id means that no server is selected. 0 has to pass, because it stands for the
    // logged-in server.
    if (m_pTable->GetSelectedServerId() < 0) {
        ShowMsgBox(this, TranslateTextKey("camera_select_server_alert"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        *result = kStay;
        return;
    }
    m_blReturning = true;
    *result = VALID;
}

void MigrateServerPage::SlotServerTableBeforeRefresh()
{
    if (UlvoWizard* wizard = GetWizard())
        wizard->SlotMask(true);
}

void MigrateServerPage::SlotServerTableRefresh(SERVER_TABLE_REFRESH_STATE State)
{
    // The mask comes off whatever the state is, so a failed refresh doesn't leave the wizard
    // blocked.
    if (UlvoWizard* wizard = GetWizard())
        wizard->SlotUnmask();
    if (State == SERVER_TABLE_REFRESH_FAILED)
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_NOTICE, "server table refresh failed");
}

MigrateRecordPage::MigrateRecordPage(MigrateServerPage* serverPage) : m_pServerPage(serverPage)
{
    SetTitle(TranslateTextKey("tq_centralized_migration"));
    m_pShares = new ShareFolderInfo(this);
    // SigRefresh both fills the combo box and lifts the mask set by InitializePage, so it is
    // connected before a server id is handed over.
    connect(m_pShares, &ShareFolderInfo::SigRefresh, this, &MigrateRecordPage::SlotUpdateShareFolder);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_pNewSet = new UlvoFieldSet(content);
    m_pNewSet->SetTitle(TranslateTextKey("tq_centralized_migrate_new_recording"));
    auto* newContent = new QWidget(m_pNewSet);
    auto* newRow = new QHBoxLayout(newContent);
    newRow->setContentsMargins(4, 8, 4, 8);
    auto* storageLabel =
        new UlvoLabel(TranslateTextKey("tq_centralized_migrate_new_recording_storage") + QLatin1Char(':'), newContent);
    storageLabel->setMinimumWidth(200);
    m_pShareCombo = new UlvoComboBox(newContent);
    m_pShareCombo->setMinimumWidth(250);
    newRow->addWidget(storageLabel);
    newRow->addWidget(m_pShareCombo);
    newRow->addStretch(1);
    m_pNewSet->SetContentWidget(newContent);

    m_pOldSet = new UlvoFieldSet(content);
    m_pOldSet->SetTitle(TranslateTextKey("tq_centralized_migrate_old_recording"));
    auto* oldContent = new QWidget(m_pOldSet);
    oldContent->setMinimumWidth(660);
    auto* oldColumn = new QVBoxLayout(oldContent);
    oldColumn->setContentsMargins(4, 8, 4, 8);
    oldColumn->setSpacing(4);
    oldColumn->addSpacing(6);
    oldColumn->addWidget(new UlvoLabel(TranslateTextKey("camera_camera_migrate_desc"), oldContent));
    oldColumn->addSpacing(8);
    m_pRadios = new QButtonGroup(this);
    m_pRadios->setExclusive(true);
    const char* keys[] = {"tq_centralized_migrate_reserve_rec_files", "tq_centralized_migrate_del_rec_files",
                          "tq_centralized_migrate_all_rec_files"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new UlvoRadioButton(TranslateTextKey(keys[i]), oldContent);
        // The button ids run from 1 to 3, one above the delete mode, because QButtonGroup keeps -1
        // for "no button". SlotUpdateTip and GetDelMode depend on this numbering and on the order
        // of the keys.
        m_pRadios->addButton(radio, i + 1);
        oldColumn->addWidget(radio);
    }
    m_pRadios->button(1)->setChecked(true);
    oldColumn->addSpacing(30);
    m_pTip = new UlvoWordWrapLabel(QString(), oldContent);
    m_pTip->setMinimumSize(648, 28);
    oldColumn->addWidget(m_pTip);
    m_pOldSet->SetContentWidget(oldContent);
    // idClicked reports clicks by the user and not the setChecked above, so the first tip text
    // comes from InitializePage.
    connect(m_pRadios, &QButtonGroup::idClicked, this, &MigrateRecordPage::SlotUpdateTip);

    column->addWidget(m_pNewSet);
    column->addWidget(m_pOldSet);
    column->addStretch(1);
    SetPageContent(content);
}

void MigrateRecordPage::InitializePage()
{
    // The mask goes on before SetHbId because SlotUpdateShareFolder takes it off. In the other
    // order, a SigRefresh sent during SetHbId would unmask too early and the wizard would stay
    // masked.
    if (UlvoWizard* wizard = GetWizard())
        wizard->SlotMask(true);
    m_pShares->SetHbId(m_pServerPage->GetTable()->GetSelectedServerId());
    SlotUpdateTip(1);
    m_pNewSet->UpdateContentGeometry();
    m_pOldSet->UpdateContentGeometry();
}

void MigrateRecordPage::SlotUpdateShareFolder()
{
    // Emptied first, so the shares of a server chosen earlier don't stay in the list.
    m_pShareCombo->clear();
    const QStringList names = m_pShares->GetShareDisplayList();
    const QStringList paths = m_pShares->GetSharePathList();
    // Names and paths belong together by index, and the shorter list sets the limit: 3 names and 2
    // paths give 2 items. The name is shown, and the path is kept as item data for GetSharePath.
    for (int i = 0; i < names.size() && i < paths.size(); ++i)
        m_pShareCombo->addItem(names.at(i), paths.at(i));
    if (UlvoWizard* wizard = GetWizard())
        wizard->SlotUnmask();
}

void MigrateRecordPage::SlotUpdateTip(int id)
{
    switch (id) {
    case 1:
        m_pTip->SetText(TranslateTextKey("camera_migrate_reserve_recording_desc"));
        break;
    case 2:
        m_pTip->SetText(TranslateTextKey("camera_migrate_del_recording_desc"));
        break;
    case 3:
        m_pTip->SetText(TranslateTextKey("camera_migrate_recording_desc"));
        break;
    default:
        // An id outside 1 to 3 clears the tip.
        m_pTip->SetText(QString());
        break;
    }
}

QString MigrateRecordPage::GetTipText() const
{
    return m_pTip->GetText();
}

int MigrateRecordPage::GetDelMode() const
{
    const int id = m_pRadios->checkedId();
    // The third radio button has id 3 and gives mode 2. With nothing checked, checkedId is -1 and
    // the result is -1 as well.
    return id >= 1 && id <= 3 ? id - 1 : -1;
}

QString MigrateRecordPage::GetSharePath() const
{
    // Without a current item, as when the server listed no shares, the path is an empty string.
    return m_pShareCombo->currentIndex() >= 0 ? m_pShareCombo->currentData().toString() : QString();
}

MigrateWizard::MigrateWizard()
{
    // The window is deleted once it closes, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(720, 460);
    SetWizardTitle(TranslateTextKey("tq_centralized_migrate_wizard"));
    AddWindowFlags(0x04);
    // The order matters, since each later page takes the one before it in its constructor.
    m_pCamPage = new MigrateCamPage;
    m_pServerPage = new MigrateServerPage(m_pCamPage);
    m_pRecordPage = new MigrateRecordPage(m_pServerPage);
    SetPage(0, m_pCamPage);
    SetPage(1, m_pServerPage);
    SetPage(2, m_pRecordPage);
    SetStartId(0);
}

void MigrateWizard::DoFinish()
{
    const int destination = m_pServerPage->GetTable()->GetSelectedServerId();
    // One match is enough to ask. Destination 5 with owners 2 and 5 brings the question, while
    // owners 2 and 3 go straight to the check. After the question, only Yes leads on to
    // SlotCheckSamba.
    bool onDestination = false;
    for (const SrcItemInfo& cam : m_pCamPage->GetPicker()->GetSelectedCams())
        onDestination = onDestination || cam.ownerHbId == destination;
    if (!onDestination) {
        SlotCheckSamba();
        return;
    }
    if (UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("camera_migrate_to_origin_server"), MSG_ICON_QUESTION,
                                        MSG_BUTTONS_YES_NO, true))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &MigrateWizard::SlotCheckSamba);
}

void MigrateWizard::SlotCheckSamba()
{
    const QStringList ids = MigrationSambaServerIds(m_pServerPage->GetTable()->GetSelectedServerId(),
                                                    m_pCamPage->GetPicker()->GetSelectedCams());
    SlotMask(true);
    Json::Value params(Json::objectValue);
    params["hbIdList"] = ids.join(QLatin1Char(',')).toStdString();
    // An id above 0 marks a request still waiting for its reply. It is aborted first, so that
    // m_nReqId stands for one pending request.
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS"), QStringLiteral("BatCheckSambaService"), 1, 0, params,
                          MakeCustomCallback(this, &MigrateWizard::SambaCallback));
}

void MigrateWizard::SambaCallback(bool blSuccess, const Json::Value& data)
{
    // Cleared first because this request is over; otherwise SlotMigrate, which can run from here,
    // would try to abort it.
    m_nReqId = 0;
    SlotUnmask();
    if (!blSuccess) {
        ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Only a boolean true goes on without asking. A missing field or another type counts as not
    // enabled and brings up the question.
    if (data.isObject() && data.isMember("allSambaEnabled") && data["allSambaEnabled"].isBool() &&
        data["allSambaEnabled"].asBool()) {
        SlotMigrate();
        return;
    }
    if (UlvoMsgWidget* box = ShowMsgBox(this, TranslateTextKey("event_achieving_samba_is_not_enable_warning"),
                                        MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &MigrateWizard::SlotMigrate);
}

void MigrateWizard::SlotMigrate()
{
    // The choices are read from the pages at this moment. Camera ids 4 and 9 are sent as "4,9".
    QStringList camIds;
    for (const SrcItemInfo& cam : m_pCamPage->GetPicker()->GetSelectedCams())
        camIds << QString::number(cam.id);
    Json::Value params(Json::objectValue);
    params["camIdList"] = camIds.join(QLatin1Char(',')).toStdString();
    params["serverId"] = m_pServerPage->GetTable()->GetSelectedServerId();
    params["delMode"] = m_pRecordPage->GetDelMode();
    params["recSharePath"] = m_pRecordPage->GetSharePath().toStdString();
    SlotMask(true);
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("Migrate"), 7, 0, params,
                          MakeCustomCallback(this, &MigrateWizard::MigrateCallback));
}

void MigrateWizard::MigrateCallback(bool blSuccess, const Json::Value& data)
{
    m_nReqId = 0;
    SlotUnmask();
    // After a failure the wizard is not closed, so the choices are still there for another try.
    if (!blSuccess) {
        ShowMsgBox(this, GetText(GetReplyErrorTextId(data)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Emitted before SlotClose, because closing leads to the deletion of the sender.
    emit SigMigrateDone();
    SlotClose();
}
