/*
 * Turns the raw fields of an e-map record into values the windows can use: item states, safe
 * counts, sizes and decoded pictures. The picture functions build on one another, from
 * DecodeEmapImageLater on a pool thread through the base64 step to DecodeEmapImageBytes, where the
 * size limit is applied. The one piece of shared state is the decode counter.
 */
#include "main/app/Emap/EmapRecord.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Tools/UlvoServerImage.h"
#include "main/app/Emap/Icons/EmapItemIcons.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {
constexpr qint64 kMaxPicturePixels = qint64(8192) * 8192;
constexpr int kReferenceWidth = 494;
constexpr int kReferenceHeight = 384;
// Atomic because pool threads and the GUI thread may decode at the same time.
std::atomic<int> g_nPicturesDecoded{0};

int CameraLikeState(int status)
{
    switch (status) {
    case 1:
    case 9:
        return EMAP_STATE_NORMAL;
    case 7:
        return EMAP_STATE_DISABLED;
    case 10:
        return EMAP_STATE_SERVER_DISCONNECTED;
    default:
        return EMAP_STATE_DISCONNECTED;
    }
}
} // namespace

// A status the switch does not know counts as disconnected, except for doors, where it counts as
// normal.
int EmapStateFromStatus(int type, int status)
{
    switch (type) {
    case 1:
        return EMAP_STATE_NORMAL;
    case 2:
        if (status == 0x8000 || status == 0x20000)
            return EMAP_STATE_DISCONNECTED;
        return status == 0x10000 ? EMAP_STATE_DISABLED : EMAP_STATE_NORMAL;
    case 4:
        switch (status) {
        case 0:
        case 5:
            return EMAP_STATE_NORMAL;
        case 2:
            return EMAP_STATE_DISABLED;
        case 9:
            return EMAP_STATE_SERVER_DISCONNECTED;
        default:
            return EMAP_STATE_DISCONNECTED;
        }
    default:
        return CameraLikeState(status);
    }
}

// The codes differ from those of a loaded item, so the two functions are not interchangeable. A
// POS device (type 4) with status 2 is disabled when loaded but disconnected when dropped, where 7
// means disabled.
int EmapStateFromDropStatus(int type, int status)
{
    if (type == 1)
        return EMAP_STATE_NORMAL;
    if (type != 2)
        return CameraLikeState(status);
    switch (status) {
    case 3:
        return EMAP_STATE_DISCONNECTED;
    case 7:
        return EMAP_STATE_DISABLED;
    case 10:
        return EMAP_STATE_SERVER_DISCONNECTED;
    default:
        return EMAP_STATE_NORMAL;
    }
}

// With an "itemTotal" of 10 and 3 entries the result is 3; a count of -2, a missing count or a
// missing array gives 0.
int BoundedCount(const Json::Value& record, const char* countKey, const char* arrayKey)
{
    if (!record.isObject())
        return 0;
    const Json::Value& array = record[arrayKey];
    const int size = array.isArray() ? int(array.size()) : 0;
    return std::max(0, std::min(GetJsonIntInRange(record, countKey, 0), size));
}

QSize EmapReferenceSize(const QSize& imageSize)
{
    if (imageSize.width() <= 0 || imageSize.height() <= 0)
        return QSize();
    if (imageSize.width() <= kReferenceWidth && imageSize.height() <= kReferenceHeight)
        return imageSize;
    // A picture of 1600 x 900 becomes 494 x 277, limited by its width. Smaller pictures have
    // returned above and are not enlarged.
    return imageSize.scaled(kReferenceWidth, kReferenceHeight, Qt::KeepAspectRatio);
}

QImage DecodeEmapImageBytes(const QByteArray& bytes)
{
    // Counts attempts, so refused and unreadable pictures are included.
    ++g_nPicturesDecoded;
    const QSize declared = ReadServerImageHeader(bytes).size;
    // Multiplied in 64 bits, since 65535 x 65535 is already beyond an int. The limit concerns the
    // product, not the sides: 16384 x 4096 equals it exactly and passes.
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxPicturePixels) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_WARN, "Map picture of %d x %d refused.", declared.width(),
                 declared.height());
        return QImage();
    }
    return DecodeServerImage(ServerImageUse::Map, bytes);
}

QImage DecodeEmapImage(const std::string& base64)
{
    return DecodeEmapImageBytes(QByteArray::fromBase64(QByteArray::fromStdString(base64)));
}

void DecodeEmapImageLater(QObject* receiver, const std::string& base64, std::function<void(const QImage&)> done)
{
    // The text is captured by value because the caller's string may be gone when the pool thread
    // runs.
    RunServerImageDecodeLater(
        receiver, [base64] { return DecodeEmapImage(base64); }, std::move(done));
}

int EmapPicturesDecoded()
{
    return g_nPicturesDecoded.load();
}

QString EmapImageFormat(const QString& fileName)
{
    // "plan.v2.png" gives "PNG"; "plan" and "plan." both give an empty string.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1).toUpper();
}

int EmapSizeInKb(qint64 bytes)
{
    // Adding half a KB before the division rounds: 1535 bytes give 1, 1536 give 2.
    return int((bytes + 512) / 1024);
}
