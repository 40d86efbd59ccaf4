#include "lib/Punch/EchoPacket.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

namespace LibPunch {

namespace {
void EchoPut16(unsigned char* out, uint16_t value)
{
    out[0] = static_cast<unsigned char>(value >> 8);
    out[1] = static_cast<unsigned char>(value);
}

void Put32(unsigned char* out, uint32_t value)
{
    EchoPut16(out, static_cast<uint16_t>(value >> 16));
    EchoPut16(out + 2, static_cast<uint16_t>(value));
}

uint16_t EchoGet16(const unsigned char* in)
{
    return static_cast<uint16_t>((in[0] << 8) | in[1]);
}

uint32_t Get32(const unsigned char* in)
{
    return (static_cast<uint32_t>(EchoGet16(in)) << 16) | EchoGet16(in + 2);
}

// MD5 of the text; its first 8 bytes as 16 lower-case hex characters.
std::string Md5Hex16(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned int digestSize = 0;
    EVP_Digest(text.data(), text.size(), digest, &digestSize, EVP_md5(), nullptr);
    char hex[17] = {};
    for (int i = 0; i < 8; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return std::string(hex, 16);
}

std::string DeriveText(uint16_t nonce, int rounds)
{
    char start[8] = {};
    std::snprintf(start, sizeof start, "%04x", nonce);
    std::string text = start;
    for (int i = 0; i < rounds; ++i)
        text = Md5Hex16(text);
    return text;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool Encrypt(const EchoPacket& packet, unsigned char field[kEchoPayloadSize])
{
    unsigned char key[16];
    unsigned char iv[16];
    EchoCipherKey(packet, key, iv);
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The padding block that standard padding adds is not carried.
    unsigned char out[kEchoPayloadSize + 32] = {};
    int written = 0;
    int last = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out, &written, packet.payload, kEchoPayloadSize) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + written, &last) != 1 || written + last < kEchoPayloadSize)
        return false;
    std::memcpy(field, out, kEchoPayloadSize);
    return true;
}

// The field decrypted with padding checking on. Without its padding block the last
// block never passes that check, so the final step fails by design and the first
// 112 bytes are what comes out; they hold everything a reply carries.
void Decrypt(EchoPacket& packet)
{
    unsigned char key[16];
    unsigned char iv[16];
    EchoCipherKey(packet, key, iv);
    unsigned char out[kEchoPayloadSize + 32] = {};
    int released = 0;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv) == 1) {
        int written = 0;
        if (EVP_DecryptUpdate(ctx.get(), out, &written, packet.payload, kEchoPayloadSize) == 1) {
            released = written;
            int last = 0;
            if (EVP_DecryptFinal_ex(ctx.get(), out + written, &last) == 1)
                released += last;
        }
    }
    released = std::min(released, kEchoPayloadSize);
    std::memset(packet.payload, 0, kEchoPayloadSize);
    std::memcpy(packet.payload, out, released);
}
}

uint16_t EchoChecksum(const EchoPacket& packet)
{
    uint32_t sum =
        packet.version + packet.kind + packet.length + packet.flags + packet.nonce1 + packet.nonce2 + packet.nonce3;
    const int count = std::min<int>(packet.length, kEchoPayloadSize);
    for (int i = 0; i < count; ++i)
        sum += packet.payload[i];
    return static_cast<uint16_t>(sum & 0xFFFF);
}

uint16_t NewEchoNonce()
{
    uint16_t value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
        // The generator failing is not expected; the nonces only vary the cipher.
        static thread_local std::random_device device;
        value = static_cast<uint16_t>(device());
    }
    return static_cast<uint16_t>(value & 0x7FFF);
}

void EchoCipherKey(const EchoPacket& packet, unsigned char key[16], unsigned char iv[16])
{
    const std::string keyText = DeriveText(packet.nonce2, (packet.nonce1 & 15) + 1);
    const std::string ivText = DeriveText(packet.nonce3, ((packet.nonce1 >> 4) & 15) + 1);
    std::memcpy(key, keyText.data(), 16);
    std::memcpy(iv, ivText.data(), 16);
}

EchoPacket MakeEchoRequest(const std::string& serverId)
{
    EchoPacket packet;
    packet.kind = kEchoKindRequest;
    const size_t count = std::min<size_t>(serverId.size(), kEchoPayloadSize - 1);
    std::memcpy(packet.payload, serverId.data(), count);
    packet.length = static_cast<uint16_t>(count);
    packet.flags = kEchoFlagEncrypted;
    packet.nonce1 = NewEchoNonce();
    packet.nonce2 = NewEchoNonce();
    packet.nonce3 = NewEchoNonce();
    return packet;
}

bool EncodeEchoPacket(const EchoPacket& packet, unsigned char out[kEchoPacketSize])
{
    unsigned char field[kEchoPayloadSize];
    std::memcpy(field, packet.payload, kEchoPayloadSize);
    if ((packet.flags & kEchoFlagEncrypted) && !Encrypt(packet, field))
        return false;
    std::memset(out, 0, kEchoPacketSize);
    out[0] = packet.version;
    Put32(out + 4, packet.kind);
    EchoPut16(out + 8, packet.length);
    EchoPut16(out + 10, EchoChecksum(packet));
    out[12] = packet.flags;
    EchoPut16(out + 14, packet.nonce1);
    EchoPut16(out + 16, packet.nonce2);
    EchoPut16(out + 18, packet.nonce3);
    std::memcpy(out + 20, field, kEchoPayloadSize);
    return true;
}

bool DecodeEchoPacket(const unsigned char* data, size_t size, EchoPacket& packet)
{
    if (!data || size != kEchoPacketSize)
        return false;
    EchoPacket decoded;
    decoded.version = data[0];
    decoded.kind = Get32(data + 4);
    decoded.length = EchoGet16(data + 8);
    decoded.checksum = EchoGet16(data + 10);
    decoded.flags = data[12];
    decoded.nonce1 = EchoGet16(data + 14);
    decoded.nonce2 = EchoGet16(data + 16);
    decoded.nonce3 = EchoGet16(data + 18);
    std::memcpy(decoded.payload, data + 20, kEchoPayloadSize);
    if (decoded.length > kEchoPayloadSize)
        return false;
    if (decoded.flags & kEchoFlagEncrypted)
        Decrypt(decoded);
    if (EchoChecksum(decoded) != decoded.checksum)
        return false;
    packet = decoded;
    return true;
}

}
