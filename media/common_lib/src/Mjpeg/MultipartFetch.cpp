/*
 * Pulls the parts of a multipart HTTP response one by one over a single TqHttpClient. NextPartInfo
 * connects when needed, reads a part's headers and reports its type and length; FetchContent then
 * hands over the body. A body with a Content-Length stays on the connection until FetchContent
 * reads it, while one without is first collected in m_PartBuffer up to the next boundary.
 * m_HasLength carries this difference into the following NextPartInfo, so each part's body must be
 * fetched before the next part is asked for. A failed read clears m_Connected, and the next
 * NextPartInfo connects again.
 */
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqHttpClient.h"
#include <cstring>

namespace {
// A part that declares a body larger than this is no media frame: the stream is refused
// before anything is allocated for it.
constexpr uint64_t kMaxDeclaredLength = 32u * 1024u * 1024u;

// Reads the leading digits and stops at the first other character: "512 bytes" gives 512, and text
// without digits gives 0 with ok still true. Above 512 MiB (16 times the limit) it stops with ok
// false, long before 64 bits could overflow.
uint64_t ParseDecimal(const QString& text, bool* ok)
{
    uint64_t value = 0;
    int i = 0;
    const QString t = text.trimmed();
    for (; i < t.size() && t.at(i).isDigit(); ++i) {
        value = value * 10 + static_cast<uint64_t>(t.at(i).digitValue());
        if (value > kMaxDeclaredLength * 16) {
            *ok = false;
            return value;
        }
    }
    *ok = true;
    return value;
}
} // namespace

MultipartFetch::MultipartFetch(const UrlInfo& info, int timeoutSec)
    : m_PartBuffer(new uint8_t[PART_BUFFER_SIZE]), m_Info(info), m_TimeoutSec(timeoutSec)
{
    // Without a usable port the standard HTTP port is taken.
    if (m_Info.port <= 0)
        m_Info.port = 80;
    m_Line[0] = '\0';
}

MultipartFetch::~MultipartFetch()
{
    Close();
}

void MultipartFetch::Close()
{
    // Deleting under the lock means that Abort on another thread meets either a living client or
    // null. m_Aborted is left alone, so closing does not lift an abort.
    QMutexLocker lock(&m_ClientLock);
    delete m_pClient;
    m_pClient = nullptr;
    m_PartHeaders.clear();
    m_Connected = false;
}

void MultipartFetch::Abort()
{
    QMutexLocker lock(&m_ClientLock);
    // Set even when there is no client yet: Connector tests it under the same lock before it makes
    // one.
    m_Aborted = true;
    if (m_pClient)
        m_pClient->Abort();
}

// Needs a client. Callers take a negative result as a failed read and 0 as an empty line; the text
// stays in m_Line until the next call.
int MultipartFetch::ReadLine()
{
    return m_pClient->ReadContentToLineEnd(m_Line, LINE_BUFFER_SIZE);
}

// Splits the value into type, "boundary" and word. "multipart/x-mixed-replace; boundary=frame"
// gives three tokens and the result "--frame".
QByteArray MultipartFetch::GetBoundaryFrom(const QByteArray& contentType)
{
    const QByteArray value = contentType.left(LINE_BUFFER_SIZE - 1);
    // The spelling "multipart/ mixed" has a blank inside the type. Splitting at blanks would tear
    // it apart, so they are kept for such a value and trimmed off the word at the end.
    const bool spacedMixed = value.contains("multipart/ mixed");
    QList<QByteArray> tokens;
    QByteArray current;
    for (const char c : value) {
        const bool sep = c == ':' || c == ';' || c == '=' || (!spacedMixed && c == ' ');
        if (sep) {
            if (!current.isEmpty())
                tokens.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        tokens.append(current);
    if (tokens.isEmpty() || !(tokens[0].contains("multipart/x-mixed-replace") ||
                              tokens[0].contains("multipart/mixed") || tokens[0].contains("multipart/ mixed"))) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to find MIME type.");
        return QByteArray();
    }
    if (tokens.size() < 3 || !tokens[1].contains("boundary"))
        return QByteArray();
    QByteArray word;
    // Takes the first non-empty piece between dashes and quotes, so frame, --frame and "--frame"
    // in quotes all end as "--frame". A word with an inner dash is cut there: "my-cam" gives
    // "--my", which the stream's "--my-cam" lines still contain.
    for (const QByteArray& piece : tokens[2].split('-')) {
        const QByteArray unquoted = piece.split('"').value(0);
        const QList<QByteArray> quoteParts = piece.split('"');
        for (const QByteArray& q : quoteParts) {
            if (!q.isEmpty()) {
                word = q;
                break;
            }
        }
        Q_UNUSED(unquoted);
        if (!word.isEmpty())
            break;
    }
    word = word.trimmed();
    if (word.isEmpty())
        return QByteArray();
    return "--" + word;
}

// Names come in lower case from the callers. The two extrasize headers announce raw bytes that
// follow their own line directly, so these must be read here, before the next header line; they
// are filed as base64 under the matching extradata name.
void MultipartFetch::StoreHeader(const QString& name, const QString& value)
{
    m_PartHeaders.insert(name, value);
    if (name != QLatin1String("vdo-extrasize") && name != QLatin1String("ado-extrasize"))
        return;
    bool ok = false;
    const uint64_t n = ParseDecimal(value, &ok);
    if (!ok || n == 0)
        return;
    const QString key =
        name == QLatin1String("vdo-extrasize") ? QStringLiteral("vdo-extradata") : QStringLiteral("ado-extradata");
    if (n > static_cast<uint64_t>(EXTRA_BUFFER_SIZE)) {
        // The bytes still follow the header line: pass over them to stay in step with the
        // stream, but keep none of a configuration larger than its buffer.
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Extra data too large: %llu",
                 static_cast<unsigned long long>(n));
        // Too much even for the scratch buffer: the connection is given up instead, which
        // NextPartInfo notices by testing m_Connected after the headers.
        if (n > static_cast<uint64_t>(PART_BUFFER_SIZE)) {
            m_Connected = false;
            return;
        }
        m_pClient->ReadContentData(reinterpret_cast<char*>(m_PartBuffer.get()), static_cast<int>(n));
        return;
    }
    char extra[EXTRA_BUFFER_SIZE];
    const int got = m_pClient->ReadContentData(extra, static_cast<int>(n));
    if (got > 0)
        m_PartHeaders.insert(key, QString::fromLatin1(QByteArray(extra, got).toBase64()));
}

// Reads up to 30 lines until one contains the boundary. A Content-Length met first means that
// headers came with no boundary before them: the rest of them is read up to the blank line, and
// NO_BOUNDARY is returned with m_HasLength and m_Length set, so that Connector can pass over that
// body.
int MultipartFetch::SearchBoundary()
{
    m_HasLength = false;
    for (int i = 0; i < 30; ++i) {
        const int n = ReadLine();
        if (n < 0)
            return READ_FAILED;
        const QByteArray line(m_Line, n);
        if (n > 0 && line.contains(m_Boundary))
            return OK;
        const int colon = line.indexOf(':');
        if (colon >= 0) {
            const QString name = QString::fromLatin1(line.left(colon)).trimmed().toLower();
            const QString value = QString::fromLatin1(line.mid(colon + 1)).trimmed();
            if (name == QLatin1String("content-length")) {
                StoreHeader(name, value);
                bool ok = false;
                const uint64_t length = ParseDecimal(value, &ok);
                m_HasLength = true;
                // An unreadable or oversized length becomes the largest 32-bit number, which fails
                // Connector's comparison with the buffer size.
                m_Length = (ok && length <= kMaxDeclaredLength) ? static_cast<uint32_t>(length) : 0xFFFFFFFFu;
                for (int k = 0; k < 30; ++k) {
                    const int m = ReadLine();
                    if (m <= 0)
                        break;
                }
                break;
            }
        }
    }
    if (m_HasLength)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Not found Boundry");
    else
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Can not match the boundry in body header!");
    return NO_BOUNDARY;
}

// Does nothing while connected. A failed attempt leaves its client in place with m_Connected
// false, and the next attempt replaces it.
int MultipartFetch::Connector()
{
    if (m_Connected)
        return OK;
    {
        // The lock covers only the exchange of the client. The request and reads below block
        // without it; otherwise Abort would wait for the very read it has to end.
        QMutexLocker lock(&m_ClientLock);
        if (m_Aborted)
            return NOT_CONNECTED;
        delete m_pClient;
        m_pClient = nullptr;
        m_HasLength = false;
        m_ContentType.clear();
        m_Length = 0;
        m_PartHeaders.clear();
        m_pClient = new TqHttpClient(m_Info, m_TimeoutSec, true);
        m_pClient->SetPartialOnTimeout(m_PartialOnTimeout);
        // The request, its head, the first boundary and the first part within the
        // time-out in all.
        m_pClient->SetDeadline(QDeadlineTimer(qint64(m_TimeoutSec) * 1000));
    }
    int status = 0;
    if (m_pClient->SendRequest() != TqHttpClient::OK || m_pClient->GetResponseStatus(&status) != TqHttpClient::OK)
        return NOT_CONNECTED;
    QByteArray type;
    m_pClient->GetHeader(TqHttpClient::CONTENT_TYPE, &type);
    QByteArray boundary = GetBoundaryFrom(type);
    // A first head that names no boundary gets one more chance: ParseHeaders is called and the
    // Content-Type looked at again.
    if (boundary.isEmpty()) {
        if (m_pClient->ParseHeaders() != TqHttpClient::OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Check content type failed again");
            return NOT_CONNECTED;
        }
        type.clear();
        m_pClient->GetHeader(TqHttpClient::CONTENT_TYPE, &type);
        boundary = GetBoundaryFrom(type);
    }
    if (boundary.isEmpty())
        return NOT_CONNECTED;
    m_Boundary = boundary;
    if (SearchBoundary() != OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Cannot match the boundary in body header!");
        // The stream began with a part that had no boundary before it. Its body is read into the
        // scratch buffer and dropped, and the boundary must follow. That needs a declared length
        // of at most 2 MiB.
        if (!m_HasLength || m_Length > static_cast<uint32_t>(PART_BUFFER_SIZE))
            return NO_BOUNDARY;
        if (m_Length > 0 && m_pClient->ReadContentData(reinterpret_cast<char*>(m_PartBuffer.get()),
                                                       static_cast<int>(m_Length)) != static_cast<int>(m_Length))
            return NO_BOUNDARY;
        if (SearchBoundary() != OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Cannot match the boundary in body header!");
            return NO_BOUNDARY;
        }
    }
    // The boundary line is already consumed. With the flag cleared, NextPartInfo goes straight to
    // the part's headers instead of looking for another boundary.
    m_HasLength = false;
    m_Connected = true;
    return OK;
}

int MultipartFetch::TestConnect()
{
    // A connection opened here is kept, and the first NextPartInfo carries on with it.
    const int rc = Connector();
    if (rc != OK)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "This Multipart Connection is invalid! [%d]", rc);
    return rc;
}

// Reads at most 30 lines. Content-Type is required, Content-Length optional.
int MultipartFetch::ReadPartHeaders()
{
    m_HasLength = false;
    bool sawType = false;
    m_Length = 0;
    for (int i = 0; i < 30; ++i) {
        const int n = ReadLine();
        if (n < 0)
            break;
        if (n == 0) {
            // After ReadUntilBoundary the stream stands right behind the boundary text, so the
            // first line read is the empty rest of that line. Only a blank line after the
            // Content-Type ends the headers.
            if (sawType)
                break;
            continue;
        }
        const QByteArray line(m_Line, n);
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString name = QString::fromLatin1(line.left(colon)).trimmed().toLower();
        const QString value = QString::fromLatin1(line.mid(colon + 1)).trimmed();
        StoreHeader(name, value);
        if (name == QLatin1String("content-type")) {
            sawType = true;
            m_ContentType = value.toLatin1();
        } else if (name == QLatin1String("content-length")) {
            bool ok = false;
            const uint64_t length = ParseDecimal(value, &ok);
            m_HasLength = true;
            // The largest 32-bit number stands for a bad length here too; NextPartInfo refuses it
            // against the 32 MiB limit.
            m_Length = (ok && length <= kMaxDeclaredLength) ? static_cast<uint32_t>(length) : 0xFFFFFFFFu;
        }
    }
    return sawType ? OK : READ_FAILED;
}

// Collects a body of unknown length in m_PartBuffer, boundary included, and sets m_Length to the
// body alone. It never reads past the boundary, so the next part's headers stay on the connection.
int MultipartFetch::ReadUntilBoundary()
{
    m_Length = 0;
    const int blen = m_Boundary.size();
    if (blen <= 0 || blen > PART_BUFFER_SIZE)
        return READ_FAILED;
    uint8_t* buf = m_PartBuffer.get();
    const char* b = m_Boundary.constData();
    int filled = 0;
    while (filled < blen || std::memcmp(buf + filled - blen, b, static_cast<size_t>(blen)) != 0) {
        // The buffer is full and no boundary has come: the part is too large to be taken without a
        // declared length.
        if (filled >= PART_BUFFER_SIZE)
            return NO_BOUNDARY;
        // The boundary's length at first, then byte by byte until the boundary ends the data.
        const int want = filled < blen ? blen - filled : 1;
        const int got = m_pClient->ReadContentData(reinterpret_cast<char*>(buf + filled), want);
        if (got < 0) {
            // A stalled or broken stream: what was read is not known to be the whole part.
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Stream broke off inside a part");
            return READ_FAILED;
        }
        if (got == 0) {
            // The server closed the stream after its last part: that part ends at the close.
            if (filled == 0 || m_pClient->IsAborted())
                return READ_FAILED;
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Stream ended after the last part");
            m_Length = static_cast<uint32_t>(BodyBefore(buf, filled));
            return OK;
        }
        filled += got;
    }
    // With the boundary "--abc" and the data "JPG", CR, LF, "--abc", filled is 10 and the boundary
    // starts at 5; BodyBefore takes off the line end and leaves 3.
    m_Length = static_cast<uint32_t>(BodyBefore(buf, filled - blen));
    return OK;
}

// The body up to where the boundary starts: the line end (CR LF, or LF) before it is
// framing, not body.
int MultipartFetch::BodyBefore(const uint8_t* data, int end)
{
    if (end >= 2 && data[end - 2] == '\r' && data[end - 1] == '\n')
        return end - 2;
    if (end >= 1 && data[end - 1] == '\n')
        return end - 1;
    return end;
}

int MultipartFetch::NextPartInfo(uint32_t* length, char* contentType, int typeSize)
{
    // Cleared before the arguments are checked, so GetPartHeader never answers with an earlier
    // part's values after a failed call.
    m_PartHeaders.clear();
    if (!contentType || typeSize <= 0 || !length) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Parameters are incorrect!");
        return BAD_ARGS;
    }
    // Noted before Connector sets the flag, to tell a new connection, whose deadline is already
    // running, from one in use.
    const bool connected = m_Connected;
    const int rc = Connector();
    if (rc != OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "This connection is invalid!");
        m_Connected = false;
        return rc;
    }
    // One part, head and body, within the time-out (the first one within the
    // connection's): a stream that dribbles its bytes fails here and is connected again,
    // as a silent one is.
    if (connected)
        m_pClient->SetDeadline(QDeadlineTimer(qint64(m_TimeoutSec) * 1000));
    // The flag still describes the previous part. A body read by its length leaves the boundary
    // ahead, to be found now; one without a length was read up to and including its boundary.
    if (m_HasLength) {
        const int found = SearchBoundary();
        if (found != OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Cannot match the boundry in part info!");
            m_Connected = false;
            return found;
        }
    }
    if (ReadPartHeaders() != OK || !m_Connected) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to get content-type");
        m_Connected = false;
        return READ_FAILED;
    }
    if (m_HasLength && m_Length > kMaxDeclaredLength) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Part body beyond its limit");
        m_Connected = false;
        return NO_BOUNDARY;
    }
    if (!m_HasLength) {
        const int r = ReadUntilBoundary();
        if (r != OK) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to get content-length");
            m_Connected = false;
            return r;
        }
    }
    *length = m_Length;
    // One byte is kept for the terminator, so a longer type is cut to fit.
    const QByteArray type = m_ContentType.left(typeSize - 1);
    std::memcpy(contentType, type.constData(), static_cast<size_t>(type.size()));
    contentType[type.size()] = '\0';
    return OK;
}

int MultipartFetch::FetchContent(uint8_t* buffer, uint32_t size)
{
    if (!buffer || size == 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Parameters are incorrect, pBodyData[%llx], Len[%u]",
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(buffer)), size);
        return BAD_ARGS;
    }
    // Nothing has been consumed or changed, so the call can be repeated with a larger buffer.
    if (size < m_Length)
        return BUFFER_SMALL;
    if (m_HasLength && m_Length > 0) {
        // After a short read the position in the stream is unknown, so the connection is given up.
        if (!m_pClient || m_pClient->ReadContentData(reinterpret_cast<char*>(buffer), static_cast<int>(m_Length)) !=
                              static_cast<int>(m_Length)) {
            m_Connected = false;
            return READ_FAILED;
        }
        // The body is consumed: the next part starts right after it.
        return OK;
    }
    // The body is already in memory from ReadUntilBoundary; a declared length of 0 also comes here
    // and copies nothing.
    std::memcpy(buffer, m_PartBuffer.get(), m_Length);
    return OK;
}

QString MultipartFetch::GetPartHeader(const QString& name) const
{
    // Matches the lower-case names under which headers are stored; a missing header gives an empty
    // string.
    return m_PartHeaders.value(name.toLower());
}
