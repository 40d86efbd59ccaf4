#pragma once
#include <QMetaType>
#include <QString>

// The buttons of a tile's on-screen display. Bar buttons sit in the bar; child buttons
// in the small panel a parent button opens above itself; 52 to 54 page the bar; 35 to 38
// are the snapshot panel's buttons, which share the look and the tooltips.
enum OSD_BUTTON_TYPE {
    OSD_BTN_INSTANT_PLAYBACK = 0,
    OSD_BTN_CAM_EDIT = 1,
    OSD_BTN_EMAP_EDIT = 2,
    OSD_BTN_TRANSACTION = 3,
    OSD_BTN_PTZ_HOME = 4,
    OSD_BTN_ZOOM = 5,
    OSD_BTN_ZOOM_IN = 6,
    OSD_BTN_ZOOM_OUT = 7,
    OSD_BTN_PREVIEW = 8,
    OSD_BTN_STOP = 9,
    OSD_BTN_ABS_POS = 10,
    OSD_BTN_AUTO_PAN = 11,
    OSD_BTN_AUTO_PAN_START = 12,
    OSD_BTN_AUTO_PAN_STOP = 13,
    OSD_BTN_OBJ_TRACKING = 14,
    OSD_BTN_OBJ_TRACKING_START = 15,
    OSD_BTN_OBJ_TRACKING_STOP = 16,
    OSD_BTN_SNAPSHOT = 17,
    OSD_BTN_DRAG_ZOOM = 18,
    OSD_BTN_PAUSE = 19,
    OSD_BTN_VOLUME = 20,
    OSD_BTN_VOLUME_OFF = 21,
    OSD_BTN_MICROPHONE = 22,
    OSD_BTN_MANUAL_REC = 23,
    OSD_BTN_IRIS = 24,
    OSD_BTN_IRIS_IN = 25,
    OSD_BTN_IRIS_OUT = 26,
    OSD_BTN_FOCUS = 27,
    OSD_BTN_FOCUS_IN = 28,
    OSD_BTN_FOCUS_OUT = 29,
    OSD_BTN_AUTO_FOCUS = 30,
    OSD_BTN_FIXED_ASPECT_RATIO = 31,
    OSD_BTN_TIMESTAMP = 32,
    OSD_BTN_DOWNLOAD = 33,
    OSD_BTN_IMG_ENHANCE = 34,
    OSD_BTN_SNAPSHOT_DOWNLOAD = 35,
    OSD_BTN_SNAPSHOT_EDIT = 36,
    OSD_BTN_SNAPSHOT_DELETE = 37,
    OSD_BTN_SNAPSHOT_CLOSE = 38,
    OSD_BTN_STREAM = 39,
    OSD_BTN_STREAM_BY_CAM = 40,
    OSD_BTN_STREAM_HIGH_QUALITY = 41,
    OSD_BTN_STREAM_BALANCED = 42,
    OSD_BTN_STREAM_LOW_BANDWIDTH = 43,
    OSD_BTN_WIPER = 44,
    OSD_BTN_WIPER_ON = 45,
    OSD_BTN_WIPER_OFF = 46,
    OSD_BTN_LED = 47,
    OSD_BTN_LED_ON = 48,
    OSD_BTN_LED_OFF = 49,
    OSD_BTN_SPEED_DRY = 50,
    OSD_BTN_SPLIT = 51,
    OSD_BTN_PAGE_SPLIT = 52,
    OSD_BTN_NEXT_PAGE = 53,
    OSD_BTN_PREV_PAGE = 54,
};
Q_DECLARE_METATYPE(OSD_BUTTON_TYPE)

// Stream profiles a tile can ask for.
enum STREAM_PROFILE { STREAM_BY_CAMERA = 0, STREAM_HIGH_QUALITY = 1, STREAM_BALANCED = 2, STREAM_LOW_BANDWIDTH = 3 };

bool IsOsdCheckableType(int type);
bool IsOsdParentType(int type);
bool IsOsdChildType(int type);
bool IsOsdPressType(int type);
// The image name the style sheet draws the button with ("bt_<name>_normal.png").
QString OsdButtonIconName(int type);
// The tooltip of a type in the given checked state (empty for none).
QString OsdButtonToolTip(int type, bool checked);
