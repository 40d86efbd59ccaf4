#include "main/app/Door/Module/DoorModule.h"

#include "main/app/Door/DoorAppWidget.h"
#include "main/app/Door/Texts/DoorLogPlay.h"
#include "main/app/Door/RangePlay/DoorRangePlay.h"
#include "main/app/Door/DoorResources.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class DoorAppModule final : public WindowAppModule<DoorAppWidget>
{
public:
    DoorAppModule() : WindowAppModule<DoorAppWidget>(PW_DOOR, "Door", &InitDoorResources) {}
    void Install(const AppModuleContext&) const override
    {
        // The intercom log plays the recording around an entry; door and alert rows share it.
        SetDoorLogRangePlayer(&PlayDoorLogRange);
        // Door log rows (door tiles, the door log window, the door app's log) play through a
        // launcher over the same range player.
        SetDoorLogPlayer(&PlayDoorLogIndex);
    }
    void Remove() const override
    {
        SetDoorLogPlayer({});
        SetDoorLogRangePlayer({});
    }
};
} // namespace

const AppModule& DoorModule()
{
    static const DoorAppModule module;
    return module;
}
