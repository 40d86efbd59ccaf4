// The camera code the item views lean on: the grouped tables' check-box header and the
// cancel-button icon; and the address of a camera's live snapshot.
#include "gui/Grid/UlvoGroupTable.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Camera/Snapshot/CameraSnapshotUrl.h"
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"
#include "main/app/Camera/ItemView/CameraItemViewHooks.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "resources/Camera/UlvoCameraResources.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

namespace {
// Two groups of cameras; column 1 holds user-checkable cells, editable unless locked.
QStandardItemModel* MakeTree(QObject* parent, const QList<QList<bool>>& editable)
{
    auto* model = new QStandardItemModel(0, 2, parent);
    for (int group = 0; group < editable.size(); ++group) {
        auto* header = new QStandardItem(QStringLiteral("group %1").arg(group));
        auto* headerCheck = new QStandardItem;
        headerCheck->setCheckable(true);
        headerCheck->setCheckState(Qt::Unchecked);
        for (int row = 0; row < editable.at(group).size(); ++row) {
            auto* check = new QStandardItem;
            check->setCheckable(true);
            check->setCheckState(Qt::Unchecked);
            check->setEditable(editable.at(group).at(row));
            header->appendRow({new QStandardItem(QStringLiteral("cam %1.%2").arg(group).arg(row)), check});
        }
        model->appendRow({header, headerCheck});
    }
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
    model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Enabled"));
    return model;
}

QIcon CheckIcon()
{
    QIcon icon;
    QPixmap off(22, 22);
    off.fill(Qt::white);
    QPixmap on(22, 22);
    on.fill(Qt::blue);
    icon.addPixmap(off, QIcon::Normal, QIcon::Off);
    icon.addPixmap(on, QIcon::Normal, QIcon::On);
    return icon;
}

struct HeaderFixture
{
    explicit HeaderFixture(const QList<QList<bool>>& editable, int width = 400)
    {
        view.reset(new QTreeView);
        header = new CamBatchSearchHeaderView(Qt::Horizontal, view.data(), 1);
        view->setHeader(header);
        model = MakeTree(view.data(), editable);
        view->setModel(model);
        header->setIconSize(QSize(22, 22));
        CamBatchSearchHeaderView::SetHeaderSectionCheckable(header, 1);
        model->setHeaderData(1, Qt::Horizontal, CheckIcon(), Qt::DecorationRole);
        header->resizeSection(0, 150);
        view->resize(width, 300);
        view->show();
        header->grab();
    }
    int State() const { return model->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(); }
    QRect IconRect() const { return model->headerData(1, Qt::Horizontal, HEADER_ROLE_ICON_RECT).toRect(); }
    void Press(const QPoint& pos)
    {
        QMouseEvent press(QEvent::MouseButtonPress, pos, header->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, header->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &release);
    }
    int CheckedCount() const
    {
        int count = 0;
        for (int group = 0; group < model->rowCount(); ++group)
            for (int row = 0; row < model->item(group)->rowCount(); ++row)
                count += model->item(group)->child(row, 1)->checkState() == Qt::Checked ? 1 : 0;
        return count;
    }
    QScopedPointer<QTreeView> view;
    CamBatchSearchHeaderView* header;
    QStandardItemModel* model;
};

class Attributes : public UlvoGroupTable
{
public:
    Attributes() : UlvoGroupTable(nullptr, 0)
    {
        m_pModel = MakeTree(this, {{true, true}, {true}});
        SetSortingEnabled(false, 0);
    }
    QAbstractItemModel* GetSourceModel() const override { return m_pModel; }
    void UpdateMode() override {}
    QStandardItemModel* m_pModel;
};
} // namespace

class TestAppCamera : public QObject
{
    Q_OBJECT
private slots:
    void cancelIconPath_data();
    void cancelIconPath();
    void clickOnIconChecksEditableCells();
    void clickBesideIconDoesNotToggle();
    void sectionWithoutTextTogglesAnywhere();
    void noRowsStaysUnchecked();
    void stateFollowsRows();
    void elidedTitleToolTip();
    void narrowSectionHasNoIcon();
    void groupTableTakesTheHeader();
    void snapshotUrl_data();
    void snapshotUrl();
};

void TestAppCamera::cancelIconPath_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("path");
    QTest::newRow("normal") << 0 << ":/Camera/images/1x/Common/icon_btn_cancel_xxs_normal.png";
    QTest::newRow("hover") << 1 << ":/Camera/images/1x/Common/icon_btn_cancel_xxs_hover.png";
    QTest::newRow("pressed") << 2 << ":/Camera/images/1x/Common/icon_btn_cancel_xxs_pressed.png";
    QTest::newRow("other state: empty") << 3 << "";
}

void TestAppCamera::cancelIconPath()
{
    QFETCH(int, state);
    QFETCH(QString, path);
    QCOMPARE(GetCancelIconPath(state), path);
    if (!path.isEmpty())
        QVERIFY(!QPixmap(path).isNull());
}

void TestAppCamera::clickOnIconChecksEditableCells()
{
    HeaderFixture f({{true, false}, {true}});
    QVERIFY(!f.IconRect().isNull());
    f.Press(f.IconRect().center());
    QCOMPARE(f.State(), int(Qt::Checked));
    QCOMPARE(f.CheckedCount(), 2); // the locked cell keeps its state
    QCOMPARE(f.model->item(0)->child(1, 1)->checkState(), Qt::Unchecked);
    f.model->item(0)->child(1, 1)->setCheckState(Qt::Checked);
    QCOMPARE(f.State(), int(Qt::Checked));
    f.Press(f.IconRect().center());
    QCOMPARE(f.State(), int(Qt::Unchecked));
    QCOMPARE(f.CheckedCount(), 1);
}

void TestAppCamera::clickBesideIconDoesNotToggle()
{
    HeaderFixture f({{true}});
    const QRect label = f.model->headerData(1, Qt::Horizontal, HEADER_ROLE_LABEL_RECT).toRect();
    QVERIFY(!label.isNull());
    f.Press(label.center());
    QCOMPARE(f.CheckedCount(), 0);
    QVERIFY(f.State() != int(Qt::Checked));
}

void TestAppCamera::sectionWithoutTextTogglesAnywhere()
{
    HeaderFixture f({{true}});
    f.model->setHeaderData(1, Qt::Horizontal, QString());
    f.header->grab();
    f.Press(QPoint(f.header->sectionViewportPosition(1) + 3, 5));
    QCOMPARE(f.CheckedCount(), 1);
}

void TestAppCamera::noRowsStaysUnchecked()
{
    HeaderFixture f({});
    f.header->grab();
    CamBatchSearchHeaderView::ToggleCheckAll(f.header, 1);
    QCOMPARE(f.State(), int(Qt::Unchecked));
}

void TestAppCamera::stateFollowsRows()
{
    HeaderFixture f({{true, true}});
    f.model->item(0)->child(0, 1)->setCheckState(Qt::Checked);
    f.model->item(0)->setChild(0, 1, f.model->item(0)->child(0, 1));
    f.model->item(0, 1)->setCheckState(Qt::Checked);
    QCOMPARE(f.State(), int(Qt::Unchecked));
    f.model->item(0)->child(1, 1)->setCheckState(Qt::Checked);
    QCOMPARE(f.State(), int(Qt::Checked)); // the last unchecked row checked
    f.model->item(0)->child(0, 1)->setCheckState(Qt::Unchecked);
    QCOMPARE(f.State(), int(Qt::Unchecked));
}

void TestAppCamera::elidedTitleToolTip()
{
    HeaderFixture f({{true}});
    f.model->setHeaderData(1, Qt::Horizontal, QStringLiteral("A very long attribute title that cannot fit"));
    f.header->resizeSection(1, 120);
    f.header->setStretchLastSection(false);
    f.header->grab();
    QCOMPARE(f.model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("A very long attribute title that cannot fit"));
    f.header->resizeSection(1, 800);
    f.header->grab();
    QCOMPARE(f.model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QString());
}

void TestAppCamera::narrowSectionHasNoIcon()
{
    HeaderFixture f({{true}});
    f.header->setStretchLastSection(false);
    f.header->resizeSection(1, 40);
    f.header->grab();
    QVERIFY(f.IconRect().isNull());
    f.Press(QPoint(f.header->sectionViewportPosition(1) + 20, 5));
    QCOMPARE(f.CheckedCount(), 0);
}

void TestAppCamera::groupTableTakesTheHeader()
{
    InstallCameraItemViewHooks();
    Attributes table;
    auto* header = qobject_cast<CamBatchSearchHeaderView*>(table.header());
    QVERIFY(header);
    QCOMPARE(header->GetModelType(), 1);
    CamBatchSearchHeaderView::SetHeaderSectionCheckable(header, 1);
    table.m_pModel->item(0)->child(0, 1)->setCheckState(Qt::Checked);
    table.m_pModel->item(0, 1)->setCheckState(Qt::Checked);
    QLineEdit filter;
    table.SetFilterTextBar(&filter, QStringLiteral("none"));
    // Only the checked camera and its (checked) group stay: the header follows what the proxy shows.
    filter.setText(QStringLiteral("cam 0.0"));
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    filter.setText(QString());
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    SetGroupTableHeaderHooks({});
}

void TestAppCamera::snapshotUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("https");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<QString>("url");
    QTest::newRow("logged-in server")
        << "10.0.0.5" << false << 0
        << "http://10.0.0.5:5000/webapi/entry.cgi?api=ULVO.Tarnwatch.Camera&method=GetSnapshot&version=1"
           "&cameraId=42&timestamp=1700000000&preview=true&camStm=1";
    QTest::newRow("recording server through the redirect")
        << "nvr.example" << true << 3
        << "https://nvr.example:5000/webapi/entry.cgi?api=ULVO.Tarnwatch.CMS&version=1&method=Redirect&hbId=3"
           "&isImage=true&webAPI={\"api\":\"ULVO.Tarnwatch.Camera\",\"method\":\"GetSnapshot\",\"version\":\"1\","
           "\"cameraId\":\"42\",\"timestamp\":\"1700000000\",\"preview\":\"true\", \"camStm\":\"1\"}";
    QTest::newRow("ipv6 host bracketed")
        << "fd00::7" << false << 0
        << "http://[fd00::7]:5000/webapi/entry.cgi?api=ULVO.Tarnwatch.Camera&method=GetSnapshot&version=1"
           "&cameraId=42&timestamp=1700000000&preview=true&camStm=1";
}

void TestAppCamera::snapshotUrl()
{
    QFETCH(QString, host);
    QFETCH(bool, https);
    QFETCH(int, hbId);
    QFETCH(QString, url);
    GlobalStore::GetLoginInfo()->SetLoginData(host, 5000, QStringLiteral("admin"), QString(), https);
    QCOMPARE(GetCamSnapshotUrl(hbId, 42, 1700000000), url);
    // The address reads as one URL with its query, also leniently parsed.
    const QUrl parsed(url, QUrl::TolerantMode);
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.port(), 5000);
    GlobalStore::GetLoginInfo()->Reset();
}

QObject* NewTestAppCamera()
{
    return new TestAppCamera;
}
#include "TestAppCamera.moc"
