// The names of the kinds of alert shown on the alert cards.
#include "gui/Grid/AlertListDelegate.h"
#include "main/app/Liveview/AlertTypeText.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QStandardItemModel>
#include <QtTest>

// Checks how an alert's kind is put into words from one model cell, where role 295 holds a bit
// mask and role 296 a list of event names. One table-driven test calls GetAlertTypeText directly.
// The other goes through AlertTypeText, which answers through a provider that has to be installed
// first. That provider is shared state, so the test takes it out again at its end.
class TestAppLiveview : public QObject
{
    Q_OBJECT
private slots:
    void alertTypeText_data();
    void alertTypeText();
    void installedForTheCards();
};

void TestAppLiveview::alertTypeText_data()
{
    QTest::addColumn<qlonglong>("reason");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("expected");
    const QString motion = GetTextByKey(QStringLiteral("tq_common_trigger_motion"));
    const QString audio = GetTextByKey(QStringLiteral("tq_common_trigger_audio"));
    QTest::newRow("one bit") << qlonglong(1) << QStringList() << motion;
    // 3 is 0b11, so both texts appear, lowest bit first, joined by the separator the caller
    // passes.
    QTest::newRow("two bits in bit order") << qlonglong(3) << QStringList() << motion + "|" + audio;
    // A single bit can give two texts. They are joined by a fixed " - ", not by the caller's
    // separator.
    QTest::newRow("analytics pair") << qlonglong(0x20) << QStringList()
                                    << GetText(3421) + " - " + GetTextByKey("smartsearch_search_type_motion");
    QTest::newRow("user-defined without record reads index 0") << qlonglong(0x80000) << QStringList()
                                                                << GetText(818) + " 0";
    // A bit without a text of its own still yields a fallback text; the empty result belongs to
    // mask 0 alone.
    QTest::newRow("unknown bit") << qlonglong(0x2000) << QStringList() << GetText(3680);
    QTest::newRow("no reason") << qlonglong(0) << QStringList() << "";
    // 0x1000001 also has bit 0 set, which alone gives the motion text in the first row. With
    // events present that text must not appear.
    QTest::newRow("application events replace the bits") << qlonglong(0x1000001) << QStringList({"Person", "Car"})
                                                         << "ACAP - Person|ACAP - Car";
}

void TestAppLiveview::alertTypeText()
{
    QFETCH(qlonglong, reason);
    QFETCH(QStringList, events);
    QFETCH(QString, expected);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), reason, 295);
    model.setData(model.index(0, 0), events, 296);
    QCOMPARE(GetAlertTypeText(model.index(0, 0), QStringLiteral("|")), expected);
}

void TestAppLiveview::installedForTheCards()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 1, 295);
    // Before installation the result is empty, so this check fails if anything earlier in the
    // process leaves a provider behind.
    QCOMPARE(AlertTypeText(model.index(0, 0), QStringLiteral(", ")), QString());
    InstallAlertTypeText();
    QCOMPARE(AlertTypeText(model.index(0, 0), QStringLiteral(", ")), GetText(3713));
    SetAlertTypeTextProvider({});
}

// The object has no parent, so the caller owns it.
QObject* NewTestAppLiveview()
{
    return new TestAppLiveview;
}
#include "TestAppLiveview.moc"
