/*
 * Checks the helpers that choose a help language, recognise an NVR server by its unique name and
 * find the icon of a help page. The language, pattern and icon tests are table driven: a _data
 * slot fills the rows, and Qt Test runs the slot of the same name once for each row. The server
 * test works on the process-wide info object in GlobalStore instead, and puts its old map back at
 * the end.
 */
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Language/UlvoLanguage.h"
#include "main/app/Help/Search/HelpPageInfo.h"

#include <QPixmap>
#include <QtTest>

class TestHelpPageInfo : public QObject
{
    Q_OBJECT
private slots:
    void helpLanguage_data();
    void helpLanguage();
    void nvrPattern_data();
    void nvrPattern();
    void serverUniqueFromServerInformation();
    void pageIcons_data();
    void pageIcons();
};

void TestHelpPageInfo::helpLanguage_data()
{
    QTest::addColumn<QString>("uiLanguage");
    QTest::addColumn<QString>("helpSpelling");
    QTest::addColumn<QString>("helpLanguage");
    // The lookup has two steps: deu is first respelled as ger, and ger then selects the help
    // language.
    QTest::newRow("German") << "deu"
                            << "ger"
                            << "ger";
    QTest::newRow("French") << "fra"
                            << "fre"
                            << "fre";
    QTest::newRow("Spanish") << "esn"
                             << "spn"
                             << "spn";
    // The first step passes an unlisted code through unchanged; it is the second step that falls
    // back to enu.
    QTest::newRow("Brazilian Portuguese has no help") << "ptb"
                                                      << "ptb"
                                                      << "enu";
    QTest::newRow("Danish has no help") << "dan"
                                        << "dan"
                                        << "enu";
    // Matching is case-sensitive, so ENU reaches enu only through the fallback.
    QTest::newRow("wrong case falls back") << "ENU"
                                           << "ENU"
                                           << "enu";
    QTest::newRow("Dutch") << "nld"
                           << "nld"
                           << "nld";
    QTest::newRow("Japanese") << "jpn"
                              << "jpn"
                              << "jpn";
}

void TestHelpPageInfo::helpLanguage()
{
    QFETCH(QString, uiLanguage);
    QFETCH(QString, helpSpelling);
    QFETCH(QString, helpLanguage);
    QCOMPARE(HelpSpellingOfLanguage(uiLanguage), helpSpelling);
    QCOMPARE(HelpLanguageFor(helpSpelling), helpLanguage);
}

void TestHelpPageInfo::nvrPattern_data()
{
    QTest::addColumn<QString>("unique");
    QTest::addColumn<bool>("nvr");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("prefix directly followed by nvr") << "ulvomark_nvr" << true;
    // Here nvr is a part of its own between underscores. In x86nvr, the next row, it is not, and
    // the name is refused.
    QTest::newRow("nvr after a later underscore") << "ulvomark_x86_nvr_216" << true;
    QTest::newRow("nvr inside a word") << "ulvomark_x86nvr" << false;
    QTest::newRow("no prefix") << "hollex_nvr" << false;
    QTest::newRow("prefix not at the start") << "x_ulvomark_nvr" << false;
    QTest::newRow("storage server") << "ulvomark_x86_hb1019" << false;
}

void TestHelpPageInfo::nvrPattern()
{
    QFETCH(QString, unique);
    QFETCH(bool, nvr);
    QCOMPARE(IsNvrUnique(unique), nvr);
}

void TestHelpPageInfo::serverUniqueFromServerInformation()
{
    UlvoTqInfo* info = GlobalStore::GetTqInfo();
    QVERIFY(info);
    // Tests that run later in this process use the same info object, so its content is kept for
    // restoring.
    const QVariantMap saved = info->GetInfoMap();
    // Without a unique entry the name reads as an empty string, and that does not count as an NVR.
    info->SetInfo({});
    QCOMPARE(GetServerUnique(), QString());
    QVERIFY(!IsNvrServer());
    info->SetInfo({{"unique", "ulvomark_x64_nvr_1622"}});
    QCOMPARE(GetServerUnique(), QStringLiteral("ulvomark_x64_nvr_1622"));
    QVERIFY(IsNvrServer());
    info->SetInfo(saved);
}

void TestHelpPageInfo::pageIcons_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("camera app") << "ULVO.TQ.App.Camera.Instance" << true;
    QTest::newRow("options map to their own folder") << "ULVO.TQ.App.PersonalSettings.Instance" << true;
    // This id names a page after the colon and gets no icon, while the AddOns id below has the
    // same form and gets one. The form alone therefore does not decide.
    QTest::newRow("a page of an app with no contents icon") << "ULVO.TQ.App.Log.Instance:log_advanced.html" << false;
    QTest::newRow("legal contents icon") << "Legal" << true;
    QTest::newRow("add-on page contents icon") << "ULVO.TQ.App.AddOns.Instance:rigbook.html" << true;
    QTest::newRow("a contents section") << "helptoc_section_basics" << false;
    QTest::newRow("sub-application") << "ULVO.TQ.App.Camera.AudioOutput.Application:two_way_audio.html" << false;
}

void TestHelpPageInfo::pageIcons()
{
    QFETCH(QString, pageId);
    QFETCH(bool, hasIcon);
    const QPixmap icon = GetHelpPageIcon(pageId);
    QCOMPARE(!icon.isNull(), hasIcon);
    // 16 by 16 is an upper limit, so smaller icons pass. A null pixmap has size 0 and would pass
    // without proving anything, hence the condition.
    if (hasIcon)
        QVERIFY(icon.width() <= 16 && icon.height() <= 16);
}

QObject* NewTestHelpPageInfo()
{
    return new TestHelpPageInfo;
}

#include "TestHelpPageInfo.moc"
