#include "lib/Network/ReplyBodyReader.h"

#include <zlib.h>

struct ReplyBodyReader::Stream
{
    z_stream z{};
    bool open = false;
    bool ended = false;
    ~Stream()
    {
        if (open)
            inflateEnd(&z);
    }
    bool Open(int windowBits)
    {
        if (open)
            inflateEnd(&z);
        z = z_stream{};
        open = inflateInit2(&z, windowBits) == Z_OK;
        ended = false;
        return open;
    }
};

ReplyBodyReader::ReplyBodyReader(const QByteArray& contentEncoding, qint64 limit)
    : m_limit(limit <= 0 || limit > kMaxBodyBytes ? kMaxBodyBytes : limit)
{
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity")
        return;
    m_stream = std::make_unique<Stream>();
    if (encoding == "gzip" || encoding == "x-gzip") {
        m_supported = m_stream->Open(16 + MAX_WBITS);
    } else if (encoding == "deflate") {
        // Either zlib-wrapped, as the name says, or raw as some servers send it: the
        // first two bytes tell.
        m_deflate = true;
    } else {
        m_supported = false;
    }
}

ReplyBodyReader::~ReplyBodyReader() = default;

ReplyBodyReader::Result ReplyBodyReader::Add(const QByteArray& raw)
{
    if (m_failed || !m_supported) {
        m_failed = true;
        return Result::Undecodable;
    }
    if (!m_stream) {
        // Judged before it is taken: a piece that would carry the body past its limit is
        // refused whole, so the one byte array never grows beyond the limit and a piece.
        if (m_limit > 0 && qint64(m_body.size()) + raw.size() > m_limit) {
            m_failed = true;
            return Result::TooLarge;
        }
        m_body += raw;
        return Result::Ok;
    }
    if (m_deflate && !m_stream->open) {
        m_pending += raw;
        if (m_pending.size() < 2)
            return Result::Ok;
        const auto cmf = static_cast<unsigned char>(m_pending[0]);
        const auto flg = static_cast<unsigned char>(m_pending[1]);
        const bool wrapped = (cmf & 0x0F) == Z_DEFLATED && (cmf * 256 + flg) % 31 == 0;
        if (!m_stream->Open(wrapped ? MAX_WBITS : -MAX_WBITS)) {
            m_failed = true;
            return Result::Undecodable;
        }
        const QByteArray first = m_pending;
        m_pending.clear();
        return Inflate(first);
    }
    return Inflate(raw);
}

ReplyBodyReader::Result ReplyBodyReader::Inflate(const QByteArray& raw)
{
    z_stream& z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    z.avail_in = uInt(raw.size());
    while (z.avail_in > 0) {
        if (m_stream->ended) {
            // A gzip body may hold several members one after the other.
            if (inflateReset(&z) != Z_OK) {
                m_failed = true;
                return Result::Undecodable;
            }
            m_stream->ended = false;
        }
        const int before = m_body.size();
        m_body.resize(before + kPieceBytes);
        z.next_out = reinterpret_cast<Bytef*>(m_body.data() + before);
        z.avail_out = kPieceBytes;
        const int status = inflate(&z, Z_NO_FLUSH);
        m_body.resize(before + kPieceBytes - int(z.avail_out));
        if (status == Z_STREAM_END) {
            m_stream->ended = true;
        } else if (status != Z_OK && status != Z_BUF_ERROR) {
            m_failed = true;
            return Result::Undecodable;
        }
        if (m_limit > 0 && m_body.size() > m_limit) {
            m_failed = true;
            return Result::TooLarge;
        }
        if (status == Z_BUF_ERROR && z.avail_out > 0)
            break; // wants more input than this piece had
    }
    return Result::Ok;
}

ReplyBodyReader::Result ReplyBodyReader::Finish()
{
    if (m_failed || !m_supported)
        return Result::Undecodable;
    if (!m_stream)
        return Result::Ok;
    if (m_deflate && !m_stream->open)
        return m_pending.isEmpty() ? Result::Ok : Result::Undecodable;
    if (m_stream->z.total_in == 0)
        return Result::Ok; // an empty body, whatever its encoding
    // Whatever is still inside zlib's window comes out with an empty input.
    for (;;) {
        if (m_stream->ended)
            return Result::Ok;
        z_stream& z = m_stream->z;
        z.next_in = nullptr;
        z.avail_in = 0;
        const int before = m_body.size();
        m_body.resize(before + kPieceBytes);
        z.next_out = reinterpret_cast<Bytef*>(m_body.data() + before);
        z.avail_out = kPieceBytes;
        const int status = inflate(&z, Z_SYNC_FLUSH);
        const int produced = kPieceBytes - int(z.avail_out);
        m_body.resize(before + produced);
        if (m_limit > 0 && m_body.size() > m_limit)
            return Result::TooLarge;
        if (status == Z_STREAM_END) {
            m_stream->ended = true;
            continue;
        }
        if (produced == 0)
            return Result::Undecodable; // the stream stops short of its end
    }
}
