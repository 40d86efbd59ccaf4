#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Bytes of a file under tests/fixtures/media; empty when it is missing.
QByteArray MediaFixture(const QString& name);
// Raw AAC frames of an ADTS file and the AudioSpecificConfig of its first header.
QList<QByteArray> AdtsFrames(const QByteArray& adts, QByteArray* config);
