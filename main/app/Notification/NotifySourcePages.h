#pragma once
#include "main/app/Notification/NotifyBatchGrid.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QList>
#include <QMap>
#include <optional>

class QStandardItem;

// One source a schedule batch edit can be given to, as the privilege profile ("authCamList",
// "authIOList") or a device "Enum" lists it. Kinds as the source trees number them: 0 camera,
// 1 camera group, 2 all cameras of a server, 7 I/O module, 8 all I/O modules, 11 door
// controller, 12 all controllers, 13 transaction device, 14 all transaction devices.
struct NotifySourceEntry
{
    int type = 0;
    int id = 0;
    int groupId = 0; // the recording server
    int status = 0;
    QString name;
    bool isFisheye = false;
    int deviceType = 0;
    bool access = false;
};

// The entries of a privilege-profile list, sorted by server, each server's in reply order.
// Missing members read 0, false or empty; the "all" rows take their own names. A missing
// list has none; none at all (logged) when the list or an entry cannot be read, which
// would offer sources by made-up ids.
std::optional<QList<NotifySourceEntry>> ParseNotifyCamList(const Json::Value& list);
std::optional<QList<NotifySourceEntry>> ParseNotifyIoList(const Json::Value& list);
// The entries of a door controller (door true: "grp_id") or transaction device ("hb_id")
// "Enum" list, sorted by server, each server's own "all" row first; an empty list gives
// the "all" row of server 0 alone. None as above.
std::optional<QList<NotifySourceEntry>> ParseNotifyDevList(const Json::Value& list, bool door);

// A page of sources, one group per recording server, with the "all" rows standing for the
// group's members of the page's kind: ticking one ticks and hides them. The page returns the
// ids of the ticked members; it does not go on while nothing is ticked (unless the header
// box is). GUI thread.
class NotifySourcePage : public UlvoWizardPage
{
    Q_OBJECT
public:
    struct Kinds
    {
        int member;
        int all;
        int extra; // counted apart (camera groups), -1 for none
    };

    const NotifyBatchGrid& GetGrid() const { return m_grid; }
    const QList<NotifySourceEntry>& GetEntries() const { return m_entries; }
    // The ids of ticked rows of the kind, joined with ","; rows hidden under a ticked "all"
    // row are ticked too.
    QString GetIds(int kind) const;
    void ValidatePage(int* result) override;

public slots:
    void SlotCheckBoxClicked(const QModelIndex& Index);
    void SlotHeaderClicked(int ColIdx);

protected:
    NotifySourcePage(const char* titleKey, const char* columnKey, Kinds kinds);
    void FillTable(const QList<NotifySourceEntry>& entries);
    // FillTable with a list that was read; one that could not be read is said instead.
    void FillReadTable(const std::optional<QList<NotifySourceEntry>>& entries);
    // Ticks or unticks (and hides or shows) the members of a group under its "all" row.
    void ApplyAllRow(int groupId, bool ticked);
    bool FieldSet(const char* name) const;
    virtual bool IsSelectionEmpty() const { return GetIds(m_kinds.member).isEmpty(); }
    virtual const char* EmptyMessageKey() const { return "tq_notification_msg_no_select_device"; }
    virtual void DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const = 0;

    Kinds m_kinds;
    QList<NotifySourceEntry> m_entries;
    QMap<int, QStandardItem*> m_groupRows;
    NotifyBatchGrid m_grid;
};

class NotifyCameraPage : public NotifySourcePage
{
    Q_OBJECT
public:
    NotifyCameraPage();
    void LoadAuthList(const Json::Value& list);
    QString GetCameraIds() const { return GetIds(0); }
    QString GetCameraGroupIds() const { return GetIds(1); }
    int NextId() override;

protected:
    bool IsSelectionEmpty() const override { return GetCameraIds().isEmpty() && GetCameraGroupIds().isEmpty(); }
    const char* EmptyMessageKey() const override { return "event_achieving_export_msg_no_select"; }
    void DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const override;
};

class NotifyIoModulePage : public NotifySourcePage
{
    Q_OBJECT
public:
    NotifyIoModulePage();
    void LoadAuthList(const Json::Value& list);
    QString GetIoModuleIds() const { return GetIds(7); }
    int NextId() override;

protected:
    void DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const override;
};

// The door controller and transaction device pages load their lists from the wizard's
// server with an "Enum" while they are built.
class NotifyDevicePage : public NotifySourcePage
{
    Q_OBJECT
public:
    ~NotifyDevicePage() override;
    void LoadDevices();
    void LoadDevicesBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    int GetServerId() const { return m_nHbId; }

protected:
    NotifyDevicePage(const char* titleKey, const char* columnKey, Kinds kinds, const char* api, int hbId);
    bool IsDoor() const { return m_kinds.member == 11; }

private:
    const char* m_pApi;
    int m_nHbId;
    int m_nRequestId = 0;
};

class NotifyDoorPage : public NotifyDevicePage
{
    Q_OBJECT
public:
    explicit NotifyDoorPage(int hbId);
    QString GetCtrlerIds() const { return GetIds(11); }
    int NextId() override;

protected:
    void DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const override;
};

class NotifyTransPage : public NotifyDevicePage
{
    Q_OBJECT
public:
    explicit NotifyTransPage(int hbId);
    QString GetTransDevIds() const { return GetIds(13); }
    int NextId() override { return 5; }

protected:
    void DecorateRow(const NotifySourceEntry& entry, QStandardItem* name) const override;
};

// "Failed to connect to the server [<name>]." over the widget.
void ShowNotifyConnFailed(QWidget* over, int hbId);
