// The push storm rows of the transactions: the POS device page and the history filter's device
// list under POSUpdate, the transaction history under transactionsLogUpdate.
#include "PushStormRowParts.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Transaction/History/TransHistoryFilter.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/TransListPage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStandardItemModel>
#include <QString>

#include <cstdio>
#include <memory>
#include <string>

namespace PushStormParts {
namespace {
// The same names set up the site's answers and name the requests to be counted, so the two cannot
// drift apart.
const char* kPosDeviceApi = "ULVO.Tarnwatch.Transactions.Device";
const char* kTransactionApi = "ULVO.Tarnwatch.Transactions.Transaction";

// ---- POSUpdate: the POS device page and the history filter's device list ----

Json::Value PosDevicePush(int id, int i)
{
    // The device has the same number in both id members. The status follows the push number, 0 for
    // even and 1 for odd, so push 4 for device 2 is named POS 2 and has status 0.
    Json::Value device(Json::objectValue);
    device["id"] = id;
    device["id_on_rec_server"] = id;
    device["hb_id"] = 0;
    device["name"] = "POS " + std::to_string(id);
    device["enable"] = true;
    device["status"] = i % 2;
    Json::Value element(Json::objectValue);
    // The device sits one level deeper than an ordinary entry: in updateData, within an element of
    // the POSStatus array.
    element["updateData"] = device;
    Json::Value data(Json::objectValue);
    data["POSStatus"].append(element);
    return Frame("POSUpdate", data);
}

// Keeps a page of three devices open and counts how often its category loads while status changes
// for those devices come in.
class PosDevicePageRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("POSUpdate: POS device page"); }
    bool Open(PushStormSite& site) override
    {
        QJsonArray devices;
        for (int id = 1; id <= 3; ++id)
            devices.append(QJsonObject{{"id", id}, {"name", QStringLiteral("POS %1").arg(id)}});
        // Both requests of the page get their handlers, and the devices are handed over, before
        // the page exists. A refusal at any step ends the chain.
        if (!FreshSite(site) || !Handler(site, kPosDeviceApi, "Enum", "pos_dev_enum") ||
            !Handler(site, kPosDeviceApi, "CountByCategory", "pos_dev_count") ||
            !site.Control(QStringLiteral("pos-site"), QJsonObject{{"devices", devices}}))
            return Failed("POSUpdate", "site refused");
        m_page = std::make_unique<TransListPage>(nullptr);
        m_page->resize(900, 600);
        m_page->show();
        // Waits for exactly the three devices prepared above and for the store to be at rest, so
        // the watch below starts after the first load of the list.
        if (!WaitFor([this] { return m_page->GetModel()->rowCount() == 3 && !m_page->GetStore()->IsLoading(); }))
            return Failed("POSUpdate", "the device page did not load");
        m_loads.Watch(m_page->GetCategory());
        return true;
    }
    // Devices 1, 2, 3 take turns. As three is odd, a device's status flips each time its turn
    // comes: device 1 gets 0 from push 0, 1 from push 3 and 0 from push 6.
    Json::Value Push(int i) const override { return PosDevicePush(1 + i % 3, i); }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kPosDeviceApi, "Enum"}, {kPosDeviceApi, "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    void Close() override { m_page.reset(); }

private:
    std::unique_ptr<TransListPage> m_page;
    CategoryLoads m_loads;
};

// A big site's: the store holds `devices` POS devices of the logged-in server.
class PosHistoryFilterRow : public PushStormRow
{
public:
    // The number is a lower bound for the store and for the filter's list, and it also appears in
    // the row's name.
    explicit PosHistoryFilterRow(int devices) : m_devices(devices) {}
    QString Name() const override
    {
        return QStringLiteral("POSUpdate: transaction history filter, %1 devices")
            .arg(QLocale(QLocale::English).toString(m_devices));
    }
    bool Open(PushStormSite& site) override
    {
        // One device of the logged-in server, made many.
        const QJsonObject device{{"id", 1},          {"hb_id", 0},     {"id_on_rec_server", 1},
                                 {"name", "Till 1"}, {"enable", true}, {"status", 0}};
        // Both id members are listed, so that the grown devices differ in each of them; one
        // written device is enough for any number of rows.
        const QJsonObject grow{{"member", "data"}, {"rows", m_devices}, {"ids", QJsonArray{"id", "id_on_rec_server"}}};
        // The devices reach the store in two ways that must agree: as part of the fresh site's
        // answers and through the grown answer of the device request. The single transaction gives
        // the history something to load.
        if (!FreshSite(site, QJsonObject{{"posdevices", QJsonObject{{"data", QJsonArray{device}}}}}) ||
            !site.Control(QStringLiteral("script"),
                          QJsonObject{{"api", kPosDeviceApi}, {"method", "Enum"}, {"grow", grow}}) ||
            !Handler(site, kTransactionApi, "Enum", "pos_tr_enum") ||
            !Handler(site, kTransactionApi, "CountByCategory", "pos_tr_count") ||
            !site.Control(QStringLiteral("pos-site"),
                          QJsonObject{{"transactions", QJsonArray{QJsonObject{{"id", 1}, {"pos_id", 1}}}}}))
            return Failed("POSUpdate filter", "site refused");
        UlvoSrcList* sources = GlobalStore::GetSrcList();
        // Only the big site's own devices, from an empty store.
        sources->Clear();
        // The page is built only after this list has arrived, so that its filter finds all devices
        // from the start.
        sources->SlotUpdateDevList();
        if (!WaitFor([this, sources] { return sources->GetAllServers().posDevices.size() >= m_devices; }))
            return Failed("POSUpdate filter", "the store did not take the devices");
        m_page = std::make_unique<TransHistoryPage>(nullptr);
        m_page->resize(900, 600);
        m_page->show();
        if (!WaitFor([this] { return !m_page->GetCategory()->IsLoading() && !m_page->GetStore()->IsLoading(); }))
            return Failed("POSUpdate filter", "the history did not load");
        // Checked separately from the store: the devices may have arrived there while the filter
        // lists fewer. The message gives both numbers, so it shows which side fell short.
        const int listed = m_page->GetFilter()->GetDeviceList()->GetSourceModel()->rowCount();
        if (listed < m_devices) {
            std::fprintf(stderr, "push storm POSUpdate filter: %d devices listed of %d in the store\n", listed,
                         int(sources->GetAllServers().posDevices.size()));
            return false;
        }
        // The builds made while opening are set aside here. If the filter had built its list twice
        // by now and five times after the storm, Rebuilds gives 3.
        m_buildsAtOpen = m_page->GetFilter()->GetDeviceListBuilds();
        // The operator's choice that every rebuild keeps.
        QStandardItemModel* model = m_page->GetFilter()->GetDeviceList()->GetSourceModel();
        // The device is remembered by its id and not by its row, because a rebuilt list may place
        // it elsewhere.
        m_uncheckedId = model->index(0, 0).data(FilterCamList::CamIdRole).toInt();
        // The mark of a row is kept as a bool under the display role, so false here unchecks the
        // device.
        model->setData(model->index(0, 0), false, Qt::DisplayRole);
        return true;
    }
    // Walks through ids 1 to 50 and starts over: push 49 names device 50 and push 50 device 1
    // again.
    Json::Value Push(int i) const override { return PosDevicePush(1 + i % 50, i); }
    // Still every device of the source, the unchecked one unchecked.
    bool Followed(const PushStormFigures&) const override
    {
        const QStandardItemModel* model = m_page->GetFilter()->GetDeviceList()->GetSourceModel();
        // More rows than asked for are accepted, as in Open; fewer mean that a rebuild lost
        // devices.
        if (model->rowCount() < m_devices)
            return false;
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(FilterCamList::CamIdRole).toInt() == m_uncheckedId)
                return !model->index(row, 0).data(Qt::DisplayRole).toBool();
        // Reached when the unchecked device is no longer listed, which counts as a failure just
        // like a lost mark.
        return false;
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kTransactionApi, "Enum"}, {kTransactionApi, "CountByCategory"}};
    }
    // Reads the live page, so it has to be called between a successful Open and Close.
    int Rebuilds() const override { return m_page->GetFilter()->GetDeviceListBuilds() - m_buildsAtOpen; }
    void Close() override
    {
        // The page goes before the store is emptied, so it does not have to follow the removal of
        // all those devices.
        m_page.reset();
        // The big site's devices go with it, not into the next row's store.
        GlobalStore::GetSrcList()->Clear();
    }

protected:
    // Protected because the row derived from this one works with the same page, start values and
    // unchecked id.
    int m_devices;
    std::unique_ptr<TransHistoryPage> m_page;
    int m_buildsAtOpen = 0;
    int m_uncheckedId = 0;
};

// Pushes each naming a device new to the site, past every id it has: each joins the list as
// a row of its own, and the rest of the list is neither built again nor read, by the list,
// its header box or its commit.
class PosNewDevicesFilterRow : public PosHistoryFilterRow
{
public:
    using PosHistoryFilterRow::PosHistoryFilterRow;
    QString Name() const override
    {
        return QStringLiteral("POSUpdate naming new devices: transaction history filter, %1 devices")
            .arg(QLocale(QLocale::English).toString(m_devices));
    }
    bool Open(PushStormSite& site) override
    {
        // Starts from zero at each opening, as the expected number of rows is worked out from it.
        m_pushes = 0;
        // The base leaves the first device unchecked and its start values set; the steps below
        // move the mark and add further start values.
        if (!PosHistoryFilterRow::Open(site))
            return false;
        FilterCamList* list = m_page->GetFilter()->GetDeviceList();
        // The operator's mark on the last device instead, so that a walk of the rows for the
        // box's state reads them all before it finds it; applied, as OK does.
        QStandardItemModel* model = list->GetSourceModel();
        // Stays valid through the steps below because they change marks only and add no rows.
        const QModelIndex last = model->index(model->rowCount() - 1, 0);
        model->setData(model->index(0, 0), true, Qt::DisplayRole);
        model->setData(last, false, Qt::DisplayRole);
        // Replaces the id noted by the base, so that the inherited Followed now looks for the last
        // device.
        m_uncheckedId = last.data(FilterCamList::CamIdRole).toInt();
        list->Commit();
        // The box follows the marks in its queued update.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // Taken after the commit and the box's queued update, so that the rows read for those are
        // not charged to the pushes.
        m_headerReadAtOpen = Header()->GetRowsRead();
        m_readBackAtOpen = list->GetRowsReadBack();
        return true;
    }
    Json::Value Push(int i) const override
    {
        // Keeps the highest number plus one, so calling again for the same i adds nothing. Broken
        // takes it as the count of new devices, which holds when the pushes run from 0 without
        // gaps.
        m_pushes = qMax(m_pushes, i + 1);
        return PosDevicePush(kFirstNewDevice + i, i);
    }
    // Gives an empty string when every condition holds, and otherwise one sentence with all the
    // figures, so that a failure shows at once which of them is off.
    QString Broken(const PushStormFigures&) const override
    {
        FilterCamList* list = m_page->GetFilter()->GetDeviceList();
        const QStandardItemModel* model = list->GetSourceModel();
        const qint64 headerRead = Header()->GetRowsRead() - m_headerReadAtOpen;
        const qint64 readBack = list->GetRowsReadBack() - m_readBackAtOpen;
        // The difference has to be 0: new devices must join the list without a single build of the
        // whole.
        const int builds = m_page->GetFilter()->GetDeviceListBuilds() - m_buildsAtOpen;
        // A new row read once by the box, and a few more where the box's rows are read again.
        const qint64 mostHeaderRead = 2 * qint64(m_pushes) + 64;
        // The allowance grows with the pushes and not with the devices: 20 pushes allow 104 rows
        // read. On a site of 5,000 devices a single full walk of the list would already go past
        // it.
        const QString said =
            QStringLiteral("%1 rows of %2 devices and %3 new, the list built %4 times, %5 rows read by "
                           "its box (at most %6), %7 read back")
                .arg(model->rowCount())
                .arg(m_devices)
                .arg(m_pushes)
                .arg(builds)
                .arg(headerRead)
                .arg(mostHeaderRead)
                .arg(readBack);
        // This is -1 for an empty list, but the row count is compared first and ends the condition
        // before that index is used.
        const int last = model->rowCount() - 1;
        const QVariant box = model->headerData(0, Qt::Horizontal, HEADER_ROLE_BOX_CHECKED);
        // With 5,000 devices and 20 pushes there must be 5,020 rows, the last one with id 10000019
        // and checked. The header box must still be unchecked, because the operator's device is.
        if (model->rowCount() != m_devices + m_pushes || builds != 0 || headerRead > mostHeaderRead || readBack != 0 ||
            model->index(last, 0).data(FilterCamList::CamIdRole).toInt() != kFirstNewDevice + m_pushes - 1 ||
            !model->index(last, 0).data(Qt::DisplayRole).toBool() || box.toBool())
            return said + QStringLiteral(", the box %1").arg(box.toBool() ? "checked" : "unchecked");
        return QString();
    }

private:
    static constexpr int kFirstNewDevice = 10000000;
    // The callers use the result without a test, so the device list's horizontal header has to be
    // of this class; the cast gives null for any other.
    UlvoCheckBoxHeaderView* Header() const
    {
        return qobject_cast<UlvoCheckBoxHeaderView*>(m_page->GetFilter()->GetDeviceList()->horizontalHeader());
    }
    // Changed by Push, which is const in the interface.
    mutable int m_pushes = 0;
    // The header's and the list's counters run on from the opening, so Broken works with the
    // differences from these values.
    qint64 m_headerReadAtOpen = 0;
    qint64 m_readBackAtOpen = 0;
};

// ---- transactionsLogUpdate: the transaction history ----

class TransHistoryRow : public PushStormRow
{
public:
    QString Name() const override { return QStringLiteral("transactionsLogUpdate: transaction history"); }
    bool Open(PushStormSite& site) override
    {
        // Four transactions 60 apart, from 1773129660 to 1773129840; the wait below expects the
        // same four rows.
        QJsonArray transactions;
        for (int id = 1; id <= 4; ++id)
            transactions.append(QJsonObject{{"id", id}, {"pos_id", 1}, {"begin_tmstmp", 1773129600 + id * 60}});
        // The one device has id 1, the pos_id of all four transactions and of each push.
        if (!FreshSite(site) || !Handler(site, kTransactionApi, "Enum", "pos_tr_enum") ||
            !Handler(site, kTransactionApi, "CountByCategory", "pos_tr_count") ||
            !site.Control(QStringLiteral("pos-site"),
                          QJsonObject{{"devices", QJsonArray{QJsonObject{{"id", 1}, {"name", "Till 1"}}}},
                                      {"transactions", transactions}}))
            return Failed("transactionsLogUpdate", "site refused");
        m_page = std::make_unique<TransHistoryPage>(nullptr);
        m_page->resize(900, 600);
        m_page->show();
        if (!WaitFor([this] { return m_page->GetModel()->rowCount() == 4 && !m_page->GetStore()->IsLoading(); }))
            return Failed("transactionsLogUpdate", "the history did not load");
        // From here on each load of the category counts, while those that filled the page are
        // meant to be left out.
        m_loads.Watch(m_page->GetCategory());
        return true;
    }
    Json::Value Push(int i) const override
    {
        Json::Value record(Json::objectValue);
        record["hbId"] = 0;
        record["status"] = 1;
        record["pos_id"] = 1;
        // Push 0 lies 360 after the last prepared transaction, and each further push is 1 later,
        // so all of them are newer than what the page shows.
        record["begin_tmstmp"] = 1773129600 + 600 + i;
        // Even pushes ask for a refresh and odd ones do not, so the storm mixes both kinds.
        record["refresh"] = i % 2 == 0;
        Json::Value data(Json::objectValue);
        data["transactionslog"].append(record);
        return Frame("transactionsLogUpdate", data);
    }
    QList<QPair<QString, QString>> Requests() const override
    {
        return {{kTransactionApi, "Enum"}, {kTransactionApi, "CountByCategory"}};
    }
    int Rebuilds() const override { return m_loads.Loads(); }
    // Only the page is destroyed; the count of loads is a member of its own and does not go
    // through the page.
    void Close() override { m_page.reset(); }

private:
    std::unique_ptr<TransHistoryPage> m_page;
    CategoryLoads m_loads;
};
} // namespace

std::unique_ptr<PushStormRow> MakePosDevicePageRow()
{
    return std::make_unique<PosDevicePageRow>();
}

std::unique_ptr<PushStormRow> MakePosHistoryFilterRow(int storePosDevices)
{
    return std::make_unique<PosHistoryFilterRow>(storePosDevices);
}

// The number goes through the constructor inherited from the base row, so it means the same in
// both: the devices the site has before the first push.
std::unique_ptr<PushStormRow> MakePosNewDevicesFilterRow(int storePosDevices)
{
    return std::make_unique<PosNewDevicesFilterRow>(storePosDevices);
}

std::unique_ptr<PushStormRow> MakeTransHistoryRow()
{
    return std::make_unique<TransHistoryRow>();
}

} // namespace PushStormParts
