/*
 * Holds one process-wide opener for alert events and a check of the device types it handles.
 * Callers install such a pair directly or add branches by device type; each change of a branch
 * rebuilds the pair from the whole map and replaces what was installed before. Opening without an
 * opener does nothing.
 */
#include "main/app/Liveview/AlertEvents/AlertEventOpeners.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
AlertEventAppOpener& Opener()
{
    static AlertEventAppOpener opener;
    return opener;
}

AlertEventAppCheck& Handles()
{
    static AlertEventAppCheck handles;
    return handles;
}

// The branches the apps' modules added, by device type.
QMap<int, AlertEventBranch>& AddedBranches()
{
    static QMap<int, AlertEventBranch> branches;
    return branches;
}
} // namespace

ULVO_REGISTER_HOOK("SetAlertEventAppOpener", [] { return bool(Opener()); });

void SetAlertEventAppOpener(AlertEventAppOpener opener, AlertEventAppCheck handles)
{
    Opener() = std::move(opener);
    Handles() = std::move(handles);
}

bool HasAlertEventAppOpener()
{
    return bool(Opener());
}

bool HasAlertEventAppFor(int devType)
{
    // An opener installed without a check counts as handling every device type.
    return Opener() && (!Handles() || Handles()(devType));
}

void OpenAlertEventApp(QWidget* parent, const AlertEventTarget& target)
{
    if (Opener())
        Opener()(parent, target);
}

void InstallAlertEventOpener(const QMap<int, AlertEventBranch>& branches)
{
    if (branches.isEmpty()) {
        // Clears the opener, so HasAlertEventAppOpener turns false once the last branch is gone.
        SetAlertEventAppOpener(nullptr);
        return;
    }
    // Both lambdas hold copies of the map, so later changes reach them only by installing again.
    SetAlertEventAppOpener(
        [branches](QWidget* parent, const AlertEventTarget& target) {
            const auto branch = branches.constFind(target.devType);
            if (branch != branches.constEnd())
                branch.value()(parent, target);
        },
        [branches](int devType) { return branches.contains(devType); });
}

void AddAlertEventBranch(int devType, AlertEventBranch branch)
{
    if (branch)
        AddedBranches().insert(devType, std::move(branch));
    else
        AddedBranches().remove(devType);
    InstallAlertEventOpener(AddedBranches());
}

void RemoveAlertEventBranch(int devType)
{
    AddAlertEventBranch(devType, nullptr);
}
