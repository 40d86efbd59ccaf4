#pragma once
#include <QString>
#include <functional>

class QWidget;

// The apps the camera window opens for one camera; each installs its launcher at start-up.
// Until an app does, its icon and items stay hidden.
enum CAM_APP {
    CAM_APP_EVENT_DETECTION = 0,
    CAM_APP_IO_PORT,
    CAM_APP_PTZ,
    CAM_APP_TWO_WAY_AUDIO,
    CAM_APP_FISHEYE,
    CAM_APP_ANALYTICS,
    CAM_APP_INTERCOM,
    CAM_APP_EDITOR,
};

struct CamAppTarget
{
    int camId = 0;
    int serverId = 0;
    int camIdOnRecServer = 0;
    QString name;
};

using CamAppLauncher = std::function<void(QWidget* parent, const CamAppTarget& target)>;
void SetCamAppLauncher(int app, CamAppLauncher launcher);
bool HasCamAppLauncher(int app);
