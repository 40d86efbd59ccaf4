#include "lib/Tools/UlvoServerImage.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <utility>

namespace {
std::atomic<int> g_guiThreadReads{0};
std::atomic<int> g_otherThreadReads{0};

// A reader over its own copy of the bytes (a shallow one: QByteArray shares them).
struct Reader
{
    Reader(const QByteArray& bytes, const char* format) : data(bytes), buffer(&data), reader()
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        if (format)
            reader.setFormat(format);
    }
    QByteArray data;
    QBuffer buffer;
    QImageReader reader;
};

void CountRead()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        ++g_guiThreadReads;
    else
        ++g_otherThreadReads;
}

bool WithinBound(const QSize& size)
{
    return size.width() <= kMaxServerImageSide && size.height() <= kMaxServerImageSide;
}
} // namespace

ServerImageHeader ReadServerImageHeader(const QByteArray& bytes, const char* format)
{
    CountRead();
    ServerImageHeader header;
    Reader source(bytes, format);
    header.readable = source.reader.canRead();
    header.size = source.reader.size();
    header.allowed = header.readable && WithinBound(header.size);
    return header;
}

QImage DecodeServerImage(const QByteArray& bytes, const QSize& shown, Qt::AspectRatioMode mode, const char* format)
{
    if (bytes.isEmpty())
        return QImage();
    CountRead();
    Reader source(bytes, format);
    QImageReader& reader = source.reader;
    const QSize declared = reader.size();
    if (declared.isValid() && !WithinBound(declared)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Picture of %d x %d refused: more than %d pixels a side",
                 declared.width(), declared.height(), kMaxServerImageSide);
        return QImage();
    }
    QSize target;
    if (!shown.isEmpty() && declared.isValid())
        target = declared.scaled(shown, mode);
    // A reader that decodes at the shown size (JPEG) never holds the whole picture.
    if (target.isValid() && target != declared && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(target);
    QImage image;
    if (!reader.read(&image)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Picture not decoded: %s",
                 qUtf8Printable(reader.errorString()));
        return QImage();
    }
    // A header that declared no size is judged by what it decoded to.
    if (!WithinBound(image.size())) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Picture of %d x %d refused: more than %d pixels a side",
                 image.width(), image.height(), kMaxServerImageSide);
        return QImage();
    }
    if (shown.isEmpty())
        return image;
    const QSize fitted = image.size().scaled(shown, mode);
    return fitted == image.size() ? image : image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DecodeServerImageLater(QObject* receiver, const QByteArray& bytes, const QSize& shown,
                            std::function<void(const QImage&)> done, Qt::AspectRatioMode mode, const char* format)
{
    const QByteArray name = format ? QByteArray(format) : QByteArray();
    RunServerImageDecodeLater(
        receiver,
        [bytes, shown, mode, name] {
            return DecodeServerImage(bytes, shown, mode, name.isEmpty() ? nullptr : name.constData());
        },
        std::move(done));
}

void RunServerImageDecodeLater(QObject* receiver, std::function<QImage()> decode,
                               std::function<void(const QImage&)> done)
{
    // The receiver is checked on the GUI thread, where it lives and is deleted, so the check
    // and the call cannot race its deletion.
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([guard, decode = std::move(decode), done = std::move(done)]() mutable {
        auto image = std::make_shared<QImage>(decode());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, image, done = std::move(done)] {
                if (guard)
                    done(*image);
            },
            Qt::QueuedConnection);
    });
}

int ServerImageReadsOnGuiThread()
{
    return g_guiThreadReads.load();
}

int ServerImageReadsOffGuiThread()
{
    return g_otherThreadReads.load();
}
