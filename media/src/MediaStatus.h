#pragma once
#include <cstdint>

// Status codes of the media modules: the high nibble names the family, the value with
// low bits 0 is that family's success.
namespace MediaStatus {
enum : int32_t {
    THREAD_OK = 0x1000,
    THREAD_NO_OBJECT = 0x1005,

    ACCESS_OK = 0x2000,
    ACCESS_FAILED = 0x2001,
    ACCESS_CANNOT_OPEN = 0x2002,
    ACCESS_NO_DATA = 0x2003,
    ACCESS_SEEK_FAILED = 0x2004,
    ACCESS_NOT_HTTP = 0x2005,
    STREAM_NO_CACHE = 0x2006,
    ACCESS_NO_CLIENT = 0x2007,

    DEMUX_OK = 0x3000,
    DEMUX_ERROR = 0x3001,
    DEMUX_NO_MODULE = 0x3004,
    DEMUX_NO_THREAD = 0x3005,
    DEMUX_NO_MEMORY = 0x3006,
    DEMUX_BAD_INDEX = 0x3007,
    DEMUX_MISSING_INDEX = 0x3008,
    DEMUX_BEYOND_END = 0x3009,
    DEMUX_EOF = 0x300A,
    DEMUX_ABORTED = 0x300B,
    DEMUX_STOPPED = 0x300C,

    DECODER_OK = 0x4000,
    DECODER_FAILED = 0x4001,
    DECODER_BAD_FORMAT = 0x4003,
    DECODER_NO_OBJECT = 0x4004,
    DECODER_NO_BUFFER = 0x4005,
    DECODER_NO_CODEC = 0x4007,
    DECODER_THREAD_END = 0x4009,

    BLOCK_OK = 0x5000,
    BLOCK_ABORTED = 0x5001,
    BLOCK_ERROR_MEM = 0x5002,

    VOUT_OK = 0x6000,
    VOUT_NO_PICCTRL = 0x6001,
    VOUT_NO_CLOCK = 0x6007,
    VOUT_THREAD_END = 0x6008,

    AOUT_OK = 0x7000,
    AOUT_NO_CLOCK = 0x7007,
    AOUT_THREAD_END = 0x7008,
};
}

// Answers of the media agent to its callers.
namespace AgentResult {
enum : int { OK = 0, FAILED = 100, NO_AUDIO_OUT = 103 };
}
