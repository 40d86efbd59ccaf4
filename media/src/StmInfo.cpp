/*
 * Searches a channel's stream profiles for the largest picture and for a usable size.
 */
#include "media/src/StmInfo.h"
#include <climits>

void StmInfo::GetMaxResolutionProfile(int* frameRate, int* pixels) const
{
    int fps = 0;
    qint64 area = 0;
    for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it) {
        const QSize r = it->resolution;
        // An invalid size counts as 0 pixels, so without a valid profile the result is 20 fps and
        // 0 pixels.
        const qint64 a = r.isValid() ? qint64(r.width()) * r.height() : 0;
        if (a > area) {
            area = a;
            fps = it->frameRate;
        }
    }
    if (fps <= 0)
        fps = 20;
    if (frameRate)
        *frameRate = fps;
    if (pixels)
        *pixels = int(qMin<qint64>(area, INT_MAX));
}

bool StmInfo::HasValidResolution() const
{
    for (const StreamProfileInfo& p : profiles) {
        if (p.resolution.isValid())
            return true;
    }
    return false;
}
