#include "lib/Json/JsonReader.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/app/Help/Search/HelpToc.h"

#include <QFile>
#include <QtTest>

namespace {
Json::Value Parsed(const char* text)
{
    Json::Value value;
    Json::Reader reader;
    if (!reader.parse(text, value, false))
        qFatal("bad fixture %s", text);
    return value;
}

QStringList ChildIds(const QVariantMap& node)
{
    QStringList ids;
    for (const QVariant& child : node.value("children").toList())
        ids << child.toMap().value("id").toString();
    return ids;
}
} // namespace

class TestHelpToc : public QObject
{
    Q_OBJECT
private slots:
    void entryShown_data();
    void entryShown();
    void nodesOfEntries();
    void sectionsAndHiddenEntries();
    void shippedContentsParse();
    void unparsableContents();
    void onlineAddress_data();
    void onlineAddress();
    void topicOfAddress_data();
    void topicOfAddress();
};

void TestHelpToc::entryShown_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("nvrServer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain entry") << QByteArray(R"({"id":"a"})") << false << true;
    QTest::newRow("nvr entry on another server") << QByteArray(R"({"nvr":true})") << false << false;
    QTest::newRow("nvr entry on an NVR") << QByteArray(R"({"nvr":true})") << true << true;
    QTest::newRow("non-nvr entry on an NVR") << QByteArray(R"({"nvr":false})") << true << false;
    QTest::newRow("web desktop entry") << QByteArray(R"({"tarnclient":false})") << false << false;
    QTest::newRow("client entry") << QByteArray(R"({"tarnclient":true})") << false << true;
    QTest::newRow("nvr entry kept from the client")
        << QByteArray(R"({"nvr":true,"tarnclient":false})") << true << false;
}

void TestHelpToc::entryShown()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, nvrServer);
    QFETCH(bool, shown);
    QCOMPARE(IsTocEntryShown(Parsed(entry.constData()), nvrServer), shown);
}

void TestHelpToc::nodesOfEntries()
{
    const Json::Value leaf = ConvertTocNode(Parsed(R"({"title":"helptoc:x","content":"x.html"})"), false);
    QCOMPARE(QString::fromStdString(leaf["id"].asString()), QString());
    QVERIFY(leaf["leaf"].asBool());
    QCOMPARE(QString::fromStdString(leaf["topic"].asString()), QStringLiteral("x.html"));
    // An empty or fully hidden "nodes" list gives neither "leaf" nor "children".
    const Json::Value empty = ConvertTocNode(Parsed(R"({"id":"e","nodes":[]})"), false);
    QVERIFY(!empty.isMember("leaf") && !empty.isMember("children"));
    const Json::Value hidden = ConvertTocNode(Parsed(R"({"id":"h","nodes":[{"id":"c","nvr":true}]})"), false);
    QVERIFY(!hidden.isMember("leaf") && !hidden.isMember("children"));
    const Json::Value branch =
        ConvertTocNode(Parsed(R"({"id":"b","nodes":[{"id":"c1"},{"id":"c2","tarnclient":false},{"id":"c3"}]})"), false);
    QCOMPARE(int(branch["children"].size()), 2);
    QCOMPARE(QString::fromStdString(branch["children"][1]["id"].asString()), QStringLiteral("c3"));
}

void TestHelpToc::sectionsAndHiddenEntries()
{
    const Json::Value tree = ConvertTocSections(
        Parsed(
            R"([{"title":"s:a","toc":[{"id":"x","nvr":true},{"id":"y"}]},{"title":"s:b","toc":[{"id":"z","nvr":true}]}])"),
        false);
    QCOMPARE(int(tree.size()), 2);
    QCOMPARE(QString::fromStdString(tree[0]["id"].asString()), QStringLiteral("a_s0"));
    QCOMPARE(QString::fromStdString(tree[1]["id"].asString()), QStringLiteral("a_s1"));
    QVERIFY(!tree[0].isMember("topic"));
    QCOMPARE(int(tree[0]["children"].size()), 1);
    QVERIFY(!tree[1].isMember("children"));
}

void TestHelpToc::shippedContentsParse()
{
    InitHelpResources();
    QFile file(":/Help/helptoc.conf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("//"));
    for (bool nvr : {false, true}) {
        QVariantList tree;
        QVERIFY(ParseHelpToc(text, nvr, tree));
        QCOMPARE(tree.size(), 2);
        const QVariantMap first = tree.at(0).toMap();
        // The web desktop's entry is hidden; the client's own desktop page leads.
        const QVariantMap desktop = first.value("children").toList().value(0).toMap();
        QCOMPARE(desktop.value("topic").toString(), QStringLiteral("tqc_desktop.html"));
        QCOMPARE(ChildIds(tree.at(1).toMap()).contains("ULVO.TQ.App.AddOns.Instance:local_display.html"), nvr);
    }
}

void TestHelpToc::unparsableContents()
{
    QVariantList tree{QVariant("kept")};
    QVERIFY(!ParseHelpToc("{\"section\": [", false, tree));
    QVERIFY(!ParseHelpToc("[1, 2]", false, tree));
    QCOMPARE(tree, QVariantList{QVariant("kept")});
}

void TestHelpToc::onlineAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("unique");
    QTest::addColumn<QString>("address");
    QTest::newRow("home page") << "https://kb.example.test/"
                               << "tqc_desktop.html"
                               << ""
                               << "https://kb.example.test/cgi/knowledgebase?action=findHelpFile&lang=enu"
                                  "&link=tqc_desktop.html&section=TarnwatchClient&unique=&version=1.1";
    QTest::newRow("blank and ampersand are encoded")
        << "https://kb.example.test/"
        << "a b&c.html"
        << "ulvomark_nvr"
        << "https://kb.example.test/cgi/knowledgebase?action=findHelpFile&lang=enu"
           "&link=a%20b%26c.html&section=TarnwatchClient&unique=ulvomark_nvr&version=1.1";
    QTest::newRow("no base address") << ""
                                     << "x.html"
                                     << ""
                                     << "cgi/knowledgebase?action=findHelpFile&lang=enu&link=x.html"
                                        "&section=TarnwatchClient&unique=&version=1.1";
}

void TestHelpToc::onlineAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, link);
    QFETCH(QString, unique);
    QFETCH(QString, address);
    QCOMPARE(GetOnlinePageUrl(base, "enu", link, unique, "1.1").toString(QUrl::FullyEncoded), address);
}

void TestHelpToc::topicOfAddress_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("topic");
    QTest::newRow("local page") << QUrl::fromLocalFile("/opt/tarn/help/enu/camera.html") << false << "camera.html";
    QTest::newRow("local sub folder") << QUrl::fromLocalFile("/opt/enu/help/enu/Home/legal.html") << false
                                      << "Home/legal.html";
    QTest::newRow("no language folder") << QUrl::fromLocalFile("/opt/help/camera.html") << false << "";
    QTest::newRow("online link") << QUrl("https://kb.test/cgi/knowledgebase?action=findHelpFile&link=vd.html&x=1")
                                 << true << "vd.html";
    QTest::newRow("online without link") << QUrl("https://kb.test/other") << true << "";
}

void TestHelpToc::topicOfAddress()
{
    QFETCH(QUrl, url);
    QFETCH(bool, online);
    QFETCH(QString, topic);
    QCOMPARE(TopicOfUrl(url, online, "enu"), topic);
}

QObject* NewTestHelpToc()
{
    return new TestHelpToc;
}

#include "TestHelpToc.moc"
