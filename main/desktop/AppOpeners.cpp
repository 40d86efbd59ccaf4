/*
 * Connects buttons in shared pages to the apps that answer them. The alert event opener is a map
 * from device type to a function, wrapped in two lambdas; the other openers are installed by their
 * own functions. InstallAppOpeners and RemoveAppOpeners are a pair, so an opener added to one
 * needs its counterpart in the other.
 */
#include "main/desktop/AppOpeners.h"

#include "main/desktop/ArchivingOpeners.h"
#include "main/desktop/CMSOpeners.h"
#include "main/desktop/CameraListHooks.h"
#include "main/desktop/EmapOpeners.h"
#include "main/desktop/HomeModeOpeners.h"
#include "main/desktop/IOModuleOpeners.h"
#include "main/desktop/LayoutEditorOpeners.h"
#include "main/desktop/SmartSearchOpeners.h"
#include "main/desktop/SnapshotOpeners.h"
#include "main/desktop/TransactionOpeners.h"

namespace {
// Device type -> the app that edits that device's event detection.
QMap<int, AlertEventBranch> AlertEventBranches()
{
    return {{1, &OpenCameraAlertEventApp}, {16, &OpenIOModuleAlertEventApp}, {256, &OpenTransactionAlertEventApp}};
}
} // namespace

void InstallAlertEventOpener(const QMap<int, AlertEventBranch>& branches)
{
    if (branches.isEmpty()) {
        SetAlertEventAppOpener(nullptr);
        return;
    }
    // Both lambdas hold their own copy of the map, so the caller's may go away. The first runs the
    // branch, the second only tells whether there is one: type 16 reaches
    // OpenIOModuleAlertEventApp, while type 2 opens nothing and gets false.
    SetAlertEventAppOpener(
        [branches](QWidget* parent, const AlertEventTarget& target) {
            const auto branch = branches.constFind(target.devType);
            if (branch != branches.constEnd())
                branch.value()(parent, target);
        },
        [branches](int devType) { return branches.contains(devType); });
}

void InstallAppOpeners(DesktopWinMgr* winMgr)
{
    InstallAlertEventOpener(AlertEventBranches());
    InstallLayoutEditorOpeners();
    InstallEmapOpeners(winMgr);
    InstallArchivingOpeners(winMgr);
    InstallSnapshotOpeners(winMgr);
    InstallIOModuleOpeners(winMgr);
    InstallCmsOpeners(winMgr);
    InstallSmartSearchOpeners(winMgr);
    InstallHomeModeOpeners();
    InstallTransactionOpeners(winMgr);
}

void RemoveAppOpeners()
{
    // Clears the opener just as an empty branch map would.
    SetAlertEventAppOpener(nullptr);
    RemoveLayoutEditorOpeners();
    RemoveEmapOpeners();
    RemoveArchivingOpeners();
    RemoveSnapshotOpeners();
    RemoveIOModuleOpeners();
    RemoveCmsOpeners();
    RemoveSmartSearchOpeners();
    RemoveHomeModeOpeners();
    RemoveTransactionOpeners();
}
