// The information page: the sender and connection rules between its fields, what it loads
// from a device row and writes into the record, and when it is valid.
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Parses a fixture literal. A non-zero result from Parse ends the run through qFatal, so callers
// get a parsed value and need no check of their own.
Json::Value InfoJson(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture");
    return value;
}

// Appends one filled row and returns its index, which is rowCount() - 1 because appendRow adds at
// the end. The model owns the item, so the index is of use only while that model lives.
QModelIndex DeviceRow(QStandardItemModel& model, const char* record)
{
    auto* item = new QStandardItem;
    FillPosDeviceItem(item, InfoJson(record));
    model.appendRow(item);
    return model.index(model.rowCount() - 1, 0);
}
} // namespace

// Each test builds its own page, so no state passes from one to the next. QtTest runs a _data slot
// first and then calls the slot of the same name once per row. Q_OBJECT in a .cpp file needs the
// .moc include at the end.
class TestTransInfoPage : public QObject
{
    Q_OBJECT
private slots:
    void barcodeReaderLocksWebApi();
    void baudRateLimitsFlowControl();
    void validity_data();
    void validity();
    void loadAndFill();
    void newDeviceWithoutSerialSupport();
    void notes_data();
    void notes();
};

void TestTransInfoPage::barcodeReaderLocksWebApi()
{
    TransWizardInfoPage page;
    QSignalSpy connector(&page, &TransWizardInfoPage::SigCmbConnectorChanged);
    // Entries are chosen by their data and not by position, so the order in the combo may change.
    // A value that is not there gives -1, which clears the selection.
    page.GetSourceCombo()->setCurrentIndex(page.GetSourceCombo()->findData(2));
    QCOMPARE(page.GetConnector(), int(POS_CONNECTOR_WEBAPI));
    QVERIFY(!page.GetConnectorCombo()->isEnabled());
    QVERIFY(connector.count() >= 1);
    page.GetSourceCombo()->setCurrentIndex(page.GetSourceCombo()->findData(1));
    QVERIFY(page.GetConnectorCombo()->isEnabled());
    QCOMPARE(page.GetConnector(), int(POS_CONNECTOR_WEBAPI)); // unlocked, not changed
}

void TestTransInfoPage::baudRateLimitsFlowControl()
{
    TransWizardInfoPage page;
    UlvoComboBox* baud = page.GetBaudRateCombo();
    UlvoComboBox* flow = page.GetFlowControlCombo();
    // With 19200 the flow control list shrinks to the one entry 2. With 4800 it has three entries
    // again, and 2 stays the current one.
    baud->setCurrentIndex(baud->findData(19200));
    QCOMPARE(flow->count(), 1);
    QCOMPARE(flow->currentData().toInt(), 2);
    baud->setCurrentIndex(baud->findData(4800));
    QCOMPARE(flow->count(), 3);
    QCOMPARE(flow->currentData().toInt(), 2);
}

void TestTransInfoPage::validity_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("valid");
    QTest::newRow("TCP with address") << 0 << "10.0.0.9"
                                      << "9100" << true;
    QTest::newRow("TCP with a blank port") << 0 << "10.0.0.9"
                                           << "" << false;
    QTest::newRow("TCP with a blank host") << 0 << ""
                                           << "9100" << false;
    QTest::newRow("web API may be blank") << 2 << ""
                                          << "" << true;
    // validity() sets no server on the page, and without one that supports serial devices
    // connector 1 cannot be valid, whatever the other fields hold.
    QTest::newRow("serial without a serial model") << 1 << ""
                                                   << "" << false;
}

void TestTransInfoPage::validity()
{
    QFETCH(int, connector);
    QFETCH(QString, host);
    QFETCH(QString, port);
    TransWizardInfoPage page;
    // The name is filled in for every row, so the rows differ in the connection fields alone.
    page.GetNameEdit()->setText(QStringLiteral("Till 9"));
    page.GetConnectorCombo()->setCurrentIndex(page.GetConnectorCombo()->findData(connector));
    page.GetHostEdit()->setText(host);
    page.GetPortEdit()->setText(port);
    QTEST(page.Validate(), "valid");
}

void TestTransInfoPage::loadAndFill()
{
    QStandardItemModel model;
    // Status 0 here differs from the 5 expected later, which proves that the page does not copy
    // the status from the row.
    const QModelIndex web = DeviceRow(model, R"({"hb_id": 0, "id": 7, "name": "Scanner", "connector": 2, "port": 0,
        "host": "", "trans_source": 2, "enable": false, "baudrate": 19200, "flowcontrol": 0, "status": 0})");
    TransWizardInfoPage page;
    page.LoadFromDevice(web);
    QVERIFY(!page.IsDirty());
    QCOMPARE(page.GetPortEdit()->text(), QString()); // web API with port 0: blank
    QCOMPARE(page.GetConnector(), int(POS_CONNECTOR_WEBAPI));
    Json::Value device(Json::objectValue);
    page.FillDevice(device);
    QCOMPARE(GetJsonString(device, "port", ""), std::string("0"));
    QCOMPARE(GetJsonInt(device, "status", -1), 5); // always sent as 5
    QCOMPARE(GetJsonInt(device, "id", -1), 7);
    // The fallback is the opposite of the expected value, so a missing key fails the check. The -1
    // fallbacks do the same for the numbers.
    QCOMPARE(GetJsonBool(device, "enable", true), false);
    QCOMPARE(GetJsonInt(device, "flowcontrol", -1), 0);
    QCOMPARE(GetJsonString(device, "name", ""), std::string("Scanner"));
    page.GetNameEdit()->setText(QStringLiteral("Scanner 2"));
    // The dirty state is followed through three steps: false after the load, true once the name
    // differs, and false again after Commit().
    QVERIFY(page.IsDirty());
    page.Commit();
    QVERIFY(!page.IsDirty());
}

void TestTransInfoPage::newDeviceWithoutSerialSupport()
{
    TransWizardInfoPage page;
    page.SetServerId(0);
    page.GetConnectorCombo()->setCurrentIndex(page.GetConnectorCombo()->findData(1));
    QVERIFY(!page.GetBaudRateCombo()->isEnabled());
    QCOMPARE(page.GetBaudRateCombo()->currentIndex(), -1);
    Json::Value device(Json::objectValue);
    page.FillDevice(device);
    // The baud rate combo has no current entry, yet the record must still hold usable numbers:
    // 9600 baud, 8 data bits, 1 stop bit, and 0 for parity and flow control.
    QCOMPARE(GetJsonInt(device, "baudrate", -1), 9600);
    QCOMPARE(GetJsonInt(device, "databits", -1), 8);
    QCOMPARE(GetJsonInt(device, "stopbits", -1), 1);
    QCOMPARE(GetJsonInt(device, "paritycheck", -1), 0);
    QCOMPARE(GetJsonInt(device, "flowcontrol", -1), 0);
    QCOMPARE(GetJsonInt(device, "status", -1), 5);
    QCOMPARE(GetJsonBool(device, "enable", false), true);
    QVERIFY(page.GetNoteLabel()->text().contains(QStringLiteral("#FA4B4B")));
}

void TestTransInfoPage::notes_data()
{
    QTest::addColumn<int>("connector");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("starts");
    QTest::newRow("TCP") << 0 << 0 << "*Tarnwatch is the client";
    QTest::newRow("web API") << 2 << 0 << "*Enter IP address";
    QTest::newRow("barcode reader") << 2 << 2 << "*Enter IP address";
    QTest::newRow("serial unsupported") << 1 << 0 << "<font color=#FA4B4B>";
    QTest::newRow("other connector: no note") << 7 << 0 << "";
}

void TestTransInfoPage::notes()
{
    QFETCH(int, connector);
    QFETCH(int, source);
    QFETCH(QString, starts);
    TransWizardInfoPage page;
    const QString note = page.NoteText(connector, source);
    // Every text starts with an empty string, so startsWith() would prove nothing for the row
    // without a note. That row asks for an empty note instead.
    QVERIFY2(starts.isEmpty() ? note.isEmpty() : note.startsWith(starts), qPrintable(note));
    // Both rows of connector 2 begin alike, so the word AXIS is what tells source 2 from source 0.
    if (connector == 2)
        QCOMPARE(note.contains(QStringLiteral("AXIS")), source == 2);
}

QObject* NewTestTransInfoPage()
{
    return new TestTransInfoPage;
}
#include "TestTransInfoPage.moc"
