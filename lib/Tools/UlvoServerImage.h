#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

class QObject;

// Pictures the servers send (e-maps, shortcut icons, door-bell and intercom snapshots,
// snapshot and camera thumbnails, user photos, logos, wallpapers). Every one is judged by the
// size its header declares before a pixel is decoded: a picture wider or taller than
// kMaxServerImageSide is refused with a log line, and so is one whose decoding would hold more
// pixels than its use can afford (ServerImageUse): an icon never decodes a plan of 16,384
// pixels a side. The rest is decoded at the size it is shown where its format allows (a JPEG
// decodes at a fraction of its size; a PNG only at its own), and the decodes under way share
// one memory budget: a decode waits, off the GUI thread, while the budget is spent.

// The longest side of a picture the client decodes: twice the side of the largest real
// picture (an e-map plan of 8,192 pixels).
constexpr int kMaxServerImageSide = 16384;

// What a server picture is decoded for, and so the most pixels its decoding may hold (the
// decoded size: a reduced one for a JPEG decoded at a shown size, its own for other formats).
enum class ServerImageUse {
    Icon,      // a desktop shortcut's icon, a logo: 4,096 x 4,096
    Thumbnail, // a list row's snapshot, a door-bell button, a small preview: 4,096 x 4,096
    Photo,     // a user's photo: 4,096 x 4,096
    Snapshot,  // a camera's whole picture, shown or edited at its size: 8,192 x 8,192
    Wallpaper, // a desktop background, on screens up to 8K: 8,192 x 8,192
    Map,       // an e-map's plan, the largest real picture: 8,192 x 8,192
};
qint64 MaxServerImagePixels(ServerImageUse use);
const char* ServerImageUseName(ServerImageUse use);

// The memory the decodes under way may hold at once, at four bytes a pixel (a decoding's own
// pixels and those of its scaled copy): room for a map at its bound beside a few icons. A
// picture that needs more than the whole budget is refused with a log line.
constexpr qint64 kServerImageDecodeBudgetBytes = qint64(384) << 20;

// What a server picture's header says and whether it may be decoded. Plain function.
struct ServerImageHeader
{
    QSize size;            // declared by the header; invalid when the header says nothing
    bool readable = false; // a format the reader knows
    bool allowed = false;  // readable and within the side bound
};
ServerImageHeader ReadServerImageHeader(const QByteArray& bytes, const char* format = nullptr);

// Decodes a server picture for its use (format null: guessed from the data). shown: the size it
// is shown at, an empty size for its own; mode: how its own size is fitted into `shown`. Null,
// with a log line, for a picture past its bounds or one that does not decode. Any thread: on
// the GUI thread the decode is counted in the budget but never waits for it.
QImage DecodeServerImage(ServerImageUse use, const QByteArray& bytes, const QSize& shown = QSize(),
                         Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio, const char* format = nullptr);

// The same on a pool thread: `done` runs on the GUI thread with the picture (null when refused
// or undecodable), in an event of its own, and only while `receiver` (a GUI-thread object)
// still exists. A decode whose receiver is gone before it starts is not run.
void DecodeServerImageLater(QObject* receiver, ServerImageUse use, const QByteArray& bytes, const QSize& shown,
                            std::function<void(const QImage&)> done, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio,
                            const char* format = nullptr);

// The same for a decoding of the caller's own (one that checks a tighter bound of its own on
// the header before it calls DecodeServerImage): `decode` runs on a pool thread and touches
// nothing that belongs to the GUI thread. At most a few such decodes hold pool threads at
// once; the rest wait in their own queue, not in the pool's.
void RunServerImageDecodeLater(QObject* receiver, std::function<QImage()> decode,
                               std::function<void(const QImage&)> done);

// How many times a server picture was read on the application's own (GUI) thread since the
// start, by ReadServerImageHeader or DecodeServerImage, refused ones included: tests read it to
// see that a window hands its pictures to the pool. Any thread.
int ServerImageReadsOnGuiThread();
// The same on every other thread (the pool's).
int ServerImageReadsOffGuiThread();

// For tests and benchmarks: the bytes of the decodes under way, the most they held at once and
// the most pixels one decoding held since the last reset, and a budget of their own in place
// of kServerImageDecodeBudgetBytes (0: the real one again). Any thread.
qint64 ServerImageBytesUnderWay();
qint64 ServerImagePeakBytesUnderWay();
qint64 ServerImageLargestDecodedPixels();
void ResetServerImageDecodePeaks();
void SetServerImageDecodeBudgetForTest(qint64 bytes);
