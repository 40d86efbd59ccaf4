#pragma once
#include "lib/Json/JsonValuePtr.h"
#include "lib/Tools/SnapshotCmd.h"

#include <QObject>

// The process-wide hub of changes that several apps follow. Created on first use under
// its creation lock, from any thread; never deleted. Its signals may be emitted from any
// thread; receivers connected with a context object get them on their own thread.
// The order of the signals is their meta-object index.
class AppSignaler : public QObject
{
    Q_OBJECT
public:
    static AppSignaler* Instance();

signals:
    // A camera was added or the camera list was refreshed.
    void SigCamAppListUpdate();
    // The operator chose a new video background colour: 0 grey, 1 black.
    void SigPlayerBgColorChange(int Color);
    // The number of running players of the process changed.
    void SigPlayerCountChanged(int PlayerCount);
    // A door controller's settings were saved.
    void SigDoorSettingsChange(int DoorControllerId);
    // The live-view alert settings were saved.
    void SigLiveviewAlertSettingsUpdate();
    // GPU-decoded streams are to be labelled (or no longer).
    void SigShowHwAccIcon(bool blShow);
    // An archive task was deleted, once per task id.
    void SigArchivingDeleted(int ArchId);
    // A recording-storage operation ended.
    void SigRecStorageUpdate();
    // A snapshot list command succeeded.
    void SigSnapshotChanged(SLW_CMD Action, Json::Value jsonSnapshotData);

private:
    AppSignaler();
};
