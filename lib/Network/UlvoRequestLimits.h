#pragma once
#include <QtGlobal>

// How long a web-API request may take and how large its reply may grow. A request
// past either limit fails (its callback hears a failure, a log line tells why) and
// frees its handler, so a stalled or endless reply never holds one of the pool's
// handlers for good. The values come from the client settings ("RequestTimeLimitSec",
// "ReplyBodyLimitMB") on first use; the time limit is well above the server's
// long-poll hold. Threads: any; read and replaced as a whole.
struct UlvoRequestLimits
{
    int TimeLimitMs = 120000;            // 0: no time limit
    qint64 BodyLimitBytes = 128ll << 20; // of the body after decompression; 0: none
    // A running request that has shown no life (no bytes either way) for this long
    // no longer holds one of the pool's ten places while others wait: a stalled call
    // never blocks unrelated ones. 0: the pool's ten places only.
    int StallMs = 1000;
    // A push socket whose handshake has not finished by then is given up like a lost
    // one, so the channel falls back to polling. 0: no limit.
    int HandshakeTimeLimitMs = 15000;
    // An open push socket is pinged at this interval; one whose pong has not come back
    // within the pong time limit counts as gone, so a dead connection that nobody
    // closed still ends in polling. 0: no pings.
    int PushPingIntervalMs = 30000;
    int PushPongTimeLimitMs = 15000;
};

UlvoRequestLimits GetRequestLimits();
// The body limit of a "ReplyBodyLimitMB" value: 0 and values past the top of its range are
// the top (kMaxReplyBodyLimitMB), which one byte array holds with room to spare.
qint64 ReplyBodyLimitBytes(int megabytes);
// Replaces the limits for requests started from now on (the settings dialog, tests).
void SetRequestLimits(const UlvoRequestLimits& limits);
