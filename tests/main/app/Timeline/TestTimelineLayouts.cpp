// The timeline's layout list: lookups, the mount filter, the reload reasons and the
// archive task's layouts.
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/View/Fetcher/ArchLayoutInfo.h"
#include "main/app/Timeline/TimelineLayoutList.h"

#include <QtTest>

namespace {
Json::Value J(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// Lists the channel ids in stored order, so a comparison checks the order as well as the
// selection. A layout without "Channels" gives an empty string, because the const lookup yields a
// null value of size 0 and adds nothing to the layout.
QString ChannelIds(const Json::Value& layout)
{
    QStringList ids;
    for (Json::ArrayIndex i = 0; i < layout["Channels"].size(); ++i)
        ids << QString::number(GetJsonInt(layout["Channels"][i], "id", -1));
    return ids.join(',');
}
} // namespace

// The tests feed small JSON lists straight to the lookup and filter functions, and call the
// archive object's slot by hand, so no layout has to be fetched. Rows from a _data() method run
// the test of the same name once a row.
class TestTimelineLayouts : public QObject
{
    Q_OBJECT
private slots:
    void Lookups()
    {
        // The entries cover the awkward cases: two defaults, of which the first wins (7, not 9), a
        // null entry that still takes up index 3, and an id written as a string, which is found as
        // the number 12 at index 4.
        const Json::Value list = J(R"([{"id": 4, "isDefault": false}, {"id": 7, "isDefault": true},
                                       {"id": 9, "isDefault": true}, null, {"id": "12"}])");
        QCOMPARE(GetDefLayoutId(list), 7);
        QCOMPARE(GetLayoutIndex(list, 9), 2);
        QCOMPARE(GetLayoutIndex(list, 12), 4);
        QCOMPARE(GetLayoutIndex(list, 5), -1);
        QVERIFY(IsLayoutListed(list, 4));
        // The null entry must not pass for a layout with id 0.
        QVERIFY(!IsLayoutListed(list, 0));
        QCOMPARE(GetJsonInt(GetLayoutJson(list, 7), "id", -1), 7);
        QVERIFY(GetLayoutJson(list, 5).isNull());
        QCOMPARE(GetDefLayoutId(J(R"([{"id": 1}])")), -1);
        QCOMPARE(GetDefLayoutId(Json::Value()), -1);
        // A lone object is not a list, so its default flag does not count.
        QCOMPARE(GetDefLayoutId(J(R"({"id": 1, "isDefault": true})")), -1);
    }

    void MountFilter_data()
    {
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QString>("kept");
        // A mountId of 0, a negative one and a missing one all mean that no mount is checked, so
        // these channels stay although the test's check accepts mount 5 alone.
        QTest::newRow("own recordings stay") << R"([{"id": 1, "mountId": 0}, {"id": 2, "mountId": -1}, {"id": 3}])"
                                             << "1,2,3";
        QTest::newRow("usable mount stays") << R"([{"id": 1, "mountId": 5}])"
                                            << "1";
        QTest::newRow("unusable and unknown go") << R"([{"id": 1, "mountId": 6}, {"id": 2, "mountId": 5},
                                                        {"id": 3, "mountId": 77}])"
                                                 << "2";
    }
    void MountFilter()
    {
        QFETCH(QString, channels);
        QFETCH(QString, kept);
        Json::Value list(Json::arrayValue);
        Json::Value layout = J(R"({"id": 1})");
        layout["Channels"] = J(channels.toUtf8().constData());
        list.append(layout);
        // This layout has no channels member, and the filter must not add an empty one while
        // looking for it.
        list.append(J(R"({"id": 2})"));
        list = FilteredLayoutList(list, [](int mountId) { return mountId == 5; });
        QCOMPARE(ChannelIds(list[0]), kept);
        QVERIFY(!list[1].isMember("Channels"));
    }

    // The source list's answer for a mount walks its mounts: a big site's list, thousands of
    // channels on a few mounts, asks once a mount, not once a channel. The copy keeps the
    // layouts' other members and leaves the list it read as it was.
    void FilterAsksEachMountOnce()
    {
        const Json::Value list = J(R"([{"id": 1, "name": "a", "Channels": [{"id": 1, "mountId": 5},
                                           {"id": 2, "mountId": 6}, {"id": 3, "mountId": 5}, {"id": 4}]},
                                       {"id": 2, "Channels": [{"id": 5, "mountId": 6}, {"id": 6, "mountId": 5},
                                           {"id": 7, "mountId": 7}, {"id": 8, "mountId": 5}]},
                                       {"id": 3}, null])");
        QList<int> asked;
        const MountUsableCheck usable = [&asked](int mountId) {
            asked << mountId;
            return mountId == 5;
        };
        const Json::Value filtered = FilteredLayoutList(list, usable);
        // Mounts 5 and 6 are first met in layout 1 and mount 7 in layout 2. The answers carry over
        // between layouts, and channel 4, which has no mountId, causes no question.
        QCOMPARE(asked, (QList<int>{5, 6, 7}));
        QCOMPARE(ChannelIds(filtered[0]), QStringLiteral("1,3,4"));
        QCOMPARE(ChannelIds(filtered[1]), QStringLiteral("6,8"));
        QCOMPARE(filtered[0]["name"].asString(), std::string("a"));
        QCOMPARE(int(filtered.size()), 4);
        QVERIFY(!filtered[2].isMember("Channels"));
        // The null entry keeps its place, so indexes into the filtered list still match the source
        // list.
        QVERIFY(filtered[3].isNull());
        QCOMPARE(ChannelIds(list[1]), QStringLiteral("5,6,7,8"));
    }

    void MountFilterWithoutSourcesDropsMounts()
    {
        Json::Value list = J(R"([{"id": 1, "Channels": [{"id": 1, "mountId": 3}, {"id": 2, "mountId": 0}]}])");
        // With no check passed, a channel on a mount counts as unusable: mount 3 goes and mount 0
        // stays.
        list = FilteredLayoutList(list);
        QCOMPARE(ChannelIds(list[0]), QStringLiteral("2"));
    }

    void ReloadReasons_data()
    {
        QTest::addColumn<QList<int>>("reasons");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("none") << QList<int>{} << false;
        QTest::newRow("others only") << QList<int>{0, 1, 6, 7, 10} << false;
        // Reason 1 is refused on its own, as the row above shows, so pairing it with an accepted
        // one proves that a single acceptable reason in the set is enough.
        for (int reason : {2, 3, 4, 5, 8, 9})
            QTest::newRow(qPrintable(QStringLiteral("reason %1").arg(reason))) << QList<int>{1, reason} << true;
    }
    void ReloadReasons()
    {
        QFETCH(QList<int>, reasons);
        QFETCH(bool, accepted);
        QCOMPARE(IsFetchLayoutReasonAcceptable(QSet<int>(reasons.begin(), reasons.end())), accepted);
    }

    void ArchiveListArrivesEvenWhenIncomplete()
    {
        ArchLayoutInfo info(nullptr, 3);
        QCOMPARE(info.GetArchId(), 3);
        QSignalSpy done(&info, &ArchLayoutInfo::SigLoadArchLayoutDone);
        // The flag is false, yet the list is stored and the signal sent.
        info.SlotFetchLayoutListDone(false, J(R"([{"id": 2}])"));
        QCOMPARE(done.count(), 1);
        QCOMPARE(GetLayoutIndex(info.GetLayoutList(), 2), 0);
        // A null answer replaces the stored list, so the earlier layout does not linger.
        info.SlotFetchLayoutListDone(true, Json::Value());
        QCOMPARE(done.count(), 2);
        QVERIFY(info.GetLayoutList().isNull());
    }
};

// The class is declared in this .cpp only, so other code reaches it through this function. The
// caller owns the result.
QObject* NewTestTimelineLayouts()
{
    return new TestTimelineLayouts;
}
#include "TestTimelineLayouts.moc"
