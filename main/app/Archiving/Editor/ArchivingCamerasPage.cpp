/*
 * Shows a table of cameras with check boxes and turns the checked rows into the camera part of an
 * archive task. ListCam fills the rows from a source's reply, Import and ListCamFromTask from the
 * stored task; a fill resets the rows, checks the stored selection and commits it as the clean
 * state. Model row 0 stands for all cameras, and while it is checked the proxy filter hides the
 * other rows. Export, IsDirty and Commit walk the model rather than the proxy, so hidden rows
 * still count there. The wizard page wraps the same widget and holds the user back until a row is
 * checked.
 */
#include "main/app/Archiving/Editor/ArchivingCamerasPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiError.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Sits in the name cell of row 0 where the other rows keep their camera id. As filter text, "-1"
// matches that row alone: ids such as 1 or 11 lack the minus sign.
constexpr int kAllCamerasId = -1;
const QColor kCamPresentColor(0x36, 0x43, 0x4D);
const QColor kCamMissingColor(0xA8, 0xAB, 0xAD);
const char* const kCamRecordMembers[] = {"id",     "newName", "vendor",  "model",  "firmware", "channel",
                                         "folder", "ip",      "deleted", "status", "port"};

// The new item has no owner until appendRow hands it to the model.
QStandardItem* CamCell(const QString& text, const QColor& color)
{
    auto* item = new QStandardItem(text);
    item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
    item->setData(color, Qt::ForegroundRole);
    return item;
}

// Every listed member is present in the record, as null where the camera lacks it, so a camera
// that is no object gives a record of nulls. The channel goes in twice, as "channel" and as
// "channel_id".
Json::Value CameraRecord(const Json::Value& camera)
{
    Json::Value record(Json::objectValue);
    for (const char* name : kCamRecordMembers)
        record[name] = camera.isObject() && camera.isMember(name) ? camera[name] : Json::Value();
    record["channel_id"] = camera.isObject() && camera.isMember("channel") ? camera["channel"] : Json::Value();
    return record;
}
} // namespace

ArchivingCamerasPage::ArchivingCamerasPage(QWidget* parent, ArchivingPageMgr* mgr) : QWidget(parent), m_pMgr(mgr)
{
    setFocusPolicy(Qt::ClickFocus);
    m_pModel = new QStandardItemModel(0, COL_COUNT, this);
    m_pModel->setHeaderData(COL_NAME, Qt::Horizontal, TranslateTextKey("tq_common_common_name"));
    m_pModel->setHeaderData(COL_IP, Qt::Horizontal, TranslateTextKey("tq_common_ip_address"));
    m_pModel->setHeaderData(COL_OCCUPIED, Qt::Horizontal,
                            QString(TranslateTextKey("tq_common_occupied") + QStringLiteral(" (GB)")));
    m_pModel->setHeaderData(COL_CHOOSE, Qt::Horizontal, TranslateTextKey("tq_common_choose"));
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(COL_CHOOSE, m_pModel, Qt::DisplayRole, false);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    // The filter looks at the id in the name cell's user role, not at the name on screen. Rows
    // whose id is kept under another role or column would drop out of the filtering.
    m_pProxy->setFilterKeyColumn(COL_NAME);
    m_pProxy->setFilterRole(Qt::UserRole);

    m_pTable = new UlvoTable(this);
    m_pDelegate = new UlvoTableDelegate(m_pTable);
    m_pTable->SetItemDelegate(m_pDelegate);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pProxy);
    m_pTable->setShowGrid(false);
    m_pTable->setMouseTracking(true);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pTable->setIconSize(QSize(24, 24));
    m_pTable->SetColumnWidth(COL_NAME, 240);
    m_pTable->SetColumnWidth(COL_IP, 150);
    m_pTable->SetColumnStretch(COL_OCCUPIED, 130);
    m_pTable->SetColumnStretch(COL_CHOOSE, 100);
    m_pTable->SetupHeaderResize(false, {COL_NAME, COL_IP});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTable);

    // Header and cell toggles both end in ApplyAllCamerasRow, so row 0 has the same effect
    // whichever way it was changed.
    connect(m_pHeader, &UlvoCheckBoxHeaderView::SigToggled, this, &ArchivingCamerasPage::SlotHeaderChecked);
    connect(m_pDelegate->GetCheckBoxHelper(), &UlvoCheckBoxDelegateHelper::SigToggled, this,
            &ArchivingCamerasPage::SlotUpdateCheckedUi);
}

// Has to run before any AddCameraRow: the rest of the class takes model row 0 to be the row for
// all cameras, and loops over real cameras start at 1.
void ArchivingCamerasPage::ResetRows()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    QList<QStandardItem*> row{CamCell(TranslateTextKey("tq_common_common_all_cameras"), kCamPresentColor),
                              CamCell(QStringLiteral("--"), kCamPresentColor),
                              CamCell(QStringLiteral("--"), kCamPresentColor), CamCell(QString(), kCamPresentColor)};
    row[COL_NAME]->setData(kAllCamerasId, Qt::UserRole);
    row[COL_CHOOSE]->setData(false, Qt::DisplayRole);
    row[COL_CHOOSE]->setData(false, ROLE_CHECK_DISABLED);
    m_pModel->appendRow(row);
}

// A missing camera gets a grey row with a disabled check box, and its occupied space stays
// "unknown" even if the stored task has a volume. Otherwise a volume of "12.34" is shown as 12.3,
// and an empty one as unknown.
void ArchivingCamerasPage::AddCameraRow(const Json::Value& camera, bool missing)
{
    QString name = QString::fromStdString(GetJsonString(camera, "newName", ""));
    const QString volume = QString::fromStdString(GetJsonString(camera, "volumeSpace", ""));
    QString occupied = TranslateTextKey("tq_common_status_unknown");
    if (missing)
        name += QStringLiteral(" (") + TranslateTextKey("camera_camera_deleted") + QLatin1Char(')');
    else if (!volume.isEmpty())
        occupied = QString::number(volume.toDouble(), 'f', 1);
    const QColor color = missing ? kCamMissingColor : kCamPresentColor;
    QList<QStandardItem*> row{CamCell(name, color),
                              CamCell(QString::fromStdString(GetJsonString(camera, "ip", "")), color),
                              CamCell(occupied, color), CamCell(QString(), color)};
    row[COL_CHOOSE]->setData(false, Qt::DisplayRole);
    row[COL_CHOOSE]->setData(missing, ROLE_CHECK_DISABLED);
    row[COL_NAME]->setData(GetJsonIntInRange(camera, "id", 0), Qt::UserRole);
    // Export reads this record back from the row, so the original reply need not be kept.
    row[COL_NAME]->setData(QVariant::fromValue(CameraRecord(camera)), Qt::UserRole + 1);
    m_pModel->appendRow(row);
}

// A successful reply rebuilds the whole table, while a failed one leaves the rows as they were.
// Members of the wrong type count as absent, so a reply without a camera array still yields row 0
// and the task's own cameras.
void ArchivingCamerasPage::ListCam(bool ok, const Json::Value& reply)
{
    if (ok) {
        m_pProxy->setFilterFixedString(QString());
        ResetRows();
        QStringList present;
        const Json::Value data = reply.isObject() && reply.isMember("data") ? reply["data"] : Json::Value();
        const Json::Value cameras = data.isObject() && data.isMember("cameras") ? data["cameras"] : Json::Value();
        if (cameras.isArray()) {
            for (Json::ArrayIndex i = 0; i < cameras.size(); ++i) {
                if (!cameras[i].isObject())
                    continue;
                AddCameraRow(cameras[i], false);
                present << QString::number(GetJsonIntInRange(cameras[i], "id", 0));
            }
        }
        // Stored cameras the source did not list are added as missing. With stored ids 3 and 5 and
        // a reply holding 3 and 8, the rows are all cameras, 3, 8 and a grey 5.
        for (const QString& id : m_pMgr->GetTaskCamIds())
            if (!present.contains(id))
                AddCameraRow(m_pMgr->GetTaskCamera(id), true);
        ApplyStoredSelection();
        // Comes after the selection is applied, so a freshly listed page does not report itself
        // dirty.
        Commit();
    } else {
        ULVO_LOG(DebugLogger::ARCHIVING, 2, "Failed to list archiving camera");
    }
    // Set on failure too: the request has been answered, and a later show must not mask the page
    // for a signal that has already been sent.
    m_blListed = true;
    emit SigListCamDone(ok, ok ? QString() : GetErrorMsg(reply));
}

// Rows from the stored task are added as present, because there is no source list to compare them
// with.
void ArchivingCamerasPage::Import()
{
    m_pProxy->setFilterFixedString(QString());
    ResetRows();
    const Json::Value cameras = m_pMgr->GetTaskCameras();
    if (cameras.isArray())
        for (Json::ArrayIndex i = 0; i < cameras.size(); ++i)
            if (cameras[i].isObject())
                AddCameraRow(cameras[i], false);
    ApplyStoredSelection();
    Commit();
}

void ArchivingCamerasPage::ListCamFromTask()
{
    Import();
    m_blListed = true;
    emit SigListCamDone(true, QString());
}

// Only sets check marks and never clears any, so it relies on rows just created unchecked. The
// task either checks row 0 or single cameras; missing cameras are skipped and stay unchecked.
void ArchivingCamerasPage::ApplyStoredSelection()
{
    if (m_pMgr->IsTaskAllCam()) {
        m_pModel->setData(m_pModel->index(0, COL_CHOOSE), true, Qt::DisplayRole);
    } else {
        const QStringList ids = m_pMgr->GetTaskCamIds();
        for (int row = 1; row < m_pModel->rowCount(); ++row) {
            const QModelIndex choose = m_pModel->index(row, COL_CHOOSE);
            if (!choose.data(ROLE_CHECK_DISABLED).toBool() &&
                ids.contains(QString::number(m_pModel->index(row, COL_NAME).data(Qt::UserRole).toInt())))
                m_pModel->setData(choose, true, Qt::DisplayRole);
        }
    }
    // Setting the model by code does not pass through the toggle slots, so the filter is applied
    // here as well.
    if (IsRowChecked(0))
        m_pProxy->setFilterFixedString(QString::number(kAllCamerasId));
}

bool ArchivingCamerasPage::IsRowChecked(int row) const
{
    return m_pModel->index(row, COL_CHOOSE).data(Qt::DisplayRole).toBool();
}

// Row 0 counts, so choosing all cameras is a valid selection without any single camera checked.
bool ArchivingCamerasPage::HasCheckedCamera() const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (IsRowChecked(row))
            return true;
    return false;
}

// Checking row 0 only hides the other rows. Unchecking it clears every check mark before the rows
// reappear: with 3 and 5 checked, turning all cameras on and off again leaves nothing selected.
void ArchivingCamerasPage::ApplyAllCamerasRow()
{
    if (m_pModel->rowCount() == 0)
        return;
    if (IsRowChecked(0)) {
        m_pProxy->setFilterFixedString(QString::number(kAllCamerasId));
        return;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        m_pModel->setData(m_pModel->index(row, COL_CHOOSE), false, Qt::DisplayRole);
    m_pProxy->setFilterFixedString(QString());
}

void ArchivingCamerasPage::SlotHeaderChecked(int)
{
    ApplyAllCamerasRow();
}

void ArchivingCamerasPage::SlotUpdateCheckedUi(QModelIndex Index)
{
    // The view works on the proxy, whose row numbers can differ from the model's. Testing for row
    // 0 makes sense only after mapping back; an index that is not from the proxy is used as it is.
    const QModelIndex source = Index.model() == m_pProxy ? m_pProxy->mapToSource(Index) : Index;
    if (source.row() == 0)
        ApplyAllCamerasRow();
}

// Ids are joined with commas, so checked cameras 3 and 5 give "3,5". They come out empty when row
// 0 is checked, but also when nothing is; HasCheckedCamera tells these apart and has to be asked
// before a save. Without a checked camera row, "camInfo" stays null instead of becoming an empty
// array.
Json::Value ArchivingCamerasPage::Export()
{
    Json::Value result(Json::objectValue);
    Json::Value info;
    QStringList ids;
    for (int row = 1; row < m_pModel->rowCount(); ++row) {
        if (!IsRowChecked(row))
            continue;
        const QModelIndex name = m_pModel->index(row, COL_NAME);
        info.append(name.data(Qt::UserRole + 1).value<Json::Value>());
        ids << QString::number(name.data(Qt::UserRole).toInt());
    }
    result["camIds"] = IsRowChecked(0) ? std::string() : ids.join(QLatin1Char(',')).toStdString();
    result["camInfo"] = info;
    return result;
}

// Compares row by row against the ids of the last Commit, with -1 for row 0. After a commit of 3
// and 5, unchecking 5 makes the page dirty and checking it again makes it clean.
bool ArchivingCamerasPage::IsDirty()
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const int id = m_pModel->index(row, COL_NAME).data(Qt::UserRole).toInt();
        if (IsRowChecked(row) != m_committed.contains(id))
            return true;
    }
    return false;
}

void ArchivingCamerasPage::Commit()
{
    m_committed.clear();
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (IsRowChecked(row))
            m_committed << m_pModel->index(row, COL_NAME).data(Qt::UserRole).toInt();
}

// Masks the window while the camera list is still awaited, and SigListCamDone lifts the mask. The
// page can be shown several times before the answer arrives, hence the unique connection.
void ArchivingCamerasPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_blListed) {
        m_pMgr->Mask();
        connect(this, &ArchivingCamerasPage::SigListCamDone, m_pMgr, &ArchivingPageMgr::Unmask, Qt::UniqueConnection);
    }
    if (m_pMgr->IsEditMode() && m_pMgr->IsOneTimeTask() && !m_pMask) {
        // The cameras of a stored one-time task cannot change.
        m_pMask = new UlvoLoadingMask(this);
        m_pMask->Show(false);
    }
}

ArchivingCamerasWizardPage::ArchivingCamerasWizardPage(QWidget* parent, ArchivingPageMgr* mgr) : m_pMgr(mgr)
{
    SetTitle(TranslateTextKey("archive_select_camera_to_archive"));
    SetPageContent(mgr->GetCamerasPage(parent));
}

// Shows the message before it reports INVALID, so the user learns why the wizard stays on this
// page.
void ArchivingCamerasWizardPage::ValidatePage(int* result)
{
    if (m_pMgr->GetCamerasPage(nullptr)->HasCheckedCamera()) {
        *result = VALID;
        return;
    }
    UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("camera_no_cam_selected"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    *result = INVALID;
}
