/*
 * Checks how a condition bar fits its buttons into the width it has, shortens or hides them when
 * space runs out, and closes them singly or together. KeyButton makes the named buttons that most
 * bar tests hand to AddConditionButton, and Visible turns the row into text for failure messages.
 * The layout tests fix the bar's width, show it, run the event loop and only then compare button
 * positions with the bar's close button. initTestCase has to run before them, as it sets up the
 * GUI and registers the pointer type that the signal spies carry.
 */
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
QString Sep()
{
    // Looked up instead of written as a literal, so the expected texts do not depend on the
    // wording of one language.
    return GetText(3382);
}

UlvoKeyMultiConditionButton* KeyButton(const QString& name, const QStringList& keys)
{
    // Made without a parent: the caller owns the button until a bar takes it as a child.
    // keyButtonTexts never adds it to a bar and so keeps it in a scoped pointer.
    auto* button = new UlvoKeyMultiConditionButton(nullptr);
    button->SetName(name);
    for (const QString& key : keys)
        button->AddKey(key);
    return button;
}

QStringList Visible(const UlvoConditionBar& bar)
{
    QStringList texts;
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false for a
    // fitted button whose bar is not on screen.
    for (UlvoConditionButton* button : bar.GetConditionButtons())
        texts << (button->isHidden() ? QStringLiteral("hidden") : button->text());
    return texts;
}
} // namespace

class TestConditionBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitGuiTest();
        // QSignalSpy stores signal arguments as QVariant, so the pointer type must be known to the
        // meta-object system before closingButtons reads the closed button back out of a spy.
        qRegisterMetaType<UlvoConditionButton*>();
    }
    void resultText();
    void keyButtonTexts_data();
    void keyButtonTexts();
    void plainButtonElidesOnce();
    void overflow();
    void siteWideFilterOverflows();
    void fitTestRunsNoEvents();
    void closeButtonWidth();
    void closingButtons();
    void closeBar();
};

void TestConditionBar::resultText()
{
    UlvoConditionBar bar(nullptr);
    bar.SetResultCount(12);
    const QString text = bar.GetResultLabel()->text();
    // Shows that the template really has a placeholder; without this, finding no {0} in the
    // finished label would prove nothing.
    QVERIFY(GetText(1013).contains(QStringLiteral("{0}")));
    QVERIFY(text.contains(QStringLiteral("<font color=#0079BC><b>12<b></font>")));
    QVERIFY(text.endsWith(QLatin1Char('.')));
    QVERIFY(!text.contains(QStringLiteral("{0}")));
    QCOMPARE(bar.GetResultCount(), 12);
    bar.Clear();
    QCOMPARE(bar.GetResultLabel()->text(), QString());
}

void TestConditionBar::keyButtonTexts_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("elisions");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("all");
    QTest::newRow("all shown") << QStringList{"a", "b"} << 0 << "a, b"
                               << "a, b";
    QTest::newRow("one dropped") << QStringList{"a", "b", "c"} << 1 << "a, b, ..."
                                 << "a, b, c";
    QTest::newRow("all dropped") << QStringList{"a", "b"} << 2 << "..."
                                 << "a, b";
    // Keys may hold text that looks like a QString::arg() marker. With "50%1" and "%2" as keys,
    // building the text by repeated arg() calls could replace part of a key.
    QTest::newRow("percent signs stay") << QStringList{"50%1", "%2"} << 0 << "50%1, %2"
                                        << "50%1, %2";
}

void TestConditionBar::keyButtonTexts()
{
    QFETCH(QStringList, keys);
    QFETCH(int, elisions);
    QFETCH(QString, shown);
    QFETCH(QString, all);
    QScopedPointer<UlvoKeyMultiConditionButton> button(KeyButton(QStringLiteral("Camera"), keys));
    // Each call drops one more key from the end: "a, b, c" becomes "a, b, ..." after one call, and
    // two calls on "a, b" leave just "...". CanElide() turns false once as many calls were made as
    // there are keys.
    for (int i = 0; i < elisions; ++i)
        button->Elide();
    QCOMPARE(button->CanElide(), elisions < keys.size());
    QCOMPARE(button->text(), QStringLiteral("Camera") + Sep() + shown);
    QCOMPARE(button->GetAllKeysText(), QStringLiteral("Camera") + Sep() + all);
    // The tool tip lists every key, one a line, also after elision.
    QCOMPARE(button->toolTip(), QStringLiteral("Camera") + Sep() + keys.join(QStringLiteral(",\n")));
}

void TestConditionBar::plainButtonElidesOnce()
{
    // A button without keys has a single step: its whole text gives way to "...", while the full
    // text and the tool tip keep the original.
    UlvoConditionButton button(nullptr);
    button.SetConditionText(QStringLiteral("Status: Normal"));
    QVERIFY(button.CanElide());
    button.Elide();
    QCOMPARE(button.text(), QStringLiteral("..."));
    QVERIFY(!button.CanElide());
    button.Elide(); // logged, nothing changes
    QCOMPARE(button.text(), QStringLiteral("..."));
    QCOMPARE(button.GetFullText(), QStringLiteral("Status: Normal"));
    QCOMPARE(button.toolTip(), QStringLiteral("Status: Normal"));
}

void TestConditionBar::overflow()
{
    // Three key buttons of three keys on bars from wide to narrow: whatever is shown fits
    // left of the close button; the newest button loses keys before an older one does; an
    // older one is shortened only when the newer ones show no key; after a hidden button
    // every later one is hidden.
    bool sawFull = false, sawPartial = false, sawHidden = false;
    // The 79 widths from 900 down to 120 take the row through each stage of shortening without the
    // test relying on exact font metrics.
    for (int width = 900; width >= 120; width -= 10) {
        UlvoConditionBar bar(nullptr);
        bar.SetResultCount(3);
        bar.setFixedWidth(width);
        bar.show();
        QList<UlvoKeyMultiConditionButton*> buttons;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            buttons << KeyButton(QString::fromLatin1(name), {"first", "second", "third"});
            bar.AddConditionButton(buttons.last());
        }
        QCoreApplication::processEvents();
        // Carried by each check below, so that a failure names the width and the whole row as it
        // stood.
        const QString at = QStringLiteral("width %1: %2").arg(width).arg(Visible(bar).join(QStringLiteral(" | ")));
        bool hiddenBefore = false;
        for (int i = 0; i < buttons.size(); ++i) {
            UlvoKeyMultiConditionButton* button = buttons.at(i);
            if (hiddenBefore)
                QVERIFY2(button->isHidden(), qPrintable(at));
            hiddenBefore = hiddenBefore || button->isHidden();
            if (button->isHidden())
                continue;
            // The right edge is mapped into the bar's coordinates, because a button's own x()
            // counts from its direct parent, which need not be the bar.
            QVERIFY2(button->mapTo(&bar, QPoint(button->width(), 0)).x() <= bar.GetCloseButton()->x(), qPrintable(at));
            // If Alpha shows two of its three keys, Beta and Gamma must each be hidden or show
            // none.
            if (button->GetShownKeyCount() < 3)
                for (int j = i + 1; j < buttons.size(); ++j)
                    QVERIFY2(buttons.at(j)->isHidden() || buttons.at(j)->GetShownKeyCount() == 0, qPrintable(at));
        }
        // By now hiddenBefore is true if at least one button is hidden. Buttons that are merely
        // shortened do not make the bar overflowed.
        QCOMPARE(bar.IsOverflowed(), hiddenBefore);
        sawHidden = sawHidden || hiddenBefore;
        sawFull = sawFull || (!hiddenBefore && buttons.last()->GetShownKeyCount() == 3);
        // The middle stage: all three are in the row, Gamma has lost its keys and Beta shows one
        // or two.
        sawPartial = sawPartial || (!hiddenBefore && buttons.last()->GetShownKeyCount() == 0 &&
                                    buttons.at(1)->GetShownKeyCount() > 0 && buttons.at(1)->GetShownKeyCount() < 3);
    }
    // These guard the loop itself: if no width reached a stage, the checks for that stage would
    // have passed without testing anything.
    QVERIFY(sawFull);
    QVERIFY(sawPartial);
    QVERIFY(sawHidden);
}

void TestConditionBar::siteWideFilterOverflows()
{
    // A filter over every camera of a big site names each of them: the button shows no more
    // than a bar can hold, the bar shortens it to fit, and the tool tip still lists them all.
    QStringList keys;
    for (int i = 1; i <= 25000; ++i)
        keys << QStringLiteral("Bike shed %1").arg(i);
    auto* button = new UlvoKeyMultiConditionButton(nullptr);
    button->SetName(QStringLiteral("Device"));
    // Adding 25000 keys in one AddKeys() call must announce a single change, not one per key.
    QSignalSpy changed(button, &UlvoConditionButton::SigConditionKeyValueChanged);
    button->AddKeys(keys);
    QCOMPARE(changed.size(), 1);
    // The limit holds before the button has a bar, so the cap on the text belongs to the button
    // and not to the bar's fitting.
    QVERIFY2(button->text().size() < 2100, qPrintable(QString::number(button->text().size())));
    QVERIFY(button->text().endsWith(QStringLiteral(", ...")));
    QVERIFY(button->GetShownKeyCount() < keys.size());
    QCOMPARE(button->GetKeys(), keys);
    QVERIFY(button->toolTip().endsWith(QStringLiteral("Bike shed 25000")));
    UlvoConditionBar bar(nullptr);
    bar.SetResultCount(1);
    bar.setFixedWidth(600);
    bar.show();
    bar.AddConditionButton(button);
    QCoreApplication::processEvents();
    QVERIFY(!button->isHidden());
    QVERIFY(button->mapTo(&bar, QPoint(button->width(), 0)).x() <= bar.GetCloseButton()->x());
}

void TestConditionBar::fitTestRunsNoEvents()
{
    // A queued call or a deferred deletion must not run while the row is being rebuilt.
    UlvoConditionBar bar(nullptr);
    bar.setFixedWidth(200);
    bar.show();
    bool ran = false;
    // The timer is due at once, so any event processing inside AddConditionButton() would set ran.
    QTimer::singleShot(0, &bar, [&ran] { ran = true; });
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    for (int i = 0; i < 4; ++i)
        bar.AddConditionButton(KeyButton(QStringLiteral("Name %1").arg(i), {"first value", "second value"}));
    // Four buttons on a 200 pixel bar force fitting. The QPointer would turn null if the deferred
    // deletion had been carried out meanwhile.
    QVERIFY(!ran);
    QVERIFY(doomed);
    QCoreApplication::processEvents();
    QVERIFY(ran);
}

void TestConditionBar::closeButtonWidth()
{
    UlvoConditionButton button(nullptr);
    button.SetConditionText(QStringLiteral("Name: value"));
    QVERIFY(button.property("CloseButtonVisible").toBool());
    QCOMPARE(button.GetCloseButtonWidth(), 34);
    const int full = button.GetFullWidth();
    button.setProperty("CloseButtonVisible", false);
    QVERIFY(!button.property("CloseButtonVisible").toBool());
    QCOMPARE(button.GetCloseButtonWidth(), 16);
    // The full width includes the close button's share, so hiding it takes off exactly 34 - 16 =
    // 18.
    QCOMPARE(button.GetFullWidth(), full - 18);
}

void TestConditionBar::closingButtons()
{
    UlvoConditionBar bar(nullptr);
    bar.setFixedWidth(800);
    bar.show();
    auto* a = KeyButton(QStringLiteral("A"), {"1"});
    auto* b = KeyButton(QStringLiteral("B"), {"2"});
    bar.AddConditionButton(a);
    bar.AddConditionButton(b);
    QSignalSpy closed(&bar, &UlvoConditionBar::SigButtonClosed);
    QSignalSpy barClosed(&bar, &UlvoConditionBar::SigConditionBarClosed);
    // One shared list records both signals, since two separate spies could not show which came
    // first.
    QStringList order;
    connect(&bar, &UlvoConditionBar::SigButtonClosed, &bar, [&order] { order << "button"; });
    connect(&bar, &UlvoConditionBar::SigConditionBarClosed, &bar, [&order] { order << "bar"; });
    a->GetCloseButton()->click();
    QVERIFY(a->isHidden());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().at(0).value<UlvoConditionButton*>(), a);
    QCOMPARE(bar.GetConditionButtons(), QList<UlvoConditionButton*>{b});
    QVERIFY(bar.isVisible());
    b->GetCloseButton()->click();
    // Closing A leaves B and the bar in place; closing B empties the row, and the bar reports its
    // own closing only after the button's.
    QCOMPARE(order, QStringList({"button", "button", "bar"}));
    QVERIFY(bar.IsEmpty());
    QVERIFY(!bar.isVisible());
    // The buttons stay children of the bar.
    QVERIFY(a->parent() && b->parent());
    // Removing a button that is not in the row changes nothing.
    UlvoConditionButton stray(nullptr);
    bar.RemoveConditionButton(&stray);
    bar.RemoveConditionButton(nullptr);
    // Still one: removing a stranger or null from an already empty bar must not announce the
    // closing again.
    QCOMPARE(barClosed.size(), 1);
}

void TestConditionBar::closeBar()
{
    UlvoConditionBar bar(nullptr);
    bar.setFixedWidth(150);
    bar.show();
    for (int i = 0; i < 4; ++i)
        bar.AddConditionButton(KeyButton(QStringLiteral("Long name %1").arg(i), {"value"}));
    // Holds without running the event loop, so the fitting is done within AddConditionButton().
    QVERIFY(bar.IsOverflowed());
    QSignalSpy barClosed(&bar, &UlvoConditionBar::SigConditionBarClosed);
    bar.GetCloseButton()->click();
    QCOMPARE(barClosed.size(), 1);
    QVERIFY(bar.IsEmpty());
    // The overflow state has to go with the buttons; the short button added below must not stay
    // hidden because of the earlier row.
    QVERIFY(!bar.IsOverflowed());
    QVERIFY(!bar.isVisible());
    // After clearing, a new button is fitted again.
    bar.show();
    auto* fresh = KeyButton(QStringLiteral("X"), {"1"});
    bar.AddConditionButton(fresh);
    QVERIFY(!fresh->isHidden());
}

// Supplies main() and the application object, so these tests form a program of their own.
QTEST_MAIN(TestConditionBar)
#include "TestConditionBar.moc"
