// The rows of the record editors.
#include "SettingsPageRows.h"

namespace SettingsPagesTest {
QList<PageRow> RecordEditorRows()
{
    return {};
}
} // namespace SettingsPagesTest
