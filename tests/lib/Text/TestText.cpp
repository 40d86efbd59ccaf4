#include <QtTest>

#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "resources/translations/TranslationResources.h"
#include "KeyWordsScan.h"
#include "UlvoTestPaths.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtConcurrent>

#include <climits>
#include <memory>

namespace {

// A translator that answers from a small in-memory table, so the marker handling can be
// shown on exactly the texts that expose it.
class FixedTranslator : public QTranslator
{
public:
    explicit FixedTranslator(QHash<QString, QString> texts) : m_texts(std::move(texts)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "global") != 0)
            return QString();
        return m_texts.value(QString::fromUtf8(sourceText));
    }

    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

// Installs a translator for the lifetime of the guard and removes it afterwards, so one
// test's language never leaks into the next.
class InstalledTranslator
{
public:
    explicit InstalledTranslator(std::unique_ptr<QTranslator> translator) : m_translator(std::move(translator))
    {
        QCoreApplication::installTranslator(m_translator.get());
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(m_translator.get()); }

private:
    std::unique_ptr<QTranslator> m_translator;
};

std::unique_ptr<QTranslator> LoadLanguage(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/") + code + QStringLiteral(".qm")))
        return nullptr;
    return translator;
}

const QStringList& LanguageCodes()
{
    static const QStringList codes = {
        "enu", "cht", "chs", "jpn", "deu", "krn", "fra", "ita", "esn", "ptb",
        "rus", "dan", "nor", "sve", "nld", "plk", "hun", "ptg", "trk", "csy",
    };
    return codes;
}

// Runs the text harvester of tools/texts over one line of a design document that quotes
// the English text of text 3630, and gives its output: the texts it takes, by key.
QByteArray HarvestOutput(const QString& line)
{
    const QString script = QStringLiteral("import json, sys\n"
                                          "sys.path.insert(0, sys.argv[1])\n"
                                          "import gen_texts\n"
                                          "harvest = gen_texts.Harvest({3630: 'tq_common_press_save_to_apply'})\n"
                                          "harvest.scan_line(sys.stdin.read(), 'doc:1')\n"
                                          "print(json.dumps(harvest.resolve()[0]))\n");
    QProcess python;
    // -B: the harvester's folder is in the source tree, which a test leaves untouched.
    const QString folder = UlvoTestPaths::SourceDir() + QStringLiteral("/tools/texts");
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-B"), QStringLiteral("-c"), script, folder});
    python.write(line.toUtf8());
    python.closeWriteChannel();
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning("harvester failed: %s", python.readAllStandardError().constData());
        return QByteArray();
    }
    return python.readAllStandardOutput();
}

} // namespace

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        InitTranslationResources();
    }

    // --- the table -------------------------------------------------------------------

    void KeyOfId_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("first id") << 0 << "action_rule_access_controller";
        QTest::newRow("last id") << 5348 << "widget_widget_view";
        QTest::newRow("error system") << 3499 << "tq_common_error_system";
        QTest::newRow("ok button") << 3436 << "tq_common_common_ok";
        QTest::newRow("first after a gap") << 608 << "camera_alert_mnttype_change";
        QTest::newRow("first after the long gap") << 2228 << "liveview_alert_alert_hint";
        QTest::newRow("line without prefix") << 577 << "cam_archiving_wizard_import";
        QTest::newRow("mixed-case key") << 3266 << "tq_client_install_MUI_INNERTEXT_LICENSE_BOTTOM";
        QTest::newRow("language name") << 3551 << "tq_common_language_ger";
        QTest::newRow("after the gap at 5023") << 5024 << "video_analytics_invalid_stream_profile_warning";
    }

    void KeyOfId()
    {
        QFETCH(int, id);
        QFETCH(QString, key);
        QCOMPARE(QString::fromLatin1(TextKeyAt(id)), key);
        // With no translator installed a lookup yields the key itself.
        QCOMPARE(GetText(id), key);
    }

    void IdsWithoutKey_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("unused id 607") << 607;
        QTest::newRow("start of the long gap") << 2151;
        QTest::newRow("end of the long gap") << 2227;
        QTest::newRow("unused id 5023") << 5023;
        QTest::newRow("no text") << -1;
        QTest::newRow("one past the end") << 5349;
        QTest::newRow("int min") << INT_MIN;
        QTest::newRow("int max") << INT_MAX;
    }

    void IdsWithoutKey()
    {
        QFETCH(int, id);
        QVERIFY(TextKeyAt(id) == nullptr);
        QVERIFY(GetText(id).isEmpty());
    }

    void KeysFollowTheKeyRules()
    {
        const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_]{9,67}$"));
        QHash<QString, int> folded;
        for (int id = 0; id < kTextKeyCount; ++id) {
            const char* key = TextKeyAt(id);
            if (!key)
                continue;
            const QString text = QString::fromLatin1(key);
            QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
            const QString lower = text.toLower();
            QVERIFY2(!folded.contains(lower),
                     qPrintable(QStringLiteral("%1 and %2 differ only in case").arg(id).arg(folded.value(lower))));
            folded.insert(lower, id);
        }
    }

    // --- reverse search --------------------------------------------------------------

    void TextIdOfKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("id");
        QTest::newRow("upper case") << "TQ_COMMON_COMMON_OK" << 3436;
        QTest::newRow("lower case") << "tq_common_common_ok" << 3436;
        QTest::newRow("mixed case") << "Tq_Common_Error_System" << 3499;
        QTest::newRow("mixed-case key in lower case") << "tq_client_install_mui_innertext_license_bottom" << 3266;
        QTest::newRow("first key") << "action_rule_access_controller" << 0;
        QTest::newRow("last key") << "widget_widget_view" << 5348;
        QTest::newRow("trailing blank") << "tq_common_common_ok " << -1;
        QTest::newRow("leading blank") << " tq_common_common_ok" << -1;
        QTest::newRow("prefix of a key") << "tq_common_common_o" << -1;
        QTest::newRow("key plus more") << "tq_common_common_okay" << -1;
        QTest::newRow("section only") << "tq_common" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("non-ascii letter") << QString::fromUtf8("tq_common_common_\xC3\xB6k") << -1;
        QTest::newRow("unknown key") << "no_such_key_anywhere" << -1;
    }

    void TextIdOfKey()
    {
        QFETCH(QString, key);
        QFETCH(int, id);
        QCOMPARE(GetTextIdByKey(key), id);
    }

    void EveryKeyFindsItsOwnId()
    {
        for (int id = 0; id < kTextKeyCount; ++id) {
            const char* key = TextKeyAt(id);
            if (!key)
                continue;
            const QString text = QString::fromLatin1(key);
            QCOMPARE(GetTextIdByKey(text), id);
            QCOMPARE(GetTextIdByKey(text.toUpper()), id);
        }
    }

    void ConcurrentSearchesAgree()
    {
        // The search structure is built on first use; several threads may race for it.
        const QList<int> ids = {0, 3436, 3499, 5348, 1234, 4000, 2228, 777};
        QList<QFuture<int>> futures;
        for (int id : ids) {
            futures << QtConcurrent::run([id] { return GetTextIdByKey(QString::fromLatin1(TextKeyAt(id)).toUpper()); });
        }
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(futures[i].result(), ids[i]);
    }

    // --- markers ---------------------------------------------------------------------

    void Markers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("backslash n") << "one\\ntwo"
                                     << "one\ntwo";
        QTest::newRow("backslash t") << "a\\tb"
                                     << "a\tb";
        QTest::newRow("bold markup") << "@LTS@b@GTS@x@LTS@/b@GTS@"
                                     << "<b>x</b>";
        QTest::newRow("quoted placeholder") << "@DQ@{0}@DQ@"
                                            << "\"{0}\"";
        QTest::newRow("ampersand") << "A @AND@ B"
                                   << "A & B";
        QTest::newRow("every marker each time") << "@AND@@AND@\\n\\n"
                                                << "&&\n\n";
        QTest::newRow("and overlapping lts") << "@AND@LTS@"
                                             << "@AND<";
        QTest::newRow("and before dq") << "@DQ@AND@"
                                       << "@DQ&";
        QTest::newRow("backslash and three digits") << "ab\\123cd"
                                                    << "ab\\123cd";
        QTest::newRow("other backslash pairs") << "a\\rb\\\\c"
                                               << "a\\rb\\\\c";
        QTest::newRow("lower-case marker") << "@lts@b@gts@"
                                           << "@lts@b@gts@";
        QTest::newRow("placeholders untouched") << "{0} of {6}"
                                                << "{0} of {6}";
    }

    void Markers()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        InstalledTranslator guard(std::make_unique<FixedTranslator>(
            QHash<QString, QString>{{"tq_common_error_system", stored}, {"made_up_key_for_test", stored}}));
        QCOMPARE(GetText(3499), shown);
        QCOMPARE(GetTextByKey(QStringLiteral("made_up_key_for_test")), shown);
        QCOMPARE(TranslateTextKey("made_up_key_for_test"), shown);
    }

    void MarkersInUntranslatedKey()
    {
        // The marker step runs on whatever the translation step returned, the key included.
        QCOMPARE(GetTextByKey(QStringLiteral("x@LTS@y")), QStringLiteral("x<y"));
        QVERIFY(TranslateTextKey(nullptr).isNull());
    }

    // --- section:key -----------------------------------------------------------------

    void SectionAndKey_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::newRow("no colon") << "plain"
                                  << "plain";
        QTest::newRow("one colon, translated") << "tq_common:error_system"
                                               << "Fixed text";
        QTest::newRow("one colon, unknown key") << "some:thing"
                                                << "some_thing";
        QTest::newRow("two colons") << "a:b:c"
                                    << "a:b:c";
        QTest::newRow("two colons of a known key") << "tq:common:error_system"
                                                   << "tq:common:error_system";
        QTest::newRow("empty name") << "a:"
                                    << "a_";
        QTest::newRow("empty section") << ":error"
                                       << "_error";
        QTest::newRow("colon only") << ":"
                                    << "_";
        QTest::newRow("two colons only") << "::"
                                         << "::";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("markers with one colon") << "@LTS@:x"
                                                << "<_x";
        QTest::newRow("markers with no colon") << "@LTS@x"
                                               << "@LTS@x";
    }

    void SectionAndKey()
    {
        QFETCH(QString, input);
        QFETCH(QString, result);
        InstalledTranslator guard(
            std::make_unique<FixedTranslator>(QHash<QString, QString>{{"tq_common_error_system", "Fixed text"}}));
        QCOMPARE(GetTextBySecKey(input), result);
    }

    // --- the bundled translation files -----------------------------------------------

    void EnglishThroughInstalledTranslator_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("error system") << 3499 << "The operation failed.";
        QTest::newRow("ok") << 3436 << "OK";
        QTest::newRow("colon") << 3382 << ":";
        QTest::newRow("placeholder kept") << 3658 << "Failed to connect to the server [{0}].";
        QTest::newRow("markers replaced") << 2244
                                          << "The recording archive of this camera has reached its quota limit. "
                                             "Please change your <b>Archive Rotation Settings</b> to record manually.";
        QTest::newRow("double quotes") << 2896 << "Invalid folder path. Hover your mouse over \"i\" to see an example.";
        QTest::newRow("own-language name")
            << 3545 << QString::fromUtf8("\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87");
        // Texts of the desktop's first hour are written sentences, not words made from keys.
        QTest::newRow("all messages") << 4717 << "All messages";
        QTest::newRow("no messages") << 4724 << "No messages";
        QTest::newRow("auto logout sentence")
            << 2812 << "Log out automatically when the client has not been used for the time set below.";
        QTest::newRow("trust device") << 2799 << "Trust this device";
        QTest::newRow("app name spelled as in the title") << 3420 << "Live View";
        // The camera-side apps' texts are written too, questions asked as questions.
        QTest::newRow("selection remind") << 3362 << "Hold down Shift or Ctrl to select more than one item.";
        QTest::newRow("preset delete question") << 850 << "Are you sure you want to delete the selected preset?";
        QTest::newRow("unverified cameras question")
            << 652
            << "Some of the selected cameras could not be verified with their user name and password. "
               "Do you want to edit their settings now?";
        QTest::newRow("naming rule model") << 666 << "Model-No.";
        QTest::newRow("naming rule prefix") << 667 << "Prefix-No.";
        QTest::newRow("attribute page tip") << 642 << "Select the settings to apply to the cameras.";
        QTest::newRow("camera list header") << 654 << "Camera List";
        QTest::newRow("layout delete question") << 5077 << "Are you sure you want to delete the selected layout?";
        QTest::newRow("microphone check")
            << 279 << "The microphone could not be started. Please check that it is plugged in correctly.";
    }

    void EnglishThroughInstalledTranslator()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        const QString key = QString::fromLatin1(TextKeyAt(id));
        QCOMPARE(GetText(id), key);
        {
            auto translator = LoadLanguage(QStringLiteral("enu"));
            QVERIFY(translator);
            InstalledTranslator guard(std::move(translator));
            QCOMPARE(GetText(id), text);
            QCOMPARE(GetTextByKey(key), text);
        }
        // Nothing is cached: once the translator is gone, lookups yield keys again.
        QCOMPARE(GetText(id), key);
    }

    void SectionAndKeyThroughEnglish()
    {
        InstalledTranslator guard(LoadLanguage(QStringLiteral("enu")));
        QCOMPARE(GetTextBySecKey(QStringLiteral("tq_common:error_system")), QStringLiteral("The operation failed."));
        QCOMPARE(GetTextBySecKey(QStringLiteral(":")), QStringLiteral("_"));
    }

    void KeyAbsentFromFilesYieldsItself()
    {
        InstalledTranslator guard(LoadLanguage(QStringLiteral("enu")));
        QCOMPARE(GetTextByKey(QStringLiteral("tq_common_not_a_real_key")), QStringLiteral("tq_common_not_a_real_key"));
        // The search ignores case, the translation files do not.
        QCOMPARE(GetTextByKey(QStringLiteral("TQ_COMMON_COMMON_OK")), QStringLiteral("TQ_COMMON_COMMON_OK"));
    }

    void GermanThroughInstalledTranslator_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("untranslated text falls back to English") << 3658 << "Failed to connect to the server [{0}].";
        QTest::newRow("own-language name") << 3551 << "Deutsch";
        QTest::newRow("other language name") << 3550
                                             << QString::fromUtf8("Fran\xC3\xA7"
                                                                  "ais");
        QTest::newRow("translated button") << 3379 << "Abbrechen";
        QTest::newRow("own language code") << 3418 << "deu";
    }

    void GermanThroughInstalledTranslator()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        auto translator = LoadLanguage(QStringLiteral("deu"));
        QVERIFY(translator);
        InstalledTranslator guard(std::move(translator));
        QCOMPARE(GetText(id), text);
    }

    void LatestInstalledTranslatorWins()
    {
        InstalledTranslator english(LoadLanguage(QStringLiteral("enu")));
        InstalledTranslator fixed(
            std::make_unique<FixedTranslator>(QHash<QString, QString>{{"tq_common_common_ok", "Fine"}}));
        QCOMPARE(GetText(3436), QStringLiteral("Fine"));
        // Keys the newer translator lacks still come from the older one.
        QCOMPARE(GetText(3499), QStringLiteral("The operation failed."));
    }

    void EveryLanguageHoldsEveryKey_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : LanguageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void EveryLanguageHoldsEveryKey()
    {
        // English must have a real text for every key; every other file must at least carry
        // a message (its own or the English fallback) so that no key ever reaches the screen.
        QFETCH(QString, code);
        const auto translator = LoadLanguage(code);
        QVERIFY2(translator, qPrintable(code + QStringLiteral(".qm does not load")));
        QStringList missing;
        for (int id = 0; id < kTextKeyCount; ++id) {
            const char* key = TextKeyAt(id);
            if (key && translator->translate("global", key).isEmpty())
                missing << QString::fromLatin1(key);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 keys without text, e.g. %2")
                                                   .arg(missing.size())
                                                   .arg(missing.mid(0, 5).join(QStringLiteral(", ")))));
    }

    // --- the text harvester ----------------------------------------------------------

    void HarvestTakesTheWholeQuote_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QJsonValue>("text");
        QTest::newRow("quoted word inside the quote")
            << R"(text 3630 `tq_common_press_save_to_apply` ("Click "Save" to apply settings."), mask 0)"
            << QJsonValue(R"(Click "Save" to apply settings.)");
        QTest::newRow("quoted word after a key")
            << R"(`tq_common_press_save_to_apply` ("Press "OK" to go on"))" << QJsonValue(R"(Press "OK" to go on)");
        QTest::newRow("escaped quotation marks") << R"(text 3630 ("Say "hi" now"))" << QJsonValue(R"(Say "hi" now)");
        QTest::newRow("quote ending in a space")
            << R"(text 3630 ("Expires on ") followed by the date)" << QJsonValue("Expires on ");
        QTest::newRow("two quotes side by side stay apart") << R"(text 3630 ("Yes", "No"))" << QJsonValue("Yes");
        QTest::newRow("a later quote is not joined")
            << R"(text 3630 "Door Open" and "Door Closed")" << QJsonValue("Door Open");
        QTest::newRow("key and quote after a comma")
            << R"(the label shows text 3630 `tq_common_press_save_to_apply`, "Press Save to apply.")"
            << QJsonValue("Press Save to apply.");
        QTest::newRow("no quote") << "text 3630 is shown in red" << QJsonValue(QJsonValue::Undefined);
    }

    void HarvestTakesTheWholeQuote()
    {
        QFETCH(QString, line);
        QFETCH(QJsonValue, text);
        const QByteArray output = HarvestOutput(line);
        QVERIFY(!output.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(output).object().value("tq_common_press_save_to_apply"), text);
    }

    // A text that asks, warns or reminds is a sentence someone wrote: English made from the
    // words of such a key ("Patrol confirm delete", "Preset number remind") says nothing to the
    // operator. Each hit here gets a written text, or, where the key's words do read right as a
    // short label, a place in the list below.
    void SentenceKeysHaveWrittenTexts()
    {
        static const QSet<QString> sentenceWords = {
            "confirm", "cfrm", "comfirm", "remind", "warning", "warring", "warn", "prompt", "notice",
        };
        static const QSet<QString> labelsThatReadRight = {
            "axis_access_controller_door_warning", // "Warning", a door event's kind
            "tq_common_warning",                   // "Warning"
            "tq_log_log_warning",                  // "Warning", a log level
            "tq_log_log_error",                    // "Error", a log level
            "share_folder_wizard_install_notice",  // "Notice", a page title
            "localdisplay_install_unknow_error",   // "Unknown error"
            "ldap_error_ldap_operations_error",    // "Operations error", the directory's own term
            "ldap_error_ldap_protocol_error",      // "Protocol error", the directory's own term
            "tq_mail_confirm_password",            // "Confirm password", a field label
            "options_prompt_size",                 // "Prompt size", a field label
        };
        QSet<QString> written;
        for (const char* name : {"english_quoted.json", "english_edits.json", "english_linux.json"}) {
            QFile file(UlvoTestPaths::SourceDir() + QStringLiteral("/tools/texts/") + QLatin1String(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            for (const QString& key : QJsonDocument::fromJson(file.readAll()).object().keys())
                written.insert(key);
        }
        QVERIFY(written.size() > 1000);
        const auto english = LoadLanguage(QStringLiteral("enu"));
        QVERIFY(english);
        QStringList madeFromWords;
        for (int id = 0; id < kTextKeyCount; ++id) {
            const QString key = QString::fromLatin1(TextKeyAt(id) ? TextKeyAt(id) : "");
            const QStringList words = key.split(QLatin1Char('_'));
            const bool sentence = QSet<QString>(words.begin(), words.end()).intersects(sentenceWords) ||
                                  (words.size() >= 4 && words.last() == QLatin1String("error"));
            if (!key.isEmpty() && sentence && !written.contains(key) && !labelsThatReadRight.contains(key))
                madeFromWords << QStringLiteral("%1 (\"%2\")").arg(key, english->translate("global", qPrintable(key)));
        }
        QVERIFY2(madeFromWords.isEmpty(), qPrintable(QStringLiteral("%1 texts made from their key's words: %2")
                                                         .arg(madeFromWords.size())
                                                         .arg(madeFromWords.mid(0, 10).join(QStringLiteral(", ")))));
    }

    void KeyWordsAreTold_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("madeFromKey");
        QTest::addColumn<bool>("message");
        QTest::newRow("the key's last words") << "camera_invalid_port"
                                              << "Invalid port" << true << true;
        QTest::newRow("words spelt out") << "camera_cam_setting_err"
                                         << "Camera setting error" << true << true;
        QTest::newRow("one key word as two") << "tq_log_iomodule_add_failed"
                                             << "I/O module add failed" << true << true;
        QTest::newRow("initials spelt out") << "event_md_failed"
                                            << "Motion detection failed" << true << true;
        QTest::newRow("written otherwise") << "vtype_bad_ip"
                                           << "Invalid IP" << true << true;
        QTest::newRow("words of the middle") << "tq_common_no_search_result_tip"
                                             << "No search result" << true << true;
        QTest::newRow("a written sentence") << "camera_no_camera"
                                            << "There are no cameras." << false << false;
        QTest::newRow("a sentence that ends alike") << "camera_batch_no_cam_found"
                                                    << "No cameras were found." << false << true;
        QTest::newRow("words out of order") << "camera_add_failed"
                                            << "Failed add" << false << true;
        QTest::newRow("a name") << "camera_camera_deleted"
                                << "Camera deleted" << true << false;
        QTest::newRow("one word is a state") << "watermark_status_fail"
                                             << "Failed" << true << false;
    }

    void KeyWordsAreTold()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, madeFromKey);
        QFETCH(bool, message);
        QCOMPARE(KeyWordsScan::IsMadeFromKeyWords(key, text), madeFromKey);
        QCOMPARE(KeyWordsScan::HasMessageShape(text), message);
    }

    // A message ("no ...", "invalid ...", "... failed", "please ...") is a sentence someone
    // wrote: "Preset alert exceed" or "Must select camera to add" tells the operator little.
    // Every English text of that shape that is only its key's words fails here with the place
    // that shows it, unless it is hand-written, kept in the wording the product gives it, or a
    // short label that reads right. A key nothing in the tree can reach is listed, not failed.
    void MessageKeysHaveWrittenTexts()
    {
        // Quoted texts kept word for word as the product words them.
        static const QSet<QString> givenWording = {
            "action_rule_partial_invalid",                    // "Partial Invalid", a rule's state
            "archive_storage_unavailable",                    // "Storage unavailable"
            "axis_access_controller_no_cardholder_available", // "No Cardholders available."
            "camera_cam_param_no_artificial_light",           // "No artificial light", a choice
            "camera_no_attribute_available",                  // "No attribute available."
            "rigbook_confirm_settings",                       // "Confirm settings", a page title
            "edge_storage_sd_card_no_card",                   // "No card", a card state
            "smartsearch_no_camera_available",                // "No camera available."
            "smartsearch_search_type_focus_lost",             // "Focus Lost", an analytics type
            "snapshot_no_snapshot_tip",                       // "No snapshots."
            "tq_common_common_not_authorized",                // "Not authorized"
            "tq_common_confirm_pwd",                          // "Confirm password", a field label
            "tq_common_invalid_format",                       // "Invalid format."
            "tq_privilege_no_authorized_camera",              // "No authorized cameras."
            "tq_privilege_no_authorized_door",                // "No authorized doors."
            "tq_privilege_no_authorized_layout",              // "No authorized layouts."
            "tq_privilege_no_authorized_server",              // "No authorized servers."
            "system_proxy_chk_no_proxy",                      // "No proxy", a choice
            "system_status_not_enabled",                      // "(Not enabled)", after a server
        };
        // Names of event kinds and titles whose key's words are already plain English.
        static const QSet<QString> labelsThatReadRight = {
            "action_rule_access_denied",                // "Access denied", an event kind
            "tq_notification_access_denied",            // "Access denied", an event kind and a refusal
            "axis_access_controller_action_failed",     // "Action failed", a door event kind
            "tq_client_login_failed",                   // "Login failed", the login error's title
            "tq_filter_connection_lost",                // "Connection lost", an event kind
            "tq_filter_recording_failed",               // "Recording failed", an event kind
            "tq_filter_rotation_limit_reached",         // "Rotation limit reached", an event kind
            "tq_filter_snapshot_archive_limit_reached", // an event kind
            "tq_notification_device_conn_lost",         // "Device connection lost", an event kind
            "tq_notification_door_conn_lost",           // "Door connection lost", an event kind
            "tq_notification_rec_server_conn_lost",     // "Recording server connection lost"
            "tq_notification_vd_conn_lost",             // "Viewdeck connection lost", an event kind
            "tq_notification_fan_failed",               // "Fan failed", an event kind
            "localdisplay_install_unknow_error",        // "Unknown error"
            "ldap_error_ldap_operations_error",         // "Operations error", the directory's own term
            "ldap_error_ldap_protocol_error",           // "Protocol error", the directory's own term
            "tq_mail_confirm_password",                 // "Confirm password", a field label
        };
        QHash<QString, QSet<QString>> keysOf;
        for (const char* name : {"english_quoted.json", "english_edits.json", "english_linux.json"}) {
            QFile file(UlvoTestPaths::SourceDir() + QStringLiteral("/tools/texts/") + QLatin1String(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            for (const QString& key : QJsonDocument::fromJson(file.readAll()).object().keys())
                keysOf[QLatin1String(name)].insert(key);
        }
        const QSet<QString>& quoted = keysOf[QStringLiteral("english_quoted.json")];
        QVERIFY(quoted.size() > 1000);
        const auto english = LoadLanguage(QStringLiteral("enu"));
        QVERIFY(english);
        const KeyWordsScan::SourcePlaces places(UlvoTestPaths::SourceDir(), {"gui", "lib", "main", "media", "platform"},
                                                {"lib/Text/TextKeyList.cpp"});
        QVERIFY(places.FileCount() > 1000);
        QStringList shown;
        QStringList unreached;
        for (int id = 0; id < kTextKeyCount; ++id) {
            const QString key = QString::fromLatin1(TextKeyAt(id) ? TextKeyAt(id) : "");
            if (key.isEmpty() || keysOf[QStringLiteral("english_edits.json")].contains(key) ||
                keysOf[QStringLiteral("english_linux.json")].contains(key) || labelsThatReadRight.contains(key) ||
                (givenWording.contains(key) && quoted.contains(key)))
                continue;
            const QString text = english->translate("global", qPrintable(key));
            if (!KeyWordsScan::HasMessageShape(text) || !KeyWordsScan::IsMadeFromKeyWords(key, text))
                continue;
            const QString place = places.PlaceOf(key, id);
            if (place.isEmpty())
                unreached << key;
            else
                shown << QStringLiteral("%1 (\"%2\") at %3").arg(key, text, place);
        }
        if (!unreached.isEmpty())
            qInfo("key-made texts no source names (left as they are): %s",
                  qPrintable(unreached.join(QStringLiteral(", "))));
        // A failure message is cut short, so each hit gets a line of its own.
        for (const QString& hit : shown)
            qWarning("made from its key's words: %s", qPrintable(hit));
        QVERIFY2(shown.isEmpty(),
                 qPrintable(QStringLiteral("%1 messages made from their key's words, listed above").arg(shown.size())));
    }

    // Log > Advanced and the log list's type column name each log type by the text of
    // "log_ui_desc_" + its type key. A name that is only the key's words ("Date limit reached
    // stop archiving", "Camera deleted") reads like an identifier beside the written ones
    // ("Connection to camera was lost"), so every name here must be more than its key.
    void LogTypeNamesAreWritten()
    {
        // Quoted names whose wording happens to be the key's own words.
        static const QSet<QString> givenWording = {
            "log_ui_desc_arch_daily_archived_recordings", // "Daily archived recordings"
        };
        const auto english = LoadLanguage(QStringLiteral("enu"));
        QVERIFY(english);
        int names = 0;
        QStringList madeFromWords;
        for (int id = 0; id < kTextKeyCount; ++id) {
            const QString key = QString::fromLatin1(TextKeyAt(id) ? TextKeyAt(id) : "");
            if (!key.startsWith(QLatin1String("log_ui_desc_")))
                continue;
            ++names;
            const QString text = english->translate("global", qPrintable(key));
            if (!givenWording.contains(key) && KeyWordsScan::IsMadeFromKeyWords(key, text))
                madeFromWords << QStringLiteral("%1 (\"%2\")").arg(key, text);
        }
        QVERIFY(names > 200);
        // A failure message is cut short, so each hit gets a line of its own.
        for (const QString& hit : madeFromWords)
            qWarning("log type named by its key's words: %s", qPrintable(hit));
        QVERIFY2(madeFromWords.isEmpty(),
                 qPrintable(QStringLiteral("%1 log type names made from their key's words, listed above")
                                .arg(madeFromWords.size())));
    }

    void LanguageNamesReadAlikeInEveryFile()
    {
        const auto english = LoadLanguage(QStringLiteral("enu"));
        QVERIFY(english);
        for (const QString& code : LanguageCodes()) {
            const auto translator = LoadLanguage(code);
            QVERIFY(translator);
            for (int id = 3544; id <= 3564; ++id) {
                const char* key = TextKeyAt(id);
                QVERIFY(QByteArray(key).startsWith("tq_common_language_"));
                QCOMPARE(translator->translate("global", key), english->translate("global", key));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "TestText.moc"
