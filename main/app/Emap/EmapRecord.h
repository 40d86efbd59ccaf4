#pragma once
#include "lib/Json/JsonValue.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QObject;

// The e-map record as the "List" and "Load" replies of ULVO.Tarnwatch.Emap carry it, and
// the rules every e-map window shares. Free functions without side effects.

// The item state of a loaded item from its kind ("type") and the server's "status": cameras,
// I/O modules and ports 1 or 9 normal, 7 disabled, 10 server disconnected, else
// disconnected; POS devices 0 or 5 normal, 2 disabled, 9 server disconnected, else
// disconnected; doors by status flags (0x8000 or 0x20000 disconnected, 0x10000 disabled,
// else normal); map links always normal.
int EmapStateFromStatus(int type, int status);
// The state of an item dropped from the source list, whose status is the list's own code:
// doors 3 disconnected, 7 disabled, 10 server disconnected, else normal; the other kinds as
// cameras above.
int EmapStateFromDropStatus(int type, int status);

// The number of records a reply holds: its count member ("total", "itemTotal") bounded by
// the array it counts, never below 0.
int BoundedCount(const Json::Value& record, const char* countKey, const char* arrayKey);

// The map picture's size in item coordinates: the picture scaled down, keeping its aspect
// ratio, to fit within 494 x 384; a picture that fits keeps its size. Empty for an empty size.
QSize EmapReferenceSize(const QSize& imageSize);

// Decodes base64 picture bytes of a reply, refusing a picture that declares more than
// 8192 x 8192 pixels before it is decoded. Null on any failure.
QImage DecodeEmapImage(const std::string& base64);
QImage DecodeEmapImageBytes(const QByteArray& bytes);
// The same on a pool thread (DecodeEmapImage there): `done` runs on the GUI thread with the
// picture, null when refused or undecodable, only while `receiver` still exists.
void DecodeEmapImageLater(QObject* receiver, const std::string& base64, std::function<void(const QImage&)> done);
// The number of map pictures the decoders above have read since the process started: what
// a window's load costs in decoding, any thread.
int EmapPicturesDecoded();

// The list's facts of a map: the image format (the part of the file name after its last
// ".", upper case) and the file size in KB rounded to the nearest integer, halves upward.
QString EmapImageFormat(const QString& fileName);
int EmapSizeInKb(qint64 bytes);
