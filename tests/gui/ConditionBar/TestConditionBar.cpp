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
    return GetText(3382);
}

UlvoKeyMultiConditionButton* KeyButton(const QString& name, const QStringList& keys)
{
    auto* button = new UlvoKeyMultiConditionButton(nullptr);
    button->SetName(name);
    for (const QString& key : keys)
        button->AddKey(key);
    return button;
}

QStringList Visible(const UlvoConditionBar& bar)
{
    QStringList texts;
    for (UlvoConditionButton* button : bar.GetConditionButtons())
        texts << (button->isHidden() ? QStringLiteral("hidden") : button->text());
    return texts;
}
} // namespace

class TestConditionBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { InitGuiTest(); }
    void resultText();
    void keyButtonTexts_data();
    void keyButtonTexts();
    void plainButtonElidesOnce();
    void overflow_data();
    void overflow();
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
    QTest::newRow("all shown") << QStringList{"a", "b"} << 0 << "a, b" << "a, b";
    QTest::newRow("one dropped") << QStringList{"a", "b", "c"} << 1 << "a, b, ..." << "a, b, c";
    QTest::newRow("all dropped") << QStringList{"a", "b"} << 2 << "..." << "a, b";
    QTest::newRow("percent signs stay") << QStringList{"50%1", "%2"} << 0 << "50%1, %2" << "50%1, %2";
}

void TestConditionBar::keyButtonTexts()
{
    QFETCH(QStringList, keys);
    QFETCH(int, elisions);
    QFETCH(QString, shown);
    QFETCH(QString, all);
    QScopedPointer<UlvoKeyMultiConditionButton> button(KeyButton(QStringLiteral("Camera"), keys));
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
    UlvoConditionButton button(nullptr);
    button.SetConditionText(QStringLiteral("Status: Normal"));
    QVERIFY(button.CanElide());
    button.Elide();
    QCOMPARE(button.text(), QStringLiteral("..."));
    QVERIFY(!button.CanElide());
    button.Elide();  // logged, nothing changes
    QCOMPARE(button.text(), QStringLiteral("..."));
    QCOMPARE(button.GetFullText(), QStringLiteral("Status: Normal"));
    QCOMPARE(button.toolTip(), QStringLiteral("Status: Normal"));
}

void TestConditionBar::overflow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");
    // Three key buttons of three keys at a fixed bar width.
    QTest::newRow("wide: everything shown") << 1400 << QStringList{"A: 1, 2, 3", "B: 1, 2, 3", "C: 1, 2, 3"};
    QTest::newRow("newest shortened first") << 330 << QStringList{"A: 1, 2, 3", "B: 1, 2, 3", "C: ..."};
    QTest::newRow("then older ones, right to left") << 280 << QStringList{"A: 1, 2, 3", "B: 1, ...", "C: ..."};
    QTest::newRow("no room: hidden") << 150 << QStringList{"A: ...", "hidden", "hidden"};
}

void TestConditionBar::overflow()
{
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    UlvoConditionBar bar(nullptr);
    bar.SetResultCount(3);
    bar.setFixedWidth(width);
    bar.show();
    for (const char* name : {"A", "B", "C"})
        bar.AddConditionButton(KeyButton(QString::fromLatin1(name), {"1", "2", "3"}));
    QStringList texts = Visible(bar);
    for (QString& text : texts)
        text.replace(Sep(), QStringLiteral(": "));
    QCOMPARE(texts, expected);
    QCOMPARE(bar.IsOverflowed(), expected.contains(QStringLiteral("hidden")));
    // Whatever is shown lies left of the close button.
    for (UlvoConditionButton* button : bar.GetConditionButtons())
        if (!button->isHidden())
            QVERIFY(button->mapTo(&bar, QPoint(button->width(), 0)).x() <= bar.GetCloseButton()->x());
}

void TestConditionBar::fitTestRunsNoEvents()
{
    // A queued call or a deferred deletion must not run while the row is being rebuilt.
    UlvoConditionBar bar(nullptr);
    bar.setFixedWidth(200);
    bar.show();
    bool ran = false;
    QTimer::singleShot(0, &bar, [&ran] { ran = true; });
    QPointer<QObject> doomed = new QObject;
    doomed->deleteLater();
    for (int i = 0; i < 4; ++i)
        bar.AddConditionButton(KeyButton(QStringLiteral("Name %1").arg(i), {"first value", "second value"}));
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
    QCOMPARE(order, QStringList({"button", "button", "bar"}));
    QVERIFY(bar.IsEmpty());
    QVERIFY(!bar.isVisible());
    // The buttons stay children of the bar.
    QVERIFY(a->parent() && b->parent());
    // Removing a button that is not in the row changes nothing.
    UlvoConditionButton stray(nullptr);
    bar.RemoveConditionButton(&stray);
    bar.RemoveConditionButton(nullptr);
    QCOMPARE(barClosed.size(), 1);
}

void TestConditionBar::closeBar()
{
    UlvoConditionBar bar(nullptr);
    bar.setFixedWidth(150);
    bar.show();
    for (int i = 0; i < 4; ++i)
        bar.AddConditionButton(KeyButton(QStringLiteral("Long name %1").arg(i), {"value"}));
    QVERIFY(bar.IsOverflowed());
    QSignalSpy barClosed(&bar, &UlvoConditionBar::SigConditionBarClosed);
    bar.GetCloseButton()->click();
    QCOMPARE(barClosed.size(), 1);
    QVERIFY(bar.IsEmpty());
    QVERIFY(!bar.IsOverflowed());
    QVERIFY(!bar.isVisible());
    // After clearing, a new button is fitted again.
    bar.show();
    auto* fresh = KeyButton(QStringLiteral("X"), {"1"});
    bar.AddConditionButton(fresh);
    QVERIFY(!fresh->isHidden());
}

QTEST_MAIN(TestConditionBar)
#include "TestConditionBar.moc"
