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
    int TimeLimitMs = 120000;               // 0: no time limit
    qint64 BodyLimitBytes = 128ll << 20;    // of the body after decompression; 0: none
    // A push socket whose handshake has not finished by then is given up like a lost
    // one, so the channel falls back to polling. 0: no limit.
    int HandshakeTimeLimitMs = 15000;
};

UlvoRequestLimits GetRequestLimits();
// Replaces the limits for requests started from now on (the settings dialog, tests).
void SetRequestLimits(const UlvoRequestLimits& limits);
