/*
 * Returns one constant resource path, built without a run-time allocation.
 */
#include "lib/Tools/UlvoRecordingIcons.h"

QString GetRecordingIndicatorIconPath()
{
    return QStringLiteral(":/Recording/images/%x/List/icon_indicator_recording.png");
}
