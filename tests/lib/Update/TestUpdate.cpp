// The update query and the installer download against the test server's update
// service over HTTPS, and the hand-over of a verified installer.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Update/UpdateConnection.h"
#include "lib/Update/UpdateDownloader.h"
#include "lib/Update/UpdateQuerier.h"
#include "lib/Utils/ClientSettings.h"
#include "platform/Shell/DesktopShell.h"
#include "platform/InstallerHandOver/InstallerHandOver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {
// The querier's two failure texts, tq_client_upgrade_msg_check_tqc_version_error and
// tq_client_upgrade_msg_parse_update_info_error.
const int kTextConnectionFailed = 3312;
// Marks a reply that arrived but was not accepted as an offer, such as a body that is not JSON or
// a build that is too old. The number above marks a query that got no usable reply: a stall, a
// server error, a refused hop. The data rows use 0 for no error.
const int kTextParseFailed = 3315;

// The bytes the update route serves for a file of that size.
QByteArray FileBytes(int size)
{
    // Leaving the buffer uninitialized is fine only because the loop writes every byte.
    QByteArray data(size, Qt::Uninitialized);
    // 251 is prime, so the pattern repeats every 251 bytes: 3, 10, 17 and so on. Neither resume
    // offset used below is a multiple of it. Byte 1000 is 7003 % 251 = 226 while byte 0 is 3, so
    // data joined at the wrong place fails the comparison.
    for (int i = 0; i < size; ++i)
        data[i] = char((7 * i + 3) % 251);
    return data;
}

// Gives lowercase hex digits. downloads() turns them to upper case before use, which also checks
// that the downloader compares without regard to case.
QString Md5Of(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QJsonObject Offer(const QJsonValue& build = "0500")
{
    // With the default build the querier reports this as "1.2.0-0500". The version members are
    // strings on purpose, as queryReplies has a row showing what numbers turn into. The build is a
    // parameter so that rows can offer an older or an equal one.
    return QJsonObject{
        {"version", QJsonObject{{"major", "1"}, {"minor", "2"}, {"hotfix", "0"}, {"build_number", build}}},
        {"installer", QJsonObject{{"name", "tarnclient_1.2.0.deb"},
                                  {"url", "https://example.invalid/tarnclient_1.2.0.deb"},
                                  {"checksum", "0123456789abcdef0123456789abcdef"}}}};
}

void WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    // The callers read the outcome from their spies.
    (void)QTest::qWaitFor(done, timeoutMs);
}

// Linux lists children per thread, so a process started from a helper thread appears only under
// that thread, and the lists of all threads are summed. A list reading "812 815 " adds 2, the
// empty part after the last space being skipped. A list that cannot be opened adds nothing.
int ChildProcessCount()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (children.open(QIODevice::ReadOnly))
            count += QString::fromLatin1(children.readAll()).split(' ', Qt::SkipEmptyParts).size();
    }
    return count;
}
} // namespace

// Each test tells the server how to answer through Rule(), runs a querier or downloader up to its
// first outcome signal, then checks both the outcome and the requests the server recorded. Server,
// folder and client settings are shared by all tests, so init() clears the first two, and tests
// that change a setting put it back.
class TestUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The server has to run first: its certificate and its base URL are used in the lines
        // below.
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        // The certificate comes from the test server itself, so HTTPS to it succeeds only once it
        // is added to the accepted ones.
        UpdateConnection::SetExtraCaCertificates(QSslCertificate::fromData(m_server.CertificatePem(), QSsl::Pem));
        // The build number given here is what the queries must send as min_server, so 6123 appears
        // again in the expected query strings.
        QVariantMap version{{"major", "9"}, {"minor", "0"}, {"small", "1"}, {"build", "6123"}};
        GlobalStore::GetTqInfo()->SetInfo({{"version", version}});
        ClientSettings settings;
        settings.UpdateServerUrl = Url("/update/query");
        settings.TestUpdateServerUrl = Url("/update/test-query");
        SaveClientSettings(settings);
    }

    // Runs before every data row too, not just once per test function. Checks such as "one request
    // was made" rely on the request record starting empty here.
    void init()
    {
        QVERIFY(m_server.Reset());
        // The time-out is static and outlives a test. Two tests shorten it to 400 and 500 ms,
        // which would otherwise carry over to the ones after them.
        UpdateConnection::SetStallTimeoutMs(30000);
        QVERIFY(m_dir.isValid());
        // Both the finished file and the partial one are removed, since a leftover ".download"
        // file would turn the next fresh download into a resumed one.
        QFile::remove(SavePath());
        QFile::remove(SavePath() + ".download");
    }

    void queryItems_data()
    {
        QTest::addColumn<bool>("bits32");
        // Held as a plain int and cast back to FILE_TYPE in the test: 1 must be sent as "deb" and
        // 0 as "portable".
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("fileTypeText");
        QTest::newRow("64-bit installed copy") << false << 1 << "64"
                                               << "deb";
        QTest::newRow("32-bit portable copy") << true << 0 << "32"
                                              << "portable";
    }

    void queryItems()
    {
        QFETCH(bool, bits32);
        QFETCH(int, fileType);
        QFETCH(QString, bits);
        QFETCH(QString, fileTypeText);
        Rule({{"path", "/update/query"}, {"json", Offer()}});
        UpdateQuerier querier;
        querier.SetBits(bits32);
        querier.SetFileType(UpdateQuerier::FILE_TYPE(fileType));
        QVERIFY(RunQuery(querier));
        const UpdateInfo info = querier.GetUpdateInfo();
        QCOMPARE(info.Version, QString("1.2.0-0500"));
        QCOMPARE(info.Name, QString("tarnclient_1.2.0.deb"));
        QCOMPARE(info.Url, QString("https://example.invalid/tarnclient_1.2.0.deb"));
        QCOMPARE(info.Checksum, QString("0123456789abcdef0123456789abcdef"));

        const QJsonArray calls = m_server.Requests(QString(), QString(), "/update/query");
        QCOMPARE(calls.size(), 1);
        const QUrlQuery query(calls.at(0).toObject().value("raw_query").toString());
        // Compares lists, so the order of the items counts as well as their values, and an
        // additional item fails the test.
        QCOMPARE(query.queryItems(), (QList<QPair<QString, QString>>{{"identify", "TarnwatchClient"},
                                                                     {"min_server", "6123"},
                                                                     {"os", "Linux"},
                                                                     {"bits", bits},
                                                                     {"file_type", fileTypeText}}));
        QVERIFY(!calls.at(0).toObject().value("headers").toObject().contains("Cookie"));
    }

    void testEndpointSetting()
    {
        ClientSettings settings;
        settings.UseTestUpdateServer = true;
        SaveClientSettings(settings);
        Rule({{"path", "/update/test-query"}, {"json", Offer()}});
        UpdateQuerier querier;
        const bool ok = RunQuery(querier);
        // The setting is put back before the result is checked, because a failing QVERIFY returns
        // at once and would leave later tests on the test endpoint.
        settings.UseTestUpdateServer = false;
        SaveClientSettings(settings);
        QVERIFY(ok);
    }

    void queryRedirects_data()
    {
        QTest::addColumn<QJsonArray>("rules");
        QTest::addColumn<int>("error"); // 0: finishes
        // The query string of the last request the server saw; an empty one skips that check.
        QTest::addColumn<QString>("lastQuery");
        // A copy without an installation record is a portable one.
        const QString items = "identify=TarnwatchClient&min_server=6123&os=Linux&bits=64&file_type=portable";
        // Covers a relative and an absolute Location in one chain. Neither target has a query of
        // its own, so the items have to be added again on each hop.
        QTest::newRow("chain to a url without query gets the items again")
            << QJsonArray{QJsonObject{{"path", "/update/query"}, {"location", "/update/hop1"}},
                          QJsonObject{{"path", "/update/hop1"}, {"location", Url("/update/final")}},
                          QJsonObject{{"path", "/update/final"}, {"json", Offer()}}}
            << 0 << items;
        QTest::newRow("a url with query is sent unchanged")
            << QJsonArray{QJsonObject{{"path", "/update/query"}, {"location", "/update/final?x=1"}},
                          QJsonObject{{"path", "/update/final"}, {"json", Offer()}}}
            << 0 << "x=1";
        // The target equals the URL just requested, items included. Following it would never end,
        // so the querier has to take this reply as the final one, and its body holds no offer.
        QTest::newRow("redirect to itself parses its body")
            << QJsonArray{QJsonObject{{"path", "/update/query"},
                                      {"location", QString(QString("/update/query?") + items)}}}
            << kTextParseFailed << items;
        QTest::newRow("34 redirects end the query")
            << QJsonArray{QJsonObject{{"path", "/update/query"}, {"location", "/update/loop?n=0"}}}
            << kTextConnectionFailed << QString();
        QTest::newRow("plain http hop refused")
            << QJsonArray{QJsonObject{{"path", "/update/query"},
                                      {"location", QString("http://127.0.0.1:%1/update/final").arg(m_server.Port())}},
                          QJsonObject{{"path", "/update/final"}, {"json", Offer()}}}
            << kTextConnectionFailed << QString();
    }

    void queryRedirects()
    {
        QFETCH(QJsonArray, rules);
        QFETCH(int, error);
        QFETCH(QString, lastQuery);
        for (const QJsonValue& rule : rules)
            Rule(rule.toObject());
        // The row's name selects this setup and the extra checks at the end, so the prefixes "34"
        // and "plain" must survive any renaming of the rows.
        if (QString(QTest::currentDataTag()).startsWith("34")) {
            // Every hop goes to a new url, so only the count ends the chain.
            for (int n = 0; n < 40; ++n)
                Rule({{"path", "/update/loop"}, {"count", 1}, {"location", QString("/update/loop?n=%1").arg(n + 1)}});
        }
        UpdateQuerier querier;
        // RunQuery has spies of its own, but they are gone when it returns; this one keeps the
        // error text for the checks below.
        QSignalSpy errors(&querier, &UpdateQuerier::SigError);
        const bool finished = RunQuery(querier);
        if (error == 0) {
            QVERIFY(finished);
        } else {
            QVERIFY(!finished);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), GetText(error));
        }
        if (!lastQuery.isEmpty()) {
            // Taken over all paths, so this is the request at the end of the chain whatever its
            // path was.
            const QJsonArray all = m_server.Requests();
            QCOMPARE(all.last().toObject().value("raw_query").toString(), lastQuery);
        }
        // The first redirect comes from /update/query. The 33 requests to the loop bring 33 more,
        // which makes 34, and the last of these is not followed.
        if (QString(QTest::currentDataTag()).startsWith("34"))
            QCOMPARE(m_server.Requests(QString(), QString(), "/update/loop").size(), 33);
        if (QString(QTest::currentDataTag()).startsWith("plain"))
            QCOMPARE(m_server.Requests(QString(), QString(), "/update/final").size(), 0);
    }

    void queryReplies_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("version");
        QTest::newRow("not json") << QJsonObject{{"body", "<html>maintenance</html>"}} << kTextParseFailed << "";
        QTest::newRow("no installer") << QJsonObject{{"json", QJsonObject{{"version", Offer().value("version")}}}}
                                      << kTextParseFailed << "";
        // QJsonValue::toString() gives an empty string for a number, so the four version parts
        // come out empty and only the separators remain: "..-". The query finishes all the same.
        QTest::newRow("numeric members still finish")
            << QJsonObject{{"json",
                            QJsonObject{{"version",
                                         QJsonObject{{"major", 1}, {"minor", 2}, {"hotfix", 0}, {"build_number", 500}}},
                                        {"installer", QJsonObject{{"name", 3}}}}}}
            << 0 << "..-";
        // This row and the next mark the border: build 0383 is refused and 0384 accepted, so an
        // offer equal to the running build still counts as valid.
        QTest::newRow("older client refused") << QJsonObject{{"json", Offer("0383")}} << kTextParseFailed << "";
        QTest::newRow("same build accepted") << QJsonObject{{"json", Offer("0384")}} << 0 << "1.2.0-0384";
        QTest::newRow("server error") << QJsonObject{{"status", 500}, {"body", "boom"}} << kTextConnectionFailed << "";
    }

    void queryReplies()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(int, error);
        QFETCH(QString, version);
        // The rows leave out the path, as they all answer the same endpoint.
        rule["path"] = "/update/query";
        Rule(rule);
        UpdateQuerier querier;
        QSignalSpy errors(&querier, &UpdateQuerier::SigError);
        const bool finished = RunQuery(querier);
        QCOMPARE(finished, error == 0);
        if (error != 0) {
            QCOMPARE(errors.at(0).at(0).toString(), GetText(error));
            QCOMPARE(querier.GetUpdateInfo().Version, QString()); // a refused offer is not kept
        } else {
            QCOMPARE(querier.GetUpdateInfo().Version, version);
        }
    }

    void queryStallTimesOut()
    {
        UpdateConnection::SetStallTimeoutMs(400);
        // The answer would come only 30 s on: a query that ends well before ended by its stall time-out.
        Rule({{"path", "/update/query"}, {"delay_ms", 30000}, {"json", Offer()}});
        UpdateQuerier querier;
        QSignalSpy errors(&querier, &UpdateQuerier::SigError);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!RunQuery(querier));
        QCOMPARE(errors.at(0).at(0).toString(), GetText(kTextConnectionFailed));
        // The limit lies below both the 30 s of the delayed answer and the 20 s after which
        // RunQuery gives up by itself, so neither can pass for the stall time-out. It is still far
        // above 400 ms, to allow for a slow machine.
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    }

    void plainHttpEndpointRefused()
    {
        ClientSettings settings;
        // Kept so that the HTTPS address can be restored before any check can leave the function.
        const QString saved = settings.UpdateServerUrl;
        settings.UpdateServerUrl = QString("http://127.0.0.1:%1/update/query").arg(m_server.Port());
        SaveClientSettings(settings);
        Rule({{"path", "/update/query"}, {"json", Offer()}});
        UpdateQuerier querier;
        const bool finished = RunQuery(querier);
        settings.UpdateServerUrl = saved;
        SaveClientSettings(settings);
        QVERIFY(!finished);
        QCOMPARE(m_server.Requests().size(), 0);
    }

    void downloads_data()
    {
        QTest::addColumn<QJsonArray>("rules");
        QTest::addColumn<int>("partial"); // bytes of a correct partial file left before
        QTest::addColumn<bool>("goodChecksum");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("range"); // the Range header of the file request
        const int size = 300000;
        const QJsonObject file{{"path", "/update/file"}, {"file_size", size}, {"honor_range", true}};
        QTest::newRow("fresh download") << QJsonArray{file} << 0 << true << true << "";
        QTest::newRow("resume from 1000 on 206") << QJsonArray{file} << 1000 << true << true << "bytes=1000-";
        QJsonObject ignoring = file;
        ignoring["honor_range"] = false;
        // The server answers with the whole file although a range was asked for. The 1000 bytes
        // already there must be dropped; appending to them would give 301000 bytes.
        QTest::newRow("range ignored starts over") << QJsonArray{ignoring} << 1000 << true << true << "bytes=1000-";
        QTest::newRow("checksum mismatch") << QJsonArray{file} << 0 << false << false << "";
        // The order of the rules matters to downloads(): it starts at the path of the first rule
        // and looks for the file request at the path of the last.
        QTest::newRow("redirect chain, no 3xx body in the file")
            << QJsonArray{QJsonObject{{"path", "/update/get"}, {"location", "/update/mirror"}},
                          QJsonObject{{"path", "/update/mirror"}, {"status", 307}, {"location", Url("/update/file")}},
                          file}
            << 0 << true << true << "";
        QTest::newRow("not found body stays out")
            << QJsonArray{QJsonObject{{"path", "/update/file"}, {"status", 404}, {"body", "missing"}}} << 0 << true
            << false << "";
    }

    void downloads()
    {
        QFETCH(QJsonArray, rules);
        QFETCH(int, partial);
        QFETCH(bool, goodChecksum);
        QFETCH(bool, ok);
        QFETCH(QString, range);
        const int size = 300000;
        const QByteArray expected = FileBytes(size);
        for (const QJsonValue& rule : rules)
            Rule(rule.toObject());
        // The downloader collects its data under the save path plus ".download", so a file put
        // there beforehand looks like an interrupted run.
        if (partial > 0)
            WriteFile(SavePath() + ".download", expected.left(partial));

        UpdateDownloader downloader;
        const QString first = rules.at(0).toObject().value("path").toString();
        downloader.SetUrl(Url(first));
        downloader.SetSavePath(SavePath());
        // The wrong value is a well-formed MD5 of other data, so that row fails on the comparison
        // and not on the form of the checksum.
        downloader.SetChecksum(goodChecksum ? Md5Of(expected).toUpper() : Md5Of("other"));
        QSignalSpy progress(&downloader, &UpdateDownloader::SigDownloadProgress);
        QCOMPARE(RunDownload(downloader), ok);

        const QJsonArray fileCalls =
            m_server.Requests(QString(), QString(), rules.last().toObject().value("path").toString());
        QVERIFY(!fileCalls.isEmpty());
        // A missing header reads as an empty string, so the rows with an empty range check that no
        // Range header was sent.
        QCOMPARE(fileCalls.last().toObject().value("headers").toObject().value("Range").toString(), range);
        if (ok) {
            QCOMPARE(ReadFile(SavePath()), expected);
            QVERIFY(!QFile::exists(SavePath() + ".download"));
            QVERIFY(!progress.isEmpty());
            // Progress counts the whole file and not just this run: after resuming at 1000 the
            // last signal must still report 300000 of 300000.
            QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(size));
            QCOMPARE(progress.last().at(1).toLongLong(), qlonglong(size));
        } else {
            QVERIFY(!QFile::exists(SavePath()));
            // A wrong file is removed; a failed reply leaves nothing of its body behind.
            QVERIFY(ReadFile(SavePath() + ".download").isEmpty());
        }
    }

    // Without a checksum the file cannot be verified, so the download has to fail, leaving neither
    // a finished nor a partial file.
    void emptyChecksumRefused()
    {
        Rule({{"path", "/update/file"}, {"file_size", 5000}});
        UpdateDownloader downloader;
        downloader.SetUrl(Url("/update/file"));
        downloader.SetSavePath(SavePath());
        downloader.SetChecksum(QString());
        QVERIFY(!RunDownload(downloader));
        QVERIFY(!QFile::exists(SavePath()));
        QVERIFY(!QFile::exists(SavePath() + ".download"));
    }

    void stallAbortsAndTheNextRunResumes()
    {
        const int size = 200000;
        const QByteArray expected = FileBytes(size);
        UpdateConnection::SetStallTimeoutMs(500);
        Rule({{"path", "/update/file"}, {"file_size", size}, {"honor_range", true}});
        // This rule is good for one request, and the checks below need it to answer the first run,
        // leaving the rule above for the second. It sends 70000 bytes and then pauses for 5 s, ten
        // times the stall time-out.
        Rule({{"path", "/update/file"}, {"count", 1}, {"file_size", size}, {"stall_after", 70000}, {"stall_ms", 5000}});
        UpdateDownloader downloader;
        downloader.SetUrl(Url("/update/file"));
        downloader.SetSavePath(SavePath());
        downloader.SetChecksum(Md5Of(expected));
        QVERIFY(!RunDownload(downloader));
        // Unlike after a checksum mismatch, the partial file is kept here, as the next run
        // continues from it.
        QCOMPARE(ReadFile(SavePath() + ".download"), expected.left(70000));

        // The same downloader object is used again without setting it up anew, so a failed run
        // must leave it ready for another.
        QVERIFY(RunDownload(downloader));
        QCOMPARE(ReadFile(SavePath()), expected);
        const QJsonArray calls = m_server.Requests(QString(), QString(), "/update/file");
        QCOMPARE(calls.last().toObject().value("headers").toObject().value("Range").toString(),
                 QString("bytes=70000-"));
    }

    void plainHttpDownloadRefused()
    {
        UpdateDownloader downloader;
        downloader.SetUrl(QString("http://127.0.0.1:%1/update/file").arg(m_server.Port()));
        downloader.SetSavePath(SavePath());
        downloader.SetChecksum(Md5Of("x"));
        QSignalSpy errors(&downloader, &UpdateDownloader::SigError);
        // The refusal is immediate: Download() returns false with SigError already emitted, so
        // there is no signal to wait for.
        QVERIFY(!downloader.Download());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(m_server.Requests().size(), 0);
    }

    void handOverStartsNothing()
    {
        WriteFile(SavePath(), "package");
        // The file is made executable for owner, group and others first, so that the loss of those
        // bits can be seen afterwards.
        QFile::setPermissions(SavePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup |
                                              QFile::ExeOther | QFile::ReadGroup | QFile::ReadOther);
        QStringList opened;
        bool opens = true;
        // Stands in for the desktop: it notes the local paths it is asked to open and answers with
        // the current value of opens, which is captured by reference so that the test can switch
        // it to failure later.
        DesktopShell::SetActionHandler([&opened, &opens](const DesktopShell::Action& action) {
            if (action.kind == DesktopShell::ActionKind::OpenUrl && action.target.isLocalFile())
                opened << action.target.toLocalFile();
            return opens;
        });
        const int childrenBefore = ChildProcessCount();
        QString folder;
        QVERIFY(InstallerHandOver::HandOver(SavePath(), &folder));
        QCOMPARE(folder, m_dir.path());
        QVERIFY(InstallerHandOver::OpenFolder(folder));
        QCOMPARE(ChildProcessCount(), childrenBefore);
        // One entry after both calls: handing over opens nothing by itself, and only the folder is
        // opened, not the package.
        QCOMPARE(opened, QStringList{m_dir.path()});
        // On Unix Qt reports the rights of the running user in the User flags besides those of the
        // owner, so both sets are expected. The mode goes from 0755 to 0644.
        QCOMPARE(QFile::permissions(SavePath()) & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                              QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
        QCOMPARE(ReadFile(SavePath()), QByteArray("package"));
        QVERIFY(!InstallerHandOver::HandOver(SavePath() + ".missing", &folder));
        // A desktop that cannot open it is reported.
        opens = false;
        QVERIFY(!InstallerHandOver::OpenFolder(folder));
        // The handler refers to local variables of this function, so it must not stay installed
        // once they are gone.
        DesktopShell::SetActionHandler({});
    }

private:
    QString Url(const QString& path) const { return m_server.BaseUrl() + path; }
    QString SavePath() const { return m_dir.filePath("tarnclient.deb"); }

    // QVERIFY works only in functions returning void. If the server rejects the rule, the test is
    // marked as failed, but only this helper returns and its caller goes on.
    void Rule(const QJsonObject& rule) { QVERIFY(!m_server.Control("update-rule", rule).isNull()); }

    static bool RunQuery(UpdateQuerier& querier)
    {
        // The spies are connected before the query starts, so a signal emitted from within Query()
        // is counted too.
        QSignalSpy finished(&querier, &UpdateQuerier::SigFinished);
        QSignalSpy errors(&querier, &UpdateQuerier::SigError);
        querier.Query();
        WaitUntil([&] { return finished.count() + errors.count() > 0; }, 20000);
        // A second, contradicting signal would come right behind the first.
        QTest::qWait(50);
        // True only for exactly one SigFinished and no SigError; a time-out, with no signal at
        // all, gives false.
        return finished.count() == 1 && errors.isEmpty();
    }

    static bool RunDownload(UpdateDownloader& downloader)
    {
        QSignalSpy finished(&downloader, &UpdateDownloader::SigFinished);
        QSignalSpy errors(&downloader, &UpdateDownloader::SigError);
        // A download refused at the start counts as failed without waiting. Callers that need the
        // error itself attach their own spy first.
        if (!downloader.Download())
            return false;
        WaitUntil([&] { return finished.count() + errors.count() > 0; }, 30000);
        // A second, contradicting signal would come right behind the first.
        QTest::qWait(50);
        return finished.count() == 1 && errors.isEmpty();
    }

    static void WriteFile(const QString& path, const QByteArray& data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

    // A missing file and an empty one both read as empty, so tests that care about the difference
    // also ask QFile::exists().
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    UlvoTestServer m_server{UlvoTestServer::Scheme::Https};
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Creates the application object whose event loop delivers the network replies and signals the
// tests wait for.
QTEST_MAIN(TestUpdate)
#include "TestUpdate.moc"
