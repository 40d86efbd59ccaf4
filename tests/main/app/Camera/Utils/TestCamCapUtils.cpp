// The maps between a camera setting's value, capability key and display text: both ways,
// the fallbacks of unknown input with their log lines, and the current language.
#include "UlvoTestLog.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>
#include <functional>

// Runs the mapping functions over tables of rows and compares both the result and the text written
// to the camera log, so a quiet fallback and a reported one count as different outcomes. Rows name
// a map by a short word, which Map() turns into a pair of callables, one from value to text and
// one back; three of the table tests share it. Most expected texts are looked up by key in the
// current language rather than written out. The last test installs a second translator and removes
// it again before its final checks, because translators belong to the whole application.
class TestCamCapUtils : public QObject
{
    Q_OBJECT
private slots:
    void valueToTextAndBack_data();
    void valueToTextAndBack();
    void unknownValues_data();
    void unknownValues();
    void textsToValues_data();
    void textsToValues();
    void capabilityKeys_data();
    void capabilityKeys();
    void streamNumbers();
    void namesAndFormatters();
    void minDurationChoices();
    void languageChangeUnmapsOldTexts();
};

namespace {
// The lookup happens at the time of the call, so a row holds the text of the language in force
// while its _data slot runs.
QString T(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}

// A value-to-text map and its reverse, by name.
struct Pair
{
    std::function<QString(int)> show;
    std::function<int(const QString&)> read;
};

// The map functions are overloaded for int and QString, so their bare names could not be stored
// without a cast. Inside a lambda the parameter type picks the overload.
Pair Map(const QString& name)
{
    if (name == "audio")
        return {[](int v) { return MapAudioType(v); }, [](const QString& t) { return MapAudioType(t); }};
    if (name == "bitrate")
        return {[](int v) { return MapBitrateCtrl(v); }, [](const QString& t) { return MapBitrateCtrl(t); }};
    if (name == "daynight")
        return {[](int v) { return MapDayNightMode(v); }, [](const QString& t) { return MapDayNightMode(t); }};
    if (name == "retrieve")
        return {[](int v) { return MapEdgeRetrieve(v); }, [](const QString& t) { return MapEdgeRetrieve(t); }};
    if (name == "expo")
        return {[](int v) { return MapExpoCtrl(v); }, [](const QString& t) { return MapExpoCtrl(t); }};
    if (name == "mount")
        return {[](int v) { return MapMountType(v); }, [](const QString& t) { return MapMountType(t); }};
    if (name == "osd")
        return {[](int v) { return MapOsdPosition(v); }, [](const QString& t) { return MapOsdPosition(t); }};
    if (name == "rot")
        return {[](int v) { return MapRotPolicy(v); }, [](const QString& t) { return MapRotPolicy(t); }};
    if (name == "rtsp")
        return {[](int v) { return MapRtspProtocol(v); }, [](const QString& t) { return MapRtspProtocol(t); }};
    if (name == "tv")
        return {[](int v) { return MapTvStandard(v); }, [](const QString& t) { return MapTvStandard(t); }};
    if (name == "rotate")
        return {[](int v) { return MapVideoRotate(v); }, [](const QString& t) { return MapVideoRotate(t); }};
    // This map takes a bool, so a value other than 0 shows the enable text. The way back gives an
    // int, so 1 makes the round trip, while 2 would come back as 1.
    if (name == "enable")
        return {[](int v) { return MapEnable(v != 0); }, [](const QString& t) { return MapEnableInt(t); }};
    // An unlisted name reads as -99, a number that no row expects, so a mistyped map name fails on
    // the reading side.
    return {[](int) { return QString(); }, [](const QString&) { return -99; }};
}
} // namespace

void TestCamCapUtils::valueToTextAndBack_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // The brackets belong to the displayed text, and the way back has to accept them.
    QTest::newRow("audio disable") << "audio" << 0 << "[" + T("camera_audio_disable") + "]";
    QTest::newRow("audio AAC") << "audio" << 4 << "AAC";
    QTest::newRow("audio camera's own") << "audio" << 6 << T("camera_camera_field_disable_msg");
    QTest::newRow("bitrate variable") << "bitrate" << 1 << T("camera_vbr");
    QTest::newRow("bitrate smart") << "bitrate" << 4 << T("camera_smart_stream");
    QTest::newRow("day night schedule") << "daynight" << 3 << T("camera_cam_param_schedule");
    QTest::newRow("retrieve on schedule") << "retrieve" << 1 << T("edge_storage_retrieve_on_sch");
    QTest::newRow("retrieve nothing") << "retrieve" << 3 << T("edge_storage_retrieve_do_nothing");
    QTest::newRow("expo no light") << "expo" << 5 << T("camera_cam_param_no_artificial_light");
    QTest::newRow("mount floor") << "mount" << 2 << T("camera_floor_mount");
    QTest::newRow("osd bottom right") << "osd" << 5 << T("camera_cam_param_bottom_right");
    QTest::newRow("rotation stop") << "rot" << 1 << T("camera_rotate_condition_stop");
    QTest::newRow("rtsp auto") << "rtsp" << 4 << T("tq_common_auto");
    QTest::newRow("rtsp http") << "rtsp" << 3 << "HTTP";
    QTest::newRow("tv pal") << "tv" << 2 << "PAL";
    // fromUtf8() relies on the compiler storing the degree sign as UTF-8 in the narrow literal;
    // with another execution character set it would be misread.
    QTest::newRow("rotate 270") << "rotate" << 3 << QString::fromUtf8("270\u00b0");
    QTest::newRow("rotate 0") << "rotate" << 0 << QString::fromUtf8("0\u00b0");
    QTest::newRow("enable") << "enable" << 1 << T("camera_cam_param_enable");
}

void TestCamCapUtils::valueToTextAndBack()
{
    QFETCH(QString, map);
    QFETCH(int, value);
    QFETCH(QString, text);
    const Pair pair = Map(map);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QCOMPARE(pair.show(value), text);
    QCOMPARE(pair.read(text), value);
    // The empty log proves that both directions knew the value. Unknown audio text also reads as
    // 0, so for the "audio disable" row the number alone could not tell a match from a fallback.
    QCOMPARE(log.Text(), QString());
}

// A value without a text of its own ends in one of three ways: a substitute text with a log line
// (audio 7, bitrate 3), an empty text with a log line, or an empty text in silence (bitrate 0,
// rtsp 0).
void TestCamCapUtils::unknownValues_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("audio 7 reads as disable") << "audio" << 7 << "[" + T("camera_audio_disable") + "]"
                                              << "unhandled audio type '7'";
    QTest::newRow("bitrate 3 reads as variable")
        << "bitrate" << 3 << T("camera_vbr") << "unrecognized bit rate control type '3'";
    QTest::newRow("bitrate 0 is empty, quietly") << "bitrate" << 0 << ""
                                                 << "";
    // 4 and 9 both give an empty text but different lines: 4 has a message of its own, while 9
    // gets the general one that quotes the number.
    QTest::newRow("day night unknown") << "daynight" << 4 << ""
                                       << "day night mode unknown";
    QTest::newRow("day night 9") << "daynight" << 9 << ""
                                 << "unhandled day night mode '9'";
    // 0 passes quietly for bitrate and rtsp but is logged here, so the maps cannot share one rule
    // for 0.
    QTest::newRow("retrieve 0") << "retrieve" << 0 << ""
                                << "unhandled edge retrieve '0'";
    QTest::newRow("expo unknown") << "expo" << 6 << ""
                                  << "expo ctrl unknown";
    QTest::newRow("mount 3") << "mount" << 3 << ""
                             << "unhandled mount type '3'";
    QTest::newRow("osd unknown") << "osd" << 6 << ""
                                 << "osd position for mapping is unknown";
    QTest::newRow("rtsp none is empty, quietly") << "rtsp" << 0 << ""
                                                 << "";
    QTest::newRow("rtsp 9") << "rtsp" << 9 << ""
                            << "unhandled rtsp protocol '9'";
    QTest::newRow("tv 3") << "tv" << 3 << ""
                          << "unhandled tv standard '3'";
    QTest::newRow("rotate 4") << "rotate" << 4 << ""
                              << "unhandled rotate value '4'";
}

void TestCamCapUtils::unknownValues()
{
    QFETCH(QString, map);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, line);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    // Just the value-to-text side runs, because a substitute text does not lead back to its
    // number: audio 7 shows the disable text, which reads as 0.
    QCOMPARE(Map(map).show(value), text);
    // An empty expected line demands an empty log. Otherwise a fragment is enough, and the whole
    // log is printed when it is not found.
    if (line.isEmpty())
        QCOMPARE(log.Text(), QString());
    else
        QVERIFY2(log.Text().contains(line), qPrintable(log.Text()));
}

// What a failed reading returns depends on the map: 2 for edge retrieve, 0 for the other maps in
// these rows. As both can also be real values, the log column is what shows whether the text was
// recognized.
void TestCamCapUtils::textsToValues_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    QTest::newRow("audio empty, quietly") << "audio"
                                          << "" << 0 << "";
    QTest::newRow("audio unknown") << "audio"
                                   << "MP3" << 0 << "unrecognized audio type 'MP3'";
    QTest::newRow("bitrate empty") << "bitrate"
                                   << "" << 0 << "strBitrateCtrl is empty";
    QTest::newRow("retrieve empty reads as restored") << "retrieve"
                                                      << "" << 2 << "edge retrieve used for mapping is empty string";
    QTest::newRow("retrieve unknown reads as restored") << "retrieve"
                                                        << "later" << 2 << "unhandled edge retrieve 'later'";
    // Day/night and expo treat the "by camera settings" text like an empty string and log it as
    // such. The enable map reads the same text as 0 without a line and logs just the really empty
    // string.
    QTest::newRow("day night by camera") << "daynight" << T("camera_by_camera_settings") << 0
                                         << "day night mode string is empty";
    QTest::newRow("expo by camera") << "expo" << T("camera_by_camera_settings") << 0 << "expo ctrl string is empty";
    QTest::newRow("enable by camera, quietly") << "enable" << T("camera_by_camera_settings") << 0 << "";
    QTest::newRow("enable empty") << "enable"
                                  << "" << 0 << "map enable string with empty string";
    QTest::newRow("mount empty, quietly") << "mount"
                                          << "" << 0 << "";
    // Matching does not fold case, so lower-case input ends in the fallback.
    QTest::newRow("rtsp lower case") << "rtsp"
                                     << "udp" << 0 << "unhandled rtsp protocol 'udp'";
    // 360 is not reduced to 0 as an angle. The 0 is the fallback, as the log line shows.
    QTest::newRow("rotate 360") << "rotate" << QString::fromUtf8("360\u00b0") << 0 << "unhandled rotate string";
}

void TestCamCapUtils::textsToValues()
{
    QFETCH(QString, map);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, line);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QCOMPARE(Map(map).read(text), value);
    if (line.isEmpty())
        QCOMPARE(log.Text(), QString());
    else
        QVERIFY2(log.Text().contains(line), qPrintable(log.Text()));
}

// In the names of these functions "value" means the displayed text, not the key.
// MapDayNightModeToValue() turns the key "night" into the translated text, and
// MapDayNightModeFromValue() turns such a text into the key.
void TestCamCapUtils::capabilityKeys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("day night key") << "dn-to"
                                   << "night" << T("camera_cam_param_night");
    QTest::newRow("day night text") << "dn-from" << T("camera_cam_param_day") << "day";
    QTest::newRow("day night unknown key") << "dn-to"
                                           << "dusk"
                                           << "";
    QTest::newRow("expo key 50") << "expo-to"
                                 << "50" << T("camera_cam_param_flicker_free_50");
    QTest::newRow("expo text hold") << "expo-from" << T("camera_cam_param_hold_current") << "hold";
    QTest::newRow("osd key") << "osd-to"
                             << "top_left" << T("camera_cam_param_top_left");
    QTest::newRow("ntp disable") << "ntp-to"
                                 << "disable" << T("camera_cam_param_disable");
    // A server name passes through unchanged; the word "disable" is the one that gets translated,
    // in both directions.
    QTest::newRow("ntp server name") << "ntp-to"
                                     << "pool.ntp.org"
                                     << "pool.ntp.org";
    QTest::newRow("ntp empty") << "ntp-to"
                               << ""
                               << "";
    QTest::newRow("ntp disable text") << "ntp-from" << T("camera_cam_param_disable") << "disable";
}

void TestCamCapUtils::capabilityKeys()
{
    QFETCH(QString, kind);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QString out;
    // A kind not named in this chain falls to MapNtpServerFromValue(), so a new kind needs a
    // branch of its own.
    if (kind == "dn-to")
        out = MapDayNightModeToValue(input);
    else if (kind == "dn-from")
        out = MapDayNightModeFromValue(input);
    else if (kind == "expo-to")
        out = MapExpoCtrlToValue(input);
    else if (kind == "expo-from")
        out = MapExpoCtrlFromValue(input);
    else if (kind == "osd-to")
        out = MapOsdPositionToValue(input);
    else if (kind == "ntp-to")
        out = MapNtpServerToValue(input);
    else
        out = MapNtpServerFromValue(input);
    QCOMPARE(out, output);
    // From here on nothing depends on the row; the checks repeat with each one. Unknown input
    // gives -1 for the OSD format but 0 for the streaming and video types, and "h.264" counts as
    // unknown because of its case.
    QCOMPARE(MapOsdFormatToEnum("datetime"), 3);
    QCOMPARE(MapOsdFormatToEnum("week"), -1);
    QCOMPARE(MapStreamingType("HTTP"), 2);
    QCOMPARE(MapStreamingType(""), 0);
    QCOMPARE(MapVideoType("H.265+"), 8);
    QCOMPARE(MapVideoType("h.264"), 0);
}

void TestCamCapUtils::streamNumbers()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    QCOMPARE(MapStreamNo(3), T("camera_stream_no").replace("{0}", "3"));
    QCOMPARE(log.Text(), QString());
    // An invalid number is still put into the text; the log line is the one sign that 0 was not
    // accepted.
    QCOMPARE(MapStreamNo(0), T("camera_stream_no").replace("{0}", "0"));
    QVERIFY(log.Text().contains("stream number for mapping is invalid"));
    // The 2 is not picked out of the longer text: the result is 1, the same as for "none" below.
    // The exact text made from 4 does read back as 4.
    QCOMPARE(MapStreamNo(QStringLiteral("Stream 2 (1080p)")), 1);
    QCOMPARE(MapStreamNo(MapStreamNo(4)), 4);
    QCOMPARE(MapStreamNo(QStringLiteral("none")), 1);
    QVERIFY(log.Text().contains("Stream string 'none' cannot map to int"));
}

void TestCamCapUtils::namesAndFormatters()
{
    // User, ONVIF and PSIA are shown in brackets, and User is also replaced by a translated text.
    // An ordinary vendor name stays bare.
    QCOMPARE(MapVendor("User"), "[" + T("camera_camera_model_u_define") + "]");
    QCOMPARE(MapVendor("ONVIF"), QStringLiteral("[ONVIF]"));
    QCOMPARE(MapVendor("PSIA"), QStringLiteral("[PSIA]"));
    QCOMPARE(MapVendor("Axan"), QStringLiteral("Axan"));
    // Models follow the same bracket style: "Any" under ONVIF and the vendor's own Generic_ name
    // get brackets, a real model name does not.
    QCOMPARE(MapModel("ONVIF", "Any"), QStringLiteral("[Any]"));
    QCOMPARE(MapModel("HIKVISION", "Generic_HIKVISION"), QStringLiteral("[Generic_HIKVISION]"));
    QCOMPARE(MapModel("HIKVISION", "DS-2CD"), QStringLiteral("DS-2CD"));
    // For ONVIF and User the model "x" is dropped and no brackets are added; an ordinary vendor is
    // joined to its model with " - ".
    QCOMPARE(MapAutoCompleteName("ONVIF", "x"), QStringLiteral("ONVIF"));
    QCOMPARE(MapAutoCompleteName("User", "x"), T("camera_camera_model_u_define"));
    QCOMPARE(MapAutoCompleteName("Axan", "AX-1"), QStringLiteral("Axan - AX-1"));
    QCOMPARE(MapHour(7), QStringLiteral("07:00"));
    QCOMPARE(MapHour(0), QStringLiteral("00:00"));
    // Reading back keeps the hour and drops the minutes. A null text gives 0, which cannot be told
    // from midnight.
    QCOMPARE(MapHour(QStringLiteral("18:30")), 18);
    QCOMPARE(MapHour(QString()), 0);
    // The ends of the scale get a word after the number, a middle level such as 3 stays bare.
    // MapQualityLevel() must take the word off again, so "5" survives the round trip.
    QCOMPARE(MapQuality("1"), "1 " + T("camera_camera_attr_quality_lowest"));
    QCOMPARE(MapQuality("5"), "5 " + T("camera_camera_attr_quality_highest"));
    QCOMPARE(MapQuality("3"), QStringLiteral("3"));
    QCOMPARE(MapQualityLevel(MapQuality("5")), QStringLiteral("5"));
    QCOMPARE(MapQualityLevel(QString()), QString());
    QCOMPARE(MapDINormalStateFromValue(T("digital_output_grounded_circuit")), 1);
    // Unknown text reads as 0 for a digital input but as -1 for an output, so callers cannot test
    // both in the same way.
    QCOMPARE(MapDINormalStateFromValue("odd"), 0);
    QCOMPARE(MapDONormalStateFromValue("odd"), -1);
    // The capture starts here and not at the top, so that lines written by the calls above cannot
    // disturb the check for an empty log.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    // The text for the unknown state is a regular choice and gives -1 quietly. A null text gives
    // the same -1, but with a log line.
    QCOMPARE(MapDITriggerStateFromValue(T("digital_output_unknown_state")), -1);
    QCOMPARE(log.Text(), QString());
    QCOMPARE(MapDITriggerStateFromValue(QString()), -1);
    QVERIFY(log.Text().contains("DI trigger state value is empty"));
    QCOMPARE(MapEdgeMode(T("tq_common_trigger_audio")), 8);
}

void TestCamCapUtils::minDurationChoices()
{
    QComboBox combo;
    FillMinDurationCombo(&combo);
    QCOMPARE(combo.count(), 5);
    for (int i = 0; i < combo.count(); ++i) {
        // The five entries run from 10 to 30 in steps of 5, the last being 10 + 5 * 4. Text and
        // item data carry the same number, so an entry can be found by its value as well as by its
        // text.
        QCOMPARE(combo.itemText(i), QString::number(10 + 5 * i));
        QCOMPARE(combo.itemData(i).toInt(), 10 + 5 * i);
    }
    // A null combo box must be accepted; the check is simply that the call returns.
    FillMinDurationCombo(nullptr);
}

namespace {
// A second language for a few texts; the others fall through to English.
class OtherLanguage : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no entry, and the search moves on to the
    // next one.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // qstrcmp() also copes with null pointers, which strcmp() does not.
        if (qstrcmp(context, "global") != 0)
            return QString();
        if (qstrcmp(source, "camera_cbr") == 0)
            return QStringLiteral("Konstant");
        if (qstrcmp(source, "camera_wall_mount") == 0)
            return QStringLiteral("Wandmontage");
        return QString();
    }
    // The base class counts as empty while no file is loaded. installTranslator() returns false
    // for an empty translator and sends no LanguageChange event, so this override is needed.
    bool isEmpty() const override { return false; }
};
} // namespace

void TestCamCapUtils::languageChangeUnmapsOldTexts()
{
    // Taken before the translator goes in, as it stands for a text left over from the earlier
    // language.
    const QString english = MapBitrateCtrl(2);
    OtherLanguage other;
    QCoreApplication::installTranslator(&other);
    const QString translated = MapBitrateCtrl(2);
    QCOMPARE(translated, QStringLiteral("Konstant"));
    QCOMPARE(MapBitrateCtrl(translated), 2);
    // A text of the language before no longer maps back.
    QCOMPARE(MapBitrateCtrl(english), 0);
    // No call was needed between the install and this line to refresh the maps: they follow the
    // language by themselves.
    QCOMPARE(MapMountType(QStringLiteral("Wandmontage")), 1);
    // If a comparison above fails, the function returns early and this line is skipped; the
    // QTranslator destructor then removes the object from the application.
    QCoreApplication::removeTranslator(&other);
    QCOMPARE(MapBitrateCtrl(english), 2);
    // The rule holds in the other direction too: the translated text is now the unknown one and
    // falls back to 0.
    QCOMPARE(MapMountType(QStringLiteral("Wandmontage")), 0);
}

// The object has no parent, so the caller has to delete it.
QObject* NewTestCamCapUtils()
{
    return new TestCamCapUtils;
}
#include "TestCamCapUtils.moc"
