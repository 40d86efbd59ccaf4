// A gzip bomb as a web-API reply: about 1 MiB on the wire that inflates to 1 GiB,
// against the default body limit (128 MiB). The figures are the time until the call
// fails and the peak memory growth; beside them, measured in the same run, a plain
// QNetworkAccessManager request with Qt's own inflation that checks the same limit on
// each readyRead and aborts there.
#include "BenchMemory.h"
#include "BenchTestServer.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <cstdio>

namespace {
const char* const kBombApi = "ULVO.Bench.Bomb";
constexpr int kInflatedMiB = 1024;

class BombReceiver : public QObject
{
    Q_OBJECT
public:
    void Done(bool ok, const Json::Value&)
    {
        Ok = ok;
        emit SigDone();
    }
    bool Ok = false;
signals:
    void SigDone();
};

QNetworkRequest BombRequest()
{
    return MakeNetworkRequest(
        QUrl(MakeWebApiUrl(kBombApi, QStringLiteral("Get"), 1, 0, QVariantMap(), QVariantMap(), true)),
        QStringLiteral("application/x-www-form-urlencoded"), true);
}

// Qt inflates the reply itself (the request names no encoding); the limit is checked
// on what it has inflated so far.
double PlainRound(qint64 limit, double* growthMiB)
{
    QNetworkAccessManager manager;
    ResetPeakMemory();
    const double base = ResidentMiB();
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = manager.post(BombRequest(), QByteArray());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, [reply, limit] {
        if (reply->isRunning() && reply->bytesAvailable() > limit)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    delete reply;
    *growthMiB = PeakResidentMiB() - base;
    return ms;
}
} // namespace

void RunGzipBombBench(const BenchTestServer& server)
{
    server.Control(QStringLiteral("fixture"),
                   QJsonObject{{"api", kBombApi}, {"handler", "gzip_bomb"}, {"inflated_mb", kInflatedMiB}});
    const qint64 limit = GetRequestLimits().BodyLimitBytes;
    {
        // The server makes its bomb once, before its first answer: a request dropped at
        // its first bytes has it made, and inflates nothing here.
        QNetworkAccessManager manager;
        QNetworkRequest request = BombRequest();
        request.setRawHeader("Accept-Encoding", "identity");
        QNetworkReply* reply = manager.post(request, QByteArray());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        delete reply;
    }

    BombReceiver receiver;
    ResetPeakMemory();
    const double base = ResidentMiB();
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(&receiver, &BombReceiver::SigDone, &loop, &QEventLoop::quit);
    SendWebApi(kBombApi, QStringLiteral("Get"), 1, 0, Json::Value(),
               MakeCustomCallback(&receiver, &BombReceiver::Done));
    loop.exec();
    const double ourMs = timer.nsecsElapsed() / 1e6;
    const double ourGrowth = PeakResidentMiB() - base;

    double plainGrowth = 0;
    const double plainMs = PlainRound(limit, &plainGrowth);

    std::printf("gzip bomb: %d MiB inflated from about 1 MiB, body limit %lld MiB\n", kInflatedMiB,
                static_cast<long long>(limit >> 20));
    std::printf("  request manager (%s): %8.0f ms, peak growth %7.1f MiB\n", receiver.Ok ? "ACCEPTED" : "failed", ourMs,
                ourGrowth);
    std::printf("  plain QNetworkAccessManager, limit checked on readyRead: %8.0f ms, peak growth %7.1f MiB\n", plainMs,
                plainGrowth);
    std::printf("  ratio of peak growth ours / plain: %.3f\n", plainGrowth > 0 ? ourGrowth / plainGrowth : 0.0);
}

#include "BenchGzipBomb.moc"
