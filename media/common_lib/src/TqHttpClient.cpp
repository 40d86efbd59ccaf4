/*
 * Sends HTTP/1.1 requests over one TqSocket, reads the status line and head, and hands out the
 * body plain or with its chunk framing removed. Each send connects anew; the GET paths then run
 * CheckHttpResponse and ParseHeaders, while an upload reads no answer. m_State keeps the order: 1
 * once a GET is written, 2 once its head is read or an upload is opened, and GetHeader, WriteBody
 * and ReadContentArrived need 2. A send's return value covers connecting and writing, while the
 * server's verdict is kept in m_LastResult for GetResponseStatus.
 */
#include "media/common_lib/src/TqHttpClient.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Utils/SessionToken.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqSocket.h"
#include "media/common_lib/src/Utilities.h"
#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <cstring>

namespace {
constexpr int kLineBuffer = 2048;

QByteArray Md5Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// Takes the text between the '=' after the name and the next comma, then strips quotes from each
// end separately. For qop="auth,auth-int" the cut leaves one leading quote, the result is auth,
// and DigestLine uses that form. A missing name gives an empty array.
QByteArray Directive(const QByteArray& header, const char* name)
{
    const int at = header.indexOf(name);
    if (at < 0)
        return QByteArray();
    const int eq = header.indexOf('=', at);
    if (eq < 0)
        return QByteArray();
    int end = header.indexOf(',', eq + 1);
    if (end < 0)
        end = header.size();
    QByteArray value = header.mid(eq + 1, end - eq - 1).trimmed();
    while (value.startsWith('"'))
        value.remove(0, 1);
    while (value.endsWith('"'))
        value.chop(1);
    return value;
}

// The request's cookie header, or nothing when the cookie text is not a plain
// "name=value" (IsPlainCookie): a value holding a line break or ";" never adds a
// header or a cookie.
QByteArray CookieLine(const QString& cookie)
{
    if (cookie.isEmpty())
        return QByteArray();
    if (!IsPlainCookie(cookie)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "The cookie is no plain token: sent without it.");
        return QByteArray();
    }
    return "Cookie: " + cookie.toLatin1() + "\r\n";
}
} // namespace

TqHttpClient::TqHttpClient(const UrlInfo& info, int timeoutSec, bool preemptiveBasic)
    : m_pSocket(new TqSocket(info.host, info.port, timeoutSec, info.secure)), m_Info(info),
      m_PreemptiveBasic(preemptiveBasic), m_TimeoutSec(timeoutSec)
{
    // Requests to the login server carry the session of the login record, and only a
    // plain token ever becomes their cookie.
    const QString sessionId = GetSessionId();
    if (IsLoginServer(info.host, info.port) && IsSessionToken(sessionId))
        m_Info.cookie = QStringLiteral("id=") + sessionId;
    // RequestLine and DigestLine put their own slash in front, so "//live/1" is stored as "live/1"
    // and gets exactly one back.
    while (m_Info.path.startsWith(QLatin1Char('/')))
        m_Info.path.remove(0, 1);
}

TqHttpClient::~TqHttpClient()
{
    delete m_pSocket;
}

QByteArray TqHttpClient::RequestLine() const
{
    return "GET /" + EncodeQueryValues(m_Info.path).toLatin1() + " HTTP/1.1\r\n";
}

QString TqHttpClient::BasicLine() const
{
    const QByteArray credentials = (m_Info.username + QLatin1Char(':') + m_Info.password).toLatin1();
    return QStringLiteral("Authorization: Basic ") + QString::fromLatin1(credentials.toBase64());
}

// Answers the challenge ParseHeaders left in m_Authenticate, so it needs a 401 first. The response
// is MD5 over HA1 (user, realm, password), the nonce and HA2 (method, uri); with auth or auth-int
// the count, cnonce and qop go in as well, and auth-int also hashes the body into HA2.
QString TqHttpClient::DigestLine(const QString& method, const QByteArray& body) const
{
    const QByteArray realm = Directive(m_Authenticate, "realm");
    const QByteArray opaque = Directive(m_Authenticate, "opaque");
    const QByteArray nonce = Directive(m_Authenticate, "nonce");
    const QByteArray algorithm = Directive(m_Authenticate, "algorithm");
    const QByteArray qop = Directive(m_Authenticate, "qop");
    const QByteArray uri = "/" + m_Info.path.toUtf8();
    const QByteArray nc = "00000001";
    QRandomGenerator rng(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    QByteArray cnonceRaw;
    for (int i = 0; i < 16; ++i)
        cnonceRaw.append(static_cast<char>(rng.generate() & 0xFF));
    const QByteArray cnonce = cnonceRaw.toHex();
    const QByteArray user = m_Info.username.toUtf8();
    const QByteArray ha1 = Md5Hex(user + ':' + realm + ':' + m_Info.password.toUtf8());
    const QByteArray ha2 = qop == "auth-int" ? Md5Hex(method.toUtf8() + ':' + uri + ':' + Md5Hex(body))
                                             : Md5Hex(method.toUtf8() + ':' + uri);
    // The hash must match what is sent: without a qop the line below carries no nc or cnonce, so
    // the shorter form leaves them out.
    const QByteArray response = (qop == "auth" || qop == "auth-int")
                                    ? Md5Hex(ha1 + ':' + nonce + ':' + nc + ':' + cnonce + ':' + qop + ':' + ha2)
                                    : Md5Hex(ha1 + ':' + nonce + ':' + ha2);
    QByteArray line = "Authorization: Digest username=\"" + user + "\", realm=\"" + realm + "\", nonce=\"" + nonce +
                      "\", uri=\"" + uri + "\", response=\"" + response + "\"";
    if (!qop.isEmpty())
        line += ", qop=" + qop + ", nc=" + nc + ", cnonce=\"" + cnonce + "\"";
    if (!algorithm.isEmpty())
        line += ", algorithm=\"" + algorithm + "\"";
    if (!opaque.isEmpty())
        line += ", opaque=\"" + opaque + "\"";
    return QString::fromUtf8(line);
}

bool TqHttpClient::WritePiece(const QByteArray& piece)
{
    // Written whole: a status request for hundreds of devices runs far past 2 KiB.
    int done = 0;
    while (done < piece.size()) {
        const int n = m_pSocket->WriteData(piece.constData() + done, piece.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Sets one end time for connecting, writing and reading the head together. With a time-out of 10 s
// and an owner's deadline 4 s away, the 4 s win; a Forever deadline compares as the latest
// possible time, so the 10 s hold.
void TqHttpClient::BeginRequest()
{
    if (m_TimeoutSec <= 0)
        return;
    const QDeadlineTimer request(qint64(m_TimeoutSec) * 1000);
    m_pSocket->SetDeadline(request.deadlineNSecs() < m_Deadline.deadlineNSecs() ? request : m_Deadline);
}

// Without this the request's end time would also cut off the body, which for a stream may run far
// longer. SendGet and SendRange are separate methods so that this follows each of their early
// returns.
void TqHttpClient::EndRequest()
{
    m_pSocket->SetDeadline(m_Deadline);
}

void TqHttpClient::SetDeadline(const QDeadlineTimer& deadline)
{
    m_Deadline = deadline;
    m_pSocket->SetDeadline(deadline);
}

qint64 TqHttpClient::RangeStart(const QByteArray& contentRange)
{
    const QByteArray v = contentRange.trimmed();
    if (!v.startsWith("bytes "))
        return -1;
    const int dash = v.indexOf('-', 6);
    if (dash <= 6)
        return -1;
    bool ok = false;
    const qint64 start = v.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return ok && start >= 0 ? start : -1;
}

qint64 TqHttpClient::RangeLength(const QByteArray& contentRange)
{
    const qint64 first = RangeStart(contentRange);
    if (first < 0)
        return -1;
    const QByteArray v = contentRange.trimmed();
    const int dash = v.indexOf('-', 6);
    int slash = v.indexOf('/', dash);
    // The total is optional: "bytes 100-999" is read to its end and gives 999 - 100 + 1 = 900,
    // since both ends belong to the range.
    if (slash < 0)
        slash = v.size();
    bool ok = false;
    const qint64 last = v.mid(dash + 1, slash - dash - 1).trimmed().toLongLong(&ok);
    return ok && last >= first ? last - first + 1 : -1;
}

int TqHttpClient::SendRequestByGet()
{
    BeginRequest();
    const int rc = SendGet();
    EndRequest();
    return rc;
}

int TqHttpClient::SendGet()
{
    m_ChunkRemaining = 0;
    m_ChunkedEnded = false;
    if (m_pSocket->BuildConnect() != 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to build socket connection!");
        return IO_FAILED;
    }
    // Connection: close lets the end of the connection mark the end of a body sent without a
    // length, and fits the new connection each send makes.
    if (!WritePiece(RequestLine()) || !WritePiece("Host: " + m_Info.host.toUtf8() + "\r\n") ||
        !WritePiece("Connection: close\r\n"))
        return IO_FAILED;
    if (!m_Info.cookie.isEmpty() && !WritePiece(CookieLine(m_Info.cookie)))
        return IO_FAILED;
    if (!m_PendingAuth.isEmpty()) {
        const QByteArray auth = m_PendingAuth.toUtf8() + "\r\n";
        m_PendingAuth.clear();
        if (!WritePiece(auth))
            return IO_FAILED;
    }
    if (!WritePiece("\r\n"))
        return IO_FAILED;
    // CheckHttpResponse accepts only state 1, so this comes first. Its result does not change the
    // return value: a 401 or a broken head still gives OK here and shows in m_LastResult.
    m_State = 1;
    m_LastResult = CheckHttpResponse();
    return OK;
}

// Sends once and, after a 401, once more with the scheme the server named; a header naming both
// gets Digest. The second answer is final, even another 401. Each round passes through
// BeginRequest, so with a 10 s time-out the two may take 20 s unless the owner's deadline is
// nearer.
int TqHttpClient::SendRequest()
{
    if (m_PreemptiveBasic)
        m_PendingAuth = BasicLine();
    const int first = SendRequestByGet();
    if (m_LastResult != UNAUTHORIZED)
        return first;
    if (m_Authenticate.contains("Digest"))
        m_PendingAuth = DigestLine(QStringLiteral("GET"), QByteArray());
    else if (m_Authenticate.contains("Basic"))
        m_PendingAuth = BasicLine();
    else
        return first;
    return SendRequestByGet();
}

int TqHttpClient::SendFileRequest(uint64_t offset)
{
    BeginRequest();
    const int rc = SendRange(offset);
    EndRequest();
    return rc;
}

// The range is open-ended: offset 1000 asks for "bytes=1000-". A plain 200 counts as OK just like
// a 206, so the caller needs the status, or RangeStart on the Content-Range, to know where the
// body begins.
int TqHttpClient::SendRange(uint64_t offset)
{
    m_ChunkRemaining = 0;
    m_ChunkedEnded = false;
    if (m_pSocket->BuildConnect() != 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to build socket connection!");
        return IO_FAILED;
    }
    QByteArray request = RequestLine();
    request +=
        "User-Agent: Ulvomark Media Player\r\nRange: bytes=" + QByteArray::number(static_cast<qulonglong>(offset)) +
        "-\r\nIcy-MetaData: 1\r\n";
    request += "Host: " + m_Info.host.toUtf8() + "\r\n";
    request += "Connection: close\r\n";
    request += CookieLine(m_Info.cookie);
    request += "\r\n";
    if (!WritePiece(request))
        return IO_FAILED;
    m_State = 1;
    m_LastResult = CheckHttpResponse();
    return OK;
}

// Announces a fixed length of 4294967296 bytes (4 GiB) up front, so the data can follow piece by
// piece through WriteBody. State 2 is set at once, without waiting for an answer. BeginRequest is
// not used: only the socket's connect limit and the owner's deadline bound the connect.
int TqHttpClient::OpenRawDataUpload()
{
    m_ChunkRemaining = 0;
    m_ChunkedEnded = false;
    if (m_pSocket->BuildConnect() != 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Connection failed!");
        return IO_FAILED;
    }
    QString text = QStringLiteral("POST /") + m_Info.path + QStringLiteral(" HTTP/1.1\r\n");
    text += QStringLiteral("Host: ") + m_Info.host + QLatin1Char(':') + QString::number(m_Info.port) +
            QStringLiteral("\r\n");
    text += QString::fromLatin1(CookieLine(m_Info.cookie));
    text +=
        QStringLiteral("Content-Type: multipart/form-data; boundary=-----------ULVOMULTIPART_BOUNDARY-----------\r\n"
                       "Content-Length: 4294967296\r\n"
                       "Cache-Control :no-cache\r\n"
                       "Connection: keep-alive\r\n"
                       "\r\n"
                       "-------------ULVOMULTIPART_BOUNDARY-----------\r\n"
                       "Content-Disposition: form-data; name=\"file1\"; filename=\"fake.txt\"\r\n\r\n"
                       "Content-Type: application/octet-stream\r\n\r\n");
    const QByteArray bytes = text.toUtf8();
    if (m_pSocket->WriteData(bytes.constData(), bytes.size()) <= 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Write data faild.");
        return IO_FAILED;
    }
    m_State = 2;
    return OK;
}

int TqHttpClient::WriteBody(const char* data, int length)
{
    if (m_State != 2)
        return -1;
    return m_pSocket->WriteData(data, length);
}

int TqHttpClient::CheckHttpResponse()
{
    m_StatusCode = 0;
    if (m_State != 1)
        return BAD_STATE;
    char line[kLineBuffer];
    if (m_pSocket->ReadLine(line, kLineBuffer) < 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Read to line end failed!");
        return IO_FAILED;
    }
    const QList<QByteArray> words = QByteArray(line).split(' ');
    QList<QByteArray> parts;
    for (const QByteArray& w : words) {
        if (!w.isEmpty())
            parts.append(w);
    }
    if (parts.size() < 2)
        return IO_FAILED;
    if (!parts[0].startsWith("HTTP/1.0") && !parts[0].startsWith("HTTP/1.1"))
        return BAD_STATUS;
    // The code is stored first, so GetResponseStatus has it even when the head is broken. The head
    // is read before the code is judged, since the retry after a 401 needs its WWW-Authenticate
    // and body reads need state 2.
    m_StatusCode = parts[1].toInt();
    const int r = ParseHeaders();
    if (r != OK)
        return r;
    if (m_StatusCode >= 200 && m_StatusCode < 300)
        return OK;
    if (parts[1].startsWith("401"))
        return UNAUTHORIZED;
    return BAD_STATUS;
}

int TqHttpClient::ParseHeaders()
{
    m_Authenticate.clear();
    m_TransferEncoding.clear();
    m_Headers.clear();
    char line[kLineBuffer];
    for (int i = 0; i < 30; ++i) {
        const int n = m_pSocket->ReadLine(line, kLineBuffer);
        if (n < 0)
            return IO_FAILED;
        if (n == 0) {
            m_State = 2;
            return OK;
        }
        // For a line too long for the buffer ReadLine returns the full buffer size, one more than
        // the characters kept, so the length is taken from the terminator.
        const QByteArray text(line, static_cast<int>(std::strlen(line)));
        // The name ends at the first separator: "Content-Length: 42" gives "Content-Length" and "
        // 42", trimmed below. A line that begins with a separator, such as a folded continuation,
        // or that has none fails the whole head.
        int end = 0;
        while (end < text.size() && !std::strchr(" :;=", text.at(end)))
            ++end;
        if (end == 0)
            return BAD_STATE;
        if (end >= text.size())
            return BAD_STATE;
        const QByteArray name = text.left(end);
        const QByteArray value = text.mid(end + 1);
        if (name.compare("content-type", Qt::CaseInsensitive) == 0) {
            if (!m_Headers.contains(CONTENT_TYPE))
                m_Headers.insert(CONTENT_TYPE, value.trimmed());
        } else if (name.compare("content-length", Qt::CaseInsensitive) == 0) {
            m_Headers.insert(CONTENT_LENGTH, value.trimmed());
        } else if (name.compare("content-range", Qt::CaseInsensitive) == 0) {
            m_Headers.insert(CONTENT_RANGE, value.trimmed());
        } else if (name.left(16).compare("WWW-Authenticate", Qt::CaseInsensitive) == 0) {
            m_Authenticate = value;
        } else if (name.left(17).compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            m_TransferEncoding = value.trimmed();
        }
    }
    m_State = 2;
    return OK;
}

// Both values describe the last answer looked at: a send that fails to connect or write leaves
// them as they were, so check the send's own result first.
int TqHttpClient::GetResponseStatus(int* status) const
{
    if (status)
        *status = m_StatusCode;
    return m_LastResult;
}

int TqHttpClient::GetHeader(int key, QByteArray* value) const
{
    if (key > CONTENT_RANGE || key < 0)
        return BAD_KEY;
    if (m_State != 2)
        return BAD_STATE;
    if (!m_Headers.contains(key))
        return ABSENT;
    if (value)
        *value = m_Headers.value(key);
    return OK;
}

// Passes the same number as least and most, so it blocks until length bytes have come, the body
// ends or the read fails; after a shorter count the rest of the buffer is zeros.
int TqHttpClient::ReadContentData(char* buffer, int length)
{
    if (length <= 0 || !buffer)
        return -1;
    std::memset(buffer, 0, static_cast<size_t>(length));
    return ReadContentArrived(buffer, length, length);
}

// With least 8, most 20 and chunks of 5 and 10 bytes, the first round takes 5, the second needs 3
// more and may take all 10, so 8 to 15 bytes come back. m_ChunkRemaining carries the rest of a
// chunk into the next call.
int TqHttpClient::ReadContentArrived(char* buffer, int least, int most)
{
    if (least <= 0 || !buffer)
        return -1;
    if (most < least)
        most = least;
    if (m_TransferEncoding != "chunked") {
        if (m_State != 2)
            return -1;
        return m_pSocket->ReadArrived(buffer, least, most);
    }
    if (m_ChunkedEnded)
        return 0;
    int total = 0;
    while (total < least) {
        if (m_ChunkRemaining <= 0) {
            char line[kLineBuffer];
            const int n = m_pSocket->ReadLine(line, kLineBuffer);
            long size = 0;
            int digits = 0;
            if (n > 0) {
                // Reads hex digits up to the first other character: "1A;name=x" gives 1 * 16 + 10
                // = 26, and the extension is ignored.
                for (int i = 0; i < n; ++i, ++digits) {
                    const char c = line[i];
                    int v = -1;
                    if (c >= '0' && c <= '9')
                        v = c - '0';
                    else if (c >= 'a' && c <= 'f')
                        v = c - 'a' + 10;
                    else if (c >= 'A' && c <= 'F')
                        v = c - 'A' + 10;
                    if (v < 0)
                        break;
                    // A chunk size beyond int range is no chunk this client can take.
                    if (size > (0x7FFFFFFF - v) / 16)
                        return -1;
                    size = size * 16 + v;
                }
            }
            // The last chunk (size 0) ends the body as a close would; a line that is no
            // chunk size at all is a broken stream.
            if (digits == 0)
                return -1;
            if (size == 0) {
                m_ChunkedEnded = true;
                return total;
            }
            m_ChunkRemaining = static_cast<int>(size);
        }
        if (m_State != 2) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to read socket.");
            return -1;
        }
        const int n = m_pSocket->ReadArrived(buffer + total, qMin(m_ChunkRemaining, least - total),
                                             qMin(m_ChunkRemaining, most - total));
        if (n < 0) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to read socket.");
            return -1;
        }
        if (n == 0)
            return total;
        m_ChunkRemaining -= n;
        total += n;
        // The line break after the chunk's data has to go now; left in place, it would be read as
        // an empty size line and taken for a broken stream.
        if (m_ChunkRemaining == 0) {
            char crlf[2];
            m_pSocket->ReadData(crlf, 2);
        }
    }
    return total;
}

int TqHttpClient::ReadContentToLineEnd(char* buffer, int size)
{
    if (size <= 1 || !buffer) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "The buffer size should larger than 1.");
        return -1;
    }
    if (m_TransferEncoding != "chunked")
        return m_pSocket->ReadLine(buffer, size);
    // Goes byte by byte through ReadContentData because a line may run across chunks, whose size
    // lines a direct ReadLine would return as text.
    int count = 0;
    for (;;) {
        char c = 0;
        if (ReadContentData(&c, 1) != 1)
            return -1;
        if (c == '\r') {
            char next = 0;
            if (ReadContentData(&next, 1) != 1)
                return -1;
            break;
        }
        if (c == '\n')
            continue;
        // Characters beyond the buffer are dropped but still read up to the line end: with size 5,
        // "abcdefg" gives "abcd" and 4.
        if (count < size - 1)
            buffer[count++] = c;
    }
    buffer[count] = '\0';
    return count;
}

// Only raises the socket's flag, which a thread busy connecting or reading sees between its waits.
// Close does not lower it and BuildConnect then refuses, so closing does not make the client
// usable again.
void TqHttpClient::Abort()
{
    m_pSocket->Abort();
}

bool TqHttpClient::IsAborted() const
{
    return m_pSocket->IsAborted();
}

void TqHttpClient::SetPartialOnTimeout(bool partial)
{
    m_pSocket->SetPartialOnTimeout(partial);
}

void TqHttpClient::Close()
{
    m_pSocket->Close();
}

void TqHttpClient::MoveToThread(QThread* thread)
{
    if (thread)
        m_pSocket->MoveToThread(thread);
}
