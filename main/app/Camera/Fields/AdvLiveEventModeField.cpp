#include "main/app/Camera/Fields/AdvLiveEventModeField.h"

#include "gui/Menu/UlvoContextMenu.h"
#include "lib/Text/TextLookup.h"

namespace {
enum {
    TEXT_ALL_DETECTIONS = 619,
    TEXT_SINGLE = 965,
    TEXT_EXT_DI = 1047,
    TEXT_PIR = 1122,
    TEXT_INTERCOM = 3416,
    TEXT_AUDIO = 3706,
    TEXT_DI = 3708,
    TEXT_DOOR_ACS = 3709,
    TEXT_DOOR_LOCK = 3710,
    TEXT_DOOR_UNLOCK = 3711,
    TEXT_DOORBELL = 3712,
    TEXT_MOTION = 3713,
    TEXT_REX = 3715,
    TEXT_TAMPERING = 3716,
};
} // namespace

AdvLiveEventModeField::AdvLiveEventModeField(QWidget* parent) : UlvoMenuField(parent)
{
    QWidget* items = GetMenu() ? GetMenu()->GetItemsWidget() : nullptr;
    auto option = [this, items](int id, const QString& text) {
        AddOption(id, new UlvoAction(items, text, false, static_cast<QWidget*>(nullptr)), id == OPTION_SINGLE);
    };
    auto intercom = [](int textId) -> QString {
        return GetText(TEXT_INTERCOM) + QStringLiteral(" - ") + GetText(textId);
    };
    option(OPTION_SINGLE, GetText(TEXT_SINGLE));
    option(1, GetText(TEXT_MOTION));
    option(4, GetText(TEXT_TAMPERING));
    option(2, GetText(TEXT_AUDIO));
    option(8, GetText(TEXT_DI));
    option(0x8000, GetText(TEXT_EXT_DI));
    option(0x4000, GetText(TEXT_PIR));
    option(0x10000, intercom(TEXT_DOORBELL));
    option(0x200000, intercom(TEXT_REX));
    option(0x20000, intercom(TEXT_DOOR_ACS));
    option(0x400000, intercom(TEXT_DOOR_LOCK));
    option(0x800000, intercom(TEXT_DOOR_UNLOCK));
    SetAllText(GetText(TEXT_ALL_DETECTIONS));
    SetKeepSelection(true);
    SetNoneVisible(false);
}
