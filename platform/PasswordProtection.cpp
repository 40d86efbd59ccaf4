/*
 * Encrypts short secrets with AES-256-GCM under a 32-byte key that comes either from a private key
 * file or from the caller. The file-based calls go through LoadKey, which creates the file on
 * first use; the WithKey calls touch no file. Both then meet in ProtectUnder and UnprotectUnder,
 * which build and open the same blob format. Results are handed out only after the last check has
 * passed.
 */
#include "platform/PasswordProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kVersion = 1;
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// Blob layout: version (1), nonce (12), ciphertext, tag (16). A 10-byte secret gives 13 + 10 + 16
// = 39 bytes, and an empty one gives the minimum of 29.
constexpr int kHeaderSize = 1 + kNonceSize;

// Wipes the key when it goes out of scope.
struct Key
{
    unsigned char bytes[kKeySize];
    ~Key() { OPENSSL_cleanse(bytes, sizeof(bytes)); }
};

// Repeats a partial read or write until size bytes are through; io(done) moves the rest.
template <typename Io>
bool TransferAll(size_t size, Io io)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = io(done);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before size bytes were read, so a short key fails instead of
        // leaving the buffer partly filled.
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, unsigned char* data, size_t size)
{
    return TransferAll(size, [&](size_t done) { return ::read(fd, data + done, size - done); });
}

bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    return TransferAll(size, [&](size_t done) { return ::write(fd, data + done, size - done); });
}

// Missing and Refused are kept apart because LoadKey creates a key only for Missing. A file that
// exists but fails a check is never replaced.
enum class ReadResult { Ok, Missing, Refused };

ReadResult ReadKeyFile(const QByteArray& path, Key* key)
{
    // With O_NOFOLLOW a symbolic link in the last path component fails with ELOOP, which counts as
    // Refused.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Refused;
    struct stat info
    {
    };
    // The checks use the open descriptor, so they describe the very file that is read next. Mode
    // 0640 is refused, since 0640 & 077 leaves 040.
    const bool trusted = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                         (info.st_mode & 077) == 0 && info.st_size == kKeySize;
    const bool ok = trusted && ReadAll(fd, key->bytes, kKeySize);
    ::close(fd);
    return ok ? ReadResult::Ok : ReadResult::Refused;
}

// The key's folder: created readable by the user alone; an existing one must be the
// user's own and closed to others.
bool PrepareKeyFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat info
    {
    };
    if (::stat(native.constData(), &info) != 0) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent != folder && !QDir().mkpath(parent))
            return false;
        // EEXIST means another process made the folder since the first stat; the second stat then
        // fetches its details for the checks below.
        if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
        if (::stat(native.constData(), &info) != 0)
            return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Writes the key to a private temporary file and links it into place, so no other
// process ever sees a half-written key; when two processes race, the first link wins
// and both go on with that key.
bool PlaceKeyFile(const QString& path, const Key& key)
{
    if (!PrepareKeyFolder(QFileInfo(path).absolutePath()))
        return false;
    QByteArray temp = (path + QStringLiteral(".XXXXXX")).toLocal8Bit();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // The contents are flushed before the link gives them their final name, so that name does not
    // appear ahead of the data.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, key.bytes, kKeySize) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // Unlike rename, link never replaces an existing file. EEXIST counts as success, so true means
    // that some key is in place, not necessarily this one; callers read the file back to learn
    // which.
    if (ok && ::link(temp.constData(), path.toLocal8Bit().constData()) != 0 && errno != EEXIST)
        ok = false;
    ::unlink(temp.constData());
    return ok;
}

bool CreateKeyFile(const QString& path)
{
    Key key;
    return RAND_bytes(key.bytes, kKeySize) == 1 && PlaceKeyFile(path, key);
}

// After creating a key it reads the file again instead of using the generated bytes, because
// another process may have placed its own key first.
bool LoadKey(const QString& path, Key* key)
{
    const QByteArray nativePath = path.toLocal8Bit();
    ReadResult result = ReadKeyFile(nativePath, key);
    if (result == ReadResult::Missing && CreateKeyFile(path))
        result = ReadKeyFile(nativePath, key);
    return result == ReadResult::Ok;
}

bool KeyFromBytes(const QByteArray& bytes, Key* key)
{
    if (bytes.size() != kKeySize)
        return false;
    std::memcpy(key->bytes, bytes.constData(), kKeySize);
    return true;
}

// Declared here because the callers below come before the definitions at the end of the file.
bool ProtectUnder(const Key& key, const QByteArray& plain, QByteArray* blob);
bool UnprotectUnder(const Key& key, const QByteArray& blob, QByteArray* plain);

struct CipherContext
{
    // May be null when allocation fails; StartCipher tests for that, and EVP_CIPHER_CTX_free
    // accepts null.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

constexpr int kEncrypt = 1;
constexpr int kDecrypt = 0;

// Sets up AES-256-GCM with the blob header's nonce, and authenticates the header's
// version byte, so a blob cannot be passed off under another version.
bool StartCipher(CipherContext& c, const Key& key, const unsigned char* header, int direction)
{
    int len = 0;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce loaded. The update with a null output feeds the version byte as authenticated data
    // without encrypting it.
    return c.ctx && EVP_CipherInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, direction) == 1 &&
           EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
           EVP_CipherInit_ex(c.ctx, nullptr, nullptr, key.bytes, header + 1, direction) == 1 &&
           EVP_CipherUpdate(c.ctx, nullptr, &len, header, 1) == 1;
}
} // namespace

namespace PasswordProtection {

bool Protect(const QByteArray& plain, const QString& keyFilePath, QByteArray* blob)
{
    blob->clear();
    Key key;
    return LoadKey(keyFilePath, &key) && ProtectUnder(key, plain, blob);
}

bool Unprotect(const QByteArray& blob, const QString& keyFilePath, QByteArray* plain)
{
    plain->clear();
    // Checked before LoadKey, so a malformed blob does not cause a key file to be created.
    if (blob.size() < kHeaderSize + kTagSize || blob.at(0) != kVersion)
        return false;
    Key key;
    return LoadKey(keyFilePath, &key) && UnprotectUnder(key, blob, plain);
}

bool ProtectWithKey(const QByteArray& plain, const QByteArray& keyBytes, QByteArray* blob)
{
    blob->clear();
    Key key;
    return KeyFromBytes(keyBytes, &key) && ProtectUnder(key, plain, blob);
}

bool UnprotectWithKey(const QByteArray& blob, const QByteArray& keyBytes, QByteArray* plain)
{
    plain->clear();
    Key key;
    return KeyFromBytes(keyBytes, &key) && UnprotectUnder(key, blob, plain);
}

// Creates the key file when it is missing, unlike ReadKeyFile below, which only reports failure.
bool LoadKeyFile(const QString& keyFilePath, QByteArray* bytes)
{
    Key key;
    if (!LoadKey(keyFilePath, &key))
        return false;
    *bytes = QByteArray(reinterpret_cast<const char*>(key.bytes), kKeySize);
    return true;
}

bool ReadKeyFile(const QString& keyFilePath, QByteArray* bytes)
{
    Key key;
    // The leading :: selects the descriptor-based reader above; inside this namespace the plain
    // name would find only this function.
    if (::ReadKeyFile(keyFilePath.toLocal8Bit(), &key) != ReadResult::Ok)
        return false;
    *bytes = QByteArray(reinterpret_cast<const char*>(key.bytes), kKeySize);
    return true;
}

bool WriteKeyFile(const QString& keyFilePath, const QByteArray& bytes)
{
    Key key;
    if (!KeyFromBytes(bytes, &key) || !PlaceKeyFile(keyFilePath, key))
        return false;
    // Another process may have placed its key first: only ours counts as written.
    QByteArray placed;
    // False also when a different key was already there, which stays untouched.
    return ReadKeyFile(keyFilePath, &placed) && placed == bytes;
}

// Returns an empty array when the random generator fails, so callers must check the size.
QByteArray NewKey()
{
    Key key;
    if (RAND_bytes(key.bytes, kKeySize) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(key.bytes), kKeySize);
}

} // namespace PasswordProtection

namespace {
bool ProtectUnder(const Key& key, const QByteArray& plain, QByteArray* blob)
{
    QByteArray out(kHeaderSize + plain.size() + kTagSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    bytes[0] = kVersion;
    // Each call draws a fresh nonce, since GCM breaks down if one repeats under the same key.
    // Equal secrets therefore give different blobs.
    if (RAND_bytes(bytes + 1, kNonceSize) != 1)
        return false;

    CipherContext c;
    int len = 0;
    if (!StartCipher(c, key, bytes, kEncrypt))
        return false;
    int written = 0;
    if (!plain.isEmpty()) {
        if (EVP_EncryptUpdate(c.ctx, bytes + kHeaderSize, &len,
                              reinterpret_cast<const unsigned char*>(plain.constData()), plain.size()) != 1)
            return false;
        written = len;
    }
    if (EVP_EncryptFinal_ex(c.ctx, bytes + kHeaderSize + written, &len) != 1)
        return false;
    written += len;
    // GCM ciphertext is as long as its plaintext, so the tag lands exactly in the last 16 bytes.
    if (written != plain.size() ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, bytes + kHeaderSize + written) != 1)
        return false;
    *blob = out;
    return true;
}

bool UnprotectUnder(const Key& key, const QByteArray& blob, QByteArray* plain)
{
    // UnprotectWithKey arrives without a check of its own; this one also keeps cipherSize from
    // going negative.
    if (blob.size() < kHeaderSize + kTagSize || blob.at(0) != kVersion)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(blob.constData());
    const int cipherSize = blob.size() - kHeaderSize - kTagSize;
    QByteArray out(cipherSize, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    QByteArray tag = blob.right(kTagSize);

    CipherContext c;
    int len = 0;
    if (!StartCipher(c, key, bytes, kDecrypt))
        return false;
    int written = 0;
    if (cipherSize > 0) {
        if (EVP_DecryptUpdate(c.ctx, outBytes, &len, bytes + kHeaderSize, cipherSize) != 1)
            return false;
        written = len;
    }
    // The tag must be set before the final call, which compares it and fails for a wrong key or
    // any altered byte.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(c.ctx, outBytes + written, &len) != 1) {
        // Decrypted bytes exist before the tag is verified, so on failure they are wiped and
        // *plain stays empty, as the callers cleared it.
        OPENSSL_cleanse(out.data(), out.size());
        return false;
    }
    *plain = out;
    return true;
}

} // namespace
