#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Bytes of a file under tests/fixtures/media; empty when it is missing.
QByteArray MediaFixture(const QString& name);
// Raw AAC frames of an ADTS file and the AudioSpecificConfig of its first header.
QList<QByteArray> AdtsFrames(const QByteArray& adts, QByteArray* config);
// Whether Debian's ffmpeg is there to make clips at run time.
bool HaveFfmpeg();
// A clip made with ffmpeg: ramp pictures at 25 per second (the left half grows lighter
// with every picture, so the shown order can be read from one pixel) and an 8 kHz tone,
// coded as codecArgs say. A large clip is 320x240 noise, so that it needs many bytes.
bool MakeClip(const QString& path, const QStringList& codecArgs, int frames = 25, bool large = false);
