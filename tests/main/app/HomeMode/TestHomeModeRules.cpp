// The home-mode pages' decisions apart from their widgets: next switch and delay texts, the
// saved device ids, the stream profiles, the input masks, the link texts and the map
// service's addresses and replies.
#include "main/app/HomeMode/HomeModeMapService.h"
#include "main/app/HomeMode/HomeModeMapView.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeResources.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"

#include "dupfromtq/src/jsonutils.h"

#include <QUrlQuery>
#include <QtTest>

// Checks the home mode's free functions against literal tables, without opening a page or calling
// a server. A slot whose name ends in _data fills rows that Qt Test hands one by one to the slot
// of the same name without the suffix, which fetches the columns and compares a function's result
// with the expected one. Column names and types must agree between the two slots, as QFETCH finds
// them by name at run time. The slots share no members and can run in any order; what reaches
// beyond a slot is the map service override, set and cleared by the last one, and the resources it
// registers.
class TestHomeModeRules : public QObject
{
    Q_OBJECT
private slots:
    void NextSwitchTime_data();
    void NextSwitchTime();
    void NextSwitchMember_data();
    void NextSwitchMember();
    void DelayText_data();
    void DelayText();
    void SettingsText();
    void SavedDeviceIds_data();
    void SavedDeviceIds();
    void StreamProfile_data();
    void StreamProfile();
    void InputMask_data();
    void InputMask();
    void LinkText_data();
    void LinkText();
    void OsAndReasonTexts();
    void MapLanguage_data();
    void MapLanguage();
    void GeocodeReply_data();
    void GeocodeReply();
    void Coordinates_data();
    void Coordinates();
    void ServiceUrls();
    void MapKeyIsCheckedAndEmptyByDefault();
    void MapPageFillIns();
};

void TestHomeModeRules::NextSwitchTime_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<qint64>("nextUs");
    QTest::addColumn<QString>("text");
    // Must stay equal to the moment NextSwitchTime passes in, as the expected "Today" and
    // "Tomorrow" are counted from it.
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 15));
    // Qt counts milliseconds and the record microseconds, hence the factor 1000. The dates are
    // local time and so are the expected texts, so the rows do not depend on the machine's time
    // zone.
    const auto us = [](const QDateTime& t) { return t.toMSecsSinceEpoch() * 1000; };
    // A valid time one hour ahead, so that the "--" can come only from the switch being off.
    QTest::newRow("off") << false << us(now.addSecs(3600)) << "--";
    // -1 is also what NextSwitchMicroseconds gives for a record without a usable time.
    QTest::newRow("none due") << true << qint64(-1) << "--";
    QTest::newRow("today") << true << us(QDateTime(QDate(2026, 3, 10), QTime(18, 30))) << "Today 18:30";
    QTest::newRow("tomorrow") << true << us(QDateTime(QDate(2026, 3, 11), QTime(7, 0))) << "Tomorrow 07:00";
    QTest::newRow("three days") << true << us(QDateTime(QDate(2026, 3, 13), QTime(7, 5))) << "2026-03-13 07:05";
    // Only month and day count: the same day a year later still reads "Today".
    QTest::newRow("next year") << true << us(QDateTime(QDate(2027, 3, 10), QTime(6, 0))) << "Today 06:00";
}

void TestHomeModeRules::NextSwitchTime()
{
    QFETCH(bool, on);
    QFETCH(qint64, nextUs);
    QFETCH(QString, text);
    // The current time is an argument, so the result does not change with the day the test runs.
    QCOMPARE(NextSwitchTimeText(on, nextUs, QDateTime(QDate(2026, 3, 10), QTime(9, 15))), text);
}

// Whatever is not a whole number of microseconds that fits qint64 has to read as -1, the "none
// due" value, so a damaged record shows "--" and not a made-up date.
void TestHomeModeRules::NextSwitchMember_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<qint64>("us");
    QTest::newRow("whole") << R"({"mode_schedule_next_time": 1766170800000000})" << qint64(1766170800000000);
    QTest::newRow("none") << R"({"mode_schedule_next_time": -1})" << qint64(-1);
    QTest::newRow("missing") << R"({})" << qint64(-1);
    QTest::newRow("text") << R"({"mode_schedule_next_time": "soon"})" << qint64(-1);
    // Valid JSON and a number, but far above the 64-bit limit of about 9.2e18; converting it
    // unchecked would give an undefined value.
    QTest::newRow("beyond 64 bits") << R"({"mode_schedule_next_time": 1e300})" << qint64(-1);
    // Parses without error to a null value, so the reader has to cope with a record that is no
    // object.
    QTest::newRow("null record") << R"(null)" << qint64(-1);
}

void TestHomeModeRules::NextSwitchMember()
{
    QFETCH(QString, record);
    QFETCH(qint64, us);
    Json::Value value;
    // A row with broken JSON stops here; otherwise it could pass as one of the -1 cases.
    QCOMPARE(Parse(record.toStdString(), value, false), 0);
    QCOMPARE(NextSwitchMicroseconds(value), us);
}

// Below 60 the text counts seconds, with 0 as "None"; from 60 on it counts minutes rounded half
// up. 149 s is 2.48 minutes and gives 2, 150 s is 2.5 and gives 3. The unit reads "minute" for any
// number.
void TestHomeModeRules::DelayText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "None";
    QTest::newRow("45") << 45 << "45 sec.";
    QTest::newRow("60") << 60 << "1 minute";
    QTest::newRow("90 rounds half up") << 90 << "2 minute";
    QTest::newRow("150") << 150 << "3 minute";
    QTest::newRow("149") << 149 << "2 minute";
}

void TestHomeModeRules::DelayText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(TriggerDelayText(seconds), text);
}

void TestHomeModeRules::SettingsText()
{
    QCOMPARE(GeofenceSettingsText(300, 120), QStringLiteral("Radius: 300 meters / Trigger delay: 2 minute"));
}

// "stored" is the list as last saved, "checked" the ids ticked on the page and "options" the ids
// the page offers. "-1" stands for all devices.
void TestHomeModeRules::SavedDeviceIds_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<QString>("saved");
    const QList<int> options{2, 5, 7};
    QTest::newRow("all stays all") << "-1" << options << options << "-1";
    // With 5 unticked "-1" no longer holds, so the remaining ids are written out.
    QTest::newRow("all then one off") << "-1" << QList<int>{2, 7} << options << "2,7";
    QTest::newRow("chosen ones") << "2,5" << QList<int>{2, 5} << options << "2,5";
    // Ticking every option does not turn a written-out list into "-1": the three ids stay named.
    QTest::newRow("every option of a chosen list") << "2,5,7" << options << options << "2,5,7";
    // 99 is not on offer, so the user can't have unticked it; dropping it would lose a device on a
    // save that never touched it.
    QTest::newRow("unknown id kept") << "5,99" << QList<int>{5} << options << "5,99";
    QTest::newRow("unknown id kept when its neighbour goes") << "5,99" << QList<int>{} << options << "99";
    QTest::newRow("nothing") << "" << QList<int>{} << options << "";
    // With no options there is nothing ticked to stand for "all", so "-1" is not carried over and
    // the list is saved empty.
    QTest::newRow("all without options") << "-1" << QList<int>{} << QList<int>{} << "";
}

void TestHomeModeRules::SavedDeviceIds()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, options);
    QFETCH(QString, saved);
    // The leading :: is needed: inside the class the plain name finds the test slot, which takes
    // no arguments.
    QCOMPARE(::SavedDeviceIds(stored, checked, options), saved);
}

// "parsed" is the saved text as numbers, "shown" the index each of the six choices has on the
// page, with -1 for no item. Saving takes the shown index, and falls back to the parsed number
// where it is -1.
void TestHomeModeRules::StreamProfile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("parsed");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("saved");
    // The first choice was changed from 0 to 2; the other five are saved as they were.
    QTest::newRow("six") << "0,1,2,0,1,2" << QList<int>{0, 1, 2, 0, 1, 2} << QList<int>{2, 1, 2, 0, 1, 2}
                         << "2,1,2,0,1,2";
    // A list of the wrong length is refused whole, as a partly read one would leave choices
    // without a number. Two empty lists then build an empty text.
    QTest::newRow("five") << "0,1,2,0,1" << QList<int>{} << QList<int>{} << "";
    QTest::newRow("seven") << "0,1,2,0,1,2,0" << QList<int>{} << QList<int>{} << "";
    // The empty piece is dropped before counting: seven pieces become six, and the text is
    // accepted.
    QTest::newRow("empty pieces skipped")
        << "0,,1,2,0,1,2" << QList<int>{0, 1, 2, 0, 1, 2} << QList<int>{0, 1, 2, 0, 1, 2} << "0,1,2,0,1,2";
    // One piece that is no number voids the whole text; it is not read as 0.
    QTest::newRow("text") << "0,1,x,0,1,2" << QList<int>{} << QList<int>{} << "";
    // A number outside the choices shows no item; left so, it is saved as it was.
    QTest::newRow("out of range kept") << "0,1,7,0,1,2" << QList<int>{0, 1, 7, 0, 1, 2} << QList<int>{0, 1, -1, 0, 2, 2}
                                       << "0,1,7,0,2,2";
}

void TestHomeModeRules::StreamProfile()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, parsed);
    QFETCH(QList<int>, shown);
    QFETCH(QString, saved);
    QCOMPARE(ParseStreamProfile(text), parsed);
    // Gets the table's list and not the parser's output, so a failure here points at the building
    // alone.
    QCOMPARE(BuildStreamProfile(parsed, shown), saved);
}

// The page shows only the lowest bit; the others must survive a save. Stored 6 is binary 110: with
// the shown bit on it becomes 111, which is 7, and 7 with the bit off goes back to 6.
void TestHomeModeRules::InputMask_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("saved");
    QTest::newRow("external on") << 0 << 1 << 1;
    QTest::newRow("external off") << 1 << 0 << 0;
    QTest::newRow("other bits kept") << 6 << 1 << 7;
    QTest::newRow("other bits kept, external off") << 7 << 0 << 6;
}

void TestHomeModeRules::InputMask()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, saved);
    QCOMPARE(MergeShownInputBit(stored, shown), saved);
}

void TestHomeModeRules::LinkText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The "shown" column is not used for this row, as LinkText expects "--" and returns first.
    QTest::newRow("none") << 0 << "Phone"
                          << "";
    QTest::newRow("one") << 1 << "Mia's iPhone"
                         << "Mia's iPhone";
    // The name lands inside rich text, so its markup has to arrive as visible characters.
    QTest::newRow("markup escaped") << 1 << "<b>Ann</b>"
                                    << "&lt;b&gt;Ann&lt;/b&gt;";
    // From several devices on, the count replaces the name.
    QTest::newRow("three") << 3 << "Phone"
                           << "3 devices";
}

void TestHomeModeRules::LinkText()
{
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString text = GetBindingDevLinkText(count, name);
    // Without a device there is no link at all, so the checks of the anchor below would not apply.
    if (count == 0) {
        QCOMPARE(text, QStringLiteral("--"));
        return;
    }
    QVERIFY(text.startsWith(QStringLiteral("<a href=\"HomeModeOverview\"")));
    // The closing bracket before and the end tag after pin the whole link text, so an extra word
    // around the name fails too.
    QVERIFY2(text.contains(QStringLiteral(">") + shown + QStringLiteral("</a>")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("<b>")));
}

// A system number without a name of its own reads "Others", while an unknown switch reason gives
// an empty text.
void TestHomeModeRules::OsAndReasonTexts()
{
    QCOMPARE(GetMobileOsText(1), QStringLiteral("iOS"));
    QCOMPARE(GetMobileOsText(2), QStringLiteral("Android"));
    QCOMPARE(GetMobileOsText(0), QStringLiteral("Others"));
    QCOMPARE(GetSwitchReasonText(4), QStringLiteral("Schedule"));
    QCOMPARE(GetSwitchReasonText(2), QStringLiteral("Geofence"));
    QCOMPARE(GetSwitchReasonText(5), QString());
}

void TestHomeModeRules::MapLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("region");
    QTest::newRow("enu") << "enu"
                         << "en"
                         << "us";
    QTest::newRow("cht") << "cht"
                         << "zh-TW"
                         << "tw";
    QTest::newRow("ptb") << "ptb"
                         << "pt-BR"
                         << "br";
    // Language and region differ here, so one can't be derived from the other.
    QTest::newRow("csy") << "csy"
                         << "cs"
                         << "cz";
    // An unknown code and an empty one both fall back to English and the US, so the map address
    // always gets usable values.
    QTest::newRow("unknown") << "xyz"
                             << "en"
                             << "us";
    QTest::newRow("empty") << ""
                           << "en"
                           << "us";
}

void TestHomeModeRules::MapLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, region);
    QCOMPARE(MapLanguageFor(code), language);
    QCOMPARE(MapRegionFor(code), region);
}

void TestHomeModeRules::GeocodeReply_data()
{
    QTest::addColumn<QByteArray>("body");
    // Kept as int because a column of the enum type would first need registering with Qt's meta
    // types.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("location");
    QTest::newRow("found")
        << QByteArray(
               R"({"status":"OK","results":[{"formatted_address":"3 Mill Lane","geometry":{"location":{"lat":51.5,"lng":-0.1}}}]})")
        << int(GeocodeResult::FOUND) << "3 Mill Lane" << true;
    // FOUND promises no position: callers have to look at hasLocation before using one.
    QTest::newRow("no location") << QByteArray(R"({"status":"OK","results":[{"formatted_address":"Somewhere"}]})")
                                 << int(GeocodeResult::FOUND) << "Somewhere" << false;
    // A coordinate sent as text is not converted, even in part; the reply still counts as found,
    // but without a location.
    QTest::newRow("location as text")
        << QByteArray(R"({"status":"OK","results":[{"geometry":{"location":{"lat":"1);x(","lng":2}}}]})")
        << int(GeocodeResult::FOUND) << "" << false;
    // Status OK with an empty list is still FOUND, so the address can be empty as well.
    QTest::newRow("empty results") << QByteArray(R"({"status":"OK","results":[]})") << int(GeocodeResult::FOUND) << ""
                                   << false;
    QTest::newRow("zero results") << QByteArray(R"({"status":"ZERO_RESULTS","results":[]})")
                                  << int(GeocodeResult::NOT_OK) << "" << false;
    QTest::newRow("no status") << QByteArray(R"({"results":[]})") << int(GeocodeResult::NOT_OK) << "" << false;
    // The status is fine but the shape is not, which is told apart from a body that can't be read.
    QTest::newRow("results not a list") << QByteArray(R"({"status":"OK","results":{}})")
                                        << int(GeocodeResult::WRONG_FORMAT) << "" << false;
    QTest::newRow("cut") << QByteArray(R"({"status":"OK","res)") << int(GeocodeResult::PARSE_ERROR) << "" << false;
    // Well-formed JSON, yet counted as unreadable because the top level has to be an object.
    QTest::newRow("array") << QByteArray("[1,2]") << int(GeocodeResult::PARSE_ERROR) << "" << false;
}

void TestHomeModeRules::GeocodeReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, kind);
    QFETCH(QString, address);
    QFETCH(bool, location);
    const GeocodeResult result = ParseGeocodeReply(body);
    QCOMPARE(int(result.kind), kind);
    QCOMPARE(result.address, address);
    QCOMPARE(result.hasLocation, location);
}

void TestHomeModeRules::Coordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("number") << "51.5007292" << true;
    QTest::newRow("negative") << "-0.1246254" << true;
    // Starts with a digit, so a reader that stops at the first odd character would accept it. The
    // whole text has to be a number.
    QTest::newRow("script") << "1);alert(1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("infinite") << "inf" << false;
    // Finite and well formed, so only a range check can refuse it.
    QTest::newRow("out of range") << "1e9" << false;
}

void TestHomeModeRules::Coordinates()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    double value = 0;
    QCOMPARE(ReadCoordinate(text, value), ok);
}

void TestHomeModeRules::ServiceUrls()
{
    HomeModeMapService service;
    // Host and port come as one text; the port check below shows that they end up as separate
    // parts of the address.
    service.geocodeHost = QStringLiteral("127.0.0.1:8443");
    const QUrl reverse =
        ReverseGeocodeUrl(service, QStringLiteral("51.5"), QStringLiteral("-0.12"), QStringLiteral("de"));
    QCOMPARE(reverse.scheme(), QStringLiteral("https"));
    QCOMPARE(reverse.port(), 8443);
    QCOMPARE(reverse.path(), QStringLiteral("/maps/api/geocode/json"));
    QCOMPARE(QUrlQuery(reverse).queryItemValue(QStringLiteral("latlng")), QStringLiteral("51.5,-0.12"));
    QCOMPARE(QUrlQuery(reverse).queryItemValue(QStringLiteral("language")), QStringLiteral("de"));
    // The service has no key by default, and then the item is left out altogether, not sent empty.
    QVERIFY(!QUrlQuery(reverse).hasQueryItem(QStringLiteral("key")));
    // A typed address stays one query value, whatever it holds.
    const QUrl forward = ForwardGeocodeUrl(service, QStringLiteral("3 Mill & Lane#x?y=1"));
    // Full decoding is needed for the comparison: the default form leaves delimiters such as & and
    // # percent-encoded.
    QCOMPARE(QUrlQuery(forward).queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded),
             QStringLiteral("3 Mill & Lane#x?y=1"));
    // Had the & or the # been left bare, the address would have been split into a second item or
    // cut off at a fragment.
    QCOMPARE(QUrlQuery(forward).queryItems().size(), 1);
}

void TestHomeModeRules::MapKeyIsCheckedAndEmptyByDefault()
{
    QVERIFY(HomeModeMapService().apiKey.isEmpty());
    QCOMPARE(SanitizedMapKey(QStringLiteral("AIzaSyA-1234567890_abcdefghijklmnopqrs")),
             QStringLiteral("AIzaSyA-1234567890_abcdefghijklmnopqrs"));
    // A key with a forbidden character is dropped whole and not trimmed, as it is written into the
    // page's script address.
    QCOMPARE(SanitizedMapKey(QStringLiteral("abc\"></script><script>x")), QString());
    // Letters alone are allowed characters, so these 40 are refused for their length; the key
    // accepted above has 38.
    QCOMPARE(SanitizedMapKey(QString(40, QLatin1Char('a'))), QString());
}

void TestHomeModeRules::MapPageFillIns()
{
    // Has to come before the first FillMapPage, which reads its templates from the ":/HomeMode"
    // resources registered here.
    InitHomeModeResources();
    HomeModeMapService service;
    service.scriptHost = QStringLiteral("127.0.0.1:9000");
    service.apiKey = QStringLiteral("Key_1");
    // FillMapPage takes no service argument, so the override is the way to give it this host and
    // key.
    HomeModeMapService::SetOverride(service);
    const QString page = FillMapPage(QStringLiteral(":/HomeMode/googlemap.html"), QStringLiteral("51.5"),
                                     QStringLiteral("-0.12"), QStringLiteral("300"));
    // Cleared before the first check: a failing QVERIFY returns from the slot at once and would
    // leave the override to later tests.
    HomeModeMapService::ClearOverride();
    QVERIFY(page.contains(QStringLiteral("{lat: 51.5, lng: -0.12}")));
    QVERIFY(page.contains(QStringLiteral("radius: 300")));
    // The address stands in HTML, so its & is written as &amp;.
    QVERIFY(page.contains(QStringLiteral("https://127.0.0.1:9000/maps/api/js?key=Key_1&amp;language=")));
    QVERIFY(page.contains(QStringLiteral("callback=initMap")));
    // A leftover placeholder would mean that a value was not filled in.
    QVERIFY(!page.contains(QStringLiteral("%1")));
    // Filled after the override is gone, so the checks below look only at parts that do not depend
    // on the host or key.
    const QString editor = FillMapPage(QStringLiteral(":/HomeMode/geofence_edit.html"), QStringLiteral("1"),
                                       QStringLiteral("2"), QStringLiteral("250"));
    QVERIFY(editor.contains(QStringLiteral("qrc:///qtwebchannel/qwebchannel.js")));
    // This page takes the radius as quoted text turned into a number, while the other one writes
    // it bare.
    QVERIFY(editor.contains(QStringLiteral("Number('250')")));
}

// Gives access to a class that is declared only in this source file; each call makes a new object
// without a parent, which the caller owns.
QObject* NewTestHomeModeRules()
{
    return new TestHomeModeRules;
}

#include "TestHomeModeRules.moc"
