// Process start to the first paint of the desktop after a login, over HTTP and HTTPS, against
// the local test server loaded with its realistic generated state. Each round is a fresh
// process (the benchmark runs itself as a child) that builds the main window, logs in
// through the login window and stops at the desktop's first paint. Beside it, the same
// requests the server saw are replayed by a bare QNetworkAccessManager loop in the same run;
// the ratio is the client's time over the replay's.
//   bench_login [rounds]        (default 5; the median is printed)
#include "BenchStats.h"
#include "BenchTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/LoginHistory.h"
#include "main/desktop/Login/LoginController.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/UlvoApplication.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

const char* const kChildFlag = "--child";
// The fixture in PrepareServer accepts this password and RunChild types it into the login window,
// so both sides have to use the same constant.
const char* const kPassword = "bench-pw";

// The process's start as milliseconds since 1970, from the kernel's start time (10 ms steps).
qint64 ProcessStartEpochMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile system(QStringLiteral("/proc/stat"));
    // Without both files the current time stands in for the start, so the figures then begin at
    // this call.
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly))
        return QDateTime::currentMSecsSinceEpoch();
    const QByteArray text = stat.readAll();
    // Fields after the command name, which ends with the last ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The list begins at the state, which is field 3 of the stat line, so the start time, field
    // 22, sits at index 19. Searching for the last ')' matters because a command name may itself
    // hold spaces and brackets.
    const qint64 startTicks = fields.size() > 19 ? fields.at(19).toLongLong() : 0;
    qint64 bootSeconds = 0;
    for (const QByteArray& line : system.readAll().split('\n'))
        if (line.startsWith("btime "))
            bootSeconds = line.mid(6).trimmed().toLongLong();
    const long ticks = sysconf(_SC_CLK_TCK);
    // Boot time in seconds plus the start in clock ticks since boot: with btime 1000, 12345 ticks
    // and 100 ticks a second this gives 1000000 + 123450 = 1123450 ms.
    return bootSeconds * 1000 + startTicks * 1000 / (ticks > 0 ? ticks : 100);
}

// Stops the run at the first paint of the desktop once the user's settings are in.
class PaintWatch : public QObject
{
public:
    // Set by RunChild when the settings signal comes. Paints before that are let through
    // uncounted, since they show a desktop without the user's settings.
    bool settingsLoaded = false;
    qint64 paintEpochMs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paintEpochMs of 0 means "not yet", so just the first paint that qualifies is timed and
        // asks for the quit. The filter runs before the widget's own handler, so the moment is the
        // event's delivery.
        if (event->type() == QEvent::Paint && settingsLoaded && paintEpochMs == 0) {
            paintEpochMs = QDateTime::currentMSecsSinceEpoch();
            // The quit goes through the event loop, so the paint event in progress is still
            // handled to its end. The base class filter below returns false, which lets the widget
            // draw.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

// One login in this process; prints the moments as milliseconds since 1970.
int RunChild(int argc, char** argv, int port, bool https, const QString& certPath)
{
    // Taken before the application object is built, so that even the fallback to the current time
    // lies as early as it can.
    const qint64 startMs = ProcessStartEpochMs();
    UlvoApplication app(argc, argv);
    InitGuiResources();
    app.setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    InitTextKeyTable();
    // Both options are off and stored before MainDialog is built, as the login is to begin with
    // the clicker's click further down.
    ClientSettings settings;
    settings.AutoLogin = false;
    settings.RememberPassword = false;
    SaveClientSettings(settings);
    if (https) {
        // The certificate is the one kept from an earlier login, so no question is asked.
        QFile pem(certPath);
        pem.open(QIODevice::ReadOnly);
        // Host, port, user and scheme here are the same values the login window is given below;
        // change them together.
        AddLoginHistory(QJsonObject{{"Host", "127.0.0.1"},
                                    {"Port", port},
                                    {"User", "admin"},
                                    {"Https", true},
                                    {"SslCert", UlvoLoginInfo::CertToBase64(QSslCertificate(pem.readAll()))}});
    }

    // Never deleted here: the function does not return but ends in _Exit, which also keeps the
    // locals captured by reference in the lambdas below alive for as long as the event loop runs.
    auto* dialog = new MainDialog(false);
    app.installEventFilter(dialog);
    PaintWatch watch;
    qint64 storesMs = 0;
    qint64 settingsMs = 0;
    DesktopWinMgr* winMgr = dialog->GetWinMgr();
    // The signals and paint filters are hooked up before the login is started, so that neither the
    // settings' arrival nor the first paint after it can slip by. PaintWatch sits on both the
    // desktop and its area, and whichever is painted first counts.
    QObject::connect(winMgr->GetUserSettingMgr(), &UserSettingMgr::SigUserSettingLoaded, &watch, [&] {
        settingsMs = QDateTime::currentMSecsSinceEpoch();
        watch.settingsLoaded = true;
    });
    winMgr->GetDesktop()->installEventFilter(&watch);
    dialog->GetDesktopArea()->installEventFilter(&watch);

    dialog->SlotCheckLoginStatus();
    LoginWindow* login = dialog->GetLoginWindow();
    QObject::connect(login->GetController(), &LoginController::SigOk, &watch,
                     [&] { storesMs = QDateTime::currentMSecsSinceEpoch(); });
    login->SetHost(QStringLiteral("127.0.0.1:%1").arg(port));
    login->SetUser(QStringLiteral("admin"));
    login->SetPassword(QString::fromLatin1(kPassword));
    login->SetHttpsChecked(https);
    // The operator's click, once the login's state machine runs.
    QTimer clicker;
    // Polls every 5 ms until the controller runs. The timer is stopped before the click, so that a
    // handler which spins its own event loop cannot lead to a second click.
    QObject::connect(&clicker, &QTimer::timeout, login, [login, &clicker] {
        if (!login->GetController()->IsRunning())
            return;
        clicker.stop();
        login->GetInputPanel()->GetLoginButton()->GetButton()->click();
    });
    clicker.start(5);
    // Upper limit for a login that never reaches its paint: the loop ends, paintEpochMs is still 0
    // and the exit code is 1, which RunRound takes as a failed round.
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    app.exec();
    // RunRound splits this line at single spaces and reads words 1, 3, 5 and 7, so the order and
    // the spacing are a contract between the two processes.
    std::printf("START %lld STORES %lld SETTINGS %lld PAINT %lld\n", startMs, storesMs, settingsMs, watch.paintEpochMs);
    // Needed because _Exit does not flush stdio, and output to a pipe is buffered: without it the
    // parent would find no line.
    std::fflush(stdout);
    // The process ends here: tearing the session down is not part of the figure.
    std::_Exit(watch.paintEpochMs > 0 ? 0 : 1);
}

// The control calls of the test server, over its own scheme.
class Control
{
public:
    Control(int port, bool https, const QByteArray& certPem) : m_https(https), m_certPem(certPem)
    {
        m_base = QStringLiteral("%1://127.0.0.1:%2").arg(https ? "https" : "http").arg(port);
        // Keeps a proxy configured on the machine out of the loopback calls and out of the
        // replay's time.
        m_manager.setProxy(QNetworkProxy::NoProxy);
    }
    QString Base() const { return m_base; }

    QNetworkRequest Request(const QString& pathAndQuery) const
    {
        QNetworkRequest request(QUrl(m_base + pathAndQuery));
        if (m_https) {
            QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
            // Replaces the list of authorities with the test server's certificate, so the
            // connection verifies against that one and not against the system's store. Replay
            // builds its requests here too and so connects the same way.
            ssl.setCaCertificates(QSslCertificate::fromData(m_certPem, QSsl::Pem));
            request.setSslConfiguration(ssl);
        }
        return request;
    }

    // Makes an asynchronous request read like a plain call by spinning a local event loop for at
    // most 30 s. Errors and timeouts are not told apart: the caller gets the bytes that had come
    // by then, possibly none. The reply is released here, so callers must not use it afterwards.
    QByteArray Wait(QNetworkReply* reply)
    {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        // A reply that is already finished will not send its signal again, and the loop would then
        // sit out the full 30 s.
        if (!reply->isFinished())
            loop.exec();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    // A null body sends a GET, and an array or object is posted as JSON. An answer that is not
    // JSON comes back as an empty object, in which a lookup of "ok" reads as false.
    QJsonValue Call(const QString& name, const QJsonValue& body = QJsonValue())
    {
        QNetworkRequest request = Request(QStringLiteral("/__test__/") + name);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply* reply = body.isNull()
                                   ? m_manager.get(request)
                                   : m_manager.post(request, body.isArray() ? QJsonDocument(body.toArray()).toJson()
                                                                            : QJsonDocument(body.toObject()).toJson());
        const QJsonDocument doc = QJsonDocument::fromJson(Wait(reply));
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }

    QNetworkAccessManager& Manager() { return m_manager; }

private:
    bool m_https;
    QByteArray m_certPem;
    QString m_base;
    QNetworkAccessManager m_manager;
};

// The login's server: the realistic generated state, "admin" with the bench password, and
// the calls a login makes besides the stores.
bool PrepareServer(Control& control)
{
    const QJsonObject info{{"userPriv", 1},
                           {"version", QJsonObject{{"major", 9}, {"minor", 1}, {"small", 0}, {"build", 5448}}},
                           {"HBModelName", "TW-1600"},
                           {"hostname", "bench-host"},
                           {"TarnClientMinVersion", "1.1.2-0384"}};
    const QJsonArray fixtures{
        QJsonObject{{"path", "/webapi/auth.cgi"},
                    {"api", "ULVO.API.Auth"},
                    {"method", "Login"},
                    {"version", 6},
                    {"handler", "auth_login"},
                    {"accounts", QJsonObject{{"admin", kPassword}}}},
        QJsonObject{{"api", "ULVO.Tarnwatch.CMS"},
                    {"method", "GetInfo"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"isCMS", false}}}}}},
        QJsonObject{{"api", "ULVO.Tarnwatch.Info"}, {"method", "SetLoginInfo"}},
        QJsonObject{{"api", "ULVO.Tarnwatch.TaskQueue"},
                    {"method", "List"},
                    {"reply", QJsonObject{{"success", true},
                                          {"data", QJsonObject{{"taskqueue", QJsonArray()},
                                                               {"msgqueue", QJsonArray()},
                                                               {"nonRecMode", false},
                                                               {"camNonRecCnt", 0}}}}}}};
    // Runs at the start of each round, ahead of the stores and fixtures, so that every round puts
    // its state in afresh. A call without "ok" makes the round fail.
    if (!control.Call(QStringLiteral("reset"), QJsonObject()).toObject().value("ok").toBool())
        return false;
    if (control
            .Call(QStringLiteral("global-stores"), QJsonObject{{"seed", 5}, {"override", QJsonObject{{"info", info}}}})
            .isNull())
        return false;
    for (const QJsonValue& fixture : fixtures)
        if (!control.Call(QStringLiteral("fixture"), fixture).toObject().value("ok").toBool())
            return false;
    return true;
}

// The recorded requests sent again one after the other, as they came; milliseconds.
double Replay(Control& control, const QJsonArray& records)
{
    // Each request waits for the one before it, so the result is the sum of the single round
    // trips, with no overlap between them. The bodies are read and dropped.
    QElapsedTimer timer;
    timer.start();
    QList<QNetworkReply*> streams;
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        const QString path = record.value("path").toString();
        QUrlQuery query;
        const QJsonObject pairs = record.value("query").toObject();
        // Keys and values are encoded before they go in, because QUrlQuery leaves delimiters to
        // its caller: a value "x&y" would otherwise split into two pairs, while "x%26y" stays one.
        // A "+" likewise becomes "%2B", which form decoders do not read as a space.
        for (auto it = pairs.begin(); it != pairs.end(); ++it)
            query.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(it.key())),
                               QString::fromUtf8(QUrl::toPercentEncoding(it.value().toString())));
        QNetworkRequest request = control.Request(
            path + (query.isEmpty() ? QString() : QLatin1Char('?') + query.toString(QUrl::FullyEncoded)));
        const QString method = record.value("method").toString();
        QNetworkReply* reply = nullptr;
        if (method == QLatin1String("GET")) {
            reply = control.Manager().get(request);
        } else {
            QByteArray body;
            const QJsonObject form = record.value("form").toObject();
            // A recorded form is encoded again from its pairs; with no form, the raw body goes out
            // under the content type it was recorded with.
            if (!form.isEmpty()) {
                QUrlQuery fields;
                for (auto it = form.begin(); it != form.end(); ++it)
                    fields.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(it.key())),
                                        QString::fromUtf8(QUrl::toPercentEncoding(it.value().toString())));
                body = fields.toString(QUrl::FullyEncoded).toUtf8();
                request.setHeader(QNetworkRequest::ContentTypeHeader,
                                  QByteArrayLiteral("application/x-www-form-urlencoded"));
            } else {
                body = record.value("body").toString().toUtf8();
                request.setHeader(QNetworkRequest::ContentTypeHeader, record.value("content_type").toString().toUtf8());
            }
            reply = control.Manager().sendCustomRequest(request, method.toLatin1(), body);
        }
        // A status stream stays open for the whole session, and the client does not wait
        // for it before its desktop: the replay sends it the same way and goes on.
        if (record.value("api_method").toString() == QLatin1String("SendData2Player")) {
            streams.append(reply);
            continue;
        }
        control.Wait(reply);
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // The open streams are dropped after the elapsed time is taken, so closing them adds nothing
    // to the figure.
    for (QNetworkReply* stream : streams) {
        stream->abort();
        stream->deleteLater();
    }
    return elapsed;
}

// All in milliseconds. Everything but replay counts from the process start, so the values are
// points on one time line and not lengths of stages: routeAuth 300 and stores 700 mean 400 ms
// between the two.
struct Round
{
    double total = 0;     // process start -> first desktop paint
    double routeAuth = 0; // process start -> the first request after the login call
    double stores = 0;    // -> the login's data loaded
    double settings = 0;  // -> the user's desktop settings in
    double paint = 0;     // -> first paint
    double replay = 0;    // the same requests, bare
};

bool RunRound(const char* program, bool https, int port, const QString& certPath, Control& control, Round& round)
{
    if (!PrepareServer(control))
        return false;
    // A new directory for each round serves as the child's home and configuration, so settings
    // kept there cannot carry over from one round to the next. It is removed when the round
    // returns.
    QTemporaryDir config;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("HOME"), config.path());
    child.setProcessEnvironment(env);
    // The child's errors go straight to the terminal, while its standard output stays in the pipe
    // to be parsed below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program),
                {QString::fromLatin1(kChildFlag), QString::number(port), https ? "https" : "http", certPath});
    // The wait is longer than the child's own limit of 120 s, so a stuck login normally ends by
    // itself with exit code 1 before this gives up.
    if (!child.waitForFinished(180000) || child.exitCode() != 0)
        return false;
    // Just the last line is parsed, so anything the child printed earlier does no harm. Four
    // labels and four numbers make the eight words.
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (words.size() < 8)
        return false;
    const qint64 start = words.at(1).toLongLong();
    const double storesAt = words.at(3).toLongLong();
    const double settingsAt = words.at(5).toLongLong();
    const double paintAt = words.at(7).toLongLong();

    QJsonArray records;
    double afterAuth = 0;
    bool authSeen = false;
    // The list is fetched once the child has ended and before Replay runs, so it holds the
    // client's requests and not the replay's. The control calls are left out, as the client did
    // not make them.
    for (const QJsonValue& value : control.Call(QStringLiteral("requests")).toArray()) {
        const QJsonObject record = value.toObject();
        if (record.value("path").toString().startsWith(QLatin1String("/__test__/")))
            continue;
        records.append(record);
        // The flag is tested before it is updated, so the login call itself does not count. With
        // auth.cgi at 20.0 s and the next request at 20.3 s, afterAuth becomes 20300 ms; later
        // requests leave it alone. It stays 0 if nothing follows the login.
        if (authSeen && afterAuth == 0)
            afterAuth = record.value("time").toDouble() * 1000;
        authSeen = authSeen || record.value("path").toString() == QLatin1String("/webapi/auth.cgi");
    }
    round.total = paintAt - start;
    round.routeAuth = afterAuth > 0 ? afterAuth - start : 0;
    round.stores = storesAt - start;
    round.settings = settingsAt - start;
    round.paint = paintAt - start;
    // Runs after the child is gone, so the two do not compete for the server or the processor.
    round.replay = Replay(control, records);
    std::fprintf(stderr, "  %s round: %.0f ms, %d requests, replay %.1f ms\n", https ? "https" : "http", round.total,
                 int(records.size()), round.replay);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before QCoreApplication is created, because RunChild builds its own application
    // object and a process can have just one. The five arguments are the program, the flag, the
    // port, the scheme and the certificate path.
    if (argc >= 5 && qstrcmp(argv[1], kChildFlag) == 0)
        return RunChild(argc, argv, QByteArray(argv[2]).toInt(), qstrcmp(argv[3], "https") == 0,
                        QString::fromLocal8Bit(argv[4]));
    QCoreApplication app(argc, argv);
    // Without an argument there are 5 rounds; "0" or text that is no number becomes 1, so the
    // medians have at least one value.
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir dir;
    std::printf("process start to first desktop paint after a login (median of %d rounds)\n", rounds);
    for (bool https : {false, true}) {
        const QString certPath = dir.filePath(QStringLiteral("server.pem"));
        // One server serves all rounds of a scheme and goes at the end of the loop's pass. For
        // HTTPS it writes its certificate to certPath, which is why the file is read after Start.
        BenchTestServer server(https ? QStringList{QStringLiteral("--https"), QStringLiteral("--cert-out"), certPath}
                                     : QStringList());
        const int port = server.Start();
        if (port == 0) {
            std::fprintf(stderr, "test server did not start\n");
            return 1;
        }
        QByteArray certPem;
        if (https) {
            QFile pem(certPath);
            if (pem.open(QIODevice::ReadOnly))
                certPem = pem.readAll();
        }
        Control control(port, https, certPem);
        std::vector<double> total, routeAuth, stores, settings, paint, replay;
        for (int i = 0; i < rounds; ++i) {
            Round round;
            // One failed round ends the whole run with exit code 1, so no median is printed over
            // fewer rounds than asked for.
            if (!RunRound(argv[0], https, port, certPath, control, round)) {
                std::fprintf(stderr, "%s round %d failed\n", https ? "https" : "http", i + 1);
                return 1;
            }
            total.push_back(round.total);
            routeAuth.push_back(round.routeAuth);
            stores.push_back(round.stores);
            settings.push_back(round.settings);
            paint.push_back(round.paint);
            replay.push_back(round.replay);
        }
        // Each row's median is taken on its own, so the rows may stem from different rounds. The
        // ratio divides the two medians: 1200 ms against 150 ms prints 8.00, and a replay of 0
        // prints 0.00.
        const double ours = Median(total);
        const double bare = Median(replay);
        std::printf("%s:\n", https ? "HTTPS" : "HTTP");
        std::printf("  process start -> first desktop paint: %8.0f ms\n", ours);
        std::printf("    route and auth done at:             %8.0f ms\n", Median(routeAuth));
        std::printf("    stores loaded at:                   %8.0f ms\n", Median(stores));
        std::printf("    desktop settings in at:             %8.0f ms\n", Median(settings));
        std::printf("    first desktop paint at:             %8.0f ms\n", Median(paint));
        std::printf("  bare replay of the same requests:     %8.0f ms\n", bare);
        std::printf("  ratio client / replay:                %8.2f\n", bare > 0 ? ours / bare : 0.0);
    }
    return 0;
}
