#pragma once
#include <QList>
#include <QString>

// The layout types a video-wall decoder model can show; the list is emptied first and
// stays empty for a model the client does not know.
void GetDecoderLayoutTypes(const QString& model, QList<int>& types);
