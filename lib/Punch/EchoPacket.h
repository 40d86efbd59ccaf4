#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The 148-byte datagram of the echo-site exchange, used for the request and the
// reply (network byte order): version (1), reserved (3), kind (4), length (2),
// checksum (2), flags (1), reserved (1), three nonces (2 each), payload (128).
// When flags bit 0 is set the payload is AES-128-CBC encrypted with a key and IV
// derived from the nonces, which travel in clear: the cipher hides nothing from
// an eavesdropper and nothing secret may be put in it.
namespace LibPunch {

constexpr int kEchoPacketSize = 148;
constexpr int kEchoPayloadSize = 128;
constexpr uint8_t kEchoVersion = 2;
constexpr uint32_t kEchoKindRequest = 1;
constexpr uint8_t kEchoFlagEncrypted = 1;

struct EchoPacket
{
    uint8_t version = kEchoVersion;
    uint32_t kind = kEchoKindRequest;
    uint16_t length = 0;
    uint16_t checksum = 0;
    uint8_t flags = 0;
    uint16_t nonce1 = 0;
    uint16_t nonce2 = 0;
    uint16_t nonce3 = 0;
    unsigned char payload[kEchoPayloadSize] = {};
};

// Sum modulo 65536 of the header numbers and the first `length` payload bytes.
uint16_t EchoChecksum(const EchoPacket& packet);

// A random value 0 to 32767 from the system's cryptographic generator.
uint16_t NewEchoNonce();

// The 16 key and 16 IV characters derived from the nonces.
void EchoCipherKey(const EchoPacket& packet, unsigned char key[16], unsigned char iv[16]);

// The request naming a server: kind 1, the id's first 127 bytes, encrypted, new nonces.
EchoPacket MakeEchoRequest(const std::string& serverId);

// Writes the packet: checksum over the plain payload, then the payload encrypted
// when flagged. False when the cipher fails.
bool EncodeEchoPacket(const EchoPacket& packet, unsigned char out[kEchoPacketSize]);

// Reads a datagram of exactly 148 bytes: fields, the payload decrypted when flagged
// (what the cipher releases; the rest zero), length at most 128, checksum matching.
bool DecodeEchoPacket(const unsigned char* data, size_t size, EchoPacket& packet);

}
