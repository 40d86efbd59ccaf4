#pragma once
// What the player's files share: its log line and the results of the picture calls.
#include "main/misc/Debug/DebugLogger.h"

#define PLAYER_LOG(level, ...) ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int PIC_OK = 0x6000;
constexpr int PIC_FAILED = 0x6001;
} // namespace
