// The resource monitor: rate conversion and digits, bar colours and bounds, the reply's
// values (rates kept without a "total" entry), a failed poll keeping the last values,
// and switching the monitor on and off.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/ResourceMonitor.h"
#include "main/desktop/TaskBar/ResourceUsageWorker.h"
#include "tests/gui/UlvoTestAppStyle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <limits>

namespace {
// Checks the resource monitor from the inside out: number conversion, the read-out and bar
// widgets, the parsing of a reply, then polling and the on/off switch. Most checks call a widget
// or ApplyUtilization() directly, with values from data tables or literal JSON. The polling test
// sends real requests to a local test server, which initTestCase() starts and enters as the login
// target before the other tests run. That server is shared by the whole class, so a test that
// counts requests or adds fixtures must reset it first.
const QString kApi = QStringLiteral("ULVO.Core.System.Utilization");

// The text must be valid JSON, since nothing here checks what Parse() made of it.
Json::Value Reply(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}
} // namespace

class TestResourceMonitor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void DisplayRange_data();
    void DisplayRange();
    void ReadoutShowsDigits_data();
    void ReadoutShowsDigits();
    void DigitsStandTogether();
    void BarColourAndBounds_data();
    void BarColourAndBounds();
    void ReplyValues();
    void FailedPollKeepsLastValues();
    void SwitchingOnAndOff();

private:
    // Lives as long as the test object. Reset() drops the recorded requests along with the
    // fixtures.
    UlvoTestServer Server;
};

void TestResourceMonitor::initTestCase()
{
    // When this fails, Qt Test skips the test functions, so none of them runs without a server.
    QVERIFY2(Server.Start(), Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
    GlobalStore::GetLoginInfo()->SetSessionId(QStringLiteral("test-sid"));
}

void TestResourceMonitor::DisplayRange_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    // Unit 0 is kilobytes, and each further unit divides by 1024 once more: 2048000 bytes give
    // about 1.95 in unit 1. Beyond unit 3 there is nothing larger, so 1500 terabytes are held at
    // 999.9. An infinite rate counts as zero.
    QTest::newRow("nothing") << 0.0 << 0.0 << 0;
    QTest::newRow("one kilobyte") << 1024.0 << 1.0 << 0;
    QTest::newRow("about two megabytes") << 2048000.0 << 2048000.0 / 1024 / 1024 << 1;
    QTest::newRow("beyond terabytes") << 1500.0 * std::pow(1024.0, 4) << 999.9 << 3;
    QTest::newRow("infinite") << double(std::numeric_limits<float>::infinity()) << 0.0 << 0;
}

void TestResourceMonitor::DisplayRange()
{
    QFETCH(double, bytes);
    QFETCH(double, value);
    QFETCH(int, unit);
    // Starts at a value that is no unit, so a conversion that leaves it unset fails. The value
    // itself is compared with a tolerance, because the rate passes through a float.
    int got = -1;
    QVERIFY(qAbs(NetworkSpeedDigitWidget::ConvertToDisplayRange(float(bytes), got) - value) < 0.01);
    QCOMPARE(got, unit);
}

void TestResourceMonitor::ReadoutShowsDigits_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("digits"); // hundreds, tens, ones, tenths; "-" hidden
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    // The ones and tenths are shown even for zero, while leading zeros are hidden.
    QTest::newRow("zero") << 0.0 << "--00"
                          << "kbps"
                          << "0.0";
    // 1.95 is rounded to one decimal before it is split into digits, hence 2.0.
    QTest::newRow("two megabytes") << 2048000.0 << "--20"
                                   << "mbps"
                                   << "2.0";
    QTest::newRow("tens shown") << 12.3 * 1024 << "-123"
                                << "kbps"
                                << "12.3";
    // A zero in the tens is hidden only when no hundreds stand before it.
    QTest::newRow("hundreds with a zero ten") << 405.5 * 1024 << "4055"
                                              << "kbps"
                                              << "405.5";
    // 999.97 would round to 1000.0, which needs a fifth digit.
    QTest::newRow("rounds up to a thousand: held") << 999.97 * 1024 << "9999"
                                                   << "kbps"
                                                   << "999.9";
}

void TestResourceMonitor::ReadoutShowsDigits()
{
    QFETCH(double, bytes);
    QFETCH(QString, digits);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    UploadSpeedDigitWidget readout(nullptr);
    readout.SetSpeed(float(bytes));
    // Position 4 is the hundreds and position 1 the tenths, so 4 - position reads the string from
    // left to right.
    for (int position = 4; position >= 1; --position) {
        const QChar expected = digits.at(4 - position);
        QWidget* digit = readout.GetDigitWidget(position);
        // The read-out is never shown here, so isVisible() would be false for each digit;
        // isHidden() tells which ones were hidden on purpose.
        QCOMPARE(digit->isHidden(), expected == QLatin1Char('-'));
        if (expected != QLatin1Char('-'))
            QVERIFY2(digit->styleSheet().contains(QStringLiteral("network_upload_digit_%1.png").arg(expected)),
                     qPrintable(digit->styleSheet()));
    }
    QVERIFY(readout.GetUnitWidget()->styleSheet().contains(QStringLiteral("network_upload_unit_%1.png").arg(unit)));
    // The tooltip must carry the same rounded number as the pictures.
    QVERIFY2(readout.toolTip().startsWith(GetTextByKey(QStringLiteral("tq_common_common_upload")) +
                                          QStringLiteral(": ") + value),
             qPrintable(readout.toolTip()));
    QVERIFY(readout.toolTip().endsWith(QStringLiteral("/s")));
    // A negative rate changes nothing.
    const QString before = readout.toolTip();
    readout.SetSpeed(-1);
    QCOMPARE(readout.toolTip(), before);
}

// A rate reads as one number: the digits' pictures fill their cells, so that the strokes of
// neighbouring digits and of the point lie no more than a narrow digit's margin apart.
void TestResourceMonitor::DigitsStandTogether()
{
    // The point's picture comes from the application style sheet, for the monitor's read-outs.
    TestAppStyleSheet style;
    ResourceMonitor monitor(nullptr);
    auto* upload = monitor.findChild<UploadSpeedDigitWidget*>();
    QVERIFY(upload);
    UploadSpeedDigitWidget& readout = *upload;
    // Reads 512.0, so all four digits are visible and the blank of a hidden one can't be taken for
    // a gap.
    readout.SetSpeed(512.0f * 1024);
    monitor.adjustSize();
    monitor.show();
    QVERIFY(readout.GetDigitWidget(4)->isVisible());
    const QImage shot = readout.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Widget positions are in logical pixels but the image is in device pixels, so the bounds are
    // multiplied by the ratio and the gap is divided by it again.
    const qreal ratio = shot.devicePixelRatio();
    // The columns of the digits' and the point's strokes, from the hundreds to the tenths: those
    // that differ anywhere from their top pixel, which every picture leaves blank.
    const int from = readout.GetDigitWidget(4)->x();
    const int to = readout.GetDigitWidget(1)->geometry().right();
    QList<int> lit;
    for (int x = int(from * ratio); x <= int(to * ratio); ++x)
        for (int y = 1; y < shot.height(); ++y)
            if (shot.pixel(x, y) != shot.pixel(x, 0)) {
                // One differing pixel is enough. Leaving the inner loop here enters each column
                // once, in ascending order, which the gap count below relies on.
                lit << x;
                break;
            }
    QVERIFY(!lit.isEmpty());
    int widest = 0;
    for (int i = 1; i < lit.size(); ++i)
        widest = qMax(widest, lit.at(i) - lit.at(i - 1) - 1);
    QVERIFY2(widest / ratio <= 4, qPrintable(QStringLiteral("a blank of %1 px").arg(widest / ratio)));
}

void TestResourceMonitor::BarColourAndBounds_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("width");
    // The full bar is 30 pixels wide and the width is rounded: 69 percent is 20.7, so 21, and 89
    // percent is 26.7, so 27. Yellow starts at 70 and red at 90.
    QTest::newRow("69 blue") << 69 << "blue" << 21;
    QTest::newRow("70 yellow") << 70 << "yellow" << 21;
    QTest::newRow("89 yellow") << 89 << "yellow" << 27;
    QTest::newRow("90 red") << 90 << "red" << 27;
    QTest::newRow("100 full") << 100 << "red" << 30;
    // A refused value must leave the colour and width that the test planted beforehand.
    QTest::newRow("101 refused") << 101 << "yellow" << 15;
    QTest::newRow("-1 refused") << -1 << "yellow" << 15;
}

void TestResourceMonitor::BarColourAndBounds()
{
    QFETCH(int, percent);
    QFETCH(QString, color);
    QFETCH(int, width);
    CpuProgressBarWidget bar(nullptr);
    bar.SetProgress(50);
    // Planted by hand, so that a refused value can be told from an applied one: 50 percent is also
    // 15 pixels wide, but not yellow. In the rows that expect yellow for an accepted value, the
    // width shows that it was applied.
    bar.GetFront()->setProperty("color", QStringLiteral("yellow"));
    bar.GetFront()->resize(15, 12);
    bar.SetProgress(percent);
    QCOMPARE(bar.GetFront()->property("color").toString(), color);
    QCOMPARE(bar.GetFront()->width(), width);
    if (percent >= 0 && percent <= 100)
        QCOMPARE(bar.GetBar()->toolTip(), QStringLiteral("CPU: %1%").arg(percent));
}

void TestResourceMonitor::ReplyValues()
{
    ResourceUsageInfo info;
    // The load is the sum of system and user, 10 + 15, and a number given as a string counts too.
    // The rates come from the "total" entry, not from the device listed before it.
    QVERIFY(ApplyUtilization(Reply(R"({"cpu": {"system_load": 10, "user_load": "15"}, "memory": {"real_usage": 40},
        "network": [{"device": "eth0", "rx": 1, "tx": 2}, {"device": "total", "rx": 300, "tx": 100}]})"),
                             info));
    QCOMPARE(info.cpuLoad, 25);
    QCOMPARE(info.memoryUsage, 40);
    QCOMPARE(info.downloadRate, 300.0f);
    QCOMPARE(info.uploadRate, 100.0f);
    // No "total": the rates stay, the loads follow.
    QVERIFY(
        ApplyUtilization(Reply(R"({"cpu": {"system_load": 1}, "memory": {}, "network": [{"device": "eth0"}]})"), info));
    // The same info is passed to each call, so what a reply leaves alone can be seen. A missing
    // load counts as zero here: user_load adds nothing, and the memory falls from 40 to 0.
    QCOMPARE(info.cpuLoad, 1);
    QCOMPARE(info.memoryUsage, 0);
    QCOMPARE(info.downloadRate, 300.0f);
    // A member that is no number: nothing changes.
    QVERIFY(!ApplyUtilization(Reply(R"({"cpu": {"system_load": "busy"}})"), info));
    QCOMPARE(info.cpuLoad, 1);
    // Two loads at the top of the int range add up without overflowing.
    QVERIFY(ApplyUtilization(Reply(R"({"cpu": {"system_load": 2147483647, "user_load": 2147483647}})"), info));
    // The sum stops at the largest int instead of wrapping to a negative load.
    QCOMPARE(info.cpuLoad, 2147483647);
}

void TestResourceMonitor::FailedPollKeepsLastValues()
{
    QVERIFY(Server.Reset());
    const QJsonObject good = QJsonDocument::fromJson(R"({"api": "ULVO.Core.System.Utilization", "method": "get",
        "reply": {"success": true, "data": {"cpu": {"system_load": 20, "user_load": 5},
                                            "memory": {"real_usage": 60}}}})")
                                 .object();
    QVERIFY(Server.AddFixture(good));
    ResourceUsageWorker worker;
    QSignalSpy updates(&worker, &ResourceUsageWorker::SigResourceUsageUpdated);
    worker.SlotUpdateUsage();
    // wait() counts only signals that arrive after it starts, so the reply has to come in through
    // the event loop.
    QVERIFY(updates.wait(5000));
    QCOMPARE(updates.last().at(0).value<ResourceUsageInfo>().cpuLoad, 25);
    // Removes the good reply and clears the request log, so the count of one below covers the
    // second poll alone.
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(QJsonDocument::fromJson(R"({"api": "ULVO.Core.System.Utilization", "method": "get",
        "reply": {"success": false, "error": {"code": 105}}})")
                                  .object()));
    worker.SlotUpdateUsage();
    // A failed poll sends the signal as well, carrying the values of the last good one: 20 + 5 =
    // 25 and 60.
    QVERIFY(updates.wait(5000));
    const ResourceUsageInfo kept = updates.last().at(0).value<ResourceUsageInfo>();
    QCOMPARE(kept.cpuLoad, 25);
    QCOMPARE(kept.memoryUsage, 60);
    QCOMPARE(Server.Requests(kApi, QStringLiteral("get")).size(), 1);
    const QJsonObject params = Server.Requests(kApi, QStringLiteral("get"))[0].toObject()["params"].toObject();
    QCOMPARE(params["type"].toString(), QStringLiteral("current"));
    QCOMPARE(params["resource"].toArray().size(), 3);
}

void TestResourceMonitor::SwitchingOnAndOff()
{
    QWidget parent;
    ResourceMonitor monitor(&parent);
    monitor.SetMonitorEnabled(false);
    // The parent is never shown, so only isHidden() can tell whether the monitor itself was
    // switched off.
    QVERIFY(monitor.isHidden());
    QVERIFY(!monitor.IsPolling());
    QCOMPARE(monitor.GetCpuBar()->GetFront()->width(), 0);
    monitor.SetMonitorEnabled(true);
    QVERIFY(!monitor.isHidden());
    QVERIFY(monitor.IsPolling());
    // 95 is the memory usage and lies in the red range, which the check below uses as its mark: a
    // reset would have lost it.
    monitor.SlotResourceUsageUpdated(ResourceUsageInfo{50, 95, 0, 0});
    // The same value again: no reset.
    monitor.SetMonitorEnabled(true);
    QCOMPARE(monitor.GetRamBar()->GetFront()->property("color").toString(), QStringLiteral("red"));
    monitor.SetMonitorEnabled(false);
    // Switching off empties the bars, so no old reading is left when the monitor comes back.
    QCOMPARE(monitor.GetRamBar()->GetFront()->width(), 0);
    QVERIFY(!monitor.IsPolling());
}

// Hands over a new object without a parent; the caller has to delete it.
QObject* CreateResourceMonitorTests()
{
    return new TestResourceMonitor;
}

#include "TestResourceMonitor.moc"
