#pragma once
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"

// Fills what a camera's desktop shortcut carries beyond the common keys: the camera, its
// category (its server on a central host, else its brand) and the further actions that open
// its live preview or its recordings. Cameras have no category shortcuts. GUI thread.
class CamCreateDesktopShortcutDelegate : public CreateDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit CamCreateDesktopShortcutDelegate(QWidget* owner);

    // The camera members of a shortcut from a camera row; cmsHost tells whether the logged-in
    // server hosts central management.
    static void FillCamShortcut(Json::Value& shortcut, const QModelIndex& item, bool cmsHost);

protected:
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override;
    void FillCategItemShortcut(Json::Value& shortcut) override;
};

// What the recording app opens with from a camera's desktop shortcut this app made: the
// record's "launchParams" "menu:menu_recording" as the item parameter ("param"), null when
// the record holds none.
Json::Value RecordingAppParamsOfShortcut(const Json::Value& shortcut);
