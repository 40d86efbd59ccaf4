#pragma once
#include <QString>

class QComboBox;

// Camera settings between their three forms: the value the camera record carries, the key a
// capability list carries, and the display text an editor field shows. Display texts are
// always those of the current UI language: a text fetched before a language change no
// longer maps back. A value or text a map does not know gives the map's fallback and a
// CAMERA log line. Free functions, GUI thread.

// While one lives on a thread, the maps there look each display text up once: for a batch
// of conversions during which the language cannot change (a settings copy).
class CamTextBatch
{
public:
    CamTextBatch();
    ~CamTextBatch();
    CamTextBatch(const CamTextBatch&) = delete;
    CamTextBatch& operator=(const CamTextBatch&) = delete;

private:
    // The outermost batch of the thread owns the texts; a nested one shares them.
    bool m_owner;
};

// Enums of the camera record; plain ints.
enum CAM_AUDIO_TYPE {
    CAM_AUDIO_NONE = 0,
    CAM_AUDIO_PCM,
    CAM_AUDIO_G711,
    CAM_AUDIO_G726,
    CAM_AUDIO_AAC,
    CAM_AUDIO_AMR,
    CAM_AUDIO_USER_DEFINE
};
enum CAM_BITRATE_CTRL { CAM_BITRATE_NONE = 0, CAM_BITRATE_VBR = 1, CAM_BITRATE_CBR = 2, CAM_BITRATE_SMART = 4 };
enum CAM_DAY_NIGHT_MODE { CAM_DN_AUTO = 0, CAM_DN_DAY, CAM_DN_NIGHT, CAM_DN_SCHEDULE, CAM_DN_UNKNOWN };
enum CAM_EXPO_CTRL {
    CAM_EXPO_AUTO = 0,
    CAM_EXPO_50,
    CAM_EXPO_60,
    CAM_EXPO_HOLD,
    CAM_EXPO_OUTDOOR,
    CAM_EXPO_NONE,
    CAM_EXPO_UNKNOWN
};
enum CAM_EDGE_MODE {
    CAM_EDGE_SAME_AS_CAM = 0,
    CAM_EDGE_CONTINUOUS = 1,
    CAM_EDGE_MOTION = 2,
    CAM_EDGE_DI = 4,
    CAM_EDGE_AUDIO = 8
};
enum CAM_EDGE_RETRIEVE { CAM_RETRIEVE_ON_SCHEDULE = 1, CAM_RETRIEVE_LOST_REC = 2, CAM_RETRIEVE_NOTHING = 3 };
enum CAM_MOUNT_TYPE { CAM_MOUNT_CEILING = 0, CAM_MOUNT_WALL, CAM_MOUNT_FLOOR };
enum CAM_OSD_POSITION {
    CAM_OSD_TOP = 0,
    CAM_OSD_BOTTOM,
    CAM_OSD_TOP_LEFT,
    CAM_OSD_TOP_RIGHT,
    CAM_OSD_BOTTOM_LEFT,
    CAM_OSD_BOTTOM_RIGHT,
    CAM_OSD_UNKNOWN
};
enum CAM_OSD_FORMAT { CAM_OSD_FORMAT_NONE = -1, CAM_OSD_DATE = 1, CAM_OSD_TIME, CAM_OSD_DATETIME, CAM_OSD_TEXT };
enum CAM_ROT_POLICY { CAM_ROT_REMOVE_OLD = 0, CAM_ROT_STOP_REC };
enum CAM_RTSP_KEEP_ALIVE { CAM_KEEP_ALIVE_OFF = 0, CAM_KEEP_ALIVE_OPTIONS, CAM_KEEP_ALIVE_GET_PARAMETER };
enum CAM_RTSP_PROTOCOL { CAM_RTSP_NONE = 0, CAM_RTSP_UDP, CAM_RTSP_TCP, CAM_RTSP_HTTP, CAM_RTSP_AUTO };
enum CAM_STREAMING_TYPE { CAM_STREAMING_NONE = 0, CAM_STREAMING_RTSP, CAM_STREAMING_HTTP };
enum CAM_TV_STANDARD { CAM_TV_NONE = 0, CAM_TV_NTSC, CAM_TV_PAL };
enum CAM_VIDEO_ROTATE { CAM_ROTATE_0 = 0, CAM_ROTATE_90, CAM_ROTATE_180, CAM_ROTATE_270 };
enum CAM_VIDEO_TYPE {
    CAM_VIDEO_NONE = 0,
    CAM_VIDEO_MJPEG,
    CAM_VIDEO_MPEG4,
    CAM_VIDEO_H264,
    CAM_VIDEO_EMAP,
    CAM_VIDEO_MXPEG,
    CAM_VIDEO_H265,
    CAM_VIDEO_H264_PLUS,
    CAM_VIDEO_H265_PLUS
};

// Value to display text.
QString MapAudioType(int value);
QString MapBitrateCtrl(int value);
QString MapDayNightMode(int value);
QString MapEdgeRetrieve(int value);
QString MapEnable(bool value);
QString MapExpoCtrl(int value);
QString MapMountType(int value);
QString MapOsdPosition(int value);
QString MapRotPolicy(int value);
QString MapRtspKeepAlive(int value);
QString MapRtspProtocol(int value);
QString MapTvStandard(int value);
QString MapVideoRotate(int value);
// "Stream {0}" with the number; a number outside 1 to 4 is logged and formatted anyway.
QString MapStreamNo(int value);

// Display text to value.
int MapAudioType(const QString& text);
int MapBitrateCtrl(const QString& text);
int MapDayNightMode(const QString& text);
int MapEdgeMode(const QString& text);
int MapEdgeRetrieve(const QString& text);
bool MapEnable(const QString& text);
int MapEnableInt(const QString& text);
int MapExpoCtrl(const QString& text);
int MapMountType(const QString& text);
int MapOsdPosition(const QString& text);
int MapRotPolicy(const QString& text);
int MapRtspProtocol(const QString& text);
int MapTvStandard(const QString& text);
int MapVideoRotate(const QString& text);
// The first of the digits 1 to 4 found in the text; 1 when there is none.
int MapStreamNo(const QString& text);
int MapDINormalStateFromValue(const QString& text);
int MapDITriggerStateFromValue(const QString& text);
int MapDONormalStateFromValue(const QString& text);

// Capability key to display text and back; an empty or unknown input gives "".
QString MapDayNightModeToValue(const QString& key);
QString MapDayNightModeFromValue(const QString& text);
QString MapExpoCtrlToValue(const QString& key);
QString MapExpoCtrlFromValue(const QString& text);
QString MapOsdPositionToValue(const QString& key);
// "disable" and the Disable text; any other time-server name passes unchanged.
QString MapNtpServerToValue(const QString& key);
QString MapNtpServerFromValue(const QString& text);

// Capability key to value.
int MapOsdFormatToEnum(const QString& key);
int MapStreamingType(const QString& key);
int MapVideoType(const QString& key);

// Vendor, model and name texts.
QString MapVendor(const QString& vendor);
QString MapModel(const QString& vendor, const QString& model);
QString MapAutoCompleteName(const QString& vendor, const QString& model);

// "07:00" for 7; back: the hours before the first ':' (0 when not a number).
QString MapHour(int hour);
int MapHour(const QString& text);
// A quality level as the choice shows it: "1 (Lowest)", "5 (Highest)", others unchanged.
QString MapQuality(const QString& level);
// The level again: the first character of the shown text ("" stays "").
QString MapQualityLevel(const QString& text);
// The minimum-duration choices 10 to 30 seconds, step 5, each with its number as data.
void FillMinDurationCombo(QComboBox* combo);

// The time stamp, flip and mirror settings read and written as enable texts.
inline QString MapOsdStatus(bool value)
{
    return MapEnable(value);
}
inline bool MapOsdStatus(const QString& text)
{
    return MapEnable(text);
}
inline QString MapVideoFlip(bool value)
{
    return MapEnable(value);
}
inline bool MapVideoFlip(const QString& text)
{
    return MapEnable(text);
}
inline QString MapVideoMirror(bool value)
{
    return MapEnable(value);
}
inline bool MapVideoMirror(const QString& text)
{
    return MapEnable(text);
}
