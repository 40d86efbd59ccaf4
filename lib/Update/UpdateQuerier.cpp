/*
 * Asks the update service for the installer on offer and reports the outcome through SigFinished
 * or SigError. Query starts a chain of requests, one per redirect hop, with m_strUrl holding the
 * current address. The finished slot sorts each reply into a failure, a further hop or a body to
 * parse. An offer is stored only after its build has been compared with the running client's.
 */
#include "lib/Update/UpdateQuerier.h"

#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoVersions.h"
#include "lib/Update/UpdateConnection.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

namespace {
// Redirects followed in one query; the next one after that is reported as a connection failure.
const int kMaxRedirects = 33;
const int kTextConnectionFailed = 3312; // tq_client_upgrade_msg_check_tqc_version_error
const int kTextParseFailed = 3315;      // tq_client_upgrade_msg_parse_update_info_error
const int kLogBodyLimit = 512;

QByteArray Latin(const QString& text)
{
    return text.toUtf8();
}
} // namespace

// The file type defaults to the kind of copy that is running; SetFileType can override it before
// Query.
UpdateQuerier::UpdateQuerier(QObject* parent)
    : QObject(parent), m_pNetwork(new QNetworkAccessManager(this)), m_pTimer(new QTimer(this)),
      m_fileType(IsPortableCopy() ? FILE_TYPE_PORTABLE : FILE_TYPE_INSTALLER)
{
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &UpdateQuerier::SlotAbort);
}

void UpdateQuerier::SetBits(bool bits32)
{
    m_strBits = bits32 ? QStringLiteral("32") : QStringLiteral("64");
}

void UpdateQuerier::SetFileType(FILE_TYPE type)
{
    m_fileType = type;
}

void UpdateQuerier::Query()
{
    m_nRedirectCount = 0;
    // Cleared for each query, so the flag describes the latest one only.
    m_blOlderOfferRefused = false;
    m_strUrl = UpdateConnection::GetUpdateServerUrl();
    DoQuery();
}

// Sends the request for one hop. Each hop passes the HTTPS test here, the configured endpoint as
// well as redirect targets. A refusal emits SigError synchronously, so a caller of Query can
// receive it before Query returns.
void UpdateQuerier::DoQuery()
{
    QUrl url(m_strUrl);
    if (!UpdateConnection::IsHttps(url)) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Refused update query to a non-HTTPS url [%s]",
                 Latin(MaskUrlSecrets(m_strUrl)).constData());
        FailConnection();
        return;
    }
    // A redirect target that brings its own query is used as it stands; one without a query gets
    // the parameters added again.
    if (!url.hasQuery()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("identify"), QStringLiteral("TarnwatchClient"));
        query.addQueryItem(QStringLiteral("min_server"),
                           QString::number(GetBuildNumber(GetServerVersionWithBuild(true))));
        query.addQueryItem(QStringLiteral("os"), QStringLiteral("Linux"));
        query.addQueryItem(QStringLiteral("bits"), m_strBits);
        query.addQueryItem(QStringLiteral("file_type"), UpdateConnection::FileTypeText(m_fileType));
        url.setQuery(query);
        // Stored with its query, because CheckRedirectedUrl compares redirect targets with the
        // full address that was requested.
        m_strUrl = url.toString();
    }
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Query server to host '%s' with query '%s'",
             Latin(url.host()).constData(), Latin(url.query()).constData());
    // Unlike in the downloader, arriving data does not restart the timer, so this limits the whole
    // hop.
    m_pTimer->start(UpdateConnection::GetStallTimeoutMs());
    QNetworkReply* reply = m_pNetwork->get(UpdateConnection::MakeRequest(url));
    connect(reply, &QNetworkReply::finished, this, &UpdateQuerier::SlotCheckQueryResult);
    connect(this, &UpdateQuerier::SigAbortRequest, reply, &QNetworkReply::abort);
}

void UpdateQuerier::SlotCheckQueryResult()
{
    m_pTimer->stop();
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Once finished, this reply must not react to an abort meant for the next hop, which
    // CheckRedirectedUrl may start below.
    disconnect(this, &UpdateQuerier::SigAbortRequest, reply, &QNetworkReply::abort);
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Query update failed. (reason: %s)",
                 Latin(reply->errorString()).constData());
        FailConnection();
    } else if (!CheckRedirectedUrl(reply)) {
        ParseJsonFromReply(reply);
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Query update finished!");
    }
    reply->deleteLater();
}

// Returns true when the redirect was dealt with, by a new request or by a reported failure; the
// caller must then leave the body alone. False means this reply is the answer to parse.
bool UpdateQuerier::CheckRedirectedUrl(QNetworkReply* reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty()) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "No need to redirect url.");
        return false;
    }
    const QString resolved = reply->url().resolved(target).toString();
    // A redirect to the address just requested is not followed, which would only repeat the
    // request.
    if (resolved.isEmpty() || resolved == m_strUrl) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Redirected url not changed. [%s]",
                 Latin(MaskUrlSecrets(resolved)).constData());
        return false;
    }
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Redirect from [%s] to [%s]",
             Latin(MaskUrlSecrets(m_strUrl)).constData(), Latin(MaskUrlSecrets(resolved)).constData());
    if (m_nRedirectCount < kMaxRedirects) {
        ++m_nRedirectCount;
        m_strUrl = resolved;
        DoQuery();
    } else {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Max redirection hit. (%s)",
                 Latin(MaskUrlSecrets(resolved)).constData());
        FailConnection();
    }
    return true;
}

// Emits exactly one signal on each path: SigError for an unusable reply or an older build,
// SigFinished otherwise.
void UpdateQuerier::ParseJsonFromReply(QNetworkReply* reply)
{
    const QByteArray body = reply->readAll();
    UpdateInfo info;
    const UpdateReplyStatus status = ParseUpdateReply(body, &info);
    if (status == UpdateReplyStatus::NotAnObject) {
        // The body comes from outside and may be large, so at most 512 bytes of it reach the log.
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Response is not in Json format. (receive: '%s')",
                 body.left(kLogBodyLimit).constData());
        emit SigError(GetText(kTextParseFailed));
        return;
    }
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_DEBUG, "Query result: [%s]", body.left(kLogBodyLimit).constData());
    if (status == UpdateReplyStatus::MissingMembers) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Invalid json format");
        emit SigError(GetText(kTextParseFailed));
        return;
    }
    // Never offer an installer older than the running client.
    int offeredBuild = 0;
    // An equal build passes: with client build 200, an offer of 199 is refused and 200 is
    // accepted.
    if (GetOfferedBuild(info.Version, &offeredBuild) &&
        offeredBuild < GetBuildNumber(GetClientVersionWithBuild(false))) {
        ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Refused update to an older client [%s]",
                 Latin(info.Version).constData());
        // Set before the signal, so a directly connected slot can tell this refusal from a parse
        // error, which carries the same text.
        m_blOlderOfferRefused = true;
        emit SigError(GetText(kTextParseFailed));
        return;
    }
    // m_info changes only here, so a failed query leaves the earlier offer in place.
    m_info = info;
    emit SigFinished();
}

void UpdateQuerier::SlotAbort()
{
    ULVO_LOG(DebugLogger::UPDATE, DebugLogger::LOG_ERROR, "Query update server timeout.");
    // The aborted reply finishes with an error, and SlotCheckQueryResult turns that into SigError.
    emit SigAbortRequest();
}

void UpdateQuerier::FailConnection()
{
    emit SigError(GetText(kTextConnectionFailed));
}
