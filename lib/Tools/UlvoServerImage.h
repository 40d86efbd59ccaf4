#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

class QObject;

// Pictures the servers send (e-maps, shortcut icons, door-bell and intercom snapshots,
// snapshot and camera thumbnails, user photos, logos). Every one is judged by the size its
// header declares before a pixel is decoded: a picture wider or taller than
// kMaxServerImageSide is refused with a log line, since decoding it would cost seconds and
// gigabytes for a picture shown at a few hundred pixels. The rest is decoded at the size it
// is shown (the reader scales while it decodes where its format allows).

// The longest side of a picture the client decodes: twice the side of the largest real
// picture (an e-map plan of 8,192 pixels).
constexpr int kMaxServerImageSide = 16384;

// What a server picture's header says and whether it may be decoded. Plain function.
struct ServerImageHeader
{
    QSize size;            // declared by the header; invalid when the header says nothing
    bool readable = false; // a format the reader knows
    bool allowed = false;  // readable and within the bound
};
ServerImageHeader ReadServerImageHeader(const QByteArray& bytes, const char* format = nullptr);

// Decodes a server picture (format null: guessed from the data). shown: the size it is shown
// at, an empty size for its own; mode: how its own size is fitted into `shown`. Null, with a
// log line, for a picture past the bound or one that does not decode. Any thread.
QImage DecodeServerImage(const QByteArray& bytes, const QSize& shown = QSize(),
                         Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio, const char* format = nullptr);

// The same on a pool thread: `done` runs on the GUI thread with the picture (null when refused
// or undecodable), in an event of its own, and only while `receiver` (a GUI-thread object)
// still exists.
void DecodeServerImageLater(QObject* receiver, const QByteArray& bytes, const QSize& shown,
                            std::function<void(const QImage&)> done, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio,
                            const char* format = nullptr);

// The same for a decoding of the caller's own (one that checks a tighter bound of its own on
// the header before it calls DecodeServerImage): `decode` runs on a pool thread and touches
// nothing that belongs to the GUI thread.
void RunServerImageDecodeLater(QObject* receiver, std::function<QImage()> decode,
                               std::function<void(const QImage&)> done);

// How many times a server picture was read on the application's own (GUI) thread since the
// start, by ReadServerImageHeader or DecodeServerImage, refused ones included: tests read it to
// see that a window hands its pictures to the pool. Any thread.
int ServerImageReadsOnGuiThread();
// The same on every other thread (the pool's).
int ServerImageReadsOffGuiThread();
