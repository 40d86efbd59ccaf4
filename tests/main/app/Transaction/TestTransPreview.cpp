// The visible form of control characters and the captured text preview's HTML: segments of
// one transaction, the filtered view, and device text that must never become markup.
#include "main/app/Transaction/Device/TransControlText.h"
#include "main/app/Transaction/Device/TransPreviewHtml.h"

#include <QtTest>

using namespace TransPreviewHtml;

namespace {
// One-letter patterns for begin, complete and cancel, so that the positions in the rows can be
// counted by eye.
const QString kBEC =
    QStringLiteral(R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})");

// The two-argument form of arg fills both places in one pass, so a percent sign with a digit
// inside the text is not taken for another place to fill.
QString F(const char* colour, const QString& inner)
{
    return QStringLiteral("<font color=%1>%2</font>").arg(QLatin1String(colour), inner);
}
} // namespace

class TestTransPreview : public QObject
{
    Q_OBJECT
private slots:
    void visibleText_data();
    void visibleText();
    void typedNamesBack_data();
    void typedNamesBack();
    void rawViewGoldens_data();
    void rawViewGoldens();
    void filteredGoldens_data();
    void filteredGoldens();
    void counter();
};

void TestTransPreview::visibleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("visible");
    QTest::newRow("tab and line feed") << "a\tb\nc"
                                       << "a<HT>b<LF>c";
    QTest::newRow("CR LF") << "x\r\n"
                           << "x<CR><LF>";
    // Built from QChar because a NUL inside a string literal would end the text there.
    QTest::newRow("NUL and DEL") << QString(QChar(0)) + QChar(127) << "<NUL><DEL>";
    QTest::newRow("plain text unchanged") << "Total 4.20"
                                          << "Total 4.20";
}

// Each row is checked in both directions: the names must turn back into exactly the characters
// they came from.
void TestTransPreview::visibleText()
{
    QFETCH(QString, text);
    QFETCH(QString, visible);
    QCOMPARE(ToVisibleText(text), visible);
    QCOMPARE(FromVisibleText(visible), text);
}

// Here the way back is tested alone, with typed text that ToVisibleText need not have produced.
// Names count in upper case only, and what is not a known name stays as typed.
void TestTransPreview::typedNamesBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR") << "<CR>"
                        << "\r";
    QTest::newRow("lower case stays") << "<cr>"
                                      << "<cr>";
    QTest::newRow("unknown name stays") << "<ABC>"
                                        << "<ABC>";
    QTest::newRow("mixed") << "A<CR><LF>B<X>"
                           << "A\r\nB<X>";
}

void TestTransPreview::typedNamesBack()
{
    QFETCH(QString, typed);
    QTEST(FromVisibleText(typed), "text");
}

// The expected HTML is put together from coloured pieces: outside the transaction, begin, body,
// end, and outside again.
void TestTransPreview::rawViewGoldens_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("html");
    const char* hit = kHitColour;
    const char* body = kBodyColour;
    const char* other = kOtherColour;
    // The second transaction is not marked at all; "yyBdef" is one piece in the colour for text
    // outside.
    QTest::newRow("transaction 1 of xxBabcEyyBdef")
        << kBEC << "xxBabcEyyBdef" << 0
        << F(other, "xx") + F(hit, "B") + F(body, "abc") + F(hit, "E") + F(other, "yyBdef");
    // No end follows the second begin, so the body runs to the end of the text. The outer piece
    // behind it is empty but still written.
    QTest::newRow("transaction 2 of xxBabcEyyBdef")
        << kBEC << "xxBabcEyyBdef" << 1 << F(other, "xxBabcEyy") + F(hit, "B") + F(body, "def") + F(other, "");
    // The E lies behind the second begin at 3, so it cannot end the first transaction. That one
    // stops at 3 with its body "ab" and has no end piece.
    QTest::newRow("end only in the next transaction")
        << kBEC << "BabBcdE" << 0 << F(other, "") + F(hit, "B") + F(body, "ab") + F(other, "BcdE");
    // Whichever end pattern comes first counts: C at 2 closes the transaction, and the E at 4 is
    // ordinary outside text.
    QTest::newRow("cancel before complete")
        << kBEC << "BaCbE" << 0 << F(other, "") + F(hit, "B") + F(body, "a") + F(hit, "C") + F(other, "bE");
    // Both end patterns match at 2. If cancel won, only "E" would have the hit colour and "N"
    // would fall outside.
    QTest::newRow("complete wins a tie")
        << R"({"begin": {"pattern": "B"}, "complete": {"pattern": "EN"}, "cancel": {"pattern": "E"}})"
        << "BxEN" << 0 << F(other, "") + F(hit, "B") + F(body, "x") + F(hit, "EN") + F(other, "");
    // The begin consists of B and a carriage return. The name of the control character gets a
    // colour element of its own inside that of the hit.
    QTest::newRow("CR shown by name in the hit colour")
        << R"({"begin": {"pattern": "B\r"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})"
        << "B\rE" << 0
        << F(other, "") + F(hit, F(hit, "&lt;CR&gt;").prepend("B")) + F(body, "") + F(hit, "E") + F(other, "");
    QTest::newRow("device markup escaped")
        << kBEC << "B<b>&E" << 0 << F(other, "") + F(hit, "B") + F(body, "&lt;b&gt;&amp;") + F(hit, "E") + F(other, "");
    // The index points past the last transaction, so the text is shown as a single outer piece.
    QTest::newRow("no such transaction") << kBEC << "xx" << 0 << F(other, "xx");
}

void TestTransPreview::rawViewGoldens()
{
    QFETCH(QString, rule);
    QFETCH(QString, raw);
    QFETCH(int, index);
    QTEST(RenderRawView(raw, TransParsingRule(rule), index), "html");
}

// The filtered view has one body element around head, body and tail, and what follows the end
// pattern is left out.
void TestTransPreview::filteredGoldens_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    const char* body = kBodyColour;
    // No text rule covers the line end, so CR and LF are shown by name. The "zz" behind E is gone.
    QTest::newRow("head, body, tail; after the end dropped")
        << kBEC << "Babc\r\nEzz"
        << F(body, "Babc" + F(kOtherColour, "&lt;CR&gt;") + F(kOtherColour, "&lt;LF&gt;") + "E");
    // The same line end is now named by a rule, so it becomes a break and its names no longer
    // appear.
    QTest::newRow("line break rule")
        << R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"},
              "text_rule": [{"find": "\r\n", "type": 0}]})"
        << "Ba\r\nb\r\nE" << F(body, "Ba<br>b<br>E");
    // Begin and end are markup characters themselves, which shows that the matched parts are
    // escaped as well as the body.
    QTest::newRow("device text <b>& escaped everywhere")
        << R"({"begin": {"pattern": "<b>"}, "complete": {"pattern": "&"}, "cancel": {"pattern": "C"}})"
        << "<b>x&" << F(body, "&lt;b&gt;x&amp;");
    QTest::newRow("no begin: whole text filtered") << kBEC << "a<i>" << F(body, "a&lt;i&gt;");
    QTest::newRow("replacement markup escaped")
        << R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"},
              "text_rule": [{"find": "x", "type": 1, "replacement": "<u>"}]})"
        << "BxE" << F(body, "B&lt;u&gt;E");
}

void TestTransPreview::filteredGoldens()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QTEST(FilteredHtml(text, TransParsingRule(rule)), "html");
}

void TestTransPreview::counter()
{
    // The index counts from zero and the display from one; without transactions there are dashes
    // instead of "1/0".
    QCOMPARE(CounterText(0, 0), QStringLiteral("--/--"));
    QCOMPARE(CounterText(0, 2), QStringLiteral("1/2"));
    QCOMPARE(CounterText(1, 2), QStringLiteral("2/2"));
    // Without a rule the whole text is body, escaped and with control characters shown by name.
    QCOMPARE(RenderPlainRawView(QStringLiteral("a&\r")), F(kBodyColour, "a&amp;" + F(kOtherColour, "&lt;CR&gt;")));
}

// The new object belongs to the caller.
QObject* NewTestTransPreview()
{
    return new TestTransPreview;
}
#include "TestTransPreview.moc"
