// The door tile: a live tile with the door log panel on its right. The channel's door data
// reaches the panel when the tile is started, door requests go to the logged-in server,
// a door without camera shows its hint, and expanding the panel narrows the video at once.
#include "main/misc/View/DoorView/DoorView.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextKeyTable.h"
#include "../../../lib/Network/NetworkTestSupport.h"
#include "UlvoTestServer.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>

namespace {
const QString kDoorTileApi = QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler");

// A door channel (item type 2). idOnHost fills both camera fields, and 0 means no camera.
// operationPriv is a bit set: 2 lock, 4 unlock, 8 access, so 14 allows the three of them.
ChannelInfo Door(int doorId, int idOnHost, int operationPriv, int serverId)
{
    ChannelInfo c;
    c.ItemType = 2;
    c.ItemId = doorId;
    c.OperationPriv = operationPriv;
    c.HBId = serverId;
    c.CamId = idOnHost;
    c.IdOnHost = idOnHost;
    c.blDirectAccessCam = false;
    c.strItemName = QStringLiteral("Back door");
    c.strName = QStringLiteral("Back door");
    return c;
}
} // namespace

class TestDoorTile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    }
    void init()
    {
        QVERIFY(m_Server.Reset());
        NetworkTestSupport::LoginTo(m_Server);
    }
    // The panel keeps a Monitor open, so requests are ended before the deferred deletes are
    // flushed.
    void cleanup()
    {
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    void startsPanelWithChannelDoor_data();
    void startsPanelWithChannelDoor();
    void doorIdZeroNeverMonitors();
    void expandNarrowsVideoAtOnce();

private:
    UlvoTestServer m_Server;
};

// In these rows the hint depends on the camera id alone: 0 shows it, 9 does not, whatever the
// server or the rights are.
void TestDoorTile::startsPanelWithChannelDoor_data()
{
    QTest::addColumn<int>("idOnHost");
    QTest::addColumn<int>("serverId");
    QTest::addColumn<int>("operationPriv");
    QTest::addColumn<bool>("hint");
    QTest::newRow("camera, lock only") << 9 << 0 << 2 << false;
    QTest::newRow("no camera: hint, panel still runs") << 0 << 0 << 14 << true;
    QTest::newRow("other server: door asked on the logged-in one") << 9 << 3 << 12 << false;
}

void TestDoorTile::startsPanelWithChannelDoor()
{
    QFETCH(int, idOnHost);
    QFETCH(int, serverId);
    QFETCH(int, operationPriv);
    QFETCH(bool, hint);
    QWidget parent;
    parent.resize(700, 400);
    // The tile is a child of the parent on the stack, which deletes it at the end of the test.
    auto* tile = new DoorView(&parent);
    tile->resize(600, 300);
    parent.show();
    tile->SetViewInfo(Door(12, idOnHost, operationPriv, serverId));
    QCOMPARE(tile->GetDoorId(), 12);
    QCOMPARE(tile->GetOperationPriv(), operationPriv);
    QCOMPARE(tile->GetItemType(), 2);
    // Nothing is asked before the tile is started.
    QTest::qWait(100);
    QCOMPARE(m_Server.Requests(kDoorTileApi, "Monitor").size(), 0);

    tile->StartDoorPanel();
    // One comparison covers both parts: with hint true the type must be 7 and the label shown;
    // with hint false either one missing is enough.
    QCOMPARE(tile->GetUnsupportHintType() == 7 && tile->GetUnsupportHint()->isVisibleTo(tile), hint);
    DoorViewLogPanel* panel = tile->GetDoorPanel();
    // 2 << op gives 2, 4, 8 for lock, unlock, access. With rights 12 button 0 is disabled and 1
    // and 2 are enabled. No answer has been awaited yet, so the rights must come from the channel
    // data.
    for (int op = 0; op < 3; ++op)
        QCOMPARE(panel->GetDoorButton(op)->isEnabled(), bool(operationPriv & (2 << op)));
    QVERIFY(NetworkTestSupport::WaitForRequests(m_Server, kDoorTileApi, 1));
    const QJsonObject monitor = m_Server.Requests(kDoorTileApi, "Monitor")[0].toObject();
    // Sent to the logged-in server itself: no call redirected to a recording server.
    QVERIFY(!monitor.contains("inner"));
    QCOMPARE(monitor["params"].toObject()["doorIds"].toString(), QStringLiteral("12"));
}

// Door id 0 with a camera and full rights. The count covers every method of the API, not just
// Monitor, and the panel stays visible all the same.
void TestDoorTile::doorIdZeroNeverMonitors()
{
    QWidget parent;
    auto* tile = new DoorView(&parent);
    parent.show();
    tile->SetViewInfo(Door(0, 9, 14, 0));
    tile->StartDoorPanel();
    QTest::qWait(300);
    QCOMPARE(m_Server.Requests(kDoorTileApi).size(), 0);
    QVERIFY(tile->GetDoorPanel()->isVisible());
}

void TestDoorTile::expandNarrowsVideoAtOnce()
{
    QWidget parent;
    parent.resize(700, 400);
    auto* tile = new DoorView(&parent);
    tile->resize(600, 300);
    parent.show();
    tile->SetViewInfo(Door(12, 9, 14, 0));
    // Waits for the first layout; before it the widths below mean nothing.
    QTRY_VERIFY(tile->GetVideoArea()->width() > 0);
    DoorViewLogPanel* panel = tile->GetDoorPanel();
    QCOMPARE(panel->width(), DoorViewLogPanel::kCollapsedWidth);
    QWidget* separator = tile->findChild<QWidget*>(QStringLiteral("DoorViewSeperator"));
    QVERIFY(separator);
    QCOMPARE(separator->width(), 2);
    QCOMPARE(panel->x(), separator->x() + 2);
    // QRect::right() is the last column inside, x + width - 1, so this means flush with the tile's
    // edge.
    QCOMPARE(panel->geometry().right(), tile->width() - 1);
    const int collapsedVideo = tile->GetVideoArea()->width();
    QCOMPARE(collapsedVideo, 600 - 2 - DoorViewLogPanel::kCollapsedWidth);

    // The panel's toggle re-lays the tile out in the same call: no event loop turn needed.
    emit panel->SigExpandPanel(true);
    QCOMPARE(panel->width(), DoorViewLogPanel::kExpandedWidth);
    // The tile keeps its 600 pixels, so what the panel gains the video loses: 174. The info bar
    // follows the video's width.
    QCOMPARE(tile->GetVideoArea()->width(), collapsedVideo - 174);
    QCOMPARE(tile->GetInfoBar()->width(), collapsedVideo - 174);
    emit panel->SigExpandPanel(false);
    // Collapsing must give back the exact width, so that repeated toggling does not shift the
    // layout.
    QCOMPARE(tile->GetVideoArea()->width(), collapsedVideo);
    QCOMPARE(tile->GetInfoBar()->width(), collapsedVideo);
}

// Returns a test object without a parent; the caller owns it.
QObject* NewTestDoorTile()
{
    return new TestDoorTile;
}

#include "TestDoorTile.moc"
