#pragma once
#include "media/src/ChannelInfo.h"
#include <QMap>
#include <QtGlobal>

// What the GPU may still take when a layout is built: the client's settings and the
// device's figures, read once by the caller.
struct HwDecoderBudget
{
    bool autoBalance = false;
    int maxDecoderNum = 0;
    int lowestResolution = 0; // smallest picture area (pixels) worth a GPU decoder
    qint64 maxLoad = 0;       // pixels per second the device decodes
    qint64 curLoad = 0;
    int curCount = 0; // GPU decoders already running
};

// Marks channels for GPU decoding, largest picture first (then higher frame rate, then
// lower location), until the first channel that no longer fits ends the assignment.
// With auto-balance the decoding load (area x frame rate) must fit the device's budget;
// without it the decoder count must stay within the setting and the picture area must
// reach the lowest resolution. Returns the number of channels assigned.
int AssignHwDecoders(QMap<int, ChannelInfo>& channels, const HwDecoderBudget& budget, bool allowHwWithAnalytics);

// The order in which channels are offered to the GPU.
QList<int> HwDecoderOrder(const QMap<int, ChannelInfo>& channels);
