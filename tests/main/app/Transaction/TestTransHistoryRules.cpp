// The history's request rules: what an entry of each level adds to the filter, the count
// reply's shape, the entry order, which pushed records reload the page, the action scopes.
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryRules.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/TransRecord.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>
#include <memory>
#include <algorithm>

using StoreTest::J;

namespace {
// A day of 2026-03-10 as the count reply names it, and a filter from 10:00 of that day.
const int kDayStart = 1773100800;
// Last second that still belongs to the day: 86400 seconds less one, so both bounds are inclusive
// and the next day starts at kDayEnd + 1.
const int kDayEnd = kDayStart + 86399;

// Appends one history row that carries only its ids and lock flag. The model owns the item after
// appendRow, so the returned pointer is for setting further roles and must not be used once the
// row or the model is gone. Content and status stay unset unless the caller adds them.
QStandardItem* Row(QStandardItemModel& model, int hbId, int posId, int transId, bool locked = false)
{
    auto* item = new QStandardItem;
    item->setData(hbId, TRANS_ROLE_HB_ID);
    item->setData(posId, TRANS_ROLE_POS_ID);
    item->setData(transId, TRANS_ROLE_TRANSACTION_ID);
    item->setData(locked, TRANS_ROLE_LOCK);
    model.appendRow(item);
    return item;
}
} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once for each row of
// the slot with the same name plus _data. A renamed test must therefore keep its _data partner in
// step.
class TestTransHistoryRules : public QObject
{
    Q_OBJECT
private slots:
    void filterParamPerLevel_data();
    void filterParamPerLevel();
    void schemasPerLevel_data();
    void schemasPerLevel();
    void entryOrder();
    void relevantRecords_data();
    void relevantRecords();
    void pushBodies_data();
    void pushBodies();
    void selectedScopeSplitsByServer();
    void rowTexts_data();
    void rowTexts();
    void moreLinksBelongToTheirView();
    void paintedRowsShowTheirMoreLink_data();
    void paintedRowsShowTheirMoreLink();
};

// Each row gives the committed filter, the category level, the chosen entry and a page, then the
// complete request expected from them. Objects of Json::Value compare by member, so the order in
// which the expected text names its members does not matter.
void TestTransHistoryRules::filterParamPerLevel_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    // Members shared by most inputs and results. The server cases spell out their result instead,
    // because there hbId and blTotalCntOnly change.
    const QString base = R"("keywordHbId": "", "hbId": 0, "srcType": 1, "needMask": false, "blTotalCntOnly": false)";
    const QString day = QStringLiteral(R"({"entry": "2026-03-10", "id": "d", "from_start": %1, "from_end": %2})")
                            .arg(kDayStart)
                            .arg(kDayEnd);
    // The entry "-1" stands for the whole level: no time bounds are added, only start and all.
    QTest::newRow("whole date level") << "{" + base + "}"
                                      << "date"
                                      << R"({"entry": "-1"})" << 0 << "{" + base + R"(, "start": 0, "all": false})";
    // The entry's from_start and from_end become the time bounds when the filter has none. The
    // page turns into an offset: 2 gives start 100, while page 0 in the other cases gives start 0.
    QTest::newRow("a day, second page")
        << "{" + base + "}"
        << "date" << day << 2
        << "{" + base +
               QStringLiteral(R"(, "filterTimeFrom": %1, "filterTimeTo": %2, "start": 100, "all": false})")
                   .arg(kDayStart)
                   .arg(kDayEnd);
    // The two ranges are intersected. 10:00 is 36000 seconds into the day and later than
    // from_start, so the filter's from stays, and the missing to is taken from the day's end.
    QTest::newRow("filter from 10:00 narrows the day")
        << "{" + base + QStringLiteral(R"(, "filterTimeFrom": %1})").arg(kDayStart + 36000) << "date" << day << 0
        << "{" + base +
               QStringLiteral(R"(, "filterTimeFrom": %1, "filterTimeTo": %2, "start": 0, "all": false})")
                   .arg(kDayStart + 36000)
                   .arg(kDayEnd);
    // The earlier to wins and from is the day's start, which leaves to 100 seconds before from.
    // The inverted range is passed on as it is; neither bound is dropped or swapped.
    QTest::newRow("filter ending before the day leaves to before from")
        << "{" + base + QStringLiteral(R"(, "filterTimeTo": %1})").arg(kDayStart - 100) << "date" << day << 0
        << "{" + base +
               QStringLiteral(R"(, "filterTimeTo": %1, "filterTimeFrom": %2, "start": 0, "all": false})")
                   .arg(kDayStart - 100)
                   .arg(kDayStart);
    // The entry arrives as the text "2" but goes into the request as the number 2.
    QTest::newRow("status entry") << "{" + base + "}"
                                  << "trans_status"
                                  << R"({"entry": "2"})" << 0
                                  << "{" + base + R"(, "start": 0, "filterStatus": 2, "all": false})";
    // A status already in the committed filter is kept, so entry 2 under filter 1 still asks for
    // 1.
    QTest::newRow("filter status wins over the entry")
        << "{" + base + R"(, "filterStatus": 1})"
        << "trans_status"
        << R"({"entry": "2"})" << 0 << "{" + base + R"(, "filterStatus": 1, "start": 0, "all": false})";
    // Only the number ahead of the dash is used: "7-Till 7" gives pos_id 7. filterIds is a string
    // that holds JSON text, not a nested array, hence the escaped quotes.
    QTest::newRow("device entry") << "{" + base + "}"
                                  << "pos_device"
                                  << R"({"entry": "7-Till 7"})" << 0
                                  << "{" + base + R"(, "start": 0, "filterIds": "[{\"pos_id\":7}]", "all": false})";
    QTest::newRow("filter devices win over the entry")
        << "{" + base + R"(, "filterIds": "[{\"pos_id\":4}]"})"
        << "pos_device"
        << R"({"entry": "7-Till 7"})" << 0
        << "{" + base + R"(, "filterIds": "[{\"pos_id\":4}]", "start": 0, "all": false})";
    // Without a leading number no filterIds is written at all, so the request is not limited to a
    // device.
    QTest::newRow("device entry without a number")
        << "{" + base + "}"
        << "pos_device"
        << R"({"entry": "x-Till"})" << 0 << "{" + base + R"(, "start": 0, "all": false})";
    // A server entry replaces the committed hbId 0 with its own number and switches the request to
    // totals only.
    QTest::newRow("server entry") << "{" + base + "}"
                                  << "server"
                                  << R"({"entry": "3", "id": "3"})" << 0
                                  << R"({"keywordHbId": "", "hbId": 3, "srcType": 1, "needMask": false,
                                        "blTotalCntOnly": true, "start": 0, "all": false})";
    // With a null entry the request names no single server: hbId becomes -1, and it still asks for
    // totals only.
    QTest::newRow("server level as a whole")
        << "{" + base + "}"
        << "server"
        << "null" << 0 << R"({"keywordHbId": "", "hbId": -1, "srcType": 1, "needMask": false,
                                                   "blTotalCntOnly": true, "start": 0, "all": false})";
}

// Compares whole objects, so an unexpected extra member fails just like a missing or wrong one.
void TestTransHistoryRules::filterParamPerLevel()
{
    QFETCH(QString, committed);
    QFETCH(QString, level);
    QFETCH(QString, entry);
    QFETCH(int, page);
    QFETCH(QString, expected);
    QCOMPARE(MakeTransFilterParam(J(committed), level.toStdString(), J(entry), page), J(expected));
}

void TestTransHistoryRules::schemasPerLevel_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("member");
    QTest::newRow("server") << "server"
                            << "server";
    QTest::newRow("date") << "date"
                          << "date";
    QTest::newRow("status") << "trans_status"
                            << "trans_status";
    QTest::newRow("device") << "pos_device"
                            << "pos_device";
}

// The schema of a level must require the member named after that level and nothing else, with
// total optional. The four rows together also show that the default category holds a member for
// each of these levels.
void TestTransHistoryRules::schemasPerLevel()
{
    QFETCH(QString, level);
    QFETCH(QString, member);
    const Json::Value schema = TransCategorySchema(level.toStdString());
    QVERIFY(schema["required"].isMember(member.toStdString()));
    // size() is unsigned, and QCOMPARE needs both sides to have the same type, hence the cast.
    QCOMPARE(int(schema["required"].size()), 1);
    QVERIFY(schema["optional"].isMember("total"));
    // An unknown level gives a null schema, not an empty object.
    QVERIFY(TransCategorySchema("other").isNull());
    const Json::Value fallback = TransDefaultCategory();
    QVERIFY(fallback.isMember(member.toStdString()));
}

void TestTransHistoryRules::entryOrder()
{
    // Server ids are ordered as numbers: as text "10" would come before "2". The -1 entry sorts
    // ahead of the real servers.
    std::vector<std::string> servers{"10", "2", "-1", "1"};
    std::sort(servers.begin(), servers.end(), TransEntrySortFunc("server"));
    QCOMPARE(servers, (std::vector<std::string>{"-1", "1", "2", "10"}));
    // Days run the other way, newest first.
    std::vector<std::string> days{"2026-03-08", "2026-03-10", "2026-03-09"};
    std::sort(days.begin(), days.end(), TransEntrySortFunc("date"));
    QCOMPARE(days, (std::vector<std::string>{"2026-03-10", "2026-03-09", "2026-03-08"}));
}

// Each row pairs a pushed record with the filter now shown and tells whether the record belongs in
// that view.
void TestTransHistoryRules::relevantRecords_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("serverLevel");
    QTest::addColumn<bool>("relevant");
    const QString to = QStringLiteral(R"({"hbId": 0, "filterTimeTo": %1})").arg(kDayStart);
    // A filter member that is absent restricts nothing: the record has status 1 and the filter
    // names no status.
    QTest::newRow("plain") << R"({"hbId": 0, "status": 1})"
                           << R"({"hbId": 0})" << false << true;
    QTest::newRow("other server") << R"({"hbId": 2})"
                                  << R"({"hbId": 0})" << false << false;
    // At server level a record of server 2 counts although the shown hbId is -1; the row above has
    // it rejected when the flag is off.
    QTest::newRow("other server at server level") << R"({"hbId": 2})"
                                                  << R"({"hbId": -1})" << true << true;
    QTest::newRow("status differs") << R"({"status": 2})"
                                    << R"({"filterStatus": 1})" << false << false;
    QTest::newRow("before from") << QStringLiteral(R"({"begin_tmstmp": %1})").arg(kDayStart - 1)
                                 << QStringLiteral(R"({"filterTimeFrom": %1})").arg(kDayStart) << false << false;
    // The upper limit reaches past filterTimeTo itself. This row and the next pin the edge: 85999
    // seconds after it is still in, 86000 is out.
    QTest::newRow("to + 85999") << QStringLiteral(R"({"begin_tmstmp": %1})").arg(kDayStart + 85999) << to << false
                                << true;
    QTest::newRow("to + 86000") << QStringLiteral(R"({"begin_tmstmp": %1})").arg(kDayStart + 86000) << to << false
                                << false;
    // One match anywhere in the list is enough; here the second device fits.
    QTest::newRow("device listed") << R"({"pos_id": 9})"
                                   << R"({"filterIds": "[{\"pos_id\":4},{\"pos_id\":9}]"})" << false << true;
    QTest::newRow("device not listed") << R"({"pos_id": 7})"
                                       << R"({"filterIds": "[{\"pos_id\":4}]"})" << false << false;
    // Ids that can't be parsed count as no device filter, so the record stays relevant instead of
    // being dropped.
    QTest::newRow("unparsable ids restrict nothing") << R"({"pos_id": 7})"
                                                     << R"({"filterIds": "[{oops"})" << false << true;
    // The keyword is looked for in the content of each line, not just the first, and the match is
    // case-sensitive, as the next row shows.
    QTest::newRow("keyword found") << R"({"content": [{"content": "x"}, {"content": "MILK 2L"}]})"
                                   << R"({"filterKeyword": "MILK"})" << false << true;
    QTest::newRow("keyword case differs") << R"({"content": [{"content": "milk 2L"}]})"
                                          << R"({"filterKeyword": "MILK"})" << false << false;
    // Content must be an array of lines. A bare string doesn't match, even when it equals the
    // keyword.
    QTest::newRow("keyword without content") << R"({"content": "MILK"})"
                                             << R"({"filterKeyword": "MILK"})" << false << false;
    // A record that isn't an object is rejected before any filter matters: the empty filter here
    // would let an object through.
    QTest::newRow("not an object") << R"("MILK")"
                                   << R"({})" << false << false;
}

void TestTransHistoryRules::relevantRecords()
{
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(bool, serverLevel);
    QFETCH(bool, relevant);
    QCOMPARE(IsTransactionRelevant(J(record), J(shown), serverLevel), relevant);
}

// The shown filter is fixed at hbId 0 below server level, so hbId 5 marks a record of no interest.
// One relevant record is enough to reload, and records may come as an array or as the members of
// an object.
void TestTransHistoryRules::pushBodies_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("reload");
    QTest::newRow("array with a relevant record") << R"({"transactionslog": [{"hbId": 5}, {"hbId": 0}]})" << true;
    QTest::newRow("object members") << R"({"transactionslog": {"a": {"hbId": 0}}})" << true;
    QTest::newRow("only other servers") << R"({"transactionslog": [{"hbId": 5}]})" << false;
    // The refresh flag forces a reload even though its record belongs to another server.
    QTest::newRow("refresh wins") << R"({"transactionslog": [{"hbId": 5, "refresh": true}]})" << true;
    QTest::newRow("no member") << R"({"other": []})" << false;
    QTest::newRow("member of another type") << R"({"transactionslog": 3})" << false;
    QTest::newRow("not an object") << R"([1])" << false;
}

void TestTransHistoryRules::pushBodies()
{
    QFETCH(QString, notice);
    QFETCH(bool, reload);
    QCOMPARE(TransPushNeedsReload(J(notice), J(R"({"hbId": 0})"), false), reload);
}

// Device 4 occurs on servers 0 and 2, so a pos_id alone doesn't tell whose device is meant; that
// is why the split by server matters.
void TestTransHistoryRules::selectedScopeSplitsByServer()
{
    QStandardItemModel model;
    Row(model, 0, 4, 11);
    Row(model, 2, 4, 12);
    Row(model, 0, 9, 13);
    const QModelIndexList rows{model.index(0, 0), model.index(1, 0), model.index(2, 0)};
    const Json::Value one = TransSelectedParams(rows);
    // The ids are compared as text, which also pins the compact form, the member order and the
    // order of the rows.
    QCOMPARE(
        QString::fromStdString(one["filterIds"].asString()),
        QStringLiteral(
            R"([{"pos_id":4,"transaction_id":11},{"pos_id":4,"transaction_id":12},{"pos_id":9,"transaction_id":13}])"));
    // The single request carries one hbId, 0, although its ids include a row of server 2. Callers
    // with a mixed selection need the split form below.
    QCOMPARE(one["hbId"].asInt(), 0);
    // An empty selection gives null, which callers can tell from a request with an empty list.
    QVERIFY(TransSelectedParams(QModelIndexList()).isNull());
    // Rows of two servers: one request for each, with that server's rows only.
    const QList<Json::Value> split = TransSelectedParamsPerServer(rows);
    // Three rows on two servers give two requests, server 0 before server 2, and rows keep their
    // order within each.
    QCOMPARE(split.size(), 2);
    QCOMPARE(split[0]["hbId"].asInt(), 0);
    QCOMPARE(QString::fromStdString(split[0]["filterIds"].asString()),
             QStringLiteral(R"([{"pos_id":4,"transaction_id":11},{"pos_id":9,"transaction_id":13}])"));
    QCOMPARE(split[1]["hbId"].asInt(), 2);
    QCOMPARE(QString::fromStdString(split[1]["filterIds"].asString()),
             QStringLiteral(R"([{"pos_id":4,"transaction_id":12}])"));
}

void TestTransHistoryRules::rowTexts_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("line");
    // Each kind of line break turns into one space, and "\r\n" counts as one break: "A\r\n"
    // followed by "B" gives "A B" with a single space.
    QTest::newRow("line breaks") << R"([{"content": "A\r\n"}, {"content": "B\nC\rD"}])"
                                 << "A B C D";
    // A non-empty linebreak member ends the line and gives a space before the next piece, but
    // nothing trails after the last one.
    QTest::newRow("lines ended by their linebreak member")
        << R"([{"content": "Receipt 00191", "linebreak": "1"}, {"content": "1 x Tea 2.20", "linebreak": "1"},
              {"content": "1 x Croissant", "linebreak": "1"}])"
        << "Receipt 00191 1 x Tea 2.20 1 x Croissant";
    // With an empty linebreak the next piece is joined directly, so "TOT" and "AL 4.50" read
    // "TOTAL 4.50".
    QTest::newRow("pieces of one line stay together")
        << R"([{"content": "TOT", "linebreak": ""}, {"content": "AL 4.50", "linebreak": "1"}])"
        << "TOTAL 4.50";
    QTest::newRow("none") << R"([])"
                          << "--";
    // A content that isn't a string and an element that isn't an object are both passed over.
    // Nothing is left, so the placeholder for empty content appears.
    QTest::newRow("mistyped") << R"([{"content": 5}, "x"])"
                              << "--";
}

void TestTransHistoryRules::rowTexts()
{
    QFETCH(QString, content);
    QFETCH(QString, line);
    QStandardItemModel model;
    QStandardItem* item = Row(model, 0, 1, 1);
    item->setData(QVariant::fromValue(J(content)), TRANS_ROLE_CONTENT);
    QCOMPARE(TransPlayListDelegate::TextLine(item->index()), line);
    item->setData(1, TRANS_ROLE_STATUS);
    // Only the end of the path is checked, so the icon's folder may change. Status 1 picks the
    // normal icon and status 2 the disconnect one.
    QVERIFY(TransPlayListDelegate::ThumbnailIconPath(item->index()).endsWith("icon_thumb_transaction_normal.png"));
    item->setData(2, TRANS_ROLE_STATUS);
    QVERIFY(TransPlayListDelegate::ThumbnailIconPath(item->index()).endsWith("icon_thumb_transaction_disconnect.png"));
    QCOMPARE(TransPlayListDelegate::GetTransactionStatusText(2),
             GetTextByKey(QStringLiteral("transactions_transactions_canceled")));
    QCOMPARE(TransPlayListDelegate::GetTransactionStatusText(7),
             GetTextByKey(QStringLiteral("transactions_transactions_incomplete")));
}

void TestTransHistoryRules::moreLinksBelongToTheirView()
{
    // The history and a player paint the same kind of rows; each keeps its own links, and a
    // removed row's link goes with it.
    QStandardItemModel model;
    for (int i = 0; i < 3; ++i)
        Row(model, 0, 1, i + 1);
    TransHistoryDelegate history(nullptr);
    TransPlayListDelegate player(nullptr);
    QImage canvas(400, 80, QImage::Format_ARGB32);
    // Declared after the canvas so that it is destroyed first; a painter must not outlive the
    // image it paints on.
    QPainter painter(&canvas);
    // Drawing is what records a link. All three rows use the same rectangle, so a count of 3 shows
    // that links are kept by row and not by position.
    for (int i = 0; i < 3; ++i)
        history.DrawRightBottomText(&painter, QRect(0, 40, 400, 20), model.index(i, 0));
    QCOMPARE(history.GetMoreRectCount(), 3);
    QCOMPARE(player.GetMoreRectCount(), 0);
    QVERIFY(history.GetMoreRect(model.index(1, 0)).isValid());
    QVERIFY(!player.GetMoreRect(model.index(1, 0)).isValid());

    // The signal is declared in the base delegate, so the spy names it there while watching the
    // history object.
    QSignalSpy clicks(&history, &TransPlayListDelegate::SigMoreClicked);
    const QRect link = history.GetMoreRect(model.index(0, 0));
    // Moving over the link must not count as a click; only the button release inside it does.
    history.OnMouseMove(QEvent::MouseMove, model.index(0, 0), link.center());
    QCOMPARE(clicks.count(), 0);
    history.OnMouseMove(QEvent::MouseButtonRelease, model.index(0, 0), link.center());
    QCOMPARE(clicks.count(), 1);
    // The point (1, 1) lies above the text area, which starts at y = 40, so this release misses
    // the link.
    history.OnMouseMove(QEvent::MouseButtonRelease, model.index(0, 0), QPoint(1, 1));
    QCOMPARE(clicks.count(), 1);

    // The former third row is now row 0. Drawing it again must leave one link: the two removed
    // rows have lost theirs, and the surviving row's link is replaced, not added twice.
    model.removeRows(0, 2);
    history.DrawRightBottomText(&painter, QRect(0, 40, 400, 20), model.index(0, 0));
    QCOMPARE(history.GetMoreRectCount(), 1);
}

void TestTransHistoryRules::paintedRowsShowTheirMoreLink_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<int>("width");
    QTest::newRow("history list") << true << 700;
    QTest::newRow("player's play list") << false << 350;
}

void TestTransHistoryRules::paintedRowsShowTheirMoreLink()
{
    // A whole row painted the way its list paints it draws the link inside the row, right of
    // the text line.
    QFETCH(bool, history);
    QFETCH(int, width);
    QStandardItemModel model;
    Row(model, 0, 1, 1);
    // Both kinds are held and painted through the base type, so the call to paint reaches the
    // history's own version if it has one.
    std::unique_ptr<TransPlayListDelegate> delegate(history ? new TransHistoryDelegate(nullptr)
                                                            : new TransPlayListDelegate(nullptr));
    QImage canvas(width, 68, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    // Only the rectangle is set. It matches the canvas, so a link that runs out of the row would
    // also be off the image.
    option.rect = QRect(0, 0, width, 68);
    delegate->paint(&painter, option, model.index(0, 0));
    // Must follow paint, since the link's rectangle exists only once the row has been drawn.
    const QRect link = delegate->GetMoreRect(model.index(0, 0));
    QVERIFY(link.isValid());
    QVERIFY(option.rect.contains(link));
    // The link must start in the right half: beyond 350 in the wide list and beyond 175 in the
    // narrow one.
    QVERIFY(link.left() > width / 2);
    // Guards against a link squeezed to almost nothing: it must be at least as wide as "Mo" in the
    // painter's font.
    QVERIFY(link.width() >= painter.fontMetrics().horizontalAdvance(QStringLiteral("Mo")));
}

// Lets code outside this source create the test, whose class is not declared in a header. The
// object has no parent, so the caller has to delete it.
QObject* NewTestTransHistoryRules()
{
    return new TestTransHistoryRules;
}

#include "TestTransHistoryRules.moc"
