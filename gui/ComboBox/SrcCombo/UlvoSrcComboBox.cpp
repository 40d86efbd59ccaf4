#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/Utils/UlvoPoolFree.h"

#include <QListWidget>
#include <QListWidgetItem>

namespace {
const int kMountPrivBit = 16;
const int kArchivePrivBit = 32;

QVariant Value(const RecServerSrc& src)
{
    return QVariant::fromValue(src);
}
} // namespace

UlvoSrcComboBox::UlvoSrcComboBox(QWidget* parent, QWidget* popupParent, int appType)
    : UlvoTreeComboBox(parent, popupParent), m_list(GetList()), m_nAppType(appType)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    connect(sources, &UlvoSrcList::SigDeviceLoaded, this, &UlvoSrcComboBox::SlotUpdateSourceList);
    connect(sources, &UlvoSrcList::SigGrpMntListLoaded, this, &UlvoSrcComboBox::SlotUpdateSourceList);
    connect(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone, this,
            &UlvoSrcComboBox::SlotUpdateSourceList);
}

UlvoSrcComboBox::~UlvoSrcComboBox()
{
    ReleaseRecords();
}

void UlvoSrcComboBox::ReleaseRecords()
{
    // A row's record shares its server's device lists with the source list, until the lists
    // change there: the row is then their last holder, and freeing a 100,000-camera site's
    // devices held the GUI thread for hundreds of milliseconds.
    if (!m_list)
        return;
    QList<RecServerSrc> records;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const QVariant data = item->data(Qt::UserRole);
        if (data.userType() != qMetaTypeId<RecServerSrc>())
            continue;
        records.append(data.value<RecServerSrc>());
        item->setData(Qt::UserRole, QVariant());
    }
    if (!records.isEmpty())
        FreeOnPoolThread(std::move(records));
}

void UlvoSrcComboBox::SlotUpdateSourceList()
{
    ReleaseRecords();
    Clear();
    for (int kind : qAsConst(m_srcKinds)) {
        switch (kind) {
        case KindServers:
            AddServers();
            break;
        case KindCameraGroups:
            AddCameraGroups();
            break;
        case KindMounts:
            AddMounts();
            break;
        case KindArchiveTasks:
            AddArchiveTasks();
            break;
        default:
            break;
        }
    }
    ResetToDefault();
    emit SigSetupCompleted();
}

void UlvoSrcComboBox::AddServers()
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    AddItem(GetText(3135), 0, false, true);
    if (m_nAppType == PW_CAMERA) {
        // The camera list asks its server for the cameras by the server's id: its rows carry
        // no devices, so that opening it on a site of 100,000 cameras after a push moved them
        // does not deal them all out by server again on the GUI thread.
        if (m_blShowAllServers && GetStoreAccess()->IsCmsHost())
            AddItem(GetText(3088), Value(sources->GetAllServers()), true, true);
        AddItem(GetText(3571), Value(sources->GetLocalServerEntry()), true, true);
        RecServerFilter filter;
        filter.enabledOnly = true;
        filter.normalModeOnly = true;
        filter.withEmbeddedModel = true;
        for (const RecServerInfo& server : GlobalStore::GetServerList()->GetServers(filter))
            AddItem(server.name, Value(sources->GetRecServerEntry(server.id)), true, true);
        return;
    }
    const QList<RecServerSrc> servers = sources->GetAllRecServerSrcs();
    if (m_blShowAllServers && !servers.isEmpty())
        AddItem(GetText(3088), Value(sources->GetAllServers()), true, true);
    AddItem(GetText(3571), Value(sources->GetLocalServerSrc()), true, true);
    UlvoServerList* list = GlobalStore::GetServerList();
    for (const RecServerSrc& server : servers) {
        const int status = GetRecServerStatus(server.hbId);
        if (status != 0 && status != 14)
            continue;
        if (m_nAppType == PW_TRANSACTION) {
            RecServerInfo info;
            list->GetServer(server.hbId, info);
            if (!info.transactionsEnabled)
                continue;
        }
        AddItem(server.name, Value(server), true, true);
    }
}

void UlvoSrcComboBox::AddCameraGroups()
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (sources->GetGroupCount() == 0)
        return;
    AddItem(GetText(3378), 0, false, true);
    AddItem(GetText(1006), Value(sources->GetAllGroups()), true, true);
    for (int i = 0; i < sources->GetGroupCount(); ++i) {
        const RecServerSrc& group = sources->GetGroupAt(i);
        AddItem(group.name, Value(group), true, true);
    }
}

void UlvoSrcComboBox::AddMounts()
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!GetStoreAccess()->HasAdvancedPriv(kMountPrivBit) || sources->GetMountCount() == 0)
        return;
    AddItem(GetText(1610), 0, false, true);
    for (int i = 0; i < sources->GetMountCount(); ++i) {
        const RecServerSrc& mount = sources->GetMountAt(i);
        if (mount.status == 0)
            AddItem(mount.name, Value(mount), true, true);
    }
}

void UlvoSrcComboBox::AddArchiveTasks()
{
    UlvoArchivingInfo* tasks = GlobalStore::GetArchivingInfo();
    const auto all = tasks->GetTasks();
    if (!GetStoreAccess()->HasAdvancedPriv(kArchivePrivBit) || all.isEmpty())
        return;
    AddItem(GetText(200), 0, false, true);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        AddItem(tasks->GetTaskName(it.key()), Value(tasks->GetArchiveSrc(it.key())), true, true);
}

int UlvoSrcComboBox::FindData(const QVariant& value) const
{
    if (!value.canConvert<RecServerSrc>())
        return UlvoTreeComboBox::FindData(value);
    const RecServerSrc wanted = value.value<RecServerSrc>();
    for (int row = 0; row < Count(); ++row) {
        const QVariant data = ItemData(row);
        if (data.userType() == qMetaTypeId<RecServerSrc>() && data.value<RecServerSrc>().Equals(wanted))
            return row;
    }
    return -1;
}

QString UlvoSrcComboBox::GetVarName() const
{
    const QVariant data = CurrentData();
    const int kind = data.userType() == qMetaTypeId<RecServerSrc>() ? data.value<RecServerSrc>().type : 0;
    switch (kind) {
    case 1:
    case 2:
        return GetText(3685);
    case 3:
        return GetText(1610);
    case 4:
        return GetText(3378);
    case 6:
        return GetText(200);
    default:
        return GetText(3210);
    }
}
