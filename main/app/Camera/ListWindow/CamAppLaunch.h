#pragma once
#include <QString>
#include <functional>

class QEvent;
class QObject;
class QWidget;
class UlvoBaseWindow;

// The apps and windows the camera window opens for one camera or for the list; each installs
// its launcher at start-up. Until one does, its icon, button or items stay hidden or disabled.
// A launcher returns the window the list must follow (the editor, the batch add wizard),
// which the list adopts (CamListWidget::AdoptChildWindow), and connects the signals of what
// it opened to the list's answers it is given (CamListAnswers), so that neither side names
// the other's classes.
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

// What the list does when a window it had opened reports back; a launcher connects its
// window's signals to the ones set, with the parent it was given as their context.
struct CamListAnswers
{
    // An editor saved its camera: the counts restart and the other camera lists follow
    // (CamListWidget::SlotRefreshCamList).
    std::function<void()> cameraSaved;
    // A wizard added or imported cameras: the page is read again (SlotRefresh).
    std::function<void()> camerasAdded;
    // A batch wizard handed its server process over (SlotBatchProcessStart).
    std::function<void(int processId)> batchStarted;
};

// The window a launcher opened for the list to follow, with the desktop's events it takes
// while it shows (onEvent, when set); no window when the list follows nothing of it.
struct CamAppWindow
{
    UlvoBaseWindow* window = nullptr;
    std::function<void(QObject* target, QEvent* event)> onEvent;
};

using CamAppLauncher =
    std::function<CamAppWindow(QWidget* parent, const CamAppTarget& target, const CamListAnswers& answers)>;
void SetCamAppLauncher(int app, CamAppLauncher launcher);
bool HasCamAppLauncher(int app);
// Runs the app's launcher; false when none is installed. `opened` receives what it opened.
bool LaunchCamApp(int app, QWidget* parent, const CamAppTarget& target, const CamListAnswers& answers = {},
                  CamAppWindow* opened = nullptr);
