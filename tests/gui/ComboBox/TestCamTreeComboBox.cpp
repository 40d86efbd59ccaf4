#include "UlvoTestRunner.h"
#include "UlvoTestLog.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

#include <QAbstractItemModelTester>
#include <QListWidget>
#include <QMouseEvent>
#include <QtTest>

namespace {
UlvoDevInfo Camera(int id, const QString& name, int status = 1)
{
    UlvoDevInfo dev;
    dev.camIdOnRecServer = id;
    dev.ownerHbId = 2;
    dev.name = name;
    dev.camStatus = status;
    return dev;
}

UlvoDevInfo Fisheye(int id, const char* regions)
{
    UlvoDevInfo dev = Camera(id, QStringLiteral("Fish %1").arg(id));
    dev.stmFisheyeType = 1;
    dev.deviceType = 8;
    Parse(regions, dev.feRegionList, false);
    return dev;
}

const char* const kThreeRegions = R"([
    {"name": "Quad", "type": 2, "regions": [{"type": 1, "posX": 10, "posY": 20, "zoom": 3},
                                            {"type": 2, "posX": 30, "posY": 40, "zoom": 1},
                                            {"type": 3, "posX": 50, "posY": 60, "zoom": 2}]},
    {"name": "Pano", "type": 1, "regions": []},
    {"name": "Big", "type": 4294967296}])";

struct Box
{
    Box()
    {
        host.resize(600, 500);
        box = new CamTreeComboBox(&host, &host);
        box->SetTreeStyle(true, true);
        box->SetFixedWidth(176);
        host.show();
    }
    void Press(const QPoint& viewportPos)
    {
        QListWidget* list = box->GetList();
        const QPoint global = list->viewport()->mapToGlobal(viewportPos);
        QMouseEvent press(QEvent::MouseButtonPress, viewportPos, global, Qt::LeftButton, Qt::LeftButton, {});
        box->OnQEvent(list->viewport(), &press);
    }
    QWidget host;
    CamTreeComboBox* box;
};
} // namespace

class TestCamTreeComboBox : public QObject
{
    Q_OBJECT
private slots:
    void fisheyeRowsCollapse();
    void fisheyeWithoutRegions();
    void unnamedRegionsAreNamed();
    void statusToolTips_data();
    void statusToolTips();
    void findByIds();
    void multiViewInfo();
    void hoverMark();
    void appendedRowsJoinTheGroupAboveThem();
};

void TestCamTreeComboBox::fisheyeRowsCollapse()
{
    Box b;
    QAbstractItemModelTester tester(b.box->GetList()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    b.box->AddDevice(Fisheye(5, kThreeRegions), true, true);
    QListWidget* list = b.box->GetList();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), QStringLiteral("         Fish 5"));
    QVERIFY(list->item(0)->font().bold());
    QVERIFY(list->item(0)->data(CamTreeComboBox::HasRegionsRole).toBool());
    QVERIFY(!list->item(0)->data(CamTreeComboBox::GroupRowRole).toBool());
    QCOMPARE(CamTreeComboBoxDelgate::IconX(list->model()->index(0, 0)), 22);
    for (int row = 1; row < 4; ++row) {
        QVERIFY(list->item(row)->text().startsWith(QStringLiteral("         ")));
        QVERIFY(list->item(row)->data(CamTreeComboBox::MemberRowRole).toBool());
        QCOMPARE(CamTreeComboBoxDelgate::IconX(list->model()->index(row, 0)), 26);
    }
    QCOMPARE(list->item(1)->data(CamTreeComboBox::RegionTypeRole).toInt(), 2);
    QCOMPARE(list->item(3)->data(CamTreeComboBox::RegionTypeRole).toInt(), 0); // out of range: default

    b.box->GetButton()->click();
    QVERIFY(b.box->IsPopupVisible());
    const QRect camera = list->visualItemRect(list->item(0));
    b.Press(QPoint(60, camera.center().y())); // on the name: no toggle
    QCOMPARE(list->count(), 4);
    b.Press(QPoint(10, camera.center().y())); // on the arrow
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->data(UlvoTreeComboBox::CollapsedRole).toBool());
    b.box->SlotUnBlockListWidgetSignal();
    b.Press(QPoint(10, camera.center().y()));
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text().trimmed(), QStringLiteral("Pano"));
}

void TestCamTreeComboBox::fisheyeWithoutRegions()
{
    Box b;
    b.box->AddDevice(Fisheye(6, "[]"), true, true);
    QListWidget* list = b.box->GetList();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->data(CamTreeComboBox::RegionTypeRole).toInt(), -1);
    QVERIFY(!list->item(0)->data(CamTreeComboBox::HasRegionsRole).toBool());
    QVERIFY(!list->item(0)->font().bold());
    QCOMPARE(CamTreeComboBoxDelgate::GetDeviceIconPath(list->model()->index(0, 0), false),
             GetCameraIconPath(1, 8, false));
}

// A region stored without a name is listed under its dewarp type, never as a blank row; the
// named ones keep theirs.
void TestCamTreeComboBox::unnamedRegionsAreNamed()
{
    Box b;
    b.box->AddDevice(Fisheye(7, R"([{"id": 1, "type": "quad"}, {"name": "", "type": 1}, {"name": "Door", "type": 4},
        {"name": " ", "type": 4}])"),
                     true, true);
    QListWidget* list = b.box->GetList();
    QCOMPARE(list->count(), 5);
    const QStringList expected{GetFisheyeRegionTypeText(0), GetFisheyeRegionTypeText(1), QStringLiteral("Door"),
                               GetFisheyeRegionTypeText(4)};
    for (int row = 1; row < list->count(); ++row) {
        QCOMPARE(list->item(row)->text().trimmed(), expected[row - 1]);
        QCOMPARE(list->item(row)->toolTip(), expected[row - 1]);
    }
}

void TestCamTreeComboBox::statusToolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("camName");
    const QString disconnected = QStringLiteral(" (") + GetText(915) + QLatin1Char(')');
    QTest::newRow("normal camera") << "Gate" << 1 << "Gate"
                                   << "Gate";
    QTest::newRow("disconnected camera") << "Gate" << 7 << "Gate " + disconnected << "Gate  ";
    QTest::newRow("parentheses in the name stay")
        << "Gate (north)" << 7 << "Gate (north) " + disconnected << "Gate (north)  ";
    QTest::newRow("parentheses without status") << "Gate (north)" << 1 << "Gate (north)"
                                                << "Gate (north)";
}

void TestCamTreeComboBox::statusToolTips()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, tip);
    QFETCH(QString, camName);
    Box b;
    b.box->AddDevice(Camera(1, name, status), true, true);
    QCOMPARE(b.box->GetList()->item(0)->toolTip(), tip);
    b.box->SetCurrentIndex(0, true);
    QCOMPARE(b.box->GetCurrentCamName(), camName);
    QCOMPARE(b.box->GetCurrentRegionType(), -1);
}

void TestCamTreeComboBox::findByIds()
{
    Box b;
    b.box->AddDevice(Camera(1, QStringLiteral("Gate")), true, true);
    b.box->AddDevice(Camera(2, QStringLiteral("Lobby")), true, true);
    UlvoDevInfo probe = Camera(2, QStringLiteral("Renamed"), 7);
    QCOMPARE(b.box->FindData(QVariant::fromValue(probe)), 1);
    probe.mountId = 3;
    QCOMPARE(b.box->FindData(QVariant::fromValue(probe)), -1);
    QCOMPARE(b.box->FindData(QVariant(2)), -1);
}

void TestCamTreeComboBox::multiViewInfo()
{
    Box b;
    b.box->AddDevice(Fisheye(5, kThreeRegions), true, true);
    b.box->SetCurrentIndex(1, true); // "Quad", type 2
    QCOMPARE(b.box->GetCurrentRegionType(), 2);
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_DEBUG);
    FisheyeMultiViewInfo info = b.box->CreateMultiViewInfo();
    QCOMPARE(info.GetRegionType(), 2);
    QCOMPARE(info.GetViewCount(), 2);
    QCOMPARE(info.GetViewInfo(0)->m_nZoom, 3);
    QCOMPARE(info.GetViewInfo(1)->m_nZoom, 1);
    QCOMPARE(log.Text().count(QStringLiteral("Failed to set region 2.")), 1);
    b.box->SetCurrentIndex(0, true);
    QCOMPARE(b.box->CreateMultiViewInfo().GetViewCount(), 0);
}

void TestCamTreeComboBox::hoverMark()
{
    Box b;
    b.box->AddDevice(Camera(1, QStringLiteral("Gate")), true, true);
    QListWidget* list = b.box->GetList();
    QEvent enter(QEvent::Enter);
    b.box->OnQEvent(list, &enter);
    QVERIFY(!list->item(0)->data(CamTreeComboBox::HoverMarkRole).isValid());
    list->setCurrentRow(0);
    QEvent show(QEvent::Show);
    b.box->OnQEvent(list, &show);
    QVERIFY(list->item(0)->data(CamTreeComboBox::HoverMarkRole).toBool());
    b.box->OnQEvent(list, &enter);
    QVERIFY(!list->item(0)->data(CamTreeComboBox::HoverMarkRole).toBool());
}

int RunCamTreeComboBoxTests(int argc, char** argv)
{
    TestCamTreeComboBox test;
    return RunTestObject(&test, argc, argv);
}

#include "TestCamTreeComboBox.moc"

// Each appended row finds the group above it as a walk back over the rows would: the nearest
// group row for a camera, the nearest group or fisheye camera for a region.
void TestCamTreeComboBox::appendedRowsJoinTheGroupAboveThem()
{
    Box b;
    QListWidget* list = b.box->GetList();
    b.box->AddDevice(Camera(9, QStringLiteral("Alone")), true, true);
    b.box->AddDevice(Camera(1, QStringLiteral("Site")), false, true);
    b.box->AddDevice(Camera(2, QStringLiteral("Gate")), true, true);
    b.box->AddDevice(Fisheye(5, kThreeRegions), true, true);
    b.box->AddDevice(Camera(3, QStringLiteral("Lobby")), true, true);
    QCOMPARE(list->count(), 8);
    const auto member = [&](int row) { return list->item(row)->data(CamTreeComboBox::MemberRowRole).toBool(); };
    const auto indent = [&](int row) {
        return list->item(row)->text().size() - list->item(row)->text().trimmed().size();
    };
    QVERIFY(!member(0)); // no group above it
    QCOMPARE(indent(0), 5);
    QVERIFY(list->item(1)->data(CamTreeComboBox::GroupRowRole).toBool());
    QVERIFY(member(2));
    QCOMPARE(indent(2), 9);
    QVERIFY(list->item(3)->data(CamTreeComboBox::HasRegionsRole).toBool());
    for (int row = 4; row < 7; ++row)
        QVERIFY(member(row));
    QVERIFY(member(7)); // under the group row, past the fisheye camera's regions
    QCOMPARE(indent(7), 9);
}
