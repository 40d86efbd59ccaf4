/*
 * Packs four characters into one 32-bit code at compile time and names the codes used for codecs.
 * Two codes are equal only if all four characters match, so upper and lower case differ and
 * shorter names end in spaces, as A52 does.
 */
#pragma once
#include <cstdint>

// Four-character codes: the first character sits in the lowest byte.
constexpr uint32_t MakeFourCC(char a, char b, char c, char d)
{
    // The step through uint8_t matters where char is signed: a character of 0x80 or above would
    // otherwise be sign-extended and set the bytes above its own.
    return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16) |
           (uint32_t(uint8_t(d)) << 24);
}

namespace FourCC {
constexpr uint32_t H264 = MakeFourCC('h', '2', '6', '4');
constexpr uint32_t AVC1 = MakeFourCC('a', 'v', 'c', '1');
constexpr uint32_t HEVC = MakeFourCC('h', 'e', 'v', 'c');
constexpr uint32_t MJPG = MakeFourCC('M', 'J', 'P', 'G');
constexpr uint32_t MP4V = MakeFourCC('m', 'p', '4', 'v');
constexpr uint32_t MXPG = MakeFourCC('M', 'X', 'P', 'G');
constexpr uint32_t H263 = MakeFourCC('H', '2', '6', '3');
constexpr uint32_t H261 = MakeFourCC('H', '2', '6', '1');
constexpr uint32_t MPGV = MakeFourCC('m', 'p', 'g', 'v');
constexpr uint32_t MPGA = MakeFourCC('m', 'p', 'g', 'a');
constexpr uint32_t A52 = MakeFourCC('a', '5', '2', ' ');
constexpr uint32_t TWOS = MakeFourCC('t', 'w', 'o', 's');
constexpr uint32_t ARAW = MakeFourCC('a', 'r', 'a', 'w');
constexpr uint32_t ULAW = MakeFourCC('u', 'l', 'a', 'w');
constexpr uint32_t ALAW = MakeFourCC('a', 'l', 'a', 'w');
constexpr uint32_t G726 = MakeFourCC('g', '7', '2', '6');
constexpr uint32_t SAWB = MakeFourCC('s', 'a', 'w', 'b');
constexpr uint32_t SAMR = MakeFourCC('s', 'a', 'm', 'r');
constexpr uint32_t MP4A = MakeFourCC('m', 'p', '4', 'a');
constexpr uint32_t SPXR = MakeFourCC('s', 'p', 'x', 'r');
}
