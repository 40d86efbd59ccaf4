/*
 * Builds the label from the resolution and appends the frame rate only when that rate is positive.
 */
#include "main/app/Liveview/Window/StreamInfoText.h"
#include "media/src/StmInfo.h"

QString FormatStreamInfo(const StreamProfileInfo& entry)
{
    const QString size = QStringLiteral("%1\u00D7%2").arg(entry.resolution.width()).arg(entry.resolution.height());
    if (entry.frameRate <= 0)
        return size;
    return size + QStringLiteral(" (%1FPS)").arg(entry.frameRate);
}
