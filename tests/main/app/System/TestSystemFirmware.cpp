#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/System/SysFirmwareInfo.h"
#include "main/app/System/SysFirmwareWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
QJsonArray FirmwareCalls(const char* api, const char* method)
{
    return StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method));
}

QJsonObject LastParams(const char* api, const char* method)
{
    const QJsonArray calls = FirmwareCalls(api, method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

bool SetFirmware(const QJsonObject& body)
{
    return !StoreTest::Server().Control(QStringLiteral("system-firmware"), body).isNull();
}

QList<UlvoMsgWidget*> FirmwareBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

struct LoadedFirmware
{
    std::unique_ptr<SysFirmwareWidget> tab{new SysFirmwareWidget(nullptr)};
    QSignalSpy unmasks{tab.get(), &SysFirmwareWidget::SigUnmask};

    bool Load()
    {
        tab->resize(900, 500);
        tab->show();
        tab->InitTab();
        return StoreTest::WaitFor([this] { return !tab->IsFirstLoadPending(); });
    }
};
} // namespace

class TestSystemFirmware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    void init()
    {
        QVERIFY(StoreTest::Server().Reset());
        for (const char* method : {"GetFirmwareInfo", "AutoUpdateEnable", "AutoUpdateDisable", "CheckUpgradeEnv"})
            QVERIFY(StoreTest::Server().AddFixture(QJsonObject{
                {"api", "ULVO.Tarnwatch.System"}, {"method", QLatin1String(method)}, {"handler", "sys_firmware"}}));
        for (const char* method : {"install", "status", "cancel"})
            QVERIFY(StoreTest::Server().AddFixture(QJsonObject{{"api", "ULVO.Core.Package.Installation"},
                                                               {"method", QLatin1String(method)},
                                                               {"handler", "sys_package"}}));
        QVERIFY(StoreTest::Server().AddFixture(QJsonObject{
            {"api", "ULVO.Core.Package.Installation.Download"}, {"method", "check"}, {"handler", "sys_package"}}));
    }
    void cleanup()
    {
        for (UlvoMsgWidget* box : FirmwareBoxes())
            box->close();
    }

    void progressText_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.425") << 0.425 << "Downloading...(42%)";
        QTest::newRow("0.999 truncates") << 0.999 << "Downloading...(99%)";
        QTest::newRow("zero") << 0.0 << "Downloading...(0%)";
        QTest::newRow("beyond one") << 7.0 << "Downloading...(100%)";
    }
    void progressText()
    {
        QFETCH(double, progress);
        QFETCH(QString, text);
        QCOMPARE(FormatDownloadProgress(progress), text);
    }

    void statusReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("taskId");
        QTest::addColumn<double>("progress");
        QTest::newRow("downloading") << R"({"finished":false,"progress":0.5})" << false << false << 0.5;
        QTest::newRow("integer progress counts as none") << R"({"progress":0})" << false << false << 1.0;
        QTest::newRow("finished with task") << R"({"finished":true,"taskid":"x"})" << true << true << 1.0;
        QTest::newRow("not an object") << "[1]" << false << false << 1.0;
    }
    void statusReplies()
    {
        QFETCH(QString, reply);
        QFETCH(bool, finished);
        QFETCH(bool, taskId);
        QFETCH(double, progress);
        const FirmwareStatus status = ReadFirmwareStatus(StoreTest::J(reply));
        QCOMPARE(status.finished, finished);
        QCOMPARE(status.hasTaskId, taskId);
        QCOMPARE(status.progress, progress);
    }

    void stateTexts_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("contains");
        QTest::addColumn<bool>("link");
        QTest::newRow("unreachable") << R"({"basicInfo":{}})"
                                     << "Connection failed." << false;
        QTest::newRow("up to date") << R"({"basicInfo":{},"upgradeInfo":{"blupgrade":false}})"
                                    << "up-to-date" << false;
        QTest::newRow("installing") << R"({"basicInfo":{},"upgradeInfo":{"installing":true,"blupgrade":true}})"
                                    << "Installing..." << false;
        QTest::newRow("beta") << R"({"basicInfo":{},"upgradeInfo":{"blupgrade":true,"beta":true,"version":"9.3"}})"
                              << "9.3 (Beta) is ready" << true;
        // The server's version is text, never markup of the label.
        QTest::newRow("version escaped")
            << R"({"basicInfo":{},"upgradeInfo":{"blupgrade":true,"version":"<a href='x'>9</a>"}})"
            << "&lt;a href='x'&gt;9&lt;/a&gt; is ready" << true;
    }
    void stateTexts()
    {
        QFETCH(QString, reply);
        QFETCH(QString, contains);
        QFETCH(bool, link);
        const QString text = FirmwareStateText(ReadFirmwareInfo(StoreTest::J(reply)), QStringLiteral("https://notes"));
        QVERIFY2(text.contains(contains), qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("<a ")), link ? 1 : 0);
    }

    void noBasicInfoShowsNothing()
    {
        QVERIFY(!ReadFirmwareInfo(StoreTest::J(R"({"upgradeInfo":{}})")).valid);
        QVERIFY(!ReadFirmwareInfo(StoreTest::J(R"({"basicInfo":"9.2"})")).valid);
    }

    // Ready to update: download, poll to the end, then install from the checked path.
    void downloadThenInstall()
    {
        LoadedFirmware loaded;
        QVERIFY(loaded.Load());
        SysFirmwareWidget& tab = *loaded.tab;
        QVERIFY(tab.GetContent()->isVisible());
        QCOMPARE(tab.GetVersionLabel()->text(), QStringLiteral("9.2.0-6120"));
        QTRY_VERIFY(tab.GetDownloadButton()->isVisible());
        QVERIFY(!tab.GetUpdateButton()->isVisible());
        tab.GetDownloadButton()->click();
        QTRY_VERIFY(tab.GetCancelButton()->isVisible());
        QCOMPARE(LastParams("ULVO.Tarnwatch.System", "CheckUpgradeEnv")["id"].toString(), QStringLiteral("Tarnwatch"));
        const QJsonObject install = LastParams("ULVO.Core.Package.Installation", "install");
        QCOMPARE(install["name"].toString(), QStringLiteral("Tarnwatch"));
        QCOMPARE(install["filesize"].toInt(), 187432960);
        QCOMPARE(install["checksum"].toString(), QStringLiteral("5d41402abc4b2a76b9719d911017c592"));
        QTRY_VERIFY(tab.GetProgressLabel()->text().startsWith(QStringLiteral("Downloading...(")));
        QTRY_VERIFY_WITH_TIMEOUT(tab.GetUpdateButton()->isVisible(), 10000);
        QVERIFY(!tab.GetCancelButton()->isVisible());
        QVERIFY(!tab.GetDownloadButton()->isVisible());
        QCOMPARE(LastParams("ULVO.Core.Package.Installation", "status")["task_id"].toString(),
                 QStringLiteral("@VIREDIV_DOWNLOAD_Tarnwatch"));
        tab.GetUpdateButton()->click();
        QTRY_COMPARE(FirmwareBoxes().size(), 1);
        QCOMPARE(LastParams("ULVO.Core.Package.Installation.Download", "check")["taskid"].toString(),
                 QStringLiteral("@VIREDIV_DOWNLOAD_Tarnwatch"));
        QVERIFY(tab.GetPackagePath().endsWith(QStringLiteral("Tarnwatch.pkg")));
        emit FirmwareBoxes().first()->SigYesClicked();
        QTRY_COMPARE(FirmwareCalls("ULVO.Core.Package.Installation", "install").size(), 2);
        QCOMPARE(LastParams("ULVO.Core.Package.Installation", "install")["path"].toString(), tab.GetPackagePath());
    }

    // A reload while a download runs joins the running status chain.
    void oneStatusChainAtATime()
    {
        QVERIFY(SetFirmware(QJsonObject{{"step", 0.05}}));
        LoadedFirmware loaded;
        QVERIFY(loaded.Load());
        QTRY_VERIFY(loaded.tab->GetDownloadButton()->isVisible());
        loaded.tab->GetDownloadButton()->click();
        QTRY_VERIFY(loaded.tab->IsPolling());
        loaded.tab->SlotLoadInfo();
        loaded.tab->SlotLoadInfo();
        StoreTest::Settle(2500);
        const int calls = FirmwareCalls("ULVO.Core.Package.Installation", "status").size();
        QVERIFY2(calls <= 5, qPrintable(QString::number(calls)));
    }

    void cancelHidesTheProgressAtOnce()
    {
        QVERIFY(SetFirmware(QJsonObject{{"step", 0.01}}));
        LoadedFirmware loaded;
        QVERIFY(loaded.Load());
        QTRY_VERIFY(loaded.tab->GetDownloadButton()->isVisible());
        loaded.tab->GetDownloadButton()->click();
        QTRY_VERIFY(loaded.tab->GetCancelButton()->isVisible());
        loaded.tab->GetCancelButton()->click();
        QVERIFY(!loaded.tab->GetProgressLabel()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(loaded.tab->GetDownloadButton()->isVisible(), 5000);
        QVERIFY(!loaded.tab->GetCancelButton()->isVisible());
        QVERIFY(!loaded.tab->GetUpdateButton()->isVisible());
    }

    void autoUpdateSave_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("committed");
        QTest::newRow("saved") << 0 << true;
        QTest::newRow("refused") << 1 << false;
    }
    void autoUpdateSave()
    {
        QFETCH(int, failures);
        QFETCH(bool, committed);
        QVERIFY(SetFirmware(QJsonObject{{"fail", QJsonObject{{"AutoUpdateEnable", failures}}}}));
        LoadedFirmware loaded;
        QVERIFY(loaded.Load());
        SysFirmwareWidget& tab = *loaded.tab;
        tab.SlotSetAutoUpdate();
        QCOMPARE(FirmwareCalls("ULVO.Tarnwatch.System", "AutoUpdateEnable").size(), 0);
        tab.GetAutoUpdateBox()->setChecked(true);
        QVERIFY(tab.IsDirty());
        tab.GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->click();
        QTRY_COMPARE(FirmwareCalls("ULVO.Tarnwatch.System", "AutoUpdateEnable").size(), 1);
        // A saved choice also reloads the information, which unmasks once more.
        QTRY_VERIFY(loaded.unmasks.size() >= 2);
        QCOMPARE(tab.IsDirty(), !committed);
        QVERIFY(tab.GetAutoUpdateBox()->isChecked());
        QCOMPARE(FirmwareBoxes().size(), committed ? 0 : 1);
    }

    void unreachableServiceSaysSo()
    {
        QVERIFY(SetFirmware(QJsonObject{{"upgrade", QJsonValue::Null}}));
        LoadedFirmware loaded;
        QVERIFY(loaded.Load());
        QVERIFY(loaded.tab->GetStateLabel()->text().contains(QStringLiteral("#FA4B4B")));
        StoreTest::Settle(200);
        QCOMPARE(FirmwareCalls("ULVO.Core.Package.Installation", "status").size(), 0);
        QVERIFY(!loaded.tab->GetDownloadButton()->isVisible());
    }
};

QObject* NewTestSystemFirmware()
{
    return new TestSystemFirmware;
}

#include "TestSystemFirmware.moc"
