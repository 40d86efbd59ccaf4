/*
 * Keeps one shared map of branches by device type and installs a dispatcher over a copy of it
 * again after every add or removal.
 */
#include "main/app/Liveview/AlertWindow/AlertEventOpeners.h"

namespace {
// The branches the apps' modules added, by device type.
QMap<int, AlertEventBranch>& AddedBranches()
{
    // Built at first use, so a module may add its branch at any point of start-up.
    static QMap<int, AlertEventBranch> branches;
    return branches;
}
} // namespace

void InstallAlertEventOpener(const QMap<int, AlertEventBranch>& branches)
{
    if (branches.isEmpty()) {
        SetAlertEventAppOpener(nullptr);
        return;
    }
    // Both functions hold their own copy of the map, so a later change to AddedBranches takes
    // effect only through a new install.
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
    // An empty function is taken as a removal, as calling a stored empty one would throw.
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
