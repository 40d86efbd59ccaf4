#include "dupfromtq/src/findhostsock.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/HbSearch/HbSearch.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/LoginHistory.h"
#include "main/desktop/Login/Window/ServerSelectionTab.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "main/desktop/Login/Window/ServerSelectionWindow.h"
#include "platform/NetworkInterfaces.h"

#include <QJsonDocument>
#include <QLabel>
#include <QNetworkDatagram>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QUdpSocket>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <qendian.h>

namespace {
QString SelectionKey(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// The history as stored, duplicates included (the normal writer would merge them).
void StoreHistory(const QJsonArray& entries)
{
    ClientSettings settings;
    settings.LoginHistory = QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    SaveClientSettings(settings);
}

QJsonObject Entry(const QString& host, int port, const QString& user)
{
    return QJsonObject{{"Host", host}, {"Port", port}, {"User", user}};
}

QByteArray AnswerPacket(const QByteArray& identity, const QByteArray& name, const char* ip, int port)
{
    FHOSTRecord record{};
    record.packetType = 2;
    record.pktA4 = 0x1020000;
    std::strncpy(record.hostKey, identity.constData(), sizeof(record.hostKey) - 1);
    std::strncpy(record.name, name.constData(), sizeof(record.name) - 1);
    std::strcpy(record.version, "4.1.0");
    std::strcpy(record.model, "TW-800");
    record.ip = qToBigEndian(QHostAddress(QString::fromLatin1(ip)).toIPv4Address());
    record.port = port;
    FHOSTPktDesc desc;
    desc.record = &record;
    PacketAddIds(nullptr, &desc, 0x01, 0xa4, 0x19, 0x11, 0x7f, 0x78, 0x12, 0x75, 0x80, 0x85, 0);
    int capacity = FHOST_PACKET_MAX;
    auto* buffer = static_cast<unsigned char*>(std::malloc(size_t(capacity)));
    const int length = PacketWrite(nullptr, &buffer, &capacity, &desc);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

// Servers on the loopback interface that answer every query.
class Responder : public QObject
{
public:
    Responder(quint16 replyPort, QList<QByteArray> packets)
    {
        m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        connect(&m_socket, &QUdpSocket::readyRead, this, [this, replyPort, packets] {
            while (m_socket.hasPendingDatagrams()) {
                m_socket.receiveDatagram();
                for (const QByteArray& packet : packets)
                    m_socket.writeDatagram(packet, QHostAddress(QHostAddress::LocalHost), replyPort);
            }
        });
    }
    quint16 Port() const { return m_socket.localPort(); }

private:
    QUdpSocket m_socket;
};

quint16 FreeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return socket.localPort();
}

void SelectRows(ServerSelectionTab* tab, const QList<int>& proxyRows)
{
    UlvoTable* table = tab->GetTable();
    table->clearSelection();
    for (int row : proxyRows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The bottom bar shows a status: some part of its status line is shown.
bool StatusShown(UlvoBottomBar* bar)
{
    UlvoStatusWidget* status = bar->GetStatusWidget();
    for (QWidget* child : status->findChildren<QWidget*>())
        if (child->isVisibleTo(status))
            return true;
    return false;
}

int ProxyRowOfHost(ServerSelectionTab* tab, const QString& hostText)
{
    QAbstractItemModel* model = tab->GetTable()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toString() == hostText)
            return row;
    return -1;
}
} // namespace

class TestServerSelection : public QObject
{
    Q_OBJECT
private:
    quint16 m_listenPort = 0;
    quint16 m_sendPort = 0;

    // The search starts with every window: it listens and asks on the loopback only.
    void PointSearchAt(quint16 sendPort, int seconds)
    {
        HbSearchEndpoints endpoints;
        endpoints.listenIp = QStringLiteral("127.0.0.1");
        endpoints.listenPort = m_listenPort;
        endpoints.sendIp = QStringLiteral("127.0.0.1");
        endpoints.sendPort = sendPort;
        endpoints.searchSeconds = seconds;
        endpoints.resendSeconds = 1;
        HbSearch::SetEndpoints(endpoints);
    }

private slots:
    void initTestCase() { InitTextKeyTable(); }

    void init()
    {
        NetworkInterfaces::SetProvider([] {
            NetInterfaceAddress loopback;
            loopback.name = QStringLiteral("lo");
            loopback.hardwareAddress = QStringLiteral("02:00:00:00:00:01");
            loopback.ipv4 = QHostAddress(QHostAddress::LocalHost).toIPv4Address();
            loopback.netmask = 0xff000000u;
            return QList<NetInterfaceAddress>{loopback};
        });
        SetFHOSTQuerySourcePort(0);
        m_listenPort = FreeUdpPort();
        m_sendPort = FreeUdpPort();
        PointSearchAt(m_sendPort, 1);
        DeleteAllLoginHistory();
    }

    void cleanup()
    {
        NetworkInterfaces::SetProvider({});
        SetFHOSTQuerySourcePort(FHOST_QUERY_SOURCE_PORT);
        HbSearch::SetEndpoints(HbSearchEndpoints());
    }

    void HistoryRowsShowTheEntries()
    {
        QJsonObject full = Entry("nvr.local", 5001, "admin");
        full.insert("ServerName", "Office");
        full.insert("Password", "c2VjcmV0");
        full.insert("Https", true);
        StoreHistory({full, Entry("bare.host", 0, "viewer")});
        ServerSelectionWindow window(nullptr);
        QCOMPARE(window.size(), QSize(800, 600));
        QCOMPARE(window.GetTabWidget()->currentIndex(), 0);
        QStandardItemModel* model = window.GetHistoryTab()->GetModel();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->item(0, 0)->text(), QStringLiteral("Office"));
        QCOMPARE(model->item(0, 1)->text(), QStringLiteral("nvr.local:5001"));
        QCOMPARE(model->item(0, 3)->text(), SelectionKey("tq_client_password_saved"));
        QCOMPARE(model->item(0, 4)->text(), SelectionKey("event_archive_yes"));
        QCOMPARE(model->item(1, 0)->text(), QStringLiteral("--"));
        QCOMPARE(model->item(1, 1)->text(), QStringLiteral("bare.host"));
        QCOMPARE(model->item(1, 3)->text(), SelectionKey("tq_client_password_not_saved"));
        QCOMPARE(model->item(1, 4)->text(), SelectionKey("event_archive_no"));
    }

    void OkNeedsExactlyOneRowAndEmitsThePick_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("OK") << false;
        QTest::newRow("double click") << true;
    }

    void OkNeedsExactlyOneRowAndEmitsThePick()
    {
        QFETCH(bool, doubleClick);
        QJsonObject picked = Entry("nvr.local", 5001, "admin");
        picked.insert("Password", "c2VjcmV0");
        picked.insert("Https", true);
        StoreHistory({picked, Entry("other", 5000, "viewer")});
        QPointer<ServerSelectionWindow> window = new ServerSelectionWindow(nullptr);
        window->show();
        HistoryTab* tab = window->GetHistoryTab();
        QPushButton* ok = window->GetBottomBar()->GetButton(BOTTOM_BAR_OK);
        QVERIFY(!ok->isEnabled());
        SelectRows(tab, {0, 1});
        QVERIFY(!ok->isEnabled());
        const int row = ProxyRowOfHost(tab, QStringLiteral("nvr.local:5001"));
        SelectRows(tab, {row});
        QVERIFY(ok->isEnabled());
        QSignalSpy picks(window.data(), &ServerSelectionWindow::SigHbSelected);
        if (doubleClick)
            emit tab->GetTable()->doubleClicked(tab->GetTable()->model()->index(row, 0));
        else
            ok->click();
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.first(), (QVariantList{"nvr.local", 5001, "admin", "c2VjcmV0", true}));
        QTRY_VERIFY(window.isNull());
    }

    void DeletingSelectedRowsDropsEveryMatchingEntry()
    {
        StoreHistory({Entry("nvr.local", 5000, "admin"), Entry("NVR.LOCAL", 5000, "Admin"),
                      Entry("nvr.local", 5000, "admin"), Entry("nvr.local", 5001, "admin"),
                      Entry("other", 5000, "admin")});
        ServerSelectionWindow window(nullptr);
        HistoryTab* tab = window.GetHistoryTab();
        SelectRows(tab, {ProxyRowOfHost(tab, QStringLiteral("NVR.LOCAL:5000"))});
        QVERIFY(tab->GetDeleteItem(HistoryTab::DELETE_SELECTED)->isEnabled());
        tab->SlotDeleteSelectedHistory();
        const QJsonArray left = GetLoginHistory();
        QCOMPARE(left.size(), 2);
        QCOMPARE(tab->GetModel()->rowCount(), 2);
        for (const QJsonValue& entry : left)
            QVERIFY(!IsSameLoginHistory(entry, QStringLiteral("nvr.local"), 5000, QStringLiteral("admin")));
    }

    void KeywordSwitchesToDeletingTheFilteredRows()
    {
        StoreHistory({Entry("alpha", 5000, "a"), Entry("beta", 5000, "b"), Entry("alpha2", 5000, "c")});
        ServerSelectionWindow window(nullptr);
        HistoryTab* tab = window.GetHistoryTab();
        QVERIFY(tab->GetDeleteItem(HistoryTab::DELETE_ALL)->isVisibleTo(tab->GetDeleteItem(0)->parentWidget()));
        QVERIFY(!tab->GetDeleteItem(HistoryTab::DELETE_FILTERED)->isVisibleTo(tab->GetDeleteItem(0)->parentWidget()));
        QVERIFY(!tab->GetDeleteItem(HistoryTab::DELETE_SELECTED)->isEnabled());
        window.GetKeywordField()->setText(QStringLiteral("alpha"));
        QCOMPARE(tab->GetProxy()->rowCount(), 2);
        QVERIFY(!tab->GetDeleteItem(HistoryTab::DELETE_ALL)->isVisibleTo(tab->GetDeleteItem(0)->parentWidget()));
        QVERIFY(tab->GetDeleteItem(HistoryTab::DELETE_FILTERED)->isVisibleTo(tab->GetDeleteItem(0)->parentWidget()));
        tab->SlotDeleteFilteredHistory();
        QCOMPARE(GetLoginHistory().size(), 1);
        QCOMPARE(GetHistoryHost(GetLoginHistory().first()), QStringLiteral("beta"));
        // The keyword now hides the one row left.
        QVERIFY(tab->IsShowingHint());
        QCOMPARE(tab->GetHintPanel()->GetTextLabel()->text(), SelectionKey("tq_client_no_hb_found"));
        QVERIFY(!tab->GetDeleteItem(HistoryTab::DELETE_FILTERED)->isEnabled());
    }

    void DeleteAllAsksFirst()
    {
        StoreHistory({Entry("alpha", 5000, "a")});
        ServerSelectionWindow window(nullptr);
        window.show();
        HistoryTab* tab = window.GetHistoryTab();
        tab->SlotShowConfirmMsgBox(HistoryTab::DELETE_ALL);
        auto* box = tab->findChild<UlvoDialogMsgBox*>();
        QVERIFY(box);
        QVERIFY(box->GetMsgWidget()->GetTextLabel()->text().contains(SelectionKey("tq_common_confirm_delete_all")));
        QCOMPARE(GetLoginHistory().size(), 1);
        box->GetMsgWidget()->GetButton(MSG_BTN_YES)->click();
        QCOMPARE(GetLoginHistory().size(), 0);
        QVERIFY(tab->IsShowingHint());
        QCOMPARE(tab->GetHintPanel()->GetTextLabel()->text(), SelectionKey("tq_client_history_empty"));
        QVERIFY(!tab->GetDeleteButton()->isEnabled());
        // An unknown kind asks nothing.
        tab->SlotShowConfirmMsgBox(7);
        QTRY_VERIFY(!tab->findChild<UlvoDialogMsgBox*>());
    }

    void SearchFindsServersAndPicksAddressOnly()
    {
        Responder responder(m_listenPort, {AnswerPacket("id-9", "Nine", "10.0.0.9", 5000),
                                           AnswerPacket("id-10", "Ten", "10.0.0.10", 5001)});
        // A search longer than any test: it is ended below, once both servers have answered,
        // so a busy machine cannot end it before the answers are in.
        PointSearchAt(responder.Port(), 600);
        QPointer<ServerSelectionWindow> window = new ServerSelectionWindow(nullptr);
        window->show();
        SearchTab* tab = window->GetSearchTab();
        QVERIFY(tab->IsSearching());
        // The searching status shows only while the search tab is the current one.
        QVERIFY(!StatusShown(window->GetBottomBar()));
        window->GetTabWidget()->setCurrentIndex(1);
        QCOMPARE(window->GetBottomBar()->GetStatusWidget()->GetStyle(), QStringLiteral("Loading"));
        QVERIFY(StatusShown(window->GetBottomBar()));
        window->GetTabWidget()->setCurrentIndex(0);
        QVERIFY(!StatusShown(window->GetBottomBar()));
        window->GetTabWidget()->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(HbSearch::GetHbCount(), 2, 30000);
        {
            // Destroying any search object ends the search that runs.
            HbSearch stopper;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!tab->IsSearching(), 30000);
        QCOMPARE(tab->GetModel()->rowCount(), 2);
        // Addresses sort by their numbers, not their text.
        tab->GetTable()->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(tab->GetTable()->model()->index(0, 1).data().toString(), QStringLiteral("10.0.0.9"));
        QCOMPARE(tab->GetTable()->model()->index(1, 1).data().toString(), QStringLiteral("10.0.0.10"));
        SelectRows(tab, {1});
        QSignalSpy picks(window.data(), &ServerSelectionWindow::SigHbSelected);
        window->GetBottomBar()->GetButton(BOTTOM_BAR_OK)->click();
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.first(), (QVariantList{"10.0.0.10", 5001, QString(), QString(), false}));
        QTRY_VERIFY(window.isNull());
    }

    void SearchWithoutAnswerShowsItsHint()
    {
        ServerSelectionWindow window(nullptr);
        window.show();
        window.GetTabWidget()->setCurrentIndex(1);
        SearchTab* tab = window.GetSearchTab();
        QVERIFY(!tab->IsShowingHint());
        QTRY_VERIFY_WITH_TIMEOUT(!tab->IsSearching(), 10000);
        QVERIFY(tab->IsShowingHint());
        QCOMPARE(tab->GetHintPanel()->GetTextLabel()->text(), SelectionKey("tq_client_no_hb_found"));
        QVERIFY(!StatusShown(window.GetBottomBar()));
    }
};

QObject* NewTestServerSelection()
{
    return new TestServerSelection;
}

#include "TestServerSelection.moc"
