/*
 * Hands the widget library a header factory, its matching check updater and an icon path function,
 * so library code reaches camera code through callbacks. Installing sets all of them; removing
 * puts an empty hooks struct and a null provider in their place.
 */
#include "main/app/Camera/ItemView/CameraItemViewHooks.h"

#include "gui/Grid/CompositeTableDelegate.h"
#include "gui/Grid/UlvoGroupTable.h"
#include "main/app/Camera/Attributes/CamBatchSearchHeaderView.h"
#include "main/app/Camera/Utils/CameraUtils.h"

void InstallCameraItemViewHooks()
{
    UlvoGroupTableHeaderHooks hooks;
    hooks.create = [](QWidget* parent) -> QHeaderView* {
        return new CamBatchSearchHeaderView(Qt::Horizontal, parent, 1);
    };
    hooks.updateChecks = [](QHeaderView* header, const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        CamBatchSearchHeaderView::UpdateHeaderChecks(header, topLeft, bottomRight);
    };
    SetGroupTableHeaderHooks(hooks);
    SetCancelIconPathProvider(&GetCancelIconPath);
}

void RemoveCameraItemViewHooks()
{
    SetGroupTableHeaderHooks({});
    SetCancelIconPathProvider(nullptr);
}
