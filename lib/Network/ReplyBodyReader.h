#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "lib/Utils/ClientSettingsDeclaration.h"

#include <memory>

// Collects a web-API reply's body as its bytes arrive and inflates a "gzip" or
// "deflate" body itself, a bounded piece at a time, so that a body past its limit is
// refused while it arrives: a small compressed reply never inflates to more than the
// limit plus one piece in memory. Plain class, one per reply; not thread-safe.
class ReplyBodyReader
{
public:
    enum class Result { Ok, TooLarge, Undecodable };

    // contentEncoding: the reply's Content-Encoding ("", "identity", "gzip", "x-gzip"
    // or "deflate"; any other cannot be read). limit: of the decoded body; 0, as any limit
    // past kMaxBodyBytes, is kMaxBodyBytes.
    ReplyBodyReader(const QByteArray& contentEncoding, qint64 limit);
    ~ReplyBodyReader();
    ReplyBodyReader(const ReplyBodyReader&) = delete;
    ReplyBodyReader& operator=(const ReplyBodyReader&) = delete;

    // Adds the next bytes as they came over the wire.
    Result Add(const QByteArray& raw);
    // After the last bytes: a compressed body must have ended its stream.
    Result Finish();
    const QByteArray& Body() const { return m_body; }

    // The size of one inflated piece: the most a body grows past its limit.
    static constexpr int kPieceBytes = 64 * 1024;
    // The largest body read: one byte array holds it, and cannot grow past 2 GB; this keeps
    // it, with the room its growth takes, well below. The top of "ReplyBodyLimitMB".
    static constexpr qint64 kMaxBodyBytes = qint64(kMaxReplyBodyLimitMB) << 20;

private:
    Result Inflate(const QByteArray& raw);

    struct Stream;
    std::unique_ptr<Stream> m_stream; // none for a body that is not compressed
    QByteArray m_pending;             // the first bytes of a "deflate" body, until its kind is known
    QByteArray m_body;
    qint64 m_limit;
    bool m_deflate = false;
    bool m_supported = true;
    bool m_failed = false;
};
