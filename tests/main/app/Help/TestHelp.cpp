#include "gui/Window/Help/HelpPageLocator.h"

#include <QtTest>

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void pageIds_data();
    void pageIds();
    void applicationPageIds_data();
    void applicationPageIds();
};

void TestHelp::pageIds_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pageId");
    const QStringList options{"options_account.html", "options_desktop.html", "options_others.html"};
    QTest::newRow("front page of the camera app") << 5 << QStringList() << -1 << "ULVO.TQ.App.Camera.Instance";
    QTest::newRow("options tab page") << 28 << options << 1
                                      << "ULVO.TQ.App.PersonalSettings.Instance:options_desktop.html";
    QTest::newRow("index -1 gives the front page") << 28 << options << -1 << "ULVO.TQ.App.PersonalSettings.Instance";
    QTest::newRow("index past the end gives the front page")
        << 28 << options << 3 << "ULVO.TQ.App.PersonalSettings.Instance";
    QTest::newRow("unknown type keeps an empty segment") << 27 << QStringList() << 0 << "ULVO.TQ.App..Instance";
    QTest::newRow("video-wall app") << 12 << QStringList{"vd.html"} << 0 << "ULVO.TQ.App.VD.Instance:vd.html";
}

void TestHelp::pageIds()
{
    QFETCH(int, appType);
    QFETCH(QStringList, pages);
    QFETCH(int, index);
    QFETCH(QString, pageId);
    QCOMPARE(GetHelpPageIdForServer(appType, pages, index), pageId);
    if (index >= 0 && index < pages.size())
        QCOMPARE(GetHelpPageId(appType, pages.at(index)), pageId);
    else
        QCOMPARE(GetHelpPageId(appType, QString()), pageId);
}

void TestHelp::applicationPageIds_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<QString>("subName");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("pageId");
    QTest::newRow("two-way audio") << 5 << "AudioOutput"
                                   << "two_way_audio.html"
                                   << "ULVO.TQ.App.Camera.AudioOutput.Application:two_way_audio.html";
    QTest::newRow("unknown type drops the empty segment") << 0 << "PTZ"
                                                          << ""
                                                          << "ULVO.TQ.App.PTZ.Application";
    QTest::newRow("empty sub name and page") << 5 << ""
                                             << ""
                                             << "ULVO.TQ.App.Camera.Application";
}

void TestHelp::applicationPageIds()
{
    QFETCH(int, appType);
    QFETCH(QString, subName);
    QFETCH(QString, page);
    QFETCH(QString, pageId);
    QCOMPARE(GetHelpPageIdForApplication(appType, subName, page), pageId);
    const QStringList pages{page};
    QCOMPARE(GetHelpPageIdForApplication(appType, subName, pages, 0), pageId);
}

QObject* NewTestHelp()
{
    return new TestHelp;
}

#include "TestHelp.moc"
