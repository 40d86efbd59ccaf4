#pragma once
#include <QString>
#include <functional>

class QWidget;

// The apps and windows the camera window opens for one camera or for the list; each installs
// its launcher at start-up. Until one does, its icon, button or items stay hidden or disabled.
// A launcher that opens a window the list must follow (the editor, the add and batch add
// wizards) hands it to CamListWidget::AdoptChildWindow; the batch wizards connect their
// process-start signal to CamListWidget::SlotBatchProcessStart, the editor its save to
// SlotRefreshCamList and the add wizard its finish to SlotRefresh.
enum CAM_APP {
    CAM_APP_EVENT_DETECTION = 0,
    CAM_APP_IO_PORT,
    CAM_APP_PTZ,
    CAM_APP_TWO_WAY_AUDIO,
    CAM_APP_FISHEYE,
    CAM_APP_ANALYTICS,
    CAM_APP_INTERCOM,
    CAM_APP_EDITOR,
    CAM_APP_ADD_WIZARD,
    CAM_APP_BATCH_ADD_WIZARD,
    CAM_APP_BATCH_EDIT_WIZARD,
    CAM_APP_GROUP_EDITOR,
    CAM_APP_EXPORT_WIZARD,
    CAM_APP_IMPORT_WIZARD,
    CAM_APP_COUNT
};

struct CamAppTarget
{
    int camId = 0;
    int serverId = 0;
    int camIdOnRecServer = 0;
    QString name;
    int status = 0;
};

using CamAppLauncher = std::function<void(QWidget* parent, const CamAppTarget& target)>;
void SetCamAppLauncher(int app, CamAppLauncher launcher);
bool HasCamAppLauncher(int app);
// Runs the app's launcher; false when none is installed.
bool LaunchCamApp(int app, QWidget* parent, const CamAppTarget& target);
