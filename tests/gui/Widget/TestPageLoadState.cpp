// The editors' page load states: which sequences of replies let Save go, and the reason the
// editor gives when it may not.
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoPageLoadState.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/Text/TextLookup.h"

#include <QStringList>
#include <QtTest>

namespace {
// "p1" page 1 pending, "l1" loaded, "f1" failed with no reason, "f1:text" failed with that
// reason, "d1" a reply that came ok, "x1:text" one that failed, "r1" removed, "c" all cleared.
void Run(UlvoPageLoadState& state, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("c")) {
            state.Clear();
            continue;
        }
        const int colon = step.indexOf(QLatin1Char(':'));
        const int page = step.mid(1, colon < 0 ? -1 : colon - 1).toInt();
        switch (step.at(0).toLatin1()) {
        case 'p':
            state.SetPending(page);
            break;
        case 'l':
            state.SetLoaded(page);
            break;
        case 'f':
            state.SetFailed(page, colon < 0 ? QString() : step.mid(colon + 1));
            break;
        case 'd':
            state.SetDone(page, true);
            break;
        case 'x':
            state.SetDone(page, false, colon < 0 ? QString() : step.mid(colon + 1));
            break;
        case 'r':
            state.Remove(page);
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("bad step ") + step));
        }
    }
}
} // namespace

class TestPageLoadState : public QObject
{
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void refusalShowsOnTheBar();
    void replySaysWhenSaveChanges();
};

void TestPageLoadState::states_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("canSave");
    QTest::addColumn<bool>("pending");
    // "" none, "loading" the loading text, "system" the common failure text, else that text.
    QTest::addColumn<QString>("why");

    QTest::newRow("no pages may save") << "" << true << false << "";
    QTest::newRow("one page pending") << "p1" << false << true << "loading";
    QTest::newRow("every page loaded") << "p1 p2 l2 l1" << true << false << "";
    QTest::newRow("one of two still pending") << "p1 p2 l1" << false << true << "loading";
    QTest::newRow("failed page blocks with its reason") << "p1 p2 l1 f2:Ports-gone" << false << false << "Ports-gone";
    QTest::newRow("failure without reason reads the common text") << "p1 f1" << false << false << "system";
    QTest::newRow("failure named before a pending page") << "p1 p2 f2:Late" << false << true << "Late";
    QTest::newRow("first failed page in page order") << "p3 p1 f3:Three f1:One" << false << false << "One";
    QTest::newRow("reload after failure waits again") << "p1 f1:Gone p1" << false << true << "loading";
    QTest::newRow("reload after failure then loaded") << "p1 f1:Gone p1 l1" << true << false << "";
    QTest::newRow("loaded page reloading waits") << "p1 l1 p1" << false << true << "loading";
    QTest::newRow("removed failed page no longer blocks") << "p1 p2 l1 f2 r2" << true << false << "";
    QTest::newRow("cleared editor starts over") << "p1 f1 c" << true << false << "";
    QTest::newRow("replies that came ok") << "p1 p2 d2 d1" << true << false << "";
    QTest::newRow("reply that failed") << "p1 p2 d1 x2:No-zones" << false << false << "No-zones";
}

void TestPageLoadState::states()
{
    QFETCH(QString, steps);
    QFETCH(bool, canSave);
    QFETCH(bool, pending);
    QFETCH(QString, why);
    UlvoPageLoadState state;
    Run(state, steps);
    QCOMPARE(state.CanSave(), canSave);
    QCOMPARE(state.IsAnyPending(), pending);
    QString expected = why;
    if (why == QLatin1String("loading"))
        expected = TranslateTextKey("tq_common_common_loading");
    else if (why == QLatin1String("system"))
        expected = TranslateTextKey("tq_common_error_system");
    QCOMPARE(state.WhyNoSave(), expected);
    QCOMPARE(state.RefuseSave(nullptr), !canSave);
}

void TestPageLoadState::refusalShowsOnTheBar()
{
    UlvoBottomBar bar(nullptr);
    UlvoPageLoadState state;
    state.SetPending(1);
    state.SetFailed(1, QStringLiteral("The port list could not be read."));
    QVERIFY(state.RefuseSave(&bar, 0));
    QCOMPARE(bar.GetStatusWidget()->GetText(), QStringLiteral("The port list could not be read."));

    // A page that loads lets Save go and leaves the bar as the editor had it.
    state.SetLoaded(1);
    bar.ShowWarningStatus(QStringLiteral("unchanged"), 0);
    QVERIFY(!state.RefuseSave(&bar, 0));
    QCOMPARE(bar.GetStatusWidget()->GetText(), QStringLiteral("unchanged"));
    QCOMPARE(state.GetState(1), UlvoPageLoadState::STATE_LOADED);
    QCOMPARE(state.GetState(7), UlvoPageLoadState::STATE_LOADED);
}

void TestPageLoadState::replySaysWhenSaveChanges()
{
    // An editor enables its Save button by these answers: each change of CanSave is told once.
    UlvoPageLoadState state;
    state.SetPending(1);
    state.SetPending(2);
    QVERIFY(!state.SetDone(1, true));
    QVERIFY(state.SetDone(2, true));
    QVERIFY(!state.SetDone(2, true));
    QVERIFY(state.SetDone(1, false));
    QVERIFY(!state.SetDone(2, false));
    QVERIFY(!state.SetDone(1, true));
    QVERIFY(state.SetDone(2, true));
}

QObject* CreatePageLoadStateTests()
{
    return new TestPageLoadState;
}

#include "TestPageLoadState.moc"
