#include "main/app/Camera/Fields/AdvContRecModeField.h"

#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Text/TextLookup.h"

AdvContRecModeField::AdvContRecModeField(QWidget* parent) : UlvoMenuField(parent)
{
    SetKeepSelection(true);
    SetNoneVisible(false);
    AddModeOptions();
}

void AdvContRecModeField::AddModeOptions()
{
    QWidget* items = GetMenu() ? GetMenu()->GetItemsWidget() : nullptr;
    auto option = [this, items](int id, const QString& text) {
        AddOption(id, new UlvoAction(items, text, false, static_cast<QWidget*>(nullptr)), false);
    };
    auto intercom = [](const char* key) -> QString {
        return TranslateTextKey("tq_common_common_intercom") + QStringLiteral(" - ") + TranslateTextKey(key);
    };
    option(0x1, TranslateTextKey("tq_common_trigger_motion"));
    option(0x4, TranslateTextKey("tq_common_trigger_tampering"));
    option(0x2, TranslateTextKey("tq_common_trigger_audio"));
    option(0x8, TranslateTextKey("tq_common_trigger_digital_input"));
    option(0x8000, TranslateTextKey("camera_iomodule_external_di_header"));
    option(0x4000, TranslateTextKey("camera_pir"));
    option(0x10000, intercom("tq_common_trigger_doorbell"));
    option(0x200000, intercom("tq_common_trigger_rex"));
    option(0x20000, intercom("tq_common_trigger_door_acs"));
    option(0x400000, intercom("tq_common_trigger_door_lock"));
    option(0x800000, intercom("tq_common_trigger_door_unlock"));
}
