#pragma once
#include "main/app/Camera/Model/CameraEditSignals.h"

#include <QString>
#include <QVariantList>

class AbstractCamEditCmd;
class CamEditCmdExecutor;
class CamInfo;
class CameraCapInfo;
class CameraVendorInfo;
class IOModuleCap;
class QWidget;
class RbCameraSelector;
class ShareFolderInfo;

// What every camera editor (the tabbed full editor, the quick editor, the batch wizards'
// model filter page) offers the edit commands, the capability sources, the rule engine and
// the pages it hosts: the widget behind an editor index, its data sources, its command
// executor, its mode and signals. Nobody outside the editor knows which tab holds a widget,
// and no page needs to know which editor hosts it.
class AbstractCameraEdit
{
public:
    // How an editor edits: a camera to add (the add wizard's hidden editor), a saved camera
    // (a window per camera), cameras to add in a batch (the batch add wizard's).
    enum MODE { MODE_ADD = 1, MODE_EDIT = 2, MODE_BATCH_ADD = 3 };
    // The editor fields, by the index GetEditor takes. The stream fields (23 to 30) take
    // the stream number (1 to 4) as the first option.
    enum EDITOR_INDEX {
        EDITOR_NAME = 0,
        EDITOR_HOST = 1,
        EDITOR_PORT = 2,
        EDITOR_VENDOR = 3,
        EDITOR_MODEL = 4,
        EDITOR_FIRMWARE = 5,
        EDITOR_TV_STANDARD = 6,
        EDITOR_CHANNEL = 7,
        EDITOR_MOUNT_TYPE = 8,
        EDITOR_VIDEO_TYPE = 9,
        EDITOR_AUDIO_TYPE = 10,
        EDITOR_SOURCE_PATH = 11,
        EDITOR_USER = 12,
        EDITOR_PASSWORD = 13,
        EDITOR_TEST_CONNECTION = 14,
        EDITOR_FOV = 17,
        EDITOR_REC_STREAM = 19,
        EDITOR_LIVE_STREAM = 20,
        EDITOR_MOBILE_STREAM = 21,
        EDITOR_RESOLUTION = 23,
        EDITOR_FPS = 24,
        EDITOR_BITRATE_CTRL = 25,
        EDITOR_QUALITY = 26,
        EDITOR_CBR_COMBO = 27,
        EDITOR_CBR_EDIT = 28,
        EDITOR_SMART_BITRATE_EDIT = 29,
        EDITOR_AVG_BITRATE_EDIT = 30,
        EDITOR_INDEX_MAX = 158,
    };

    virtual ~AbstractCameraEdit();

    // The widget behind an index, or null when the editor has none (yet).
    virtual QWidget* GetEditor(int index, const QVariantList& options = QVariantList()) = 0;
    virtual void SetEditorVisible(int index, bool visible, const QVariantList& options = QVariantList()) = 0;
    virtual void ShowEditor(int index);
    virtual void HideEditor(int index);
    // The question asked before a save that would touch other cameras on the same address.
    virtual QString GetSaveConfirmText();
    virtual int GetCamId() const;
    virtual int GetCamIdOnRecServer() const;
    // The executor's commands; each does nothing when the editor has no executor.
    virtual void ClearCmds();
    virtual void AddCmd(AbstractCamEditCmd* cmd);
    virtual void ExecuteCmds();
    virtual CamEditCmdExecutor* GetCmdExecutor() = 0;
    virtual CameraVendorInfo* GetVendorInfo() = 0;
    // The capability source in use.
    virtual CameraCapInfo* GetCapInfo() = 0;
    virtual RbCameraSelector* GetRuleEngine();
    virtual CamInfo* GetCamInfo() const;
    virtual ShareFolderInfo* GetShareFolderInfo();
    virtual IOModuleCap* GetIOModuleCap();
    // Makes the names of the recording server's other cameras the name field's taken names;
    // only the full editor checks them.
    virtual void UpdateExistingNames(int ownerHbId) { Q_UNUSED(ownerHbId); }
    // An editor without modes edits a saved camera.
    virtual int GetMode() const { return MODE_EDIT; }
    // The window the editor's dialogs open over when a wizard hosts the editor; null when they
    // open over the editor's own window.
    virtual QWidget* GetOwnerWindow() const { return nullptr; }
    // Builds the video tab, or the advanced device tab, at once when the editor has it and it
    // is not built yet: a page that reads their widgets asks first. Nothing by default.
    virtual void SlotEnsureVideoEditInited() {}
    virtual void SlotEnsureDevAdvEditInited() {}
    // The editor's signals, which go with the editor: a connection made with them as its
    // context ends with the editor.
    CameraEditSignals* GetEditSignals() { return &m_editSignals; }

    // The channel combo's text; "1" while it is hidden or missing.
    QString GetCurrentChannelId();
    // The mount type of the mount combo; 0 while it is hidden or missing.
    int GetCurrentMountType();
    bool IsCurrentCameraGeneric();
    bool IsCurrentCameraOnvif();
    bool IsCurrentCameraUserDefined();
    // Another camera of the system, not deleted and not user-defined, has the same
    // address, port, mount type and channel.
    bool IsDuplicateIpPort();
    // The live-view and mobile streams would deliver the same video.
    bool IsLiveMobileEqual();

    // The recording server that holds the camera (0: the logged-in server).
    void SetHbId(int id) { hbId = id; }
    int GetHbId() const { return hbId; }

private:
    QString CurrentVendorKey(const char* missingLog);
    int hbId = 0;
    CameraEditSignals m_editSignals;
};
