#pragma once
#include <QVariantList>

class CamInfo;
class QWidget;

// What a camera editor (the full and quick editors, the batch wizards' model filter page)
// offers the capability sources and the rule engine that work for it. They keep a pointer
// to it and never own it.
class AbstractCameraEdit
{
public:
    // The editor fields, by the index GetEditor takes. The stream fields (23 to 30) take
    // the stream number (1 to 4) as their one argument.
    enum EDITOR_INDEX {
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
    };

    virtual ~AbstractCameraEdit() = default;

    // The camera being edited; 0 when the editor has none.
    virtual int GetCamId() const = 0;
    // Its id on its recording server: the record's camIdOnRecServer when the record
    // belongs to a recording server, else GetCamId; 0 without a camera record.
    virtual int GetCamIdOnRecServer() const = 0;
    // The editor's camera record, or null for editors without one.
    virtual CamInfo* GetCamInfo() const = 0;
    // The widget (a UlvoComboBox or UlvoLineEdit, not owned) that shows one setting, or
    // null when the editor has none.
    virtual QWidget* GetEditor(int editorIndex, const QVariantList& arguments = QVariantList()) const = 0;
    // The recording server the editor works on (0: the logged-in server).
    virtual int GetServerId() const = 0;
};
