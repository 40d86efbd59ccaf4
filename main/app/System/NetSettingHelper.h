#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/System/NetInterfaceInfo.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QStandardItemModel;
class UlvoMsgWidget;
class UlvoWebApiCompounder;

// More interfaces than a server has: such a list is refused unread, and the window says so.
constexpr Json::ArrayIndex kMaxNetInterfaces = 256;

// The one way the network tab, its interface editor and the gateway order reach the
// server's network interfaces: it fills the tab's interface model, saves one interface and
// loads the gateway order. GUI thread.
class NetSettingHelper : public QObject
{
    Q_OBJECT
public:
    NetSettingHelper(QObject* parent, QStandardItemModel* model);

    virtual void SaveNetwork(const NetInterfaceData& data) = 0;
    virtual void LoadNetworkOrder(const QString& ipType) = 0;
    QStandardItemModel* GetModel() const { return m_pModel; }

signals:
    void SigLoadNetworkDone();
    void SigLoadNetworkOrderDone(QList<NetOrderData> NetOrderList, QString strErrMsg);
    void SigSaveNetworkFailed();
    void SigSaveNetworkDone();

public slots:
    virtual void SlotLoadNetWork() = 0;

protected:
    QStandardItemModel* m_pModel;
};

// The helper for a server running Hollex (the ULVO.Core.Network family). A save that moves
// the server to another address carries the client across: the login points at the first
// new address, the task queue stops, the package status is polled (after 20 s, then every
// 10 s, trying the next address when one gives no answer) and the client restarts.
class HollexNetSettingHelper : public NetSettingHelper
{
    Q_OBJECT
public:
    // The longest the client waits for the package to run again before it restarts anyway.
    static const int kMostApplyingMs = 600000;

    HollexNetSettingHelper(QObject* parent, QStandardItemModel* model);

    void SaveNetwork(const NetInterfaceData& data) override;
    void LoadNetworkOrder(const QString& ipType) override;

    // What ends the applying phase; the main window's restart unless a test puts its own.
    void SetRestartHandler(std::function<void()> restart) { m_restart = std::move(restart); }
    void SetPollDelays(int firstMs, int againMs)
    {
        m_nFirstPollMs = firstMs;
        m_nPollAgainMs = againMs;
    }
    // The monotonic milliseconds the applying limit is measured in; a test puts its own clock.
    void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    QStringList GetNewAddresses() const { return m_newAddresses; }
    int GetAddressIndex() const { return m_nAddressIndex; }

public slots:
    void SlotLoadNetWork() override;
    void SlotPollingTarnStatus();
    void SlotListDataReady();

private:
    void EthernetListCallBack(bool ok, const Json::Value& data);
    void BondListCallBack(bool ok, const Json::Value& data);
    void SaveNetworkCallBack(bool ok, const Json::Value& data);
    void PollingTarnCallback(bool ok, const Json::Value& data);
    void OrderLoadCallBack(bool ok, const Json::Value& data);
    void StartApplying();
    void EndApplying();
    void ShowSaveError(const Json::Value& data);

    QStringList m_newAddresses;
    QPointer<UlvoMsgWidget> m_pApplyingBox;
    int m_nAddressIndex = 0;
    Json::Value m_bondData;
    Json::Value m_ethernetData;
    QPointer<UlvoWebApiCompounder> m_pCompounder;
    std::function<void()> m_restart;
    int m_nFirstPollMs = 20000;
    int m_nPollAgainMs = 10000;
    std::function<qint64()> m_clock;
    qint64 m_nApplyingSinceMs = -1;
    bool m_blEnded = false;
};
