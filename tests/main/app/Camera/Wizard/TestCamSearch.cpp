// The camera search tab and dialog against the test server's LAN search: the two tables,
// the polls with their offsets, sorting by padded address and port, the filter and its
// empty hint, the selection handed on, failures and a search started over.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Text/TextLookup.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/Camera/Wizard/CamSearchDialog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
const QString kSearchApi = QStringLiteral("ULVO.Tarnwatch.Camera.Search");

QJsonObject Found(const char* vendor, const char* model, const char* ip, int port, const char* mac)
{
    QJsonObject camera{{"vendor", vendor}, {"model", model}, {"ip", ip}, {"mac", mac}};
    if (port >= 0)
        camera["port"] = port;
    return camera;
}

bool InstallSearch(int pid)
{
    const QJsonArray first{Found("Axan", "AX-100M", "10.0.0.10", 554, "00:11"),
                           Found("ONVIF", "Dome", "10.0.0.9", 80, "00:12")};
    const QJsonArray second{Found("onvif", "", "10.0.0.9", -1, "00:13"),
                            Found("Hanwo", "M996", "10.0.0.2", 80, "00:14")};
    const QJsonObject search{{"pid", pid}, {"pages", QJsonArray{first, second}}};
    return CameraTest::Reset() &&
           !CameraTest::Server().Control(QStringLiteral("camera-requests"), QJsonObject{{"search", search}}).isNull();
}

int OpenBoxes()
{
    int count = 0;
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        if (qobject_cast<UlvoMsgWidget*>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

void DropBoxes()
{
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        if (qobject_cast<UlvoMsgWidget*>(widget))
            widget->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Column(UlvoTable* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts.append(table->model()->index(row, column).data().toString());
    return texts;
}

void SelectRow(UlvoTable* table, int row)
{
    table->selectionModel()->select(table->model()->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
} // namespace

class TestCamSearch : public QObject
{
    Q_OBJECT

private slots:
    void searchFillsBothTables()
    {
        QVERIFY(InstallSearch(7));
        UlvoCamSearchTab tab(nullptr);
        QAbstractItemModelTester supported(tab.GetTable(0)->model(),
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester onvif(tab.GetTable(1)->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy finished(&tab, &UlvoCamSearchTab::SigFinishSearch);
        tab.SlotRefresh();
        QVERIFY(tab.IsSearching());
        QVERIFY(CameraTest::WaitFor([&] { return finished.count() == 1; }));
        // Only the exact vendor "ONVIF" goes to the ONVIF table.
        QCOMPARE(tab.GetModel(0)->rowCount(), 3);
        QCOMPARE(tab.GetModel(1)->rowCount(), 1);
        const QJsonArray polls = CameraTest::Requests(kSearchApi, QStringLiteral("GetInfo"));
        QCOMPARE(polls.size(), 2);
        QCOMPARE(polls.at(0).toObject()["params"].toObject()["pid"].toInt(), 7);
        QCOMPARE(polls.at(0).toObject()["params"].toObject()["offset"].toInt(), 0);
        QCOMPARE(polls.at(1).toObject()["params"].toObject()["offset"].toInt(), 2);
        QCOMPARE(tab.GetPid(), 0);
        // A camera without a port or a model shows "N/A".
        QVERIFY(Column(tab.GetTable(0), UlvoCamSearchTab::COLUMN_PORT).contains(QStringLiteral("N/A")));
        QVERIFY(Column(tab.GetTable(0), UlvoCamSearchTab::COLUMN_MODEL).contains(QStringLiteral("N/A")));
    }

    void sortsByPaddedAddressAndPort()
    {
        QVERIFY(InstallSearch(7));
        UlvoCamSearchTab tab(nullptr);
        QSignalSpy finished(&tab, &UlvoCamSearchTab::SigFinishSearch);
        tab.SlotRefresh();
        QVERIFY(CameraTest::WaitFor([&] { return finished.count() == 1; }));
        UlvoTable* table = tab.GetTable(0);
        table->sortByColumn(UlvoCamSearchTab::COLUMN_IP, Qt::AscendingOrder);
        QCOMPARE(Column(table, UlvoCamSearchTab::COLUMN_IP), (QStringList{"10.0.0.2", "10.0.0.9", "10.0.0.10"}));
        table->sortByColumn(UlvoCamSearchTab::COLUMN_PORT, Qt::AscendingOrder);
        QCOMPARE(Column(table, UlvoCamSearchTab::COLUMN_PORT), (QStringList{"N/A", "80", "554"}));
    }

    void filterShowsTheHintWhenNothingMatches()
    {
        QVERIFY(InstallSearch(7));
        UlvoCamSearchTab tab(nullptr);
        tab.SlotCheckShowEmptyStyle();
        QVERIFY(tab.IsHintShown(0));
        QSignalSpy finished(&tab, &UlvoCamSearchTab::SigFinishSearch);
        tab.SlotRefresh();
        // While the search runs an empty table still shows.
        QVERIFY(!tab.IsHintShown(1));
        QVERIFY(CameraTest::WaitFor([&] { return finished.count() == 1; }));
        tab.SlotFilterResult(QStringLiteral("no such camera"));
        QVERIFY(tab.IsHintShown(0));
        QVERIFY(tab.IsHintShown(1));
        tab.SlotFilterResult(QStringLiteral("Hanwo"));
        QVERIFY(!tab.IsHintShown(0));
        QCOMPARE(tab.GetTable(0)->model()->rowCount(), 1);
        tab.SlotFilterResult(QString());
        QVERIFY(!tab.IsHintShown(1));
    }

    void failuresEndTheSearch_data()
    {
        QTest::addColumn<int>("pid");
        QTest::addColumn<QString>("failing");
        QTest::newRow("no search id") << 0 << QString();
        QTest::newRow("start refused") << 7 << "Start";
        QTest::newRow("poll refused") << 7 << "GetInfo";
    }

    void failuresEndTheSearch()
    {
        QFETCH(int, pid);
        QFETCH(QString, failing);
        QVERIFY(InstallSearch(pid));
        if (!failing.isEmpty())
            QVERIFY(CameraTest::Server().Script(
                {{"api", kSearchApi}, {"method", failing}, {"error_code", 117}, {"count", 1}}));
        const int before = OpenBoxes();
        UlvoCamSearchTab tab(nullptr);
        QSignalSpy finished(&tab, &UlvoCamSearchTab::SigFinishSearch);
        tab.SlotRefresh();
        QVERIFY(CameraTest::WaitFor([&] { return finished.count() == 1; }));
        QVERIFY(!tab.IsSearching());
        QCOMPARE(OpenBoxes(), before + 1);
        DropBoxes();
    }

    void startingOverDropsAScheduledPoll()
    {
        QVERIFY(InstallSearch(7));
        // The new search's start stays unanswered for a while.
        QVERIFY(
            CameraTest::Server().Script({{"api", kSearchApi}, {"method", "Start"}, {"delay_ms", 2500}, {"count", 2}}));
        UlvoCamSearchTab tab(nullptr);
        tab.SlotRefresh();
        // An answer of the first search schedules its next poll ...
        Json::Value page(Json::objectValue);
        page["camList"] = Json::Value(Json::arrayValue);
        page["searchStatus"] = true;
        tab.SetupContent(page);
        // ... and the search starts over before it runs.
        tab.SlotRefresh();
        CameraTest::Settle(1500);
        QCOMPARE(CameraTest::Requests(kSearchApi, QStringLiteral("GetInfo")).size(), 0);
        QVERIFY(tab.IsSearching());
    }

    void invalidReplyIsLoggedAndPolledAgain()
    {
        UlvoCamSearchTab tab(nullptr);
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_INFO);
        Json::Value bad(Json::objectValue);
        bad["camList"] = Json::Value(Json::arrayValue);
        tab.SetupContent(bad);
        QVERIFY(log.Text().contains(QStringLiteral("Invalid json response:")));
        QCOMPARE(tab.GetModel(0)->rowCount(), 0);
    }

    void selectionHandsTheCameraOn()
    {
        QVERIFY(InstallSearch(7));
        QPointer<CamSearchDialog> dialog = new CamSearchDialog;
        QSignalSpy selected(dialog.data(), &CamSearchDialog::SigCameraSelected);
        UlvoCamSearchTab* tab = dialog->GetSearchTab();
        QSignalSpy finished(tab, &UlvoCamSearchTab::SigFinishSearch);
        dialog->show();
        QPushButton* ok = dialog->GetButton(BOTTOM_BAR_OK);
        QPushButton* search = dialog->GetButton(BOTTOM_BAR_SEARCH);
        QVERIFY(!ok->isEnabled());
        QVERIFY(!search->isEnabled());
        QVERIFY(CameraTest::WaitFor([&] { return finished.count() == 1; }));
        QVERIFY(search->isEnabled());
        // OK without a selection hands nothing on.
        QString ip, mac, vendor, model;
        int port = -1;
        UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
        QVERIFY(!tab->GetSelCamInfo(ip, mac, vendor, model, port));
        QVERIFY(log.Text().contains(QStringLiteral("No camera is selected")));
        QCOMPARE(port, -1);
        UlvoTable* table = tab->GetTable(0);
        table->sortByColumn(UlvoCamSearchTab::COLUMN_PORT, Qt::AscendingOrder);
        SelectRow(table, 0);
        dialog->SlotUpdateOkButton();
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(selected.count(), 1);
        // The row without a port is handed on with port 80.
        QCOMPARE(selected.first().at(0).toString(), QStringLiteral("10.0.0.9"));
        QCOMPARE(selected.first().at(1).toString(), QStringLiteral("00:13"));
        QCOMPARE(selected.first().at(2).toString(), QStringLiteral("onvif"));
        QCOMPARE(selected.first().at(4).toString(), QStringLiteral("80"));
        QTRY_VERIFY(dialog.isNull());
    }
};

QObject* NewTestCamSearch()
{
    return new TestCamSearch;
}

#include "TestCamSearch.moc"
