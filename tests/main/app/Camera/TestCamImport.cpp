// The camera import table: rows from a configuration file's camera list, the quota limited
// by the target volume, the IP sort key, the quota switch's colour and the chosen cameras
// handed back in file order; the ArchiveCamEnum request against the test server.
#include "CameraRequestsTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonValuePtr.h"
#include "main/app/Camera/Archive/CamImportTable.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>
#include <vector>

using namespace CameraRequestsTest;
using CameraTest::Requests;
using CameraTest::WaitFor;

class TestCamImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void cleanup();
    void rowsOfTheFile();
    void fileQuotaAgainstTheVolume_data();
    void fileQuotaAgainstTheVolume();
    void quotaEdit_data();
    void quotaEdit();
    void ipSortsNumerically();
    void chosenCamerasInFileOrder();
    void quotaSwitchGreysTheQuota();
    void loadAsksTheServer();
    void joinIntList();
};

namespace {
const char* kTwoCameras = R"({"camlist": [
    {"id": 7, "name": "Gate", "ipaddr": "10.0.0.10", "port": 80, "folder": "gate", "rotatequota": 50,
     "enable_quota": true, "vendor": "Axan"},
    {"id": 9, "name": "Dock", "ipaddr": "10.0.0.9", "port": 8080, "folder": "dock", "rotatequota": 70}]})";

UlvoMsgWidget* OpenBox()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (!box->isHidden())
                return box;
    return nullptr;
}

QStandardItem* Item(CamImportTable& table, int row, int column)
{
    return table.GetModel()->item(row, column);
}

// Types the text into a quota editor of the row and commits it.
void Commit(CamImportTable& table, int row, const QString& text)
{
    const QModelIndex index = table.GetModel()->index(row, CamImportTable::COL_QUOTA);
    std::unique_ptr<QWidget> editor(table.GetDelegate()->createEditor(nullptr, QStyleOptionViewItem(), index));
    static_cast<UlvoLineEdit*>(editor.get())->setText(text);
    table.GetDelegate()->setModelData(editor.get(), table.GetModel(), index);
}
} // namespace

void TestCamImport::cleanup()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCamImport::rowsOfTheFile()
{
    CamImportTable table(nullptr);
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy done(&table, &CamImportTable::SigLoadDone);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    QCOMPARE(done.size(), 1);
    QCOMPARE(table.GetModel()->rowCount(), 2);
    QCOMPARE(Item(table, 0, 1)->text(), QStringLiteral("Gate"));
    QCOMPARE(Item(table, 0, 2)->text(), QStringLiteral("10.0.0.10:80"));
    QCOMPARE(Item(table, 0, 2)->data(CamImportTable::kValueRole).toString(), QStringLiteral("01000000001000080"));
    QCOMPARE(Item(table, 1, 3)->text(), QStringLiteral("dock"));
    // "enable_quota" absent reads as on; nothing is chosen yet.
    QVERIFY(Item(table, 1, 4)->data(CamImportTable::kValueRole).toBool());
    QVERIFY(!Item(table, 0, 0)->data(CamImportTable::kValueRole).toBool());
    QCOMPARE(Item(table, 0, 0)->data(CamImportTable::kCameraRole).value<Json::Value>()["vendor"].asString(),
             std::string("Axan"));
    // A failed reply leaves the table empty and still ends the load.
    table.GetModel()->removeRows(0, 2);
    table.ArchiveInfoBack(false, Data("{}"));
    QCOMPARE(done.size(), 2);
    QCOMPARE(table.GetModel()->rowCount(), 0);
}

void TestCamImport::fileQuotaAgainstTheVolume_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("fileQuota");
    QTest::addColumn<int>("shown");
    QTest::newRow("above the volume: its whole part") << 1000.5 << 2000 << 1000;
    QTest::newRow("below the volume: kept") << 1000.5 << 70 << 70;
    QTest::newRow("volume size unknown: the file's quota") << 0.0 << 2000 << 2000;
}

void TestCamImport::fileQuotaAgainstTheVolume()
{
    QFETCH(double, volume);
    QFETCH(int, fileQuota);
    QFETCH(int, shown);
    CamImportTable table(nullptr);
    table.SetMaxQuota(volume);
    table.ArchiveInfoBack(
        true,
        Data(QStringLiteral(R"({"camlist": [{"name": "A", "rotatequota": %1}]})").arg(fileQuota).toUtf8().constData()));
    QCOMPARE(Item(table, 0, 5)->text(), QString::number(shown));
    QCOMPARE(Item(table, 0, 5)->data(CamImportTable::kValueRole).toInt(), shown);
}

void TestCamImport::quotaEdit_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("message");
    QTest::newRow("1000 under 1000.5: kept") << 1000.5 << "1000" << 1000 << false;
    QTest::newRow("1001 over 1000.5: refused") << 1000.5 << "1001" << 50 << true;
    QTest::newRow("0: unchanged") << 1000.5 << "0" << 50 << false;
    QTest::newRow("empty: unchanged") << 1000.5 << "" << 50 << false;
    QTest::newRow("size unknown: any positive number") << 0.0 << "5000" << 5000 << false;
}

void TestCamImport::quotaEdit()
{
    QFETCH(double, volume);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(bool, message);
    CamImportTable table(nullptr);
    table.SetMaxQuota(volume);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    Commit(table, 0, typed);
    QCOMPARE(Item(table, 0, 5)->data(CamImportTable::kValueRole).toInt(), stored);
    QCOMPARE(Item(table, 0, 5)->text(), QString::number(stored));
    UlvoMsgWidget* box = OpenBox();
    QCOMPARE(box != nullptr, message);
    if (box) {
        QVERIFY2(box->GetTextLabel()->text().contains(QStringLiteral("1000.50 GB")),
                 qPrintable(box->GetTextLabel()->text()));
        // One message at a time.
        Commit(table, 0, typed);
        int boxes = 0;
        for (QWidget* w : QApplication::allWidgets())
            boxes += qobject_cast<UlvoMsgWidget*>(w) && !w->isHidden() ? 1 : 0;
        QCOMPARE(boxes, 1);
    }
}

void TestCamImport::ipSortsNumerically()
{
    CamImportTable table(nullptr);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    table.sortByColumn(CamImportTable::COL_IP, Qt::AscendingOrder);
    QCOMPARE(table.model()->index(0, CamImportTable::COL_NAME).data().toString(), QStringLiteral("Dock"));
    QCOMPARE(table.model()->index(1, CamImportTable::COL_NAME).data().toString(), QStringLiteral("Gate"));
}

void TestCamImport::chosenCamerasInFileOrder()
{
    CamImportTable table(nullptr);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    table.sortByColumn(CamImportTable::COL_IP, Qt::AscendingOrder);
    QVERIFY(table.GetImportCamList().empty());
    Item(table, 0, 0)->setData(true, CamImportTable::kValueRole);
    Item(table, 1, 0)->setData(true, CamImportTable::kValueRole);
    Item(table, 1, 4)->setData(false, CamImportTable::kValueRole);
    Commit(table, 0, QStringLiteral("60"));
    const Json::Value list = table.GetImportCamList();
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(list[0]["name"].asString(), std::string("Gate"));
    QCOMPARE(list[0]["rotatequota"].asInt(), 60);
    QCOMPARE(list[0]["enable_quota"].asBool(), true);
    QCOMPARE(list[0]["checked"].asBool(), true);
    QCOMPARE(list[0]["vendor"].asString(), std::string("Axan"));
    QCOMPARE(list[1]["name"].asString(), std::string("Dock"));
    QCOMPARE(list[1]["enable_quota"].asBool(), false);
    QCOMPARE(list[1]["rotatequota"].asInt(), 70);
}

void TestCamImport::quotaSwitchGreysTheQuota()
{
    CamImportTable table(nullptr);
    table.ArchiveInfoBack(true, Data(kTwoCameras));
    QSignalSpy changed(&table, &CamImportTable::SigQuotaCheckChanged);
    Item(table, 0, 4)->setData(false, CamImportTable::kValueRole);
    QCOMPARE(Item(table, 0, 5)->foreground().color(), QColor(QStringLiteral("#A8ABAD")));
    QVERIFY(!changed.isEmpty());
    Item(table, 0, 4)->setData(true, CamImportTable::kValueRole);
    QVERIFY(!Item(table, 0, 5)->data(Qt::ForegroundRole).isValid());
    // Toggling a check in the sorted column clears the sorting.
    table.sortByColumn(CamImportTable::COL_QUOTA_ON, Qt::AscendingOrder);
    Item(table, 1, 4)->setData(false, CamImportTable::kValueRole);
    QCOMPARE(table.horizontalHeader()->sortIndicatorSection(), -1);
}

void TestCamImport::loadAsksTheServer()
{
    QVERIFY(Reset());
    QVERIFY(ScriptData(QStringLiteral("ULVO.Tarnwatch.Camera.Import"), QStringLiteral("ArchiveCamEnum"),
                       QJsonDocument::fromJson(kTwoCameras).object()));
    CamImportTable table(nullptr);
    QSignalSpy done(&table, &CamImportTable::SigLoadDone);
    table.LoadArchiveCamList(QStringLiteral("public"), QStringLiteral("Site"), 0);
    QVERIFY(done.wait(10000));
    QCOMPARE(
        ParamsOf(Requests(QStringLiteral("ULVO.Tarnwatch.Camera.Import"), QStringLiteral("ArchiveCamEnum")).last()),
        (QJsonObject{{"shareName", "public"}, {"archiveName", "Site"}, {"serverId", 0}}));
    QCOMPARE(table.GetModel()->rowCount(), 2);
}

void TestCamImport::joinIntList()
{
    const std::vector<int> none, three{1, 2, 3};
    QCOMPARE(JoinIntList(none.begin(), none.end(), QStringLiteral(",")), QString());
    QCOMPARE(JoinIntList(three.begin(), three.end(), QStringLiteral(",")), QStringLiteral("1,2,3"));
}

QObject* NewCamImportTest()
{
    return new TestCamImport;
}

#include "TestCamImport.moc"
