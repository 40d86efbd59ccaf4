// The texts of a reply as its callback gets them: a text value past the cut is shortened to it
// while the reply is read, once logged, unless its call declares it long (a picture's base64);
// a push's texts the same, and a reply read from its text has its texts cut in the text, as the
// parse would have them. What a log line of a long reply writes out.
#include "UlvoTestRunner.h"
#include "NetworkTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Json/JsonListSplit.h"
#include "lib/Json/JsonReader.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/ReplyTextCut.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QtTest>

#include <memory>
#include <string>

namespace {
// Sends replies with long texts through the web-API call path and checks what is shortened, what
// is kept and what is logged, then checks the steps of that path on their own. A network test adds
// a reply to the test server, sends a call and polls a receiver until its callback has run. The
// direct tests feed JSON text or trees to the counter, the body cut, the place matching and the
// log masking without a request. Sizes are bytes of UTF-8, built on kDefaultReplyTextCut, which
// the log line checked below shows as 16384.
const QString kTextsMethod = QStringLiteral("Get");
// Just under the 64 MB every text of a reply is refused past.
constexpr int kTextsNearBound = 63 << 20;

// Keeps what the callback of a parsed reply was given. The data is copied into the member, so a
// test can look at it after the callback has returned.
class TextReceiver : public QObject
{
public:
    void Done(bool ok, const Json::Value& data)
    {
        m_ok = ok;
        m_data = data;
        // Counted last, so that a test that sees the count rise finds the result and the data
        // already stored.
        ++m_calls;
    }
    int Calls() const { return m_calls; }
    bool Ok() const { return m_ok; }
    const Json::Value& Data() const { return m_data; }

private:
    int m_calls = 0;
    bool m_ok = false;
    Json::Value m_data;
};

// Gives the byte length of a string value and -1 for anything else, so that a member that is
// missing or of another type can't match an expected length, not even 0.
int ReplyTextSize(const Json::Value& value)
{
    return value.isString() ? int(value.asString().size()) : -1;
}

// The rows a text reader built of its reply's "rows", each element parsed from the text on its
// own, as the list readers build their records.
class TextRows : public Destructible
{
public:
    std::vector<Json::Value> rows;
};

// Receiver for a call that carries a custom object. It keeps the pointer too, since Rows() gives
// out a plain pointer into that object, which holds only while m_custom does.
class TextRowsReceiver : public QObject
{
public:
    void Done(bool ok, const Json::Value& data, DestructiblePtr custom)
    {
        m_ok = ok;
        m_data = data;
        m_custom = std::move(custom);
        ++m_calls;
    }
    int Calls() const { return m_calls; }
    bool Ok() const { return m_ok; }
    const Json::Value& Data() const { return m_data; }
    // Null when there is no custom object or it is of another type; the test checks for this
    // before it takes the rows.
    const TextRows* Rows() const { return dynamic_cast<const TextRows*>(m_custom.data()); }

private:
    int m_calls = 0;
    bool m_ok = false;
    Json::Value m_data;
    DestructiblePtr m_custom;
};

// Fills the TextRows that came with the call and puts the rest of the reply into Data. It may run
// off the test's thread, so it works on its argument and its own locals and makes no test checks.
// Each failure returns false before Ok and Data are touched; they are set once the last row has
// been parsed.
bool ReadRowsFromText(ReplyTextReading& text)
{
    auto* product = dynamic_cast<TextRows*>(text.Custom.data());
    SplitReplyText split;
    // The element spans are ranges of the text passed in here, so Body must stay alive and
    // unchanged until the last row below is parsed.
    if (!product || !SplitReplyLists(text.Body.constData(), text.Body.constData() + text.Body.size(), {"rows"}, split))
        return false;
    Json::Reader reader;
    Json::Value root;
    if (!reader.parse(split.rest.data(), split.rest.data() + split.rest.size(), root, false))
        return false;
    // Index 0 belongs to "rows", the single list name asked for above.
    for (const SplitReplyText::Span& element : split.elements[0]) {
        Json::Value row;
        if (!reader.parse(element.first, element.second, row, false))
            return false;
        product->rows.push_back(std::move(row));
    }
    text.Ok = true;
    // Swapped rather than copied, as root is discarded right after and the tree can be large.
    text.Data.swap(root["data"]);
    return true;
}

// The flag tells a refused text from one that parses to null, which the value alone would not
// show.
Json::Value ParsedText(const QByteArray& body, bool& parsed)
{
    Json::Value value;
    parsed = Json::Reader().parse(body.constData(), body.constData() + body.size(), value, false);
    return value;
}
} // namespace

// QtTest runs the private slots in turn; a slot ending in _data fills the table for the slot it is
// named after, which then runs once per row. The class has Q_OBJECT inside a .cpp file, so its moc
// output must be included at the end of the file.
class TestReplyTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void TextsCutWhileTheReplyIsRead_data();
    void TextsCutWhileTheReplyIsRead();
    void CutFallsBeforeACharacter();
    void CutLoggedOncePerReply();
    void BodyTextsCutAsTheParsedReplyIs_data();
    void BodyTextsCutAsTheParsedReplyIs();
    void TextReadersReadTheirTextsCut_data();
    void TextReadersReadTheirTextsCut();
    void DeclaredPlacesMatchTheirEnd_data();
    void DeclaredPlacesMatchTheirEnd();
    void CounterTellsOnlyOfUndeclaredLongTexts_data();
    void CounterTellsOnlyOfUndeclaredLongTexts();
    void LogOfALongValueWritesOnlyItsCut_data();
    void LogOfALongValueWritesOnlyItsCut();
    void LongBodyMaskedByItsStart_data();
    void LongBodyMaskedByItsStart();

private:
    UlvoTestServer Server;
};

void TestReplyTexts::initTestCase()
{
    QVERIFY2(Server.Start(), Server.ErrorText());
}

// Runs before each test function and again before each of its data rows, so a row starts with a
// reset server and a new login.
void TestReplyTexts::init()
{
    QVERIFY(Server.Reset());
    NetworkTestSupport::LoginTo(Server);
}

// Runs after a failed row too, when a request may still be under way. Aborting comes first, so
// that objects released by the abort are still caught by the flush of deferred deletes.
void TestReplyTexts::cleanup()
{
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

// The texts are ASCII, so bytes is both the character count and the UTF-8 size. Rows that declare
// nothing and still expect the full size rest on places known by the API's name: imageData stays
// at 8388608 bytes for ULVO.Tarnwatch.Emap, but is cut from 1048576 to 16384 for
// ULVO.Tarnwatch.TaskQueue.
void TestReplyTexts::TextsCutWhileTheReplyIsRead_data()
{
    QTest::addColumn<QString>("api");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QStringList>("declared");
    QTest::addColumn<int>("expected");
    const int cut = int(kDefaultReplyTextCut);
    QTest::newRow("message just under the text bound cut") << "ULVO.Test.Texts"
                                                           << "logKey" << kTextsNearBound << QStringList() << cut;
    // The limit is inclusive: 16384 bytes pass unchanged and 16385 become 16384. This row and the
    // next would show an error of one byte in either direction.
    QTest::newRow("name at the cut kept whole") << "ULVO.Test.Texts"
                                                << "name" << cut << QStringList() << cut;
    QTest::newRow("name one past the cut cut") << "ULVO.Test.Texts"
                                               << "name" << cut + 1 << QStringList() << cut;
    QTest::newRow("member the callback declares long kept")
        << "ULVO.Test.Texts"
        << "document" << (4 << 20) << QStringList{"document"} << (4 << 20);
    QTest::newRow("map picture of the e-map calls kept") << "ULVO.Tarnwatch.Emap"
                                                         << "imageData" << (8 << 20) << QStringList() << (8 << 20);
    QTest::newRow("a name beside the map picture cut") << "ULVO.Tarnwatch.Emap"
                                                       << "name" << (8 << 20) << QStringList() << cut;
    QTest::newRow("snapshot of the transaction calls kept")
        << "ULVO.Tarnwatch.Transactions.Transaction"
        << "snapshot_medium" << (1 << 20) << QStringList() << (1 << 20);
    QTest::newRow("picture member of another call cut") << "ULVO.Tarnwatch.TaskQueue"
                                                        << "imageData" << (1 << 20) << QStringList() << cut;
}

void TestReplyTexts::TextsCutWhileTheReplyIsRead()
{
    QFETCH(QString, api);
    QFETCH(QString, member);
    QFETCH(int, bytes);
    QFETCH(QStringList, declared);
    QFETCH(int, expected);
    // The id beside the long text shows at the end that the cut left its neighbour readable.
    const QJsonObject row{{member, QString(bytes, QLatin1Char('m'))}, {"id", 7}};
    QVERIFY(Server.AddFixture(
        {{"api", api}, {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"rows", QJsonArray{row}}}}}}}));
    TextReceiver receiver;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &TextReceiver::Done);
    std::vector<ReplyLongText> texts;
    for (const QString& name : declared)
        texts.push_back({{name.toStdString()}, "a long test text"});
    // Set before the call is sent, because texts are cut while the reply is read. An empty list,
    // as in the Emap rows, must not take away the places known for the API itself.
    callback->SetReplyLongTexts(texts);
    SendWebApi(api, kTextsMethod, 1, 0, Json::Value(), callback);
    // The long wait is for the largest row, whose text alone is 66060288 bytes.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls(), 1, 120000);
    QVERIFY(receiver.Ok());
    const Json::Value& first = receiver.Data()["rows"][0];
    QCOMPARE(ReplyTextSize(first[member.toStdString()]), expected);
    QCOMPARE(first["id"].asInt(), 7);
}

// 16384 characters of three bytes make 49152 bytes. 16384 / 3 is 5461 with 1 left over, so a cut
// at exactly 16384 would split a character; the expected text is 5461 whole ones, 16383 bytes. A
// split character is invalid UTF-8 and would fail the comparison with the QString.
void TestReplyTexts::CutFallsBeforeACharacter()
{
    // Three bytes a character: the cut's byte lies inside one.
    const QString text(int(kDefaultReplyTextCut), QChar(0x4E2D));
    QVERIFY(Server.AddFixture({{"api", "ULVO.Test.Texts"},
                               {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"desc", text}}}}}}));
    TextReceiver receiver;
    SendWebApi(QStringLiteral("ULVO.Test.Texts"), kTextsMethod, 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &TextReceiver::Done));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls(), 1, 30000);
    const std::string cut = receiver.Data()["desc"].asString();
    QCOMPARE(int(cut.size()), int(kDefaultReplyTextCut / 3 * 3));
    QCOMPARE(QString::fromStdString(cut), text.left(int(kDefaultReplyTextCut / 3)));
}

// The log is set up before the call so that it catches the warning. Five names of 100000 to 100004
// bytes are cut, yet one line sums them up with their count, the longest size and its place, with
// [] where an index would be.
void TestReplyTexts::CutLoggedOncePerReply()
{
    const UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
    QJsonArray rows;
    for (int i = 0; i < 5; ++i)
        rows.append(QJsonObject{{"name", QString(100000 + i, QLatin1Char('n'))}});
    QVERIFY(Server.AddFixture({{"api", "ULVO.Test.Texts"},
                               {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"rows", rows}}}}}}));
    TextReceiver receiver;
    SendWebApi(QStringLiteral("ULVO.Test.Texts"), kTextsMethod, 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &TextReceiver::Done));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls(), 1, 30000);
    // Polled for separately, so the test doesn't depend on the line being in the log at the moment
    // the callback has run.
    QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains(QLatin1String("texts of the reply cut")), 10000);
    const QString text = log.Text();
    QCOMPARE(text.count(QLatin1String("texts of the reply cut")), 1);
    QVERIFY2(text.contains(QLatin1String("ULVO.Test.Texts Get: 5 texts of the reply cut to 16384 bytes, the longest "
                                         "of 100004 bytes at data/rows/[]/name")),
             qPrintable(text));
}

// The cut made in the body's text at the places its counter noted: the body parses as it did,
// into the tree the cut of its parse gives, escapes, characters and declared places alike.
void TestReplyTexts::BodyTextsCutAsTheParsedReplyIs_data()
{
    // The column texts is the number of texts shortened; cutBytes is how much shorter the body
    // gets as written, which differs from the decoded length where escapes are dropped.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("cutBytes");
    const int cut = int(kDefaultReplyTextCut);
    const QByteArray past(cut + 1, 'x');
    const auto name = [](const QByteArray& text) -> QByteArray {
        return R"({"data":{"rows":[{"name":")" + text + R"(","id":7}]}})";
    };
    QTest::newRow("a name past the cut") << name(past) << 1 << 1;
    QTest::newRow("a name at the cut kept") << name(QByteArray(cut, 'x')) << 0 << 0;
    QTest::newRow("a declared text past it kept")
        << QByteArray(R"({"data":{"rows":[{"imageData":")" + past + R"("}]}})") << 0 << 0;
    // The removed bytes add up: 1 for the title, 1 for the name and 32770 - 16384 = 16386 for the
    // doubled desc, 16388 in all.
    QTest::newRow("texts of two elements and the rest")
        << QByteArray(R"({"data":{"title":")" + past + R"(","rows":[{"name":")" + past + R"("},{"desc":")" + past +
                      past + R"("}]}})")
        << 3 << 1 + 1 + (cut + 2);
    // The four escapes take 12 bytes as written but decode to 1 + 1 + 2 + 1 = 5. So 16379 of the
    // x's still fit and the last 5 go.
    QTest::newRow("escapes before the cut kept as written") << name(R"(\n\"\u00e9\/)" + QByteArray(cut, 'x')) << 1 << 5;
    // 5462 characters make 16386 bytes; 5461 of them fit in 16383, so one character of 3 bytes
    // goes.
    QTest::newRow("a character the cut falls in")
        << name(QByteArray("\xe4\xb8\xad").repeated(cut / 3 + 1)) << 1 << (cut / 3 + 1) * 3 - cut / 3 * 3;
    // The same text written as escapes: the last character goes with its 6 written bytes, though
    // it decodes to 3.
    QTest::newRow("an escaped character the cut falls in")
        << name(QByteArray(R"(\u4e2d)").repeated(cut / 3 + 1)) << 1 << 6;
    // After 16382 x's two bytes are left, and the pair decodes to one character of four. Both
    // escapes go, 12 written bytes, with the yy behind them, 14 in all. Keeping the first half
    // alone would leave a body the parser refuses.
    QTest::newRow("an escaped pair the cut falls in")
        << name(QByteArray(cut - 2, 'x') + R"(\uD83D\uDE00yy)") << 1 << 12 + 2;
    // 8193 escapes take 16386 bytes in the body but decode to 8193, and the decoded length
    // decides.
    QTest::newRow("a text past the cut only as written") << name(QByteArray(R"(\n)").repeated(cut / 2 + 1)) << 0 << 0;
    // A cut would drop the bad escape with the tail and turn a refused body into one that parses,
    // so this body must stay as it is.
    QTest::newRow("an escape the parser refuses left whole") << name(past + R"(\q)") << 0 << 0;
    QTest::newRow("a half pair the parser refuses left whole") << name(past + R"(\uD83D)") << 0 << 0;
    QTest::newRow("a text in a comment left")
        << QByteArray(R"({"data":{/* ")" + past + R"(" */"name":"a"}})") << 0 << 0;
    QTest::newRow("a key past the cut left") << QByteArray(R"({"data":{")" + past + R"(":1}})") << 0 << 0;
}

// Takes one body along two ways: its text is cut and then parsed, and the whole text is parsed and
// its tree then cut. The two trees must be equal. The counter notes places in the body it read, so
// the cut has to be made on that same text.
void TestReplyTexts::BodyTextsCutAsTheParsedReplyIs()
{
    QFETCH(QByteArray, body);
    QFETCH(int, texts);
    QFETCH(int, cutBytes);
    const std::vector<ReplyLongText> declared{{{"imageData"}, "picture"}};
    // Add is handed the body from its start each time, not the next piece: 1000 bytes, then 2000,
    // until the last call holds all of it.
    UlvoReplyListCounter counter({});
    counter.SetLongTexts(declared);
    // In pieces, as a body arrives.
    for (int at = 0; at < body.size(); at += 1000)
        QVERIFY(!counter.Add(body.left(at + 1000)));
    // Cut in a second array, since the uncut body is still needed for the byte count and for the
    // other parse.
    QByteArray cut = body;
    QCOMPARE(CutLongBodyTexts(cut, counter.TakeTextSpansToCut(), "a test reply"), texts);
    QCOMPARE(int(body.size() - cut.size()), cutBytes);
    bool parsed = false;
    bool cutParsed = false;
    Json::Value whole = ParsedText(body, parsed);
    const Json::Value fromCut = ParsedText(cut, cutParsed);
    // A body the parser refuses must still be refused after the cut; there are no trees to compare
    // then.
    QCOMPARE(cutParsed, parsed);
    if (!parsed)
        return;
    CutLongReplyTexts(whole, declared, "a test reply");
    QVERIFY(fromCut == whole);
}

// A reader that builds its rows from the elements of the reply's text gets their texts cut as
// the parsed reply's are, with the same declared places and one log line for the reply, read
// on the network thread or, for a long body, beside it; a text it leaves to the parse is cut
// there once. A reply of no long text reaches it as it was sent.
void TestReplyTexts::TextReadersReadTheirTextsCut_data()
{
    // With readsText false the reader returns false and the reply goes to the ordinary parse, so
    // the rows are found in the reply's data and not in TextRows. The expected lengths follow the
    // same rule in both cases.
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QStringList>("declared");
    QTest::addColumn<bool>("readsText");
    QTest::addColumn<int>("expected");
    const int cut = int(kDefaultReplyTextCut);
    QTest::newRow("a name of 63 MB read from the text") << "name" << kTextsNearBound << QStringList() << true << cut;
    QTest::newRow("a name just past the cut read from the text") << "name" << cut + 1 << QStringList() << true << cut;
    QTest::newRow("a name at the cut read whole") << "name" << cut << QStringList() << true << cut;
    QTest::newRow("a member the callback declares long kept")
        << "document" << (4 << 20) << QStringList{"document"} << true << (4 << 20);
    QTest::newRow("a text left to the parse cut there once") << "name" << cut + 1 << QStringList() << false << cut;
    QTest::newRow("a short name read as sent") << "name" << 12 << QStringList() << true << 12;
}

void TestReplyTexts::TextReadersReadTheirTextsCut()
{
    QFETCH(QString, member);
    QFETCH(int, bytes);
    QFETCH(QStringList, declared);
    QFETCH(bool, readsText);
    QFETCH(int, expected);
    const UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
    // A short row of escapes and characters beside the long one: read as the parse reads it.
    const QJsonObject first{{"id", 1}, {"name", QStringLiteral("Lobby \"east\" \u00e9\u4e2d / \\ \n")}};
    const QJsonObject row{{member, QString(bytes, QLatin1Char('m'))}, {"id", 7}};
    QVERIFY(Server.AddFixture(
        {{"api", "ULVO.Test.Texts"},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"title", "Rows"}, {"rows", QJsonArray{first, row}}}}}}}));
    TextRowsReceiver receiver;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&receiver, &TextRowsReceiver::Done);
    std::vector<ReplyLongText> texts;
    for (const QString& name : declared)
        texts.push_back({{name.toStdString()}, "a long test text"});
    callback->SetReplyLongTexts(texts);
    // Captured by value, so the reader holds nothing of this function's frame while it runs on
    // another thread.
    callback->SetReplyTextReader([readsText](ReplyTextReading& text) { return readsText && ReadRowsFromText(text); });
    // The empty TextRows sent along is what the reader finds in text.Custom and fills, and what
    // the receiver gets back with the reply.
    SendWebApi(QStringLiteral("ULVO.Test.Texts"), kTextsMethod, 1, 0, Json::Value(), DestructiblePtr(new TextRows),
               callback);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.Calls(), 1, 120000);
    QVERIFY(receiver.Ok());
    QCOMPARE(QString::fromStdString(receiver.Data()["title"].asString()), QStringLiteral("Rows"));
    QVERIFY(receiver.Rows());
    // The choice yields a temporary vector, whichever side is taken; binding it to a const
    // reference keeps it alive to the end of the function.
    const std::vector<Json::Value>& rows =
        readsText ? receiver.Rows()->rows
                  : std::vector<Json::Value>(receiver.Data()["rows"].begin(), receiver.Data()["rows"].end());
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows[0]["id"].asInt(), 1);
    QCOMPARE(QString::fromStdString(rows[0]["name"].asString()), first["name"].toString());
    QCOMPARE(ReplyTextSize(rows[1][member.toStdString()]), expected);
    QCOMPARE(rows[1]["id"].asInt(), 7);
    // Written on the reading thread before the reply was handed over.
    const QString text = log.Text();
    // One line when the text was shortened, none when it was kept: 16385 against 16384 gives 1,
    // 4194304 against itself gives 0. The place looked for ends in name because the rows that are
    // cut use that member; a cut row with another member would need its own place here.
    QCOMPARE(text.count(QLatin1String("texts of the reply cut")), expected < bytes ? 1 : 0);
    if (expected < bytes)
        QVERIFY2(text.contains(QStringLiteral("ULVO.Test.Texts Get: 1 texts of the reply cut to %1 bytes, the longest "
                                              "of %2 bytes at data/rows/[]/name")
                                   .arg(kDefaultReplyTextCut)
                                   .arg(bytes)),
                 qPrintable(text.right(2000)));
}

// A place is where a text was found, counted from the root; a path is a declaration, compared with
// the last steps of the place. So emap, element, imageData covers the last three of the four steps
// in the second row. The member step accepts the key "3" under byServer but not a list's element
// there.
void TestReplyTexts::DeclaredPlacesMatchTheirEnd_data()
{
    QTest::addColumn<QStringList>("place");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("declared");
    const QString each = QString::fromLatin1(ReplyListBound::kEachElement);
    const QString member = QString::fromLatin1(ReplyListBound::kEachMember);
    QTest::newRow("a name anywhere") << QStringList{"data", "emap", each, "imageData"} << QStringList{"imageData"}
                                     << true;
    QTest::newRow("a path's end") << QStringList{"data", "emap", each, "imageData"}
                                  << QStringList{"emap", each, "imageData"} << true;
    QTest::newRow("another list's member")
        << QStringList{"data", "other", each, "imageData"} << QStringList{"emap", each, "imageData"} << false;
    QTest::newRow("any member of an object")
        << QStringList{"data", "byServer", "3", "imageData"} << QStringList{"byServer", member, "imageData"} << true;
    QTest::newRow("an element is no member")
        << QStringList{"data", "byServer", each, "imageData"} << QStringList{"byServer", member, "imageData"} << false;
    QTest::newRow("a member inside the declared one")
        << QStringList{"data", "imageData", "name"} << QStringList{"imageData"} << false;
    // The declaration has more steps than the place, so matching from the end must give up before
    // it runs past the place's first step.
    QTest::newRow("a path longer than the place")
        << QStringList{"imageData"} << QStringList{"data", "imageData"} << false;
}

void TestReplyTexts::DeclaredPlacesMatchTheirEnd()
{
    QFETCH(QStringList, place);
    QFETCH(QStringList, path);
    QFETCH(bool, declared);
    std::vector<std::string> steps;
    for (const QString& step : place)
        steps.push_back(step.toStdString());
    ReplyLongText text;
    for (const QString& step : path)
        text.path.push_back(step.toStdString());
    QCOMPARE(IsDeclaredLongText(steps, {text}), declared);
}

void TestReplyTexts::CounterTellsOnlyOfUndeclaredLongTexts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("toCut");
    const QByteArray longText(int(kDefaultReplyTextCut) + 1, 'x');
    const QByteArray atCut(int(kDefaultReplyTextCut), 'x');
    QTest::newRow("short texts") << QByteArray(R"({"data":{"name":"a","imageData":"b"}})") << false;
    QTest::newRow("a text at the cut") << QByteArray(R"({"data":{"name":")" + atCut + R"("}})") << false;
    QTest::newRow("a declared text past it")
        << QByteArray(R"({"data":[{"imageData":")" + longText + R"("}]})") << false;
    QTest::newRow("a name past it") << QByteArray(R"({"data":[{"name":")" + longText + R"("}]})") << true;
    QTest::newRow("a list's element past it") << QByteArray(R"({"data":[")" + longText + R"("]})") << true;
    QTest::newRow("a long key is no value") << QByteArray(R"({"data":{")" + longText + R"(":1}})") << false;
    // The parser ends a line comment at a carriage return too. A counter waiting for a line feed
    // would take the rest of the body for comment and miss the long name.
    QTest::newRow("a name after a line's comment ended by a carriage return")
        << QByteArray("{\"data\"://a comment\r{\"name\":\"" + longText + "\"}}") << true;
    // 8193 escapes are 16386 bytes as written and count as past the cut here, though they decode
    // to 8193. The body cut leaves such a text alone, so a true answer means there may be
    // something to cut, not that there is.
    QTest::newRow("escapes counted as written")
        << QByteArray(R"({"data":{"name":")" + QByteArray(int(kDefaultReplyTextCut) / 2 + 1, 'x').replace("x", "\\n") +
                      R"("}})")
        << true;
}

void TestReplyTexts::CounterTellsOnlyOfUndeclaredLongTexts()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, toCut);
    UlvoReplyListCounter counter({});
    counter.SetLongTexts({{{"imageData"}, "picture"}});
    // In pieces, as a body arrives.
    for (int at = 0; at < body.size(); at += 1000)
        QVERIFY(!counter.Add(body.left(at + 1000)));
    QCOMPARE(counter.HasTextToCut(), toCut);
}

void TestReplyTexts::LogOfALongValueWritesOnlyItsCut_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("one text just under the text bound") << "text";
    QTest::newRow("many long members") << "members";
    QTest::newRow("a long list") << "list";
}

// Checks the work behind a log line as well as its length. The two byte counters are running
// totals, so they are read before the call and the differences are compared with the limits.
void TestReplyTexts::LogOfALongValueWritesOnlyItsCut()
{
    QFETCH(QString, shape);
    Json::Value value(Json::objectValue);
    if (shape == QLatin1String("text")) {
        value["message"] = std::string(kTextsNearBound, 'k');
    } else if (shape == QLatin1String("members")) {
        // 2000 texts of 30000 bytes make 60000000, with no single text near the bound, so the
        // writer has to stop by its total output.
        for (int i = 0; i < 2000; ++i)
            value["m" + std::to_string(i)] = std::string(30000, 'v');
    } else {
        for (int i = 0; i < 200000; ++i)
            value["rows"].append(i);
    }
    // Members are kept in key order, so passwd comes before the rows of the list shape, where
    // masking has to hide it, and after the long texts of the other two shapes.
    value["passwd"] = "secret";
    const qint64 writtenBefore = JsonLogBytesWritten();
    const qint64 maskedBefore = LogBytesMasked();
    const QByteArray line = MaskedJsonText(value);
    QVERIFY(line.size() <= kLogBodyBytes + 64);
    QVERIFY(!line.contains("secret"));
    QVERIFY(line.endsWith(" bytes)"));
    // The writer stops at a few times the line; the masking sees no more than it wrote.
    QVERIFY2(JsonLogBytesWritten() - writtenBefore <= 8 * kLogBodyBytes + 1024,
             qPrintable(QString::number(JsonLogBytesWritten() - writtenBefore)));
    QVERIFY(LogBytesMasked() - maskedBefore <= 8 * kLogBodyBytes);
}

// The last secret needs three letters, since passwd and message both contain ss and would match a
// shorter one. That row allows 72 times kLogBodyBytes instead of 8: masking the 100000 byte
// password leaves too little for a line, so a longer start is masked again.
void TestReplyTexts::LongBodyMaskedByItsStart_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<qint64>("mostMasked");
    QTest::newRow("a message just under the text bound")
        << QByteArray(R"({"passwd":"p1","message":")" + QByteArray(kTextsNearBound, 'k') + "\"}") << QByteArray("p1")
        << qint64(8 * kLogBodyBytes);
    QTest::newRow("a form body of a long value") << QByteArray("token=t1&text=" + QByteArray(kTextsNearBound, 't'))
                                                 << QByteArray("t1") << qint64(8 * kLogBodyBytes);
    // Masked short, the start shows less than a line: a longer start is masked, never a cut one.
    QTest::newRow("a long secret at the start") << QByteArray(R"({"passwd":")" + QByteArray(100000, 's') +
                                                              R"(","message":")" + QByteArray(1 << 20, 'k') + "\"}")
                                                << QByteArray("sss") << qint64(8 * kLogBodyBytes + 64 * kLogBodyBytes);
}

// The closing note gives the size of the whole body even though just its start was masked; the
// difference in LogBytesMasked shows how much was read for it.
void TestReplyTexts::LongBodyMaskedByItsStart()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, secret);
    QFETCH(qint64, mostMasked);
    const qint64 before = LogBytesMasked();
    const QByteArray line = MaskBodyForLog(body);
    QVERIFY(line.size() <= kLogBodyBytes + 64);
    QVERIFY(!line.contains(secret));
    QVERIFY2(line.endsWith("...(" + QByteArray::number(body.size()) + " bytes)"), line.right(80).constData());
    QVERIFY(LogBytesMasked() - before <= mostMasked);
}

int RunReplyTextTests(int argc, char** argv)
{
    TestReplyTexts test;
    return RunTestObject(&test, argc, argv);
}

#include "TestReplyTexts.moc"
