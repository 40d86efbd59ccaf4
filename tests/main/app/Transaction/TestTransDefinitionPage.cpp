// The data definition page against the test server: the encoding list with its language
// suffixes, the capture switch following the capture client, the preview recomputed when
// text arrives or the rule changes, encoding errors, and a failed capture call told.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "main/app/Transaction/Device/TransInputStreamClient.h"
#include "main/app/Transaction/Device/TransRuleTableRows.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Fixtures and scripted errors are matched by API and method, so both use this one name.
const QString kDefApi = QStringLiteral("ULVO.Tarnwatch.Transactions.Device");

// Brings the shared server to a known state for one test; call it before a page gets its client,
// as the page then asks for the encodings. Each entry is a pair of encoding name and language key,
// and an empty key gives an item without a suffix.
void DefinitionServer(const QJsonArray& encodings)
{
    UlvoTestServer& server = StoreTest::Server();
    server.Reset();
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("definition-session"));
    server.AddFixture(
        QJsonObject{{"api", kDefApi},
                    {"method", "GetEncodingList"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"encoding", encodings}}}}}});
    // The capture calls go to a handler instead of a fixed reply, as their answers depend on one
    // another; the pos-capture control gives that handler its text.
    for (const char* method : {"ConnectAnonymousDevice", "GetAnonymousDeviceData", "PauseAnonymousDevice",
                               "ResumeAnonymousDevice", "ClearAnonymousDeviceData", "DisconnectAnonymousDevice"})
        server.AddFixture(QJsonObject{{"api", kDefApi}, {"method", method}, {"handler", "pos_capture"}});
}

// Joins the shown text and the stored name of each item, as in "GBK (简体中文)=GBK", so one list
// comparison covers both as well as the order.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
    return items;
}
} // namespace

// The tests share the server of StoreTest and set it up themselves through DefinitionServer. The
// page does not connect by itself: it signals the wish, and a test that captures wires that signal
// to the client as a window would.
class TestTransDefinitionPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void encodingListReplacesBuiltIns();
    void captureDrivesSwitchAndPreview();
    void suggestionsMoveToTop();
    void failedCaptureCallTurnsSwitchBack();
    void pictureButtonsShowTheirPictures();
    void stepButtonsPointDownAndUp();
};

void TestTransDefinitionPage::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestTransDefinitionPage::cleanup()
{
    StoreTest::Settle(300);
}

void TestTransDefinitionPage::encodingListReplacesBuiltIns()
{
    // UTF-8 comes twice, the second time with a language. The list keeps the first one, so four
    // entries become three items and UTF-8 has no suffix.
    DefinitionServer(QJsonArray{QJsonArray{"UTF-8", ""}, QJsonArray{"Shift_JIS", "LANG_JPN"},
                                QJsonArray{"GBK", "LANG_CHS"}, QJsonArray{"UTF-8", "LANG_KRN"}});
    TransWizardDefinitionPage page;
    TransInputStreamClient client(nullptr, 0);
    page.SetInputStreamClient(&client);
    // The built-in items are there until the reply arrives, so the count is awaited rather than
    // read at once.
    QVERIFY(StoreTest::WaitFor([&] { return page.GetEncodingField()->count() == 3; }));
    QCOMPARE(Items(page.GetEncodingField()),
             QStringList({"UTF-8=UTF-8", "Shift_JIS (日本語)=Shift_JIS", "GBK (简体中文)=GBK"}));
    QCOMPARE(page.GetEncodingField()->currentText(), QStringLiteral("UTF-8"));
    // Filling the list from the server is no change by the user, so it must not leave the page
    // dirty.
    QVERIFY(!page.IsDirty());
    // A typed name that is no item goes to the capture as typed.
    page.GetEncodingField()->setCurrentText(QStringLiteral("KOI8-R"));
    QCOMPARE(page.GetEncodingName(), QStringLiteral("KOI8-R"));
    Json::Value device(Json::objectValue);
    page.FillDevice(device);
    QCOMPARE(GetJsonString(device, "encoding", ""), std::string("KOI8-R"));
    // The record has a rule object even though no rule was entered on this page.
    QVERIFY(device["pos_parsing_rule"].isMember("begin"));
}

void TestTransDefinitionPage::captureDrivesSwitchAndPreview()
{
    DefinitionServer(QJsonArray{QJsonArray{"UTF-8", ""}});
    // With begin B and complete E this text holds two transactions: "abc", which is completed, and
    // "def", which is still open at the end. "xx" and "yy" lie outside both.
    StoreTest::Server().Control(QStringLiteral("pos-capture"), QJsonObject{{"feed", QJsonArray{"xxBabcEyyBdef"}}});
    TransWizardDefinitionPage page;
    TransInputStreamClient client(nullptr, 0);
    // Polls faster than usual to keep the waiting below short.
    client.SetPollInterval(100);
    page.SetInputStreamClient(&client);
    // Stands in for the window around the page: it collects the device as defined so far and hands
    // it to the client. With the client as context the connection ends when the client is
    // destroyed.
    connect(&page, &TransWizardDefinitionPage::SigConnectBtnClicked, &client, [&] {
        Json::Value device(Json::objectValue);
        page.FillDevice(device);
        client.Connect(device);
    });
    page.GetRuleTable()->SetRule(
        QStringLiteral(R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})"));
    // The first click starts the capture and leads to state 1.
    page.GetSwitch()->click();
    QTRY_COMPARE_WITH_TIMEOUT(page.GetSwitch()->GetState(), 1, 10000);
    QVERIFY(page.GetSwitch()->IsOn());
    // The counter reads shown transaction of all: the first of the two from the feed.
    QTRY_COMPARE_WITH_TIMEOUT(page.GetCounterLabel()->text(), QStringLiteral("1/2"), 10000);
    // The text inside the transaction is coloured while its begin and end marks stay outside the
    // colouring.
    QVERIFY(page.GetRawLabel()->text().contains(QStringLiteral("<font color=#505962>abc</font>")));
    QVERIFY(!page.GetPreviousButton()->isEnabled());
    // The index counts from 0 and the label from 1, so index 1 reads "2/2".
    page.ShowTransaction(1);
    QCOMPARE(page.GetCounterLabel()->text(), QStringLiteral("2/2"));
    // A rule change splits the text again and is told.
    QSignalSpy ruleChanged(&page, &TransWizardDefinitionPage::SigParsingRuleChanged);
    // Row 0 is the begin pattern. The edit goes into the model alone, so the table's signal is
    // raised by hand on the next line; the count of 1 confirms that it was told once.
    TransRuleTableRows::ApplyTextEdit(page.GetRuleTable()->GetModel(), 0, QStringLiteral("y"));
    emit page.GetRuleTable()->SigRuleChanged();
    QCOMPARE(ruleChanged.count(), 1);
    QCOMPARE(page.GetCounterLabel()->text(), QStringLiteral("2/2")); // "yy" gives two transactions
    // A click on a running switch gives state 2 rather than 0; it takes StopCollecting to reach 0.
    page.GetSwitch()->click();
    QTRY_COMPARE_WITH_TIMEOUT(page.GetSwitch()->GetState(), 2, 5000);
    page.StopCollecting();
    QTRY_COMPARE_WITH_TIMEOUT(page.GetSwitch()->GetState(), 0, 5000);
}

void TestTransDefinitionPage::suggestionsMoveToTop()
{
    DefinitionServer(QJsonArray{QJsonArray{"UTF-8", ""}, QJsonArray{"BIG-5", "LANG_CHT"}});
    TransWizardDefinitionPage page;
    TransInputStreamClient client(nullptr, 0);
    page.SetInputStreamClient(&client);
    // Waits for the name as well as the count, so the server's list is known to be in place before
    // the suggestions are merged into it.
    QVERIFY(StoreTest::WaitFor([&] {
        return page.GetEncodingField()->count() == 2 &&
               page.GetEncodingField()->itemData(1).toString() == QLatin1String("BIG-5");
    }));
    Json::Value suggestions;
    Parse(R"([["BIG-5", "LANG_CHT"], ["EUC-KR", "LANG_KRN"]])", suggestions, false);
    // BIG-5 is already in the list and moves to the top, EUC-KR is new and is put in behind it,
    // and UTF-8 slides to the end. That makes three items: the known one is moved, not doubled.
    page.SlotHandleInputError(2, suggestions);
    QCOMPARE(page.GetEncodingField()->itemData(0).toString(), QStringLiteral("BIG-5"));
    QCOMPARE(page.GetEncodingField()->itemData(1).toString(), QStringLiteral("EUC-KR"));
    QCOMPARE(page.GetEncodingField()->itemText(1), QStringLiteral("EUC-KR (한국어)"));
    QCOMPARE(page.GetEncodingField()->count(), 3);
}

void TestTransDefinitionPage::failedCaptureCallTurnsSwitchBack()
{
    DefinitionServer(QJsonArray{QJsonArray{"UTF-8", ""}});
    // The scripted error takes the place of the capture handler's answer for this one method; the
    // others still work.
    StoreTest::Server().Script(
        QJsonObject{{"api", kDefApi}, {"method", "ConnectAnonymousDevice"}, {"error_code", 117}});
    TransWizardDefinitionPage page;
    TransInputStreamClient client(nullptr, 0);
    page.SetInputStreamClient(&client);
    QSignalSpy failed(&client, &TransInputStreamClient::SigExecuteFailed);
    connect(&page, &TransWizardDefinitionPage::SigConnectBtnClicked, &client, [&] {
        Json::Value device(Json::objectValue);
        page.FillDevice(device);
        client.Connect(device);
    });
    page.StartCollecting();
    // The switch is on as soon as collecting starts, before the server has answered; that is why a
    // failure has to turn it back.
    QVERIFY(page.GetSwitch()->IsOn());
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    // Read without waiting: by the time the failure can be seen from outside, the page must
    // already have reset the switch.
    QCOMPARE(page.GetSwitch()->GetState(), 0);
    QVERIFY(!page.GetSwitch()->IsOn());
}

// Gives a runner the object, which has no parent and belongs to the caller; the class itself is
// not visible outside this source.
QObject* NewTestTransDefinitionPage()
{
    return new TestTransDefinitionPage;
}
#include "TestTransDefinitionPage.moc"

// The next, previous and add buttons are pictures: a blank button shows the window's grey
// where the picture has its round plate.
void TestTransDefinitionPage::pictureButtonsShowTheirPictures()
{
    DefinitionServer(QJsonArray{QJsonArray{"UTF-8", ""}});
    TransWizardDefinitionPage page;
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QList<UlvoBaseButton*> buttons;
    // The picture buttons are found by their fixed size of 24 by 24, so another button of that
    // size on the page would upset the count of three.
    for (UlvoBaseButton* button : page.findChildren<UlvoBaseButton*>())
        if (button->size() == QSize(24, 24))
            buttons << button;
    QCOMPARE(buttons.size(), 3);
    QVERIFY(buttons.contains(page.GetNextButton()) && buttons.contains(page.GetPreviousButton()));
    for (UlvoBaseButton* button : buttons) {
        const QImage picture = button->grab().toImage();
        // One sixth across and half way down, which is (4, 12) on a 24 px picture: left of the
        // sign in the middle, on the plate itself. Fractions are used because the grabbed picture
        // has more pixels on a scaled display.
        const QColor plate = picture.pixelColor(picture.width() / 6, picture.height() / 2);
        // The plate of the normal picture, or of the disabled one for a step with nothing to go to.
        const QColor expected(button->isEnabled() ? "#5E6A73" : "#C5CACD");
        // Each colour channel may be off by up to 23, which leaves room for smoothing but not for
        // a blank button.
        QVERIFY2(qAbs(plate.red() - expected.red()) < 24 && qAbs(plate.green() - expected.green()) < 24 &&
                     qAbs(plate.blue() - expected.blue()) < 24,
                 qPrintable(plate.name()));
    }
}

// The filtered text's steps: next, a down arrow, left of previous, an up arrow. A triangle's wide
// base is white across where its tip leaves the plate showing.
void TestTransDefinitionPage::stepButtonsPointDownAndUp()
{
    DefinitionServer(QJsonArray{QJsonArray{"UTF-8", ""}});
    TransWizardDefinitionPage page;
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UlvoBaseButton* next = page.GetNextButton();
    UlvoBaseButton* previous = page.GetPreviousButton();
    // Both positions are mapped to the page, so they can be compared even if the buttons sit in
    // different containers.
    QVERIFY(next->mapTo(&page, QPoint()).x() < previous->mapTo(&page, QPoint()).x());
    // Points are given on a 24 by 24 grid and scaled to the grabbed picture: at twice the
    // resolution (8, 10) is read at pixel (16, 20). A lightness over 230 counts as white.
    const auto whiteAt = [](UlvoBaseButton* button, int x, int y) {
        const QImage picture = button->grab().toImage();
        const qreal scale = picture.width() / 24.0;
        return picture.pixelColor(int(x * scale), int(y * scale)).lightness() > 230;
    };
    // Down: white across the top of the triangle, plate beside its tip at the bottom.
    QVERIFY(whiteAt(next, 8, 10));
    // x = 8 is off the centre, so it lies within the wide base but outside the triangle near its
    // tip.
    QVERIFY(!whiteAt(next, 8, 15));
    // Up: the other way round.
    QVERIFY(whiteAt(previous, 8, 14));
    // The heights are those of the down arrow mirrored at the middle of 24: 10 becomes 14 and 15
    // becomes 9.
    QVERIFY(!whiteAt(previous, 8, 9));
}
