// The message box that shows a failed reply's error to the user.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

namespace {
using NetworkTestSupport::ParseJson;
}

// Feeds raw JSON replies through ParseJson to ShowErrorMsgBox and inspects the returned box: its
// text, icon, buttons and lifetime. The boxes are held in a QPointer because they delete
// themselves once closed, and the pointer then turns null instead of dangling.
class TestErrorBox : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test function, so it comes ahead of the GetText lookups by id.
    void initTestCase() { InitTextKeyTable(); }
    void ShowsTextOfErrorCode_data();
    void ShowsTextOfErrorCode();
    void OkClosesAndDeletesTheBox();
};

void TestErrorBox::ShowsTextOfErrorCode_data()
{
    // The reply stays raw bytes so that rows can also hold null or an array. 3499 is the general
    // text, expected where a reply gives no code with a text of its own.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("textId");
    QTest::newRow("privilege code") << QByteArray(R"({"success":false,"error":{"code":105}})") << 3497;
    QTest::newRow("name taken") << QByteArray(R"({"success":false,"error":{"code":420}})") << 827;
    QTest::newRow("code without entry") << QByteArray(R"({"error":{"code":119}})") << 3499;
    QTest::newRow("code as text") << QByteArray(R"({"error":{"code":"105"}})") << 3499;
    QTest::newRow("error key only") << QByteArray(R"({"errinfo":{"sec":"camera","key":"camera_name_repetition"}})")
                                    << 3499;
    QTest::newRow("network failure, no reply") << QByteArray("null") << 3499;
    QTest::newRow("reply that is an array") << QByteArray("[1,2]") << 3499;
    // The client's own refusal of a list past its bound says so, not "The operation failed.".
    QTest::newRow("list refused for its rows")
        << QByteArray(R"({"success":false,"error":{"code":100,"refusedRows":10001}})") << 3419;
    QTest::newRow("body refused for its bytes")
        << QByteArray(R"({"success":false,"error":{"code":100,"refusedBytes":1048576}})") << 3419;
}

void TestErrorBox::ShowsTextOfErrorCode()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, textId);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();

    QPointer<UlvoMsgWidget> box = ShowErrorMsgBox(&parent, ParseJson(reply));
    QVERIFY(box);
    const QString expected = GetText(textId);
    // contains() is true for an empty string, so a missing text would let the next check pass
    // without proving anything.
    QVERIFY(!expected.isEmpty());
    QVERIFY2(box->GetTextLabel()->text().contains(expected), qPrintable(box->GetTextLabel()->text()));
    // A specific text must replace the general one, not be added to it. Rows that expect 3499
    // itself are left out.
    if (textId != 3499)
        QVERIFY(!box->GetTextLabel()->text().contains(GetText(3499)));
    QCOMPARE(box->GetIconKind(), int(MSG_ICON_NONE));
    QCOMPARE(box->GetButtonSet(), int(MSG_BUTTONS_OK));
    QVERIFY(box->GetButton(MSG_BTN_OK));
    QVERIFY(!box->GetButton(MSG_BTN_CANCEL));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    box->close();
    // WA_DeleteOnClose deletes the box through the event loop, not inside close(), so this waits
    // while events are processed.
    QTRY_VERIFY(box.isNull());
}

void TestErrorBox::OkClosesAndDeletesTheBox()
{
    QWidget parent;
    parent.show();
    QPointer<UlvoMsgWidget> box = ShowErrorMsgBox(&parent, ParseJson(R"({"error":{"code":106}})"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The spy has to exist before the click. click() emits on this thread, so the count can be
    // compared at once, while the deletion still needs waiting for.
    QSignalSpy ok(box.data(), &UlvoMsgWidget::SigOkClicked);
    box->GetButton(MSG_BTN_OK)->click();
    QCOMPARE(ok.size(), 1);
    QTRY_VERIFY(box.isNull());
}

int RunErrorBoxTests(int argc, char** argv)
{
    TestErrorBox test;
    return RunTestObject(&test, argc, argv);
}

#include "TestErrorBox.moc"
