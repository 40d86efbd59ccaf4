/*
 * Reads an MP4 box stream over one HTTP response and hands out the payload of each "mdat" box as a
 * frame. NextPartInfo connects if necessary, walks the boxes up to the next frame and reports its
 * length; FetchContent then copies that frame out of the shared buffer. A "moov" passed on the way
 * refreshes the decoder configuration. Failure or the end of the stream clears m_Connected, so the
 * next NextPartInfo call opens a new request unless Abort was called.
 */
#include "media/src/MpegFileFetch.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqHttpClient.h"
#include <QDeadlineTimer>
#include <cstring>

namespace {
uint32_t ReadBe32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
} // namespace

MpegFileFetch::MpegFileFetch(const UrlInfo& info, int timeoutSec) : m_TimeoutSec(timeoutSec)
{
    // On bad parameters the object still exists but stays invalid, and the calls that would use
    // the network answer NOT_INITIALISED.
    if (info.host.isEmpty() || info.path.isEmpty() || info.port < 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Parameters are incorrect!");
        return;
    }
    m_Info = info;
    m_Valid = true;
}

MpegFileFetch::~MpegFileFetch()
{
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Close the connection.");
}

void MpegFileFetch::Abort()
{
    // The same lock covers the creation of the client in Connector, so an abort either finds the
    // client and stops it or prevents it from being made.
    QMutexLocker lock(&m_Mutex);
    m_Aborted = true;
    if (m_pClient)
        m_pClient->Abort();
}

int MpegFileFetch::Connector()
{
    if (!m_Valid)
        return NOT_INITIALISED;
    // An open connection is reused, so NextPartInfo can call this for every frame.
    if (m_Connected)
        return OK;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_Aborted)
            return NOT_SENT;
        // Replaces the client of an earlier connection; a request is sent once per client.
        m_pClient.reset(new TqHttpClient(m_Info, m_TimeoutSec, false));
    }
    int status = 0;
    int rc = OK;
    if (m_pClient->SendRequest() != TqHttpClient::OK) {
        rc = NOT_SENT;
    } else {
        const int result = m_pClient->GetResponseStatus(&status);
        // The order decides the result. 401 is reported as such even if reading the response
        // failed; after that a missing status counts as not sent, a 404 gives BAD_STATUS, and a
        // 200 with an unusable response gives BAD_HEADER.
        if (status == 401)
            rc = UNAUTHORIZED;
        else if (result == TqHttpClient::IO_FAILED || status == 0)
            rc = NOT_SENT;
        else if (status < 200 || status > 299)
            rc = BAD_STATUS;
        else if (result != TqHttpClient::OK)
            rc = BAD_HEADER;
    }
    if (rc != OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "VerifyHttpStatus fail");
        return rc;
    }
    m_Connected = true;
    return OK;
}

int MpegFileFetch::TestConnect()
{
    // A successful test leaves the connection open, and the first NextPartInfo continues on it.
    const int rc = Connector();
    if (rc != OK)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "This Connection is invalid!\n");
    return rc;
}

// One read may deliver fewer bytes than asked for, so it repeats until the count is full. On false
// the bytes already taken are gone from the stream, which therefore cannot be resumed at a box
// boundary.
bool MpegFileFetch::ReadFully(uint8_t* buffer, int length)
{
    int filled = 0;
    while (filled < length) {
        const int got = m_pClient->ReadContentData(reinterpret_cast<char*>(buffer + filled), length - filled);
        if (got <= 0)
            return false;
        filled += got;
    }
    return true;
}

QByteArray MpegFileFetch::FindAvcConfig(const QByteArray& moov)
{
    // Searches for the type text instead of walking the nested boxes; the record begins right
    // after those four bytes.
    const int at = moov.lastIndexOf("avcC");
    if (at < 0)
        return QByteArray();
    const int start = at + 4;
    const auto* p = reinterpret_cast<const uint8_t*>(moov.constData());
    const int end = moov.size();
    // version, profile, compatibility, level, length size, then the SPS and PPS lists.
    int pos = start + 5;
    if (pos >= end)
        return QByteArray();
    // The count is in the low five bits. With one SPS of 20 bytes and one PPS of 4, the position
    // goes from 5 to 6, 28, 29 and 35 relative to the start, so the record is 35 bytes long.
    const int spsCount = p[pos++] & 0x1F;
    for (int i = 0; i < spsCount; ++i) {
        if (pos + 2 > end)
            return QByteArray();
        pos += 2 + ((p[pos] << 8) | p[pos + 1]);
    }
    if (pos >= end)
        return QByteArray();
    const int ppsCount = p[pos++];
    for (int i = 0; i < ppsCount; ++i) {
        if (pos + 2 > end)
            return QByteArray();
        pos += 2 + ((p[pos] << 8) | p[pos + 1]);
    }
    // The loops check only that each two-byte length is readable, so the last set could still
    // reach past the end; this test catches it.
    if (pos > end) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "avcC record runs past the movie box");
        return QByteArray();
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Found avcc extra data. Size%d", pos - start);
    return moov.mid(start, pos - start);
}

uint32_t MpegFileFetch::FindNextFrame()
{
    for (;;) {
        // One box, head and payload, within the time-out: a box whose bytes keep dribbling
        // in ends the search as a silent one does, rather than holding the stream for good.
        m_pClient->SetDeadline(QDeadlineTimer(qint64(m_TimeoutSec) * 1000));
        uint8_t header[8];
        if (!ReadFully(header, 8)) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "ReadBox failed!");
            return 0;
        }
        const uint32_t size = ReadBe32(header);
        const uint32_t type = ReadBe32(header + 4);
        // The size includes the 8 bytes of the head, and the 64-bit type keeps the subtraction
        // from wrapping. Sizes 0 and 1, which MP4 uses for "to the end" and for a 64-bit length,
        // fall under the size test and end the search.
        const int64_t payload = int64_t(size) - 8;
        if (type == 0 || size < 8 || payload > kMaxBoxPayload) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "ReadBox failed!");
            return 0;
        }
        // Only these four types are walked. Anything else ends the search, also when the position
        // in the stream has slipped.
        const bool known = std::memcmp(header + 4, "ftyp", 4) == 0 || std::memcmp(header + 4, "moov", 4) == 0 ||
                           std::memcmp(header + 4, "moof", 4) == 0 || std::memcmp(header + 4, "mdat", 4) == 0;
        if (!known) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "ReadBox failed!");
            return 0;
        }
        {
            QMutexLocker lock(&m_Mutex);
            // The buffer grows but never shrinks, so its size can exceed the current box; the
            // payload length, and later m_FrameLength, mark the valid part.
            if (m_Frame.size() < payload)
                m_Frame = QByteArray(int(payload), Qt::Uninitialized);
        }
        if (payload == 0 || !ReadFully(reinterpret_cast<uint8_t*>(m_Frame.data()), int(payload)))
            return 0;
        // The other boxes are read in full as well, because the next head starts only after their
        // payload.
        if (std::memcmp(header + 4, "mdat", 4) == 0)
            return uint32_t(payload);
        if (std::memcmp(header + 4, "moov", 4) == 0 && payload >= 5)
            m_Config = FindAvcConfig(m_Frame.left(int(payload)));
    }
}

int MpegFileFetch::NextPartInfo(uint32_t* length, char* text, int size)
{
    if (!m_Valid) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Private data has not initialized yet!");
        return NOT_INITIALISED;
    }
    if (!text || size <= 0 || !length) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Parameters are incorrect!");
        return BAD_PARAMETER;
    }
    const int rc = Connector();
    if (rc != OK) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Connection is invalid!");
        m_Connected = false;
        return rc;
    }
    // A failed search stores 0 here, so FetchContent then refuses any length above 0 and no old
    // frame is handed out.
    m_FrameLength = FindNextFrame();
    *length = m_FrameLength;
    if (m_FrameLength == 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Find next frame failed!");
        m_Connected = false;
    }
    // The end of the stream is not an error code: callers must test the length for 0.
    return OK;
}

int MpegFileFetch::FetchContent(uint8_t* destination, uint32_t length)
{
    if (!m_Valid)
        return NOT_INITIALISED;
    if (!m_pClient) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "HttpClient is not exist!");
        return NOT_SENT;
    }
    // A shorter length is allowed and copies the beginning of the frame. Nothing is consumed, so a
    // repeated call returns the same bytes.
    if (!destination || length > m_FrameLength) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Parameters are incorrect!\n");
        return BAD_PARAMETER;
    }
    QMutexLocker lock(&m_Mutex);
    std::memcpy(destination, m_Frame.constData(), length);
    return OK;
}
