/*
 * Drives add-on pages against a test server and checks both what the widgets show and which
 * requests arrived. A test begins on a reset site, may change its data or make a method fail
 * through SetSite, loads a page with LoadedPage and then emits widget signals in place of mouse
 * clicks. Replies arrive later, so results are awaited with the QTRY macros, while Settle gives an
 * unwanted request time to turn up before its absence or count is checked. The table-driven tests
 * for button states, package info and replies call the mapping and reading functions directly and
 * need no page.
 */
#include "AddOnsTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "main/app/AddOns/AddOnsContentWidget.h"
#include "main/app/AddOns/AddOnsPackageIcon.h"
#include "main/app/AddOns/AddOnsReplies.h"
#include "main/app/AddOns/AddOnsServiceInfo.h"
#include "main/app/AddOns/AddOnsUpdateButton.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>
#include <memory>

using namespace AddOnsTest;

namespace {
// An id that is not in the list gives an empty row instead of a failure, so a wrong id shows up
// only later, in the page built from it.
AddOnsServiceInfo ServiceRow(int id)
{
    for (const AddOnsServiceInfo& info : GetAddOnsServiceList())
        if (info.serviceId == id)
            return info;
    return {};
}

// A page as the window builds it, once its first refresh has ended.
std::unique_ptr<AddOnsContentWidget> LoadedPage(int service)
{
    auto page = std::make_unique<AddOnsContentWidget>(nullptr, ServiceRow(service));
    // QVERIFY returns without a value and so cannot be used in this function. A refresh that does
    // not end in time gives null instead, which the caller has to check before it uses the page.
    if (!StoreTest::WaitFor([&] { return page->IsRefreshed(); }))
        return nullptr;
    return page;
}

// The label's text is read as HTML and reduced to plain text, so a test compares the words alone,
// whatever tags or entities surround them.
QString BoxText(UlvoMsgWidget* box)
{
    return QTextDocumentFragment::fromHtml(box->GetTextLabel()->text()).toPlainText();
}
} // namespace

// Qt runs these slots in the order of their declaration, with init and cleanup around each test
// and each of its data rows. A slot whose name ends in _data supplies the rows for the slot named
// before the suffix.
class TestAddOnsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StoreTest::Start()); }
    // The tests compare exact call counts, such as one SetAutoUpdate for each row of
    // autoUpdateRefused, so requests of an earlier test or row must not be counted again.
    void init() { QVERIFY(ResetSite()); }
    // Qt calls this after a failed test too, so a box left open there does not upset the next test
    // that waits for exactly one box.
    void cleanup() { CloseBoxes(); }

    // Button state and availability are separate results: 8 and -3 give state 0, a hidden button,
    // yet still count as available, while 0, 1 and 7 give neither. The state column holds the
    // numeric values that SetState takes.
    void buttonStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("available");
        QTest::newRow("0 nothing") << 0 << 0 << "" << false << false;
        QTest::newRow("1 nothing") << 1 << 0 << "" << false << false;
        QTest::newRow("2 update") << 2 << 1 << "Update" << true << true;
        QTest::newRow("3 update") << 3 << 1 << "Update" << true << true;
        QTest::newRow("4 downloading") << 4 << 2 << "Downloading..." << false << true;
        QTest::newRow("5 try again") << 5 << 3 << "Try Again" << true << true;
        QTest::newRow("6 updating") << 6 << 4 << "Updating..." << false << true;
        QTest::newRow("7 nothing") << 7 << 0 << "" << false << false;
        QTest::newRow("8 unknown still marks the tab") << 8 << 0 << "" << false << true;
        QTest::newRow("negative") << -3 << 0 << "" << false << true;
    }
    void buttonStates()
    {
        QFETCH(int, status);
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, available);
        const AddOnsUpdateStatus update = UpdateStatusOf(status);
        QCOMPARE(update.buttonState, state);
        QCOMPARE(update.available, available);
        AddOnsUpdateButton button(nullptr);
        // Leaves the button in another state first, so that the rows with state 0 prove that
        // SetState clears the text, disables the button and hides it, and do not pass merely
        // because a new button is blank.
        button.SetState(AddOnsUpdateButton::STATE_CANCEL);
        button.SetState(update.buttonState);
        QCOMPARE(button.text(), text);
        QCOMPARE(button.isEnabled(), enabled);
        QCOMPARE(button.isHidden(), state == 0);
        QCOMPARE(button.objectName(), QStringLiteral("UpdateBtn"));
    }

    // What counts for hasInfo is that Info is there, not what it holds: an empty Info object gives
    // true with an empty version. A missing, empty or wrongly typed maintainer falls back to the
    // default name, and a version given as the number 8 reads as empty. For blEnabled the number 1
    // counts as true, but the text "yes" does not.
    void packageInfo_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("hasInfo");
        QTest::addColumn<QString>("maintainer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("hasAutoUpdate");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("full") << R"({"Info":{"version":"8.1","maintainer":"Acme"},"autoUpdate":true,"blEnabled":true})"
                              << true << "Acme"
                              << "8.1" << true << true;
        QTest::newRow("empty maintainer") << R"({"Info":{"version":"8.1","maintainer":""}})" << true << "Ulvomark Inc."
                                          << "8.1" << false << false;
        QTest::newRow("no version") << R"({"Info":{},"blEnabled":1})" << true << "Ulvomark Inc."
                                    << "" << false << true;
        QTest::newRow("no Info") << R"({"blEnabled":true})" << false << ""
                                 << "" << false << false;
        QTest::newRow("wrong kinds") << R"({"Info":{"version":8,"maintainer":[]},"blEnabled":"yes"})" << true
                                     << "Ulvomark Inc."
                                     << "" << false << false;
        QTest::newRow("not an object") << R"([1,2])" << false << ""
                                       << "" << false << false;
    }
    void packageInfo()
    {
        QFETCH(QString, reply);
        QFETCH(bool, hasInfo);
        QFETCH(QString, maintainer);
        QFETCH(QString, version);
        QFETCH(bool, hasAutoUpdate);
        QFETCH(bool, enabled);
        const AddOnsPackageInfo info = ReadPackageInfo(StoreTest::J(reply));
        QCOMPARE(info.hasInfo, hasInfo);
        // Without Info the remaining fields are not compared, so the expected values in those rows
        // carry no meaning. The "no Info" row, for example, has blEnabled true in its reply but
        // lists false.
        if (!hasInfo)
            return;
        QCOMPARE(info.maintainer, maintainer);
        QCOMPARE(info.version, version);
        QCOMPARE(info.hasAutoUpdate, hasAutoUpdate);
        QCOMPARE(info.enabled, enabled);
    }

    // The page shows what GetInfo tells; showing the server's auto-update sends nothing back.
    void pageShowsThePackage()
    {
        auto page = LoadedPage(ADDONS_LOCAL_DISPLAY);
        QVERIFY(page);
        QVERIFY(page->GetStatusContent()->text().contains(QLatin1String("Running")));
        QVERIFY(page->GetVersionContent()->text().contains(QLatin1String("2.4.0-0318")));
        // Nothing here shows the page, so isVisible could not tell the two cases apart. isHidden
        // reads the widget's own setting, whatever the state of its parents.
        QVERIFY(!page->GetAutoUpdateBox()->isHidden());
        QVERIFY(page->GetAutoUpdateBox()->isChecked());
        QVERIFY(!page->GetRestoreButton()->isHidden());
        QCOMPARE(page->GetEnableButton()->text(), QStringLiteral("Stop"));
        QVERIFY(!page->GetPackageIcon()->GetImage().isNull());
        page->SlotRefresh();
        // The count reaches 2 when the request arrives, not when its reply has been applied. The
        // pause after it covers the reply and any SetAutoUpdate that setting the box might set
        // off.
        QTRY_VERIFY(Calls("GetInfo").size() == 2);
        StoreTest::Settle(200);
        QVERIFY(Calls("SetAutoUpdate").isEmpty());
        auto cms = LoadedPage(ADDONS_CMS);
        QVERIFY(cms);
        QVERIFY(cms->GetAutoUpdateBox()->isHidden());
        QVERIFY(cms->GetVersionContent()->isVisibleTo(cms.get()));
        QCOMPARE(cms->GetEnableButton()->text(), QStringLiteral("Run"));
        QCOMPARE(cms->GetDescText()->text(), QStringLiteral("CMS"));
    }

    // Update asks first; the server's download is polled 500 ms after each reply while it
    // runs, shown as "p% Downloading", and its end starts the installation.
    void downloadIsPolledToTheInstall()
    {
        auto page = LoadedPage(ADDONS_RIGBOOK);
        QVERIFY(page);
        QCOMPARE(page->GetUpdateButton()->GetState(), int(AddOnsUpdateButton::STATE_UPDATE));
        // Emitting the signal runs the connected slots directly, without a real mouse event. The
        // page reacts to pressed, not to clicked.
        emit page->GetUpdateButton()->pressed();
        QTRY_COMPARE(Boxes().size(), 1);
        emit Boxes()[0]->SigNoClicked();
        // The second press below again waits for exactly one box, so the refused one has to be
        // gone by then.
        Boxes()[0]->close();
        StoreTest::Settle(100);
        QVERIFY(Calls("DownloadStart").isEmpty());
        QSignalSpy start(page.get(), &AddOnsContentWidget::SigStartUpdate);
        QStringList shown;
        QTimer watch;
        // Samples the label every 20 ms, while a text stands for about 500 ms, so a text is seen
        // many times and is stored only when it differs from the last one. The timer is declared
        // after the page and the list that the lambda refers to, so it is destroyed before them.
        connect(&watch, &QTimer::timeout, this, [&] {
            const QString text = page->GetProgressLabel()->text();
            if (!page->GetProgressLabel()->isHidden() && (shown.isEmpty() || shown.last() != text))
                shown << text;
        });
        watch.start(20);
        emit page->GetUpdateButton()->pressed();
        QTRY_COMPARE(Boxes().size(), 1);
        emit Boxes()[0]->SigYesClicked();
        // The polls alone take at least three pauses of 500 ms, hence a limit well above that.
        QTRY_COMPARE_WITH_TIMEOUT(start.size(), 1, 10000);
        QCOMPARE(start[0][0].toInt(), int(ADDONS_RIGBOOK));
        QCOMPARE(start[0][1].toString(), QString());
        QCOMPARE(page->GetUpdateButton()->GetState(), int(AddOnsUpdateButton::STATE_UPDATING));
        QVERIFY(page->GetProgressLabel()->isHidden());
        // Three replies report a running download and give one text each. The fourth reports the
        // end and shows no text, so there are three texts but four DownloadProgress calls.
        QCOMPARE(shown, (QStringList{"0% Downloading", "35% Downloading", "70% Downloading"}));
        QCOMPARE(Calls("DownloadStart").size(), 1);
        QCOMPARE(Calls("DownloadProgress").size(), 4);
    }

    // Cancel while the page's own download runs; closing the window (the page goes) cancels too.
    void cancelAndCloseCancel()
    {
        QVERIFY(SetSite(QJsonObject{{"step", 5}}));
        auto page = LoadedPage(ADDONS_RIGBOOK);
        QVERIFY(page);
        // Calling the slot directly skips the question that a press on the update button would ask
        // first.
        page->SlotDownloadStart();
        QTRY_COMPARE(page->GetUpdateButton()->GetState(), int(AddOnsUpdateButton::STATE_CANCEL));
        emit page->GetUpdateButton()->pressed();
        QTRY_COMPARE(page->GetUpdateButton()->GetState(), int(AddOnsUpdateButton::STATE_UPDATE));
        QCOMPARE(Calls("DownloadCancel").size(), 1);
        // A download has to be running again when the page is destroyed, so that the cancel count
        // can go from 1 to 2. The last check waits because the request reaches the server only
        // after the page is gone.
        page->SlotDownloadStart();
        QTRY_COMPARE(page->GetUpdateButton()->GetState(), int(AddOnsUpdateButton::STATE_CANCEL));
        page.reset();
        QTRY_COMPARE(Calls("DownloadCancel").size(), 2);
    }

    // A refused SetAutoUpdate puts the box back without a second request.
    void autoUpdateRefused_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checking") << true;
        QTest::newRow("unchecking") << false;
    }
    void autoUpdateRefused()
    {
        QFETCH(bool, checked);
        // The stored setting is the opposite of the requested one, because setChecked with the
        // value a box already has emits nothing and no request would be sent.
        QVERIFY(SetSite(QJsonObject{{"packages", QJsonObject{{"1", QJsonObject{{"autoUpdate", !checked}}}}},
                                    {"fail", QJsonObject{{"SetAutoUpdate", 1}}}}));
        auto page = LoadedPage(ADDONS_RIGBOOK);
        QVERIFY(page);
        QCOMPARE(page->GetAutoUpdateBox()->isChecked(), !checked);
        page->GetAutoUpdateBox()->setChecked(checked);
        // Right after setChecked the box holds the requested value, so this wait ends only when
        // the refusal has put the old one back.
        QTRY_COMPARE(page->GetAutoUpdateBox()->isChecked(), !checked);
        // Putting the box back changes it once more; a second request caused by that would arrive
        // during this pause and make the count below 2.
        StoreTest::Settle(200);
        const QJsonArray calls = Calls("SetAutoUpdate");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].toObject()["params"].toObject()["blEnable"].toBool(), checked);
    }

    // The Transactions message needs both code 523 and param2 as the text "7". The same code with
    // the number 7, or the code 117, gives the general message.
    void enableRefused_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QString>("message");
        QTest::newRow("transactions still running")
            << QJsonObject{{"count", 1}, {"code", 523}, {"errors", QJsonObject{{"param2", "7"}}}}
            << "Transactions is still running on the recording server(s). Please disable Transactions on all the "
               "recording server(s) first.";
        QTest::newRow("param2 as a number")
            << QJsonObject{{"count", 1}, {"code", 523}, {"errors", QJsonObject{{"param2", 7}}}}
            << "The operation failed.";
        QTest::newRow("another code") << QJsonObject{{"count", 1}, {"code", 117}} << "The operation failed.";
    }
    void enableRefused()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(QString, message);
        QVERIFY(SetSite(QJsonObject{{"fail", QJsonObject{{"Enable", rule}}}}));
        auto page = LoadedPage(ADDONS_JOYSTICK);
        QVERIFY(page);
        QSignalSpy unmask(page.get(), &AddOnsContentWidget::SigUnmask);
        emit page->GetEnableButton()->pressed();
        QTRY_COMPARE(Boxes().size(), 1);
        QCOMPARE(BoxText(Boxes()[0]), message);
        // Exactly one unmask: a refused Enable must leave the page usable again, since no later
        // step follows that would lift the mask.
        QCOMPARE(unmask.size(), 1);
        const QJsonObject params = Calls("Enable")[0].toObject()["params"].toObject();
        QCOMPARE(params["service"].toInt(), int(ADDONS_JOYSTICK));
        QCOMPARE(params["serviceName"].toString(), QStringLiteral("Joystick"));
        QCOMPARE(params["description"].toString(), QStringLiteral("addons:addons_enabled"));
    }

    // Running CMS asks first and checks the file service; another package starts at once and
    // reloads when the change has taken effect.
    void runAndStop()
    {
        int restarts = 0;
        auto cms = LoadedPage(ADDONS_CMS);
        QVERIFY(cms);
        // Takes the place of the client's restart, so the test can count it and carry on in the
        // same process.
        cms->SetRestartHandler([&restarts] { ++restarts; });
        emit cms->GetEnableButton()->pressed();
        QTRY_COMPARE(Boxes().size(), 1);
        QCOMPARE(Boxes()[0]->GetIconKind(), int(MSG_ICON_QUESTION));
        // Nothing may reach the server while the question is still open.
        QVERIFY(Calls("Enable").isEmpty());
        emit Boxes()[0]->SigYesClicked();
        Boxes()[0]->close();
        QTRY_COMPARE(Calls("CheckSambaEnabled", "ULVO.Tarnwatch.CMS").size(), 1);
        QTRY_COMPARE(Calls("Enable").size(), 1);
        QTRY_COMPARE(Calls("CheckEnableDone").size(), 1);
        // CMS switched on the logged-in server: the add-on status is reloaded and the client restarts.
        QTRY_COMPARE(restarts, 1);
        // The counted restart does not end the client here, so the global mask is lifted by hand
        // before the next page is loaded.
        ShowGlobalLoadingMask(false);
        auto vd = LoadedPage(ADDONS_VD);
        QVERIFY(vd);
        QSignalSpy unmask(vd.get(), &AddOnsContentWidget::SigUnmask);
        // This package is running, so the same button sends Disable. No question is expected,
        // which the empty box list at the end confirms.
        emit vd->GetEnableButton()->pressed();
        QTRY_COMPARE(Calls("Disable").size(), 1);
        QCOMPARE(Calls("Disable")[0].toObject()["params"].toObject()["description"].toString(),
                 QStringLiteral("addons:addons_disabled"));
        QTRY_VERIFY(unmask.size() >= 1);
        QTRY_COMPARE(vd->GetEnableButton()->text(), QStringLiteral("Run"));
        QVERIFY(Boxes().isEmpty());
    }

    // A failed wait for the change lifts the page's mask and says so.
    void failedEnableDoneUnmasks()
    {
        // Enable itself is accepted here and only the later wait for its effect is refused, a
        // different path from the one in enableRefused.
        QVERIFY(SetSite(QJsonObject{{"fail", QJsonObject{{"CheckEnableDone", 1}}}}));
        auto page = LoadedPage(ADDONS_TRANSACTION);
        QVERIFY(page);
        // Both spies are attached after the page has loaded, so signals from its first refresh are
        // not counted.
        QSignalSpy mask(page.get(), &AddOnsContentWidget::SigMask);
        QSignalSpy unmask(page.get(), &AddOnsContentWidget::SigUnmask);
        emit page->GetEnableButton()->pressed();
        QTRY_COMPARE(Boxes().size(), 1);
        QCOMPARE(BoxText(Boxes()[0]), QStringLiteral("The operation failed."));
        QVERIFY(mask.size() >= 1);
        QVERIFY(unmask.size() >= 1);
    }

    // Values are not converted or clamped: the text "35" reads as 0, and so does 99999999999,
    // which does not fit an int. A null reply reads like an empty object.
    void replies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("percent");
        QTest::newRow("plain") << R"({"newUpdateCnt":2,"status":1,"percent":35})" << 2 << 1 << 35;
        QTest::newRow("missing") << R"({})" << 0 << 0 << 0;
        QTest::newRow("texts") << R"({"newUpdateCnt":"2","status":"1","percent":"35"})" << 0 << 0 << 0;
        QTest::newRow("huge") << R"({"newUpdateCnt":99999999999,"percent":-99999999999})" << 0 << 0 << 0;
        QTest::newRow("null") << R"(null)" << 0 << 0 << 0;
    }
    void replies()
    {
        QFETCH(QString, reply);
        QFETCH(int, count);
        QFETCH(int, status);
        QFETCH(int, percent);
        const Json::Value data = StoreTest::J(reply);
        QCOMPARE(ReadNewUpdateCount(data), count);
        QCOMPARE(ReadDownloadProgress(data).status, status);
        QCOMPARE(ReadDownloadProgress(data).percent, percent);
        QCOMPARE(MakeProgressText(35), QStringLiteral("35% Downloading"));
    }
};

// The class exists only in this source file, so main gets its object through this function as a
// plain QObject. The caller owns the result.
QObject* NewTestAddOnsPage()
{
    return new TestAddOnsPage;
}

#include "TestAddOnsPage.moc"
