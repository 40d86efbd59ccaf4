#include "lib/Tools/UlvoServerImage.h"

#include "lib/Tools/UlvoImageDecodeBudget.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtMath>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

// Threads: DecodeServerImage runs on any thread; the queue of later decodes is guarded by
// g_queueMutex and run by at most kMostRunners tasks of the global pool, each taking jobs in
// turn; a job's `wanted` flag is cleared on the GUI thread when its receiver goes and read by
// the runner and the budget's wait.
namespace {
std::atomic<int> g_guiThreadReads{0};
std::atomic<int> g_otherThreadReads{0};

// The pool threads picture decodes hold at once: enough to keep a few small ones going beside
// a large one, never so many that the pool's other work (players, connection tests) waits.
constexpr int kMostRunners = 3;
constexpr qint64 kBytesPerPixel = 4;

UlvoImageDecodeBudget& Budget()
{
    static UlvoImageDecodeBudget budget(kServerImageDecodeBudgetBytes);
    return budget;
}

// The wanted flag of the job a pool thread runs, read by the budget's wait.
thread_local const std::atomic<bool>* t_wanted = nullptr;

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

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void CountRead()
{
    if (OnGuiThread())
        ++g_guiThreadReads;
    else
        ++g_otherThreadReads;
}

bool WithinBound(const QSize& size)
{
    return size.width() <= kMaxServerImageSide && size.height() <= kMaxServerImageSide;
}

qint64 Pixels(const QSize& size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// What the decoder holds for a picture of `declared` asked at `target`: a JPEG decodes at
// n/8 of its size, the smallest n that still covers the target (as Qt's reader asks its
// library), every other format at its own size.
QSize DecodedSize(const QSize& declared, const QSize& target, bool reducedDecode)
{
    if (!reducedDecode || !target.isValid() || target.isEmpty() || target == declared)
        return declared;
    const double factor = qMin(double(declared.width()) / target.width(), double(declared.height()) / target.height());
    if (factor <= 1.0)
        return declared;
    const int eighths = qBound(1, qCeil(8.0 / factor), 8);
    return QSize((declared.width() * eighths + 7) / 8, (declared.height() * eighths + 7) / 8);
}

// Holds a decode's share of the budget while it lasts.
class BudgetShare
{
public:
    explicit BudgetShare(qint64 bytes) : m_bytes(bytes) {}
    ~BudgetShare()
    {
        if (m_held)
            Budget().Release(m_bytes);
    }
    BudgetShare(const BudgetShare&) = delete;
    BudgetShare& operator=(const BudgetShare&) = delete;
    bool Take()
    {
        m_held = Budget().Acquire(m_bytes, !OnGuiThread(), t_wanted);
        return m_held;
    }

private:
    qint64 m_bytes;
    bool m_held = false;
};

struct DecodeJob
{
    std::shared_ptr<std::atomic<bool>> wanted;
    std::function<QImage()> decode;
    std::function<void(const QImage&)> done;
    QPointer<QObject> receiver;
    QMetaObject::Connection watch; // the receiver's end clears `wanted`; let go of at delivery
};

std::mutex g_queueMutex;
std::deque<std::shared_ptr<DecodeJob>> g_queue;
int g_runners = 0;

void Deliver(const std::shared_ptr<DecodeJob>& job, QImage image)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    auto picture = std::make_shared<QImage>(std::move(image));
    // The receiver is checked on the GUI thread, where it lives and is deleted, so the check
    // and the call cannot race its deletion.
    QMetaObject::invokeMethod(
        app,
        [job, picture] {
            QObject::disconnect(job->watch);
            if (job->receiver && job->wanted->load())
                job->done(*picture);
        },
        Qt::QueuedConnection);
}

void RunQueued()
{
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        {
            std::lock_guard<std::mutex> lock(g_queueMutex);
            if (g_queue.empty()) {
                --g_runners;
                return;
            }
            job = std::move(g_queue.front());
            g_queue.pop_front();
        }
        // A window closed before its pictures came: nothing is decoded for it.
        if (!job->wanted->load()) {
            Deliver(job, QImage());
            continue;
        }
        t_wanted = job->wanted.get();
        QImage image = job->decode();
        t_wanted = nullptr;
        Deliver(job, std::move(image));
    }
}
} // namespace

qint64 MaxServerImagePixels(ServerImageUse use)
{
    switch (use) {
    case ServerImageUse::Icon:
    case ServerImageUse::Thumbnail:
    case ServerImageUse::Photo:
        return qint64(4096) * 4096;
    case ServerImageUse::Snapshot:
    case ServerImageUse::Wallpaper:
    case ServerImageUse::Map:
        return qint64(8192) * 8192;
    }
    return qint64(4096) * 4096;
}

const char* ServerImageUseName(ServerImageUse use)
{
    switch (use) {
    case ServerImageUse::Icon:
        return "an icon";
    case ServerImageUse::Thumbnail:
        return "a thumbnail";
    case ServerImageUse::Photo:
        return "a photo";
    case ServerImageUse::Snapshot:
        return "a snapshot";
    case ServerImageUse::Wallpaper:
        return "a wallpaper";
    case ServerImageUse::Map:
        return "a map";
    }
    return "a picture";
}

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

QImage DecodeServerImage(ServerImageUse use, const QByteArray& bytes, const QSize& shown, Qt::AspectRatioMode mode,
                         const char* format)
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
    const QByteArray kind = reader.format();
    const bool reduced = kind == "jpeg" || kind == "jpg";
    const QSize decoded = DecodedSize(declared, target, reduced);
    const qint64 most = MaxServerImagePixels(use);
    if (Pixels(decoded) > most) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN,
                 "Picture of %d x %d refused for %s: %lld pixels to decode, more than the %lld it may hold",
                 declared.width(), declared.height(), ServerImageUseName(use), Pixels(decoded), most);
        return QImage();
    }
    // A header that declares no size is held to the most its use allows until it is decoded.
    const qint64 pixels = declared.isValid() ? Pixels(decoded) + (target != decoded ? Pixels(target) : 0) : most;
    const qint64 bytesHeld = pixels * kBytesPerPixel;
    if (bytesHeld > Budget().Total()) {
        ULVO_LOG(
            DebugLogger::UI, DebugLogger::LOG_WARN,
            "Picture of %d x %d refused for %s: its decoding needs %lld bytes, more than all %lld decodes may hold",
            declared.width(), declared.height(), ServerImageUseName(use), bytesHeld, Budget().Total());
        return QImage();
    }
    BudgetShare share(bytesHeld);
    if (!share.Take())
        return QImage(); // its receiver went while it waited
    Budget().NoteDecodedPixels(declared.isValid() ? Pixels(decoded) : most);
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
    if (!WithinBound(image.size()) || Pixels(image.size()) > most) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Picture of %d x %d refused for %s", image.width(),
                 image.height(), ServerImageUseName(use));
        return QImage();
    }
    if (shown.isEmpty())
        return image;
    const QSize fitted = image.size().scaled(shown, mode);
    return fitted == image.size() ? image : image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DecodeServerImageLater(QObject* receiver, ServerImageUse use, const QByteArray& bytes, const QSize& shown,
                            std::function<void(const QImage&)> done, Qt::AspectRatioMode mode, const char* format)
{
    const QByteArray name = format ? QByteArray(format) : QByteArray();
    RunServerImageDecodeLater(
        receiver,
        [use, bytes, shown, mode, name] {
            return DecodeServerImage(use, bytes, shown, mode, name.isEmpty() ? nullptr : name.constData());
        },
        std::move(done));
}

void RunServerImageDecodeLater(QObject* receiver, std::function<QImage()> decode,
                               std::function<void(const QImage&)> done)
{
    auto job = std::make_shared<DecodeJob>();
    job->wanted = std::make_shared<std::atomic<bool>>(receiver != nullptr);
    job->decode = std::move(decode);
    job->done = std::move(done);
    job->receiver = receiver;
    if (receiver) {
        // Called on the GUI thread, which the receiver lives on: its end is seen there first.
        const std::shared_ptr<std::atomic<bool>> wanted = job->wanted;
        job->watch = QObject::connect(receiver, &QObject::destroyed, [wanted] {
            wanted->store(false);
            Budget().WakeWaiters();
        });
    }
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_queue.push_back(std::move(job));
        if (g_runners < kMostRunners) {
            ++g_runners;
            start = true;
        }
    }
    if (start)
        QThreadPool::globalInstance()->start([] { RunQueued(); });
}

int ServerImageReadsOnGuiThread()
{
    return g_guiThreadReads.load();
}

int ServerImageReadsOffGuiThread()
{
    return g_otherThreadReads.load();
}

qint64 ServerImageBytesUnderWay()
{
    return Budget().InUse();
}

qint64 ServerImagePeakBytesUnderWay()
{
    return Budget().Peak();
}

qint64 ServerImageLargestDecodedPixels()
{
    return Budget().LargestDecodedPixels();
}

void ResetServerImageDecodePeaks()
{
    Budget().ResetPeaks();
}

void SetServerImageDecodeBudgetForTest(qint64 bytes)
{
    Budget().SetTotal(bytes > 0 ? bytes : kServerImageDecodeBudgetBytes);
}
