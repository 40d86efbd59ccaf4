/*
 * Checks that the language box offers a fixed sequence of language codes, selects by exact code
 * and can renew its labels without losing the selection. A row is identified by the code stored
 * under Qt::UserRole; its text is only a label that follows the installed translator. Codes()
 * reads that sequence back for comparison with kOrder, and RunLangComboBoxTests() starts the
 * class.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/UlvoLangComboBox.h"
#include "lib/Text/TextLookup.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {
QStringList Codes(const QComboBox& box)
{
    QStringList codes;
    for (int i = 0; i < box.count(); ++i)
        codes << box.itemData(i, Qt::UserRole).toString();
    return codes;
}

// A language in which every text is its key behind a marker.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with no loaded file reports itself as empty, and installTranslator() then
    // returns false and sends no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
};

const QStringList kOrder = {"dan", "ger", "enu", "spn", "fre", "ita", "hun", "nld", "nor", "plk",
                            "ptg", "ptb", "sve", "trk", "csy", "rus", "jpn", "chs", "cht", "krn"};
} // namespace

class TestLangComboBox : public QObject
{
    Q_OBJECT
private slots:
    void order();
    void selection();
    void languageChangeKeepsCode();
};

void TestLangComboBox::order()
{
    UlvoLangComboBox plain(nullptr, false);
    QCOMPARE(Codes(plain), kOrder);
    QCOMPARE(plain.CurrentLanguage(), QStringLiteral("dan"));
    QCOMPARE(plain.itemText(2), GetText(3549));
    UlvoLangComboBox withDefault(nullptr, true);
    // The extra entry comes first and shifts the others by one: "enu" is row 2 without it and row
    // 3 with it.
    QCOMPARE(Codes(withDefault), QStringList{"def"} + kOrder);
    QCOMPARE(withDefault.itemText(0), GetText(3689));
    QCOMPARE(withDefault.CurrentLanguage(), QStringLiteral("def"));
}

void TestLangComboBox::selection()
{
    UlvoLangComboBox box(nullptr, false);
    // The second argument is the row used when the code is not found; "jpn" is at position 16 of
    // kOrder, and both misses below fall back to row 0, "dan".
    QCOMPARE(box.SetCurrentLanguage(QStringLiteral("jpn"), 0), 16);
    QCOMPARE(box.CurrentLanguage(), QStringLiteral("jpn"));
    QCOMPARE(box.SetCurrentLanguage(QStringLiteral("JPN"), 0), 0); // codes are exact
    QCOMPARE(box.SetCurrentLanguage(QStringLiteral("xxx"), 0), 0);
    QCOMPARE(box.CurrentLanguage(), QStringLiteral("dan"));
    box.setCurrentIndex(-1);
    QCOMPARE(box.CurrentLanguage(), QString());
}

void TestLangComboBox::languageChangeKeepsCode()
{
    UlvoLangComboBox box(nullptr, true);
    box.SetCurrentLanguage(QStringLiteral("rus"), 0);
    const QString englishName = box.itemText(3);
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    box.Retranslate();
    // The translator goes before the checks, since a failed check leaves the slot at once. The
    // labels keep their "~" until the next Retranslate(), which brings back the earlier text.
    QCoreApplication::removeTranslator(&marking);
    QCOMPARE(box.CurrentLanguage(), QStringLiteral("rus"));
    QCOMPARE(Codes(box), QStringList{"def"} + kOrder);
    QVERIFY2(box.itemText(3).startsWith(QLatin1Char('~')), qPrintable(box.itemText(3)));
    QVERIFY2(box.itemText(0).startsWith(QLatin1Char('~')), qPrintable(box.itemText(0)));
    box.Retranslate();
    QCOMPARE(box.itemText(3), englishName);
}

int RunLangComboBoxTests(int argc, char** argv)
{
    TestLangComboBox test;
    return RunTestObject(&test, argc, argv);
}

#include "TestLangComboBox.moc"
