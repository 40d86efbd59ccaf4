#include "lib/Network/UlvoNetworkHandler.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkCallbackInvoker.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Network/ReplyBodyReader.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/ReplyTextCut.h"
#include "lib/Network/UlvoReplyReadingPool.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Utils/LogMasking.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHttpMultiPart>
#include <QMetaObject>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTimer>

#include <chrono>

namespace {
enum HandlerState { kRunning = 0, kAbortRequested = 1, kIdle = 2 };

// Hosts as the login keeps them and as a URL reports them: IPv6 with or without
// brackets, names in any case.
QString NormalizedHost(QString host)
{
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    return host.toLower();
}

QByteArray PemText(const QSslCertificate& cert)
{
    return cert.isNull() ? QByteArray() : cert.toPem();
}

qint64 SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}

UlvoNetworkHandler::UlvoNetworkHandler()
{
    RegisterNetworkMetaTypes();
    qRegisterMetaType<QNetworkRequest>("QNetworkRequest");
    qRegisterMetaType<QHttpMultiPart*>("QHttpMultiPart*");
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    Manager = new QNetworkAccessManager(this);
    LimitTimer = new QTimer(this);
    LimitTimer->setSingleShot(true);
    connect(LimitTimer, &QTimer::timeout, this, &UlvoNetworkHandler::SlotTimeLimitReached);
    connect(this,
            qOverload<QString, JsonValuePtr, DestructiblePtr, UlvoNetworkCallbackPtr, QHttpMultiPart*>(
                &UlvoNetworkHandler::SigRequestReady),
            this,
            qOverload<QString, JsonValuePtr, DestructiblePtr, UlvoNetworkCallbackPtr, QHttpMultiPart*>(
                &UlvoNetworkHandler::SlotSendRequest),
            Qt::QueuedConnection);
    connect(
        this, qOverload<QNetworkRequest, DestructiblePtr, UlvoNetworkCallbackPtr>(&UlvoNetworkHandler::SigRequestReady),
        this, qOverload<QNetworkRequest, DestructiblePtr, UlvoNetworkCallbackPtr>(&UlvoNetworkHandler::SlotSendRequest),
        Qt::QueuedConnection);
}

UlvoNetworkHandler::~UlvoNetworkHandler()
{
    delete Invoker;
}

void UlvoNetworkHandler::SendWebApi(const QString& api, const QString& method, int version, int serverId,
                                    const Json::Value& params, DestructiblePtr custom, UlvoNetworkCallbackPtr callback,
                                    QHttpMultiPart* multiPart)
{
    DoSendWebApi(WEBAPI_KIND_NORMAL, api, method, version, serverId, params, std::move(custom), std::move(callback),
                 multiPart);
}

void UlvoNetworkHandler::SendImageWebApi(const QString& api, const QString& method, int version, int serverId,
                                         const Json::Value& params)
{
    DoSendWebApi(WEBAPI_KIND_IMAGE, api, method, version, serverId, params, {}, {}, nullptr);
}

void UlvoNetworkHandler::SendDownloadFileWebApi(const QString& api, const QString& method, int version, int serverId,
                                                const Json::Value& params)
{
    DoSendWebApi(WEBAPI_KIND_DOWNLOAD_FILE, api, method, version, serverId, params, {}, {}, nullptr);
}

void UlvoNetworkHandler::DoSendWebApi(int kind, const QString& api, const QString& method, int version, int serverId,
                                      const Json::Value& params, DestructiblePtr custom,
                                      UlvoNetworkCallbackPtr callback, QHttpMultiPart* multiPart)
{
    if (api.isEmpty() || method.isEmpty()) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Failed to send webapi, lack of argument:%s, %s",
                 api.toUtf8().constData(), method.toUtf8().constData());
        {
            QMutexLocker lock(&Mutex);
            State = kIdle;
        }
        // The end is reported from the event loop, never from inside this call:
        // the manager calls here holding its lock and records the request as
        // running only afterwards.
        QMetaObject::invokeMethod(
            this, [this] { emit SigFinished(); }, Qt::QueuedConnection);
        return;
    }
    StartRequest();
    QVariantMap extra;
    if (serverId != 0 && kind == WEBAPI_KIND_IMAGE)
        extra.insert(QStringLiteral("isImage"), true);
    else if (serverId != 0 && kind == WEBAPI_KIND_DOWNLOAD_FILE)
        extra.insert(QStringLiteral("isDownloadFile"), true);
    const QString url = MakeWebApiUrl(api, method, version, serverId, QVariantMap(), extra, true);
    JsonValuePtr body = JsonValuePtr::create(MakeWebApiBody(api, method, version, serverId, params));
    emit SigRequestReady(url, body, custom, callback, multiPart);
}

void UlvoNetworkHandler::SendGet(QNetworkRequest request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback)
{
    StartRequest();
    emit SigRequestReady(request, custom, callback);
}

void UlvoNetworkHandler::NoteActivity()
{
    LastActivityMs.store(SteadyMs());
}

qint64 UlvoNetworkHandler::QuietMs() const
{
    return SteadyMs() - LastActivityMs.load();
}

void UlvoNetworkHandler::StartRequest()
{
    NoteActivity();
    QMutexLocker lock(&Mutex);
    State = kRunning;
    Token = UlvoRequestTokenPtr::create();
}

bool UlvoNetworkHandler::Abort()
{
    QMutexLocker lock(&Mutex);
    State = kAbortRequested;
    if (Reply && Reply->isRunning())
        emit SigAbort();
    // The reply may already be on its way to the callback's thread: the token stops it there.
    return !Token || Token->Abort() || Token->IsAborted();
}

UlvoRequestTokenPtr UlvoNetworkHandler::CurrentToken()
{
    QMutexLocker lock(&Mutex);
    return Token;
}

void UlvoNetworkHandler::AddRawHeader(const QByteArray& name, const QByteArray& value)
{
    RawHeaders.append(qMakePair(name, value));
}

void UlvoNetworkHandler::ClearRawHeaders()
{
    RawHeaders.clear();
}

void UlvoNetworkHandler::DropPreviousReply()
{
    LimitTimer->stop();
    BodyReader.reset();
    ReadsBody = false;
    BodyRefused = false;
    m_listCounter.reset();
    m_listRefused = false;
    QNetworkReply* previous = nullptr;
    UlvoNetworkCallbackInvoker* invoker = nullptr;
    {
        QMutexLocker lock(&Mutex);
        previous = Reply;
        invoker = Invoker;
        Reply = nullptr;
        Invoker = nullptr;
    }
    if (previous) {
        disconnect(previous, nullptr, this, nullptr);
        disconnect(this, nullptr, previous, nullptr);
        previous->deleteLater();
    }
    delete invoker;
}

bool UlvoNetworkHandler::RefuseIfAborted(const char* message)
{
    // Called with Mutex held; releases nothing itself.
    if (State != kAbortRequested)
        return false;
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "%s", message);
    State = kIdle;
    return true;
}

void UlvoNetworkHandler::SlotSendRequest(QString strUrl, JsonValuePtr pJsonParam, DestructiblePtr pCustom,
                                         UlvoNetworkCallbackPtr pCallback, QHttpMultiPart* pMultiPart)
{
    DropPreviousReply();
    QMutexLocker lock(&Mutex);
    if (RefuseIfAborted("The webapi is aborted before posting.")) {
        lock.unlock();
        emit SigFinished();
        return;
    }
    if (!pJsonParam)
        pJsonParam = JsonValuePtr::create();
    RequestBodyLimit = 0;
    if (pCallback) {
        Invoker = pCallback->CreateInvoker(pCallback, pJsonParam, pCustom);
        Invoker->SetToken(Token);
        RequestBodyLimit = pCallback->ReplyBodyLimit(*pJsonParam);
        StartListCount(*pCallback, *pJsonParam);
    }
    const QUrl url(strUrl);
    QNetworkReply* reply = nullptr;
    if (pMultiPart) {
        QNetworkRequest request = MakeNetworkRequest(
            url, QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(pMultiPart->boundary()), true);
        PrepareBodyRead(request);
        reply = Manager->post(request, pMultiPart);
    } else {
        QNetworkRequest request = MakeNetworkRequest(url, QStringLiteral("application/x-www-form-urlencoded"), true);
        for (const auto& header : qAsConst(RawHeaders))
            request.setRawHeader(header.first, header.second);
        PrepareBodyRead(request);
        reply = Manager->post(request, MakeUrlEncodedBody(*pJsonParam));
    }
    Reply = reply;
    NoteActivity();
    ConnectReply(reply);
    StartLimits(reply);
    if (ULVO_LOG_ON(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3))
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3, "Send webapi (POST): url=[%s] data=[%s]",
                 MaskUrlSecrets(strUrl).toUtf8().constData(),
                 pMultiPart ? "multipart" : MaskBodyForLog(MakeUrlEncodedBody(*pJsonParam)).constData());
}

void UlvoNetworkHandler::SlotSendRequest(QNetworkRequest Request, DestructiblePtr pCustom,
                                         UlvoNetworkCallbackPtr pCallback)
{
    DropPreviousReply();
    QMutexLocker lock(&Mutex);
    if (RefuseIfAborted("The request is aborted before sending.")) {
        lock.unlock();
        emit SigFinished();
        return;
    }
    RequestBodyLimit = 0;
    if (pCallback) {
        Invoker = pCallback->CreateInvoker(pCallback, JsonValuePtr::create(), pCustom);
        Invoker->SetToken(Token);
        StartListCount(*pCallback, Json::Value());
    }
    for (const auto& header : qAsConst(RawHeaders))
        Request.setRawHeader(header.first, header.second);
    PrepareBodyRead(Request);
    Reply = Manager->get(Request);
    NoteActivity();
    ConnectReply(Reply);
    StartLimits(Reply);
    // A GET's query may hold the login's credentials or an encrypted envelope: never logged.
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3, "Send webapi (GET): url=[%s]",
             UrlWithoutQueryForLog(Request.url()).constData());
}

void UlvoNetworkHandler::StartListCount(const UlvoNetworkCallback& callback, const Json::Value& request)
{
    // Called with Mutex held. Every list of a reply is counted: those the callback bounds
    // against their bounds, all others against the default one.
    m_listCounter = std::make_unique<UlvoReplyListCounter>(callback.GetReplyListBounds());
    m_listCounter->SetLongTexts(LongTextsOfCall(callback.GetReplyLongTexts(), request));
    m_listRefused = false;
}

bool UlvoNetworkHandler::CountListRows()
{
    if (m_listRefused || !m_listCounter || !BodyReader || !m_listCounter->Add(BodyReader->Body()))
        return m_listRefused;
    const ReplyListBound* list = m_listCounter->Exceeded();
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR,
             "%s (%s): the reply holds more than the %u %s a site holds; refused while it arrived.", list->what,
             m_listCounter->ExceededPath().c_str(), list->bound, list->unit);
    m_listRefused = true;
    return true;
}

void UlvoNetworkHandler::PrepareBodyRead(QNetworkRequest& request)
{
    // Called with Mutex held, after the invoker was made. Qt inflates a compressed body
    // whole before anyone may look at it (a 1 MiB reply can become gigabytes); with the
    // encodings asked for here, it leaves that to the body reader. The server sees the
    // same header as Qt would send.
    BodyReader.reset();
    ReadsBody = Invoker && !Invoker->KeepsReply();
    if (ReadsBody)
        request.setRawHeader("Accept-Encoding", "gzip, deflate");
}

void UlvoNetworkHandler::ConnectReply(QNetworkReply* reply)
{
    connect(this, &UlvoNetworkHandler::SigAbort, reply, &QNetworkReply::abort, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::finished, this, &UlvoNetworkHandler::SlotPostProcess);
    connect(reply, &QNetworkReply::errorOccurred, this, &UlvoNetworkHandler::SlotPostProcess);
    connect(reply, &QNetworkReply::errorOccurred, this, &UlvoNetworkHandler::SigRequestError);
    connect(reply, &QObject::destroyed, this, &UlvoNetworkHandler::SlotResetReply);
    connect(reply, &QNetworkReply::downloadProgress, this, &UlvoNetworkHandler::SlotRequestProgress);
    connect(reply, &QNetworkReply::uploadProgress, this, [this] { NoteActivity(); });
    connect(reply, &QNetworkReply::metaDataChanged, this, &UlvoNetworkHandler::SlotHeadersArrived);
    if (GlobalStore::GetLoginInfo()->IsHttps()) {
        connect(reply, &QNetworkReply::encrypted, this, &UlvoNetworkHandler::SlotHandleEncrypted);
        connect(reply, &QNetworkReply::sslErrors, this, &UlvoNetworkHandler::SlotHandleSslErrors);
    }
}

void UlvoNetworkHandler::StartLimits(QNetworkReply* reply)
{
    // Called with Mutex held, on the handler's thread.
    const UlvoRequestLimits limits = GetRequestLimits();
    const bool bounded = LimitAll || Invoker;
    if (bounded && limits.TimeLimitMs > 0)
        LimitTimer->start(limits.TimeLimitMs);
    // Only a reply read whole into memory here (a JSON reply) is bounded in size; a
    // raw reply belongs to its receiver, which reads it as it likes.
    BodyLimit = ReadsBody ? limits.BodyLimitBytes : 0;
    // A page or a bounded list is read no further than its rows can fill.
    if (ReadsBody && RequestBodyLimit > 0 && (BodyLimit == 0 || RequestBodyLimit < BodyLimit))
        BodyLimit = RequestBodyLimit;
    if (ReadsBody) {
        // The body is taken as it comes, and what is not taken yet waits at the socket: a
        // server that sends faster than this thread reads (a busy machine, an endless reply)
        // would otherwise pile the reply up inside the network layer, past the body limit
        // the reading enforces and, in one byte array, past what it can hold.
        reply->setReadBufferSize(kBodyReadBufferBytes);
        connect(reply, &QIODevice::readyRead, this, &UlvoNetworkHandler::SlotReadBody);
    } else if (!Invoker) {
        // A reply kept for its callback is read only at its end: it stays unbounded.
        if (RawReplyBufferSize > 0)
            reply->setReadBufferSize(RawReplyBufferSize);
        connect(reply, &QIODevice::readyRead, this, &UlvoNetworkHandler::SlotRawReadyRead);
    }
}

void UlvoNetworkHandler::SlotRawReadyRead()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    NoteActivity();
    emit SigReplyReadyRead(reply);
}

void UlvoNetworkHandler::SlotHeadersArrived()
{
    NoteActivity();
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || BodyLimit <= 0 || !reply->isRunning())
        return;
    // A body announced past the limit would be refused once that much has come: it is
    // refused now, rather than waited on for as long as the server takes to send it.
    bool known = false;
    const qlonglong announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || announced <= BodyLimit)
        return;
    BodyRefused = true;
    const QByteArray why =
        QStringLiteral("reply body is larger than its limit: its headers announce %1 bytes, the limit is %2")
            .arg(announced)
            .arg(BodyLimit)
            .toUtf8();
    EndOverLimit(reply, why.constData());
}

void UlvoNetworkHandler::SlotTimeLimitReached()
{
    QNetworkReply* reply = nullptr;
    {
        QMutexLocker lock(&Mutex);
        reply = Reply;
    }
    if (reply && reply->isRunning())
        EndOverLimit(reply, "took longer than its time limit");
}

void UlvoNetworkHandler::SlotReadBody()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || !ReadsBody || !reply->isRunning())
        return;
    if (IsReplyReadingStopped()) {
        EndOverLimit(reply, "the client is ending");
        return;
    }
    // The server has taken the request in and answers: a reply nobody will read ends here,
    // before its body is read and parsed.
    if (const UlvoRequestTokenPtr token = CurrentToken(); token && token->IsAborted()) {
        EndOverLimit(reply, "its reply is no longer waited for");
        return;
    }
    if (!BodyReader)
        BodyReader = std::make_unique<ReplyBodyReader>(reply->rawHeader("Content-Encoding"), BodyLimit);
    switch (AddBodyPieces(reply)) {
    case ReplyBodyReader::Result::Ok:
        // A list past its bound ends the reply at its first row past it: the rest is not read.
        if (CountListRows())
            EndOverLimit(reply, "a list of the reply is longer than its bound");
        break;
    case ReplyBodyReader::Result::TooLarge:
        BodyRefused = true;
        EndOverLimit(reply, "reply body is larger than its limit");
        break;
    case ReplyBodyReader::Result::Undecodable:
        EndOverLimit(reply, "reply body cannot be decoded");
        break;
    }
}

ReplyBodyReader::Result UlvoNetworkHandler::AddBodyPieces(QNetworkReply* reply)
{
    // What arrived is taken in pieces, each judged against the body's limit before the next:
    // a thread that fell behind a fast server finds much waiting, and all of it in one read
    // would be one byte array past the limit, or past what a byte array can hold.
    ReplyBodyReader::Result result = ReplyBodyReader::Result::Ok;
    while (result == ReplyBodyReader::Result::Ok && reply->bytesAvailable() > 0) {
        const QByteArray piece = reply->read(kBodyReadPieceBytes);
        if (piece.isEmpty())
            break;
        result = BodyReader->Add(piece);
    }
    return result;
}

void UlvoNetworkHandler::FinishBodyRead(QNetworkReply* reply, UlvoNetworkCallbackInvoker* invoker)
{
    QByteArray body;
    if (reply->error() == QNetworkReply::NoError) {
        if (!BodyReader)
            BodyReader = std::make_unique<ReplyBodyReader>(reply->rawHeader("Content-Encoding"), BodyLimit);
        ReplyBodyReader::Result result = AddBodyPieces(reply);
        if (result == ReplyBodyReader::Result::Ok)
            result = BodyReader->Finish();
        if (result == ReplyBodyReader::Result::Ok && !CountListRows())
            body = BodyReader->Body();
        if (result == ReplyBodyReader::Result::TooLarge)
            BodyRefused = true;
        if (result != ReplyBodyReader::Result::Ok)
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Reply body %s. Url=[%s]",
                     result == ReplyBodyReader::Result::TooLarge ? "is larger than its limit" : "cannot be decoded",
                     UrlWithoutQueryForLog(reply->url()).constData());
    }
    BodyReader.reset();
    if (invoker)
        invoker->SetReadBody(body);
}

void UlvoNetworkHandler::EndOverLimit(QNetworkReply* reply, const char* why)
{
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Request ended: %s. Url=[%s]", why,
             UrlWithoutQueryForLog(reply->url()).constData());
    // Ends as a network error (not as an abort): the callback hears a failure once and
    // the handler is free again.
    reply->abort();
}

void UlvoNetworkHandler::SlotPostProcess()
{
    QNetworkReply* reply = nullptr;
    UlvoNetworkCallbackInvoker* invoker = nullptr;
    int state = kIdle;
    UlvoRequestTokenPtr token;
    {
        QMutexLocker lock(&Mutex);
        if (!Reply || sender() != Reply) {
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_INFO, "Network reply is not valid.");
            return;
        }
        if (State == kIdle)
            return;
        // The request ends here; what follows works on local copies, so the
        // callback's code never runs under this handler's lock.
        LimitTimer->stop();
        reply = Reply;
        invoker = Invoker;
        state = State;
        token = Token;
        Reply = nullptr;
        Invoker = nullptr;
        State = kIdle;
    }
    const bool keepsReply = invoker && invoker->KeepsReply();
    bool readsApart = false;
    // A request whose callback was aborted while it ran (the program ends) still reached its
    // server; its reply is neither read nor handed on.
    if (state == kAbortRequested || (token && token->IsAborted())) {
        delete invoker;
        reply->deleteLater();
    } else {
        if (reply->error() != QNetworkReply::NoError) {
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE,
                     "Network request error. ErrorCode=[%d] Desc=[%s] Url=[%s]", int(reply->error()),
                     ReplyErrorTextForLog(reply).constData(), UrlWithoutQueryForLog(reply->url()).constData());
        } else {
            emit SigRequestFinished();
        }
        if (ReadsBody)
            FinishBodyRead(reply, invoker);
        if (invoker && BodyRefused)
            invoker->SetBodyRefused(BodyLimit);
        if (invoker && m_listRefused)
            invoker->SetListRefused(m_listCounter->Exceeded()->bound + 1);
        if (invoker && m_listCounter)
            invoker->SetTextsToCut(m_listCounter->HasTextToCut(), m_listCounter->TakeTextSpansToCut());
        if (invoker && ReadingPool && invoker->ReadsApart() && ReadingPool->TakesReply(*invoker)) {
            // Parsed and read beside this thread, which goes on with the other requests. The
            // request ends once its reply was read and handed to the callback: an abort reaches
            // the reader through this handler until then, and a request group hears of the end
            // after the callback ran, as for a reply read on this thread.
            invoker->TakeOutcome(reply);
            connect(invoker, &UlvoNetworkCallbackInvoker::SigReplyRead, this, &UlvoNetworkHandler::SigFinished);
            ReadingPool->Read(invoker, token);
            readsApart = true;
        } else if (invoker) {
            const ReplyReadingScope reading(token.data());
            invoker->ProcessReply(reply);
        }
        if (!keepsReply)
            reply->deleteLater();
    }
    BodyReader.reset();
    ReadsBody = false;
    BodyRefused = false;
    m_listCounter.reset();
    m_listRefused = false;
    if (!readsApart)
        emit SigFinished();
}

void UlvoNetworkHandler::SlotRequestProgress(qint64 BytesReceived, qint64 BytesTotal)
{
    NoteActivity();
    QNetworkReply* reply = nullptr;
    {
        QMutexLocker lock(&Mutex);
        reply = Reply;
    }
    if (reply)
        emit SigRequestProgress(reply, BytesReceived, BytesTotal);
    // The bytes on the wire count as well, whatever they inflate to.
    if (reply && BodyLimit > 0 && reply->isRunning() && BytesReceived > BodyLimit) {
        BodyRefused = true;
        EndOverLimit(reply, "reply body is larger than its limit");
    }
}

void UlvoNetworkHandler::SlotResetReply(QObject* pObj)
{
    QMutexLocker lock(&Mutex);
    if (pObj == Reply)
        Reply = nullptr;
}

void UlvoNetworkHandler::SlotHandleEncrypted()
{
    if (auto* reply = qobject_cast<QNetworkReply*>(sender()))
        CheckLoginCertificate(reply, {});
}

void UlvoNetworkHandler::SlotHandleSslErrors(const QList<QSslError>& SslErrors)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply && CheckLoginCertificate(reply, SslErrors))
        reply->ignoreSslErrors(SslErrors);
}

bool UlvoNetworkHandler::CheckLoginCertificate(QNetworkReply* reply, const QList<QSslError>& errors)
{
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    const QString loginHost = login->GetHost();
    const QString replyHost = reply->url().host();
    if (NormalizedHost(replyHost) != NormalizedHost(loginHost)) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG,
                 "Ignore cert check connecting to different host. Current TQ host [%s], trying to connect host [%s]",
                 loginHost.toUtf8().constData(), replyHost.toUtf8().constData());
        return false;
    }
    QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    for (int i = 0; peer.isNull() && i < errors.size(); ++i)
        peer = errors.at(i).certificate();
    const QSslCertificate saved = login->GetSslCert();
    if (!saved.isNull() && peer == saved) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Webapi certificate has not been changed.");
        return true;
    }
    if (saved.isNull()) {
        // No certificate accepted yet is not a changed one. This is the login's
        // check: a certificate the system trusts, or the one handed in from outside
        // (--ssl-cert, a restart) when the server presents exactly it, becomes the
        // accepted one; anything else fails this request with its TLS error and
        // forces nothing.
        const QSslCertificate candidate = login->GetCandidateSslCert();
        const bool trusted = errors.isEmpty();
        if (!peer.isNull() && (trusted || (!candidate.isNull() && peer == candidate))) {
            login->SetSslCert(peer);
            if (!candidate.isNull() && peer == candidate)
                login->SetCandidateSslCert(QSslCertificate());
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Webapi certificate accepted at login (%s).",
                     trusted ? "trusted by the system" : "the one expected");
            return true;
        }
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG,
                 "Webapi certificate not accepted: no certificate "
                 "accepted yet and not the one expected.");
        return false;
    }
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG,
             "Webapi certificate has been changed! Will be force logout. \nOrg=[%s] \nNew=[%s]",
             PemText(saved).constData(), PemText(peer).constData());
    UlvoSslChangeWatch::Instance()->Report(login->GetSessionId(), saved, peer);
    emit SigLogoutRequired();
    return false;
}
