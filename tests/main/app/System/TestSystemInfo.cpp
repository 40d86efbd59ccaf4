#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Grid/UlvoFitContentHeightTable.h"
#include "gui/Panel/UlvoPanel.h"
#include "lib/Network/ReplyReader.h"
#include "main/app/System/SysInfoFormat.h"
#include "main/app/System/SysInfoWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestMsgBoxes.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
QStringList Labels(const QList<InfoRow>& rows)
{
    QStringList labels;
    for (const InfoRow& row : rows)
        labels << row.label;
    return labels;
}

QString ValueOf(const QList<InfoRow>& rows, const QString& label)
{
    for (const InfoRow& row : rows)
        if (row.label == label)
            return row.value;
    return QStringLiteral("<none>");
}

int InfoCalls()
{
    int calls = 0;
    for (const QJsonValue& request :
         StoreTest::Server().Requests(QStringLiteral("ULVO.Tarnwatch.System"), QStringLiteral("Info")))
        if (!request.toObject()["params"].toObject().contains(QStringLiteral("type")))
            ++calls;
    return calls;
}
} // namespace

class TestSystemInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    void init()
    {
        QVERIFY(StoreTest::Server().Reset());
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.System"}, {"method", "Info"}, {"handler", "sys_info"}}));
    }

    void cpuClock_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero gives nothing") << 0.0 << QString();
        QTest::newRow("negative gives nothing") << -5.0 << QString();
        QTest::newRow("below a gigahertz") << 999.0 << QStringLiteral("999 MHz");
        QTest::newRow("fraction rounds") << 850.5 << QStringLiteral("851 MHz");
        QTest::newRow("one gigahertz") << 1000.0 << QStringLiteral("1 GHz");
        QTest::newRow("2400") << 2400.0 << QStringLiteral("2.4 GHz");
        QTest::newRow("3333") << 3333.0 << QStringLiteral("3.33 GHz");
        QTest::newRow("3335 rounds half up") << 3335.0 << QStringLiteral("3.34 GHz");
    }
    void cpuClock()
    {
        QFETCH(double, mhz);
        QFETCH(QString, text);
        QCOMPARE(FormatCpuClock(mhz), text);
    }

    void ramSize_data()
    {
        QTest::addColumn<int>("mb");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << QString();
        QTest::newRow("small in MB") << 2048 << QStringLiteral("2048 MB");
        QTest::newRow("10239 still MB") << 10239 << QStringLiteral("10239 MB");
        QTest::newRow("10240 in GB") << 10240 << QStringLiteral("10.0 GB");
        QTest::newRow("16384") << 16384 << QStringLiteral("16.0 GB");
        QTest::newRow("12000 rounds") << 12000 << QStringLiteral("11.7 GB");
    }
    void ramSize()
    {
        QFETCH(int, mb);
        QFETCH(QString, text);
        QCOMPARE(FormatRamSize(mb), text);
    }

    void uptime_data()
    {
        QTest::addColumn<QString>("upTime");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("days") << "50:3:7"
                              << "2 day(s) 2 hour(s) 3 minute(s) 7 second(s)";
        QTest::newRow("seconds only") << "0:0:5"
                                      << "0 hour(s) 0 minute(s) 5 second(s)";
        QTest::newRow("no day part") << "23:59:59"
                                     << "23 hour(s) 59 minute(s) 59 second(s)";
        // Parts the text does not have are left out, not read.
        QTest::newRow("hours only") << "30"
                                    << "1 day(s) 6 hour(s)";
        QTest::newRow("hours and minutes") << "5:4"
                                           << "5 hour(s) 4 minute(s)";
        QTest::newRow("part no number") << "x:2:3"
                                        << "0 hour(s) 2 minute(s) 3 second(s)";
    }
    void uptime()
    {
        QFETCH(QString, upTime);
        QFETCH(QString, text);
        QCOMPARE(FormatUptime(upTime), text);
    }

    void temperature_data()
    {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << -1000 << QString();
        QTest::newRow("45") << 45 << QStringLiteral("45 Celsius / 113 Fahrenheit");
        QTest::newRow("below zero") << -3 << QStringLiteral("-3 Celsius / 27 Fahrenheit");
    }
    void temperature()
    {
        QFETCH(int, celsius);
        QFETCH(QString, text);
        QCOMPARE(FormatSystemTemperature(celsius), text);
    }

    void channelSuffix_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four channels") << "nvr216"
                                       << "18ANYN0001"
                                       << "nvr216 (4 CH)";
        QTest::newRow("nine channels") << "NVR216"
                                       << "18angn0001"
                                       << "NVR216 (9 CH)";
        QTest::newRow("both marks give four") << "NVR216"
                                              << "NGNNYN"
                                              << "NVR216 (4 CH)";
        QTest::newRow("neither mark") << "NVR216"
                                      << "18A0001"
                                      << "NVR216";
        QTest::newRow("other model") << "TW-1621"
                                     << "NYN"
                                     << "TW-1621";
    }
    void channelSuffix()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, shown);
        QCOMPARE(FormatModelName(model, serial, QStringLiteral("NVR216")), shown);
    }

    void basicRows_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("power supplies and thermal")
            << R"({"serial":"S1","support_rp":true,"rp1":1,"rp2":0,"sys_tempwarn":false})"
            << QStringList{"Serial Number", "Power supply", "Power supply", "Thermal status"};
        QTest::newRow("no power support keeps the units")
            << R"({"support_rp":false,"eunit":[{"model":"DX517","rp1":1,"rp2":1},{"model":"","rp1":0,"rp2":1}]})"
            << QStringList{"DX517", "DX517", "Expansion unit", "Expansion unit"};
        QTest::newRow("no warning member no thermal row") << R"({"cpu_num":0,"ram_size":-1})" << QStringList{};
        QTest::newRow("mistyped members read as defaults")
            << R"({"serial":5,"cpu_num":"2","eunit":"x","sys_tempwarn":"yes"})" << QStringList{"Thermal status"};
    }
    void basicRows()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, labels);
        QCOMPARE(Labels(BuildBasicInfoRows(StoreTest::J(reply), QStringLiteral("NVR216"))), labels);
    }

    void powerRowsCarryTheirState()
    {
        const QList<InfoRow> rows =
            BuildBasicInfoRows(StoreTest::J(R"({"support_rp":true,"rp1":1,"rp2":0})"), QString());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value, QStringLiteral("Normal"));
        QVERIFY(rows[0].ok);
        QCOMPARE(rows[1].value, QStringLiteral("Abnormal"));
        QVERIFY(!rows[1].ok);
        QCOMPARE(rows[1].kind, int(INFO_ROW_STATUS));
        const QList<InfoRow> thermal = BuildBasicInfoRows(StoreTest::J(R"({"sys_tempwarn":false})"), QString());
        QCOMPARE(thermal.size(), 1);
        QCOMPARE(thermal[0].value, QStringLiteral("Normal"));
        QVERIFY(thermal[0].tip.isEmpty());
    }

    void versionAndTimeRows()
    {
        const Json::Value reply = StoreTest::J(
            R"({"firmware_ver":"Hollex 7.2 Hollex x","tq_version":"9.2","enabled_ntp":false,"ntp_server":"pool",
                "time_zone":"Taipei","time_zone_desc":""})");
        const QList<InfoRow> versions = BuildVersionInfoRows(reply);
        QCOMPARE(ValueOf(versions, QStringLiteral("Hollex version")), QStringLiteral("7.2 x"));
        QCOMPARE(versions.size(), 2);
        const QList<InfoRow> time = BuildTimeInfoRows(reply);
        QCOMPARE(ValueOf(time, QStringLiteral("Server address")), QStringLiteral("pool (Not enabled)"));
        QCOMPARE(ValueOf(time, QStringLiteral("Time zone")), QStringLiteral("Taipei"));
    }

    void deviceRows_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("nothing plugged in") << "{}" << QStringList{"No USB devices are plugged in."} << QStringList{""};
        QTest::newRow("unknown class gets no row but no placeholder")
            << R"({"usb_dev":[{"cls":"Printer"}]})" << QStringList{} << QStringList{};
        QTest::newRow("hub level indents")
            << R"({"usb_dev":[{"cls":"hub","product":"Hub"},{"cls":"disk","level":2,"producer":"Kings"}]})"
            << QStringList{"USB hub", "      USB storage device"} << QStringList{"Hub - Unknown", "Unknown - Kings"};
        QTest::newRow("esata and sd")
            << R"({"sata_dev":[{"isEUnit":true,"id":2,"status":"normal","model":"DX"},{"status":"bad"}],"sd_dev":[{}]})"
            << QStringList{"Expansion unit 2", "eSATA device", "SD card"} << QStringList{"DX", "Crashed", "Unknown"};
    }
    void deviceRows()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, values);
        const QList<InfoRow> rows = BuildExternalDeviceRows(StoreTest::J(reply));
        QCOMPARE(Labels(rows), labels);
        QStringList shown;
        for (const InfoRow& row : rows)
            shown << row.value;
        QCOMPARE(shown, values);
    }

    // A device list longer than a recorder can hold is refused on the network thread: the tab
    // would build and lay out a row per device at the first load and at every poll.
    void deviceListBound_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("refused");
        const int bound = int(kMaxExternalDevices);
        QTest::newRow("usb at the bound is read") << "usb_dev" << bound << false;
        QTest::newRow("usb past the bound is refused") << "usb_dev" << bound + 1 << true;
        QTest::newRow("esata past the bound is refused") << "sata_dev" << bound + 1 << true;
        QTest::newRow("sd cards past the bound are refused") << "sd_dev" << bound + 1 << true;
        QTest::newRow("expansion units past the bound are refused") << "eunit" << bound + 1 << true;
        QTest::newRow("a member that is no list is left to the fill") << "usb_dev" << -1 << false;
    }
    void deviceListBound()
    {
        QFETCH(QString, member);
        QFETCH(int, rows);
        QFETCH(bool, refused);
        Json::Value data(Json::objectValue);
        data["serial"] = "S1";
        Json::Value& list = data[member.toStdString()];
        if (rows < 0)
            list = "many";
        for (int i = 0; i < rows; ++i)
            list[i]["cls"] = "disk";
        bool ok = true;
        const Json::Value request;
        const DestructiblePtr custom;
        ReplyReading reading{ok, data, request, custom};
        RefuseOversizedSysInfoReply(reading);
        QCOMPARE(!ok, refused);
        QCOMPARE(IsRefusedLongReply(data), refused);
        if (!refused)
            QCOMPARE(data["serial"].asString(), std::string("S1"));
    }

    // The tab's own requests carry the bound: a grown reply fills no panel, the refusal is said
    // once over the polls that bring it again, and a readable reply shows the panels after it.
    void oversizedDeviceListIsRefusedAndSaidOnce()
    {
        QVERIFY(StoreTest::Server().Script(
            QJsonObject{{"api", "ULVO.Tarnwatch.System"},
                        {"method", "Info"},
                        {"count", 2},
                        {"grow", QJsonObject{{"member", "usb_dev"}, {"rows", int(kMaxExternalDevices) + 1}}}}));
        SysInfoWidget tab(nullptr);
        QSignalSpy unmasks(&tab, &SysInfoWidget::SigUnmask);
        tab.show();
        tab.InitTab();
        QTRY_COMPARE(unmasks.size(), 1);
        QVERIFY(!tab.GetPanel(SysInfoWidget::PANEL_DEVICES)->isVisible());
        QCOMPARE(tab.GetModel(SysInfoWidget::PANEL_DEVICES)->rowCount(), 0);
        QTRY_COMPARE(UlvoTestMsgBoxes::ShownBoxes().size(), 1);
        UlvoTestMsgBoxes::ShownBox()->close();
        tab.SlotLoadInfo();
        QTRY_COMPARE(InfoCalls(), 2);
        StoreTest::Settle(500);
        QVERIFY(UlvoTestMsgBoxes::ShownBoxes().isEmpty());
        QCOMPARE(tab.GetModel(SysInfoWidget::PANEL_DEVICES)->rowCount(), 0);
        tab.SlotLoadInfo();
        QTRY_VERIFY(tab.GetPanel(SysInfoWidget::PANEL_DEVICES)->isVisible());
        QCOMPARE(tab.GetModel(SysInfoWidget::PANEL_DEVICES)->rowCount(), 1);
    }

    // A device list past its bound is ended at the row past it while the reply arrives: what
    // follows that row, here a body that never closes, is never read or parsed.
    void deviceListPastTheBoundIsEndedWhileArriving_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("usb") << "usb_dev";
        QTest::newRow("esata") << "sata_dev";
        QTest::newRow("sd cards") << "sd_dev";
        QTest::newRow("expansion units") << "eunit";
    }
    void deviceListPastTheBoundIsEndedWhileArriving()
    {
        QFETCH(QString, member);
        QByteArray rows;
        for (Json::ArrayIndex i = 0; i <= kMaxExternalDevices; ++i)
            rows += "{\"cls\":\"disk\"},";
        const QByteArray body = "{\"success\":true,\"data\":{\"serial\":\"S1\",\"" + member.toLatin1() + "\":[" + rows +
                                QByteArray(100000, '{');
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.System"}, {"method", "Info"}, {"body", QString::fromLatin1(body)}}));
        UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
        SysInfoWidget tab(nullptr);
        QSignalSpy unmasks(&tab, &SysInfoWidget::SigUnmask);
        tab.show();
        tab.InitTab();
        QTRY_COMPARE(unmasks.size(), 1);
        QTRY_COMPARE(UlvoTestMsgBoxes::ShownBoxes().size(), 1);
        UlvoTestMsgBoxes::ShownBox()->close();
        QVERIFY(!tab.GetPanel(SysInfoWidget::PANEL_DEVICES)->isVisible());
        QCOMPARE(tab.GetModel(SysInfoWidget::PANEL_DEVICES)->rowCount(), 0);
        QCOMPARE(log.Text().count(QStringLiteral("rows a site holds; refused while it arrived.")), 1);
    }

    // The tab fills its panels from the server, masks until the first reply and refreshes.
    void tabLoadsAndRefreshes()
    {
        SysInfoWidget tab(nullptr);
        tab.resize(900, 500);
        QSignalSpy masks(&tab, &SysInfoWidget::SigMask);
        QSignalSpy unmasks(&tab, &SysInfoWidget::SigUnmask);
        tab.show();
        QCOMPARE(masks.size(), 1);
        tab.InitTab();
        QTRY_COMPARE(unmasks.size(), 1);
        for (int i = 0; i < SysInfoWidget::PANEL_COUNT; ++i) {
            QVERIFY(tab.GetPanel(i)->isVisible());
            QAbstractItemModelTester tester(tab.GetModel(i), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        QStandardItemModel* basic = tab.GetModel(SysInfoWidget::PANEL_BASIC);
        QStringList labels;
        for (int row = 0; row < basic->rowCount(); ++row)
            labels << basic->index(row, 1).data().toString();
        QVERIFY(labels.contains(QStringLiteral("Physical memory size")));
        QCOMPARE(basic->index(labels.indexOf(QStringLiteral("Physical memory size")), 2).data().toString(),
                 QStringLiteral("16.0 GB"));
        const int thermal = labels.indexOf(QStringLiteral("Thermal status"));
        QCOMPARE(basic->index(thermal, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor("#1CA600"));
        QVERIFY(tab.GetRefreshTimer());
        QCOMPARE(tab.GetRefreshTimer()->interval(), SysInfoWidget::kRefreshMs);
        QVERIFY(
            !StoreTest::Server()
                 .Control(QStringLiteral("system-store"), QJsonObject{{"info", QJsonObject{{"sys_tempwarn", true}}}})
                 .isNull());
        tab.SlotLoadInfo();
        QTRY_COMPARE(basic->index(thermal, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor("#FF7F00"));
        QCOMPARE(basic->index(thermal, 2).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("45 Celsius / 113 Fahrenheit"));
        QCOMPARE(unmasks.size(), 1);
    }

    // After a failed first reply the first successful one shows the panels and starts the refresh.
    void failedFirstReplyRecovers()
    {
        QVERIFY(!StoreTest::Server().Control(QStringLiteral("system-store"), QJsonObject{{"fail", 1}}).isNull());
        SysInfoWidget tab(nullptr);
        QSignalSpy unmasks(&tab, &SysInfoWidget::SigUnmask);
        tab.show();
        tab.InitTab();
        QTRY_COMPARE(unmasks.size(), 1);
        QVERIFY(!tab.GetPanel(0)->isVisible());
        QVERIFY(!tab.GetRefreshTimer());
        tab.SlotLoadInfo();
        QTRY_VERIFY(tab.GetPanel(0)->isVisible());
        QVERIFY(tab.GetRefreshTimer());
        QVERIFY(tab.GetModel(SysInfoWidget::PANEL_BASIC)->rowCount() > 5);
        QCOMPARE(InfoCalls(), 2);
    }

    void selectingOneTableClearsTheOthers()
    {
        SysInfoWidget tab(nullptr);
        tab.show();
        tab.InitTab();
        QTRY_VERIFY(tab.GetPanel(0)->isVisible());
        UlvoFitContentHeightTable* basic = tab.GetTable(SysInfoWidget::PANEL_BASIC);
        UlvoFitContentHeightTable* version = tab.GetTable(SysInfoWidget::PANEL_VERSION);
        QTest::mouseClick(basic->viewport(), Qt::LeftButton, {},
                          basic->visualRect(basic->model()->index(0, 1)).center());
        QVERIFY(basic->selectionModel()->hasSelection());
        QTest::mouseClick(version->viewport(), Qt::LeftButton, {},
                          version->visualRect(version->model()->index(0, 1)).center());
        QVERIFY(!basic->selectionModel()->hasSelection());
        QVERIFY(version->selectionModel()->hasSelection());
    }
};

QObject* NewTestSystemInfo()
{
    return new TestSystemInfo;
}

#include "TestSystemInfo.moc"
