// The rows of the per-camera windows, opened on cameras of the demo site.
#include "SettingsPageRows.h"

namespace SettingsPagesTest {
QList<PageRow> CameraWindowRows()
{
    return {};
}
} // namespace SettingsPagesTest
