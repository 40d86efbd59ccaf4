/*
 * Ties the snapshot window to the desktop's module interface: installing the module hooks up the
 * snapshot openers, and removing it takes them out again.
 */
#include "main/app/Snapshot/Module/SnapshotModule.h"

#include "main/app/Snapshot/SnapshotAppWidget.h"
#include "main/app/Snapshot/Module/SnapshotOpeners.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class SnapshotAppModule final : public WindowAppModule<SnapshotAppWidget>
{
public:
    SnapshotAppModule() : WindowAppModule<SnapshotAppWidget>(PW_SNAPSHOT, "Snapshot") {}
    void Install(const AppModuleContext&) const override { InstallSnapshotOpeners(); }
    void Remove() const override { RemoveSnapshotOpeners(); }
};
} // namespace

const AppModule& SnapshotModule()
{
    // Built on the first call and shared by all later ones.
    static const SnapshotAppModule module;
    return module;
}
