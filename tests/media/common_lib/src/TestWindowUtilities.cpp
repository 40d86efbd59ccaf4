// Window, mask and privilege helpers: the main widget and its hooks, base windows and
// their modal parents, privileges from the server information, links and small widget
// helpers.
#include "UlvoTestLog.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "tests/gui/UlvoTestDesktopShell.h"
#include "tests/gui/UlvoTestMsgBoxes.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
// Replaces the whole server information. An invalid variant leaves the mask out, so the default
// applies, while a valid 0 means that nothing is denied. The store is global and keeps the values
// until the next call.
void SetPrivileges(int userPriv, const QVariant& denied)
{
    QVariantMap info;
    info.insert(QStringLiteral("userPriv"), userPriv);
    if (denied.isValid())
        info.insert(QStringLiteral("inaAdvancedPriv"), denied);
    GlobalStore::GetTqInfo()->SetInfo(info);
}
} // namespace

// The main widget, its hooks and the server information are global, so the tests set what they
// need themselves and take back pointers to their local objects.
class TestWindowUtilities : public QObject
{
    Q_OBJECT
private slots:
    void maskBeforeMainWidget();
    void mainDialogHooks();
    void baseWindows();
    void privileges_data();
    void privileges();
    void playVideoDenied();
    void enabledForAdmin();
    void links_data();
    void links();
    void textByKeys();
    void elideAndTabFocus();
    void cleanupTestCase();
};

void TestWindowUtilities::maskBeforeMainWidget()
{
    // Clears both the widget and the hooks, so the result does not depend on what ran earlier in
    // the process.
    SetMainWidget(nullptr);
    SetMainDialogHooks(MainDialogHooks());
    QVERIFY(!GetMainWidget());
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_WARN);
    ScreenMask(QStringLiteral("loading cameras"), true);
    QVERIFY2(log.Text().contains(QStringLiteral("Trying to mask before init: loading cameras")),
             qPrintable(log.Text()));
    QVERIFY(!IsScreenMaskVisible());
    // Without a widget or a size hook the answer is an invalid size, -1 x -1, not 0 x 0.
    QCOMPARE(GetMainWidgetSize(), QSize());
}

void TestWindowUtilities::mainDialogHooks()
{
    QWidget main;
    SetMainWidget(&main);
    TestDesktopShell shell;
    QList<QObject*> opened;
    MainDialogHooks hooks;
    hooks.contentSize = [] { return QSize(800, 600); };
    // Captures the local list by reference, so the hooks must be removed before this function
    // returns.
    hooks.openDesktopWin = [&](UlvoBaseWindow* window, UlvoBaseWindow* modal, UlvoAppWindow* app, bool centre,
                               QWidget* stick) {
        // Every call adds three entries, which the size check below relies on. The app pointer is
        // just compared with null, never used as an object through this cast.
        opened << window << modal << reinterpret_cast<QObject*>(app);
        QVERIFY(centre);
        QVERIFY(!stick);
    };
    SetMainDialogHooks(hooks);
    QCOMPARE(GetMainWidget(), &main);
    // The size comes from the contentSize hook, not from the main widget, which was never resized.
    QCOMPARE(GetMainWidgetSize(), QSize(800, 600));
    ScreenMask(QStringLiteral("x"), true);
    ScreenMask(QStringLiteral("x"), false);
    QCOMPARE(shell.m_masks, (QList<QPair<QString, bool>>{{"x", true}, {"x", false}}));
    QVERIFY(!GetUiLanguage().isEmpty());
    QVERIFY(GetScreenSize(nullptr).isValid());

    // The braces matter: with round brackets this line would declare a function instead of a
    // window.
    UlvoBaseWindow base{Json::Value()};
    QWidget inner(&base);
    UlvoBaseWindow window{Json::Value()};
    OpenDesktopWin(&window, &inner);
    // The second argument was a plain child widget, yet the hook received the base window around
    // it as modal parent.
    QCOMPARE(opened, QList<QObject*>({&window, &base, nullptr}));
    // Without a window or without a parent widget the hook is not called, so the list stays at the
    // three entries of the first call.
    OpenDesktopWin(nullptr, &inner);
    OpenDesktopWin(&window, nullptr);
    QCOMPARE(opened.size(), 3);
    SetMainDialogHooks(MainDialogHooks());
    SetMainWidget(nullptr);
}

void TestWindowUtilities::baseWindows()
{
    UlvoBaseWindow top{Json::Value()};
    UlvoBaseWindow middle{Json::Value()};
    UlvoBaseWindow dialog{Json::Value()};
    QWidget field(&dialog);
    // The search starts at the widget itself and climbs through its parents, so a base window is
    // its own result and a widget outside any base window gives null.
    QCOMPARE(GetParentBaseWin(&field), &dialog);
    QCOMPARE(GetParentBaseWin(&dialog), &dialog);
    QVERIFY(!GetParentBaseWin(nullptr));
    QWidget loose;
    QVERIFY(!GetParentBaseWin(&loose));
    QVERIFY(!GetTopBaseWin(&loose));
    dialog.SetParentModalWin(&middle);
    middle.SetParentModalWin(&top);
    // Climbs from the field to its dialog, then along the modal parents: dialog, middle, top.
    QCOMPARE(GetTopBaseWin(&field), &top);
    // A loop of modal parents ends instead of hanging.
    top.SetParentModalWin(&dialog);
    // In a loop no window is the top one, so the test asks for some window and leaves open which.
    QVERIFY(GetTopBaseWin(&field));
    // Undone before the windows are destroyed, so that none is left with a pointer to one that is
    // already gone.
    top.SetParentModalWin(nullptr);
    middle.SetParentModalWin(nullptr);
    dialog.SetParentModalWin(nullptr);
}

void TestWindowUtilities::privileges_data()
{
    QTest::addColumn<int>("userPriv");
    QTest::addColumn<QVariant>("denied");
    QTest::addColumn<QString>("roles");   // admin, manager, viewer as 0/1
    QTest::addColumn<QString>("allowed"); // HasAdvancedPriv of bits 0 to 5, then 64 and 65
    // A set bit denies. 58 is 2 + 8 + 16 + 32, so bits 0 and 2 stay allowed. Bit numbers wrap at
    // 64: 64 reads bit 0 and is allowed, 65 reads bit 1 and is denied.
    QTest::newRow("administrator, no mask: 58 denies 1, 3, 4, 5") << 1 << QVariant() << "110"
                                                                  << "10100010";
    QTest::newRow("manager, nothing denied") << 2 << QVariant(qint64(0)) << "010"
                                             << "11111111";
    // Bit 63 is the sign bit, which makes the mask negative; the low bits must still be read
    // correctly.
    QTest::newRow("restricted user, bit 2 and 63 denied") << 4 << QVariant(qint64(4) | (qint64(1) << 63)) << "001"
                                                          << "11011111";
    // The same mask as the default, given explicitly and without any role: the bits do not depend
    // on the role.
    QTest::newRow("no privileges known") << 0 << QVariant(qint64(58)) << "000"
                                         << "10100010";
}

void TestWindowUtilities::privileges()
{
    QFETCH(int, userPriv);
    QFETCH(QVariant, denied);
    QFETCH(QString, roles);
    QFETCH(QString, allowed);
    SetPrivileges(userPriv, denied);
    QString gotRoles;
    // The order must match the roles column: administrator, manager, viewer. An administrator also
    // counts as manager, hence "110" in the first row.
    for (bool b : {IsAdminUser(), HasManagerPriv(), IsViewerUser()})
        gotRoles += b ? '1' : '0';
    QCOMPARE(gotRoles, roles);
    QString gotBits;
    for (int bit : {0, 1, 2, 3, 4, 5, 64, 65})
        gotBits += HasAdvancedPriv(bit) ? '1' : '0';
    QCOMPARE(gotBits, allowed);
    // Shifting a negative mask right by 63 gives -1, which counts as denied; otherwise the shift
    // gives 0. Without a mask, bit 63 is allowed.
    QCOMPARE(HasAdvancedPriv(63), !(denied.isValid() && (denied.toLongLong() >> 63)));
    // Bit 2 governs playing video. The row that denies it is left out here, because a refusal
    // opens a message box; playVideoDenied covers that.
    if (HasAdvancedPriv(2))
        QVERIFY(CheckPlayVideoPriv(nullptr));
    QVERIFY(HasItemEditPriv(3));
    QVERIFY(!HasItemEditPriv(2));
}

void TestWindowUtilities::playVideoDenied()
{
    // The mask 4 has just bit 2 set.
    SetPrivileges(4, qint64(4));
    QWidget parent;
    QVERIFY(!CheckPlayVideoPriv(&parent));
    bool shown = false;
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w)) {
            shown = true;
            box->deleteLater();
        }
    }
    QVERIFY(shown);
    // deleteLater merely posts an event and no event loop runs here, so the deletion is carried
    // out now and the box does not stay open for later tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindowUtilities::enabledForAdmin()
{
    QWidget w;
    SetPrivileges(1, QVariant());
    SetEnabledForAdmin(&w, false);
    QVERIFY(!w.isEnabled());
    SetEnabledForAdmin(&w, true);
    QVERIFY(w.isEnabled());
    // The widget is still enabled from the step before, so a manager must see it switched off even
    // though true is passed.
    SetPrivileges(2, QVariant());
    SetEnabledForAdmin(&w, true);
    QVERIFY(!w.isEnabled());
    SetEnabledForAdmin(nullptr, true);
}

void TestWindowUtilities::links_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("html");
    QTest::newRow("no markers") << "plain text"
                                << ""
                                << "plain text";
    QTest::newRow("one link") << "see {0}help{1}."
                              << ""
                              << "see <a href=\"http://h/x\" style=\"color: #0079BC\">help</a>.";
    // Each marker is replaced on its own, without looking for a partner: two openings give two
    // open tags and no closing one.
    QTest::newRow("two openings") << "{0}{0}"
                                  << ""
                                  << "<a href=\"http://h/x\" style=\"color: #0079BC\"><a href=\"http://h/x\" "
                                     "style=\"color: #0079BC\">";
    QTest::newRow("own colour") << "{0}go{1}"
                                << "#FF0000"
                                << "<a href=\"http://h/x\" style=\"color: #FF0000\">go</a>";
}

void TestWindowUtilities::links()
{
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, html);
    const QString url = QStringLiteral("http://h/x");
    // An empty colour selects the function without a colour argument, which uses its default,
    // #0079BC.
    QCOMPARE(colour.isEmpty() ? MakeHtmlLink(text, url) : MakeHtmlLinkColor(text, url, colour), html);
}

void TestWindowUtilities::textByKeys()
{
    // The two parts are joined with an underscore, and a key that is not found comes back as the
    // text itself.
    QCOMPARE(GetTextByKeys(QStringLiteral("no_such"), QStringLiteral("key_here")), QStringLiteral("no_such_key_here"));
    InitTextKeyTable();
    const int id = GetTextIdByKey(QStringLiteral("tq_common_common_ok"));
    QVERIFY(id >= 0);
    QCOMPARE(GetTextByKeys(QStringLiteral("tq_common"), QStringLiteral("common_ok")), GetText(id));
    // The arguments fill the link's address and colour, so both ways must give the same markup.
    QCOMPARE(GetTextWithArgs(923, QStringLiteral("u"), QStringLiteral("#000")),
             MakeHtmlLinkColor(GetText(923), QStringLiteral("u"), QStringLiteral("#000")));
}

void TestWindowUtilities::elideAndTabFocus()
{
    QLabel label(QStringLiteral("a rather long text that will not fit in forty pixels"));
    label.resize(40, 20);
    ElideLabelText(&label, Qt::ElideRight);
    // 0x2026 is the single ellipsis character, not three dots. The width is measured with the
    // label's own font, so the check holds whatever font is in use.
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(label.font()).horizontalAdvance(label.text()) <= 40);

    QWidget form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    auto* c = new QLineEdit(&form);
    auto* note = new QLabel(&form);
    // The order differs from the order of creation, a, b, c, so the chain must follow the list. A
    // label takes no focus by default, so the note also needs its policy changed.
    EnableTabFocus({c, a, b, note});
    QVERIFY(note->focusPolicy() & Qt::TabFocus);
    QCOMPARE(c->nextInFocusChain(), static_cast<QWidget*>(a));
    QCOMPARE(a->nextInFocusChain(), static_cast<QWidget*>(b));
    QCOMPARE(b->nextInFocusChain(), static_cast<QWidget*>(note));
}

// Qt Test calls this once after the last test. It leaves no role and no explicit mask in the
// global store.
void TestWindowUtilities::cleanupTestCase()
{
    SetPrivileges(0, QVariant());
}

// Gives code outside this file access to the test class; the caller owns the new object.
QObject* NewTestWindowUtilities()
{
    return new TestWindowUtilities;
}

#include "TestWindowUtilities.moc"
