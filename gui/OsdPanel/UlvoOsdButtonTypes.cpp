/*
 * Answers what kind of button a type is and how it looks, from fixed sets and one table. The four
 * predicates test membership in sets of raw enum numbers, while the icon and tooltip functions
 * search LOOKS through LookOf. Nothing here changes after its first use. A new or renumbered type
 * has to be carried into the sets by hand, since they do not use the enum names, and it needs a
 * LOOKS row to get an icon or a tooltip.
 */
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "lib/Text/TextLookup.h"
#include <QSet>

namespace {
// One row of the look table. The strings are literals, so the pointers stay valid for the whole
// run.
struct TypeLook
{
    int type;
    const char* icon;
    // A text key, or the English text itself where the table has no key (a missing key
    // reads as itself).
    const char* tip;
    // Null where the checked state has no text of its own; tip then serves both states.
    const char* checkedTip;
};

// Rows are found by their type, so their order does not matter. Several types share an icon name,
// for example "zoom_in" for zoom, iris and focus. A null tip means no tooltip.
const TypeLook LOOKS[] = {
    {OSD_BTN_INSTANT_PLAYBACK, "instant_playback", "liveview_instant_playback", nullptr},
    {OSD_BTN_CAM_EDIT, "setting", "tq_common_common_edit", nullptr},
    {OSD_BTN_EMAP_EDIT, "setting", "tq_common_common_edit", nullptr},
    {OSD_BTN_TRANSACTION, "transactions", "transactions_transactions", nullptr},
    {OSD_BTN_PTZ_HOME, "home", "liveview_liveview_home", nullptr},
    {OSD_BTN_ZOOM, "zoom", "liveview_liveview_zoom", nullptr},
    {OSD_BTN_ZOOM_IN, "zoom_in", nullptr, nullptr},
    {OSD_BTN_ZOOM_OUT, "zoom_out", nullptr, nullptr},
    {OSD_BTN_PREVIEW, "preview", nullptr, nullptr},
    {OSD_BTN_STOP, "stop", nullptr, nullptr},
    {OSD_BTN_ABS_POS, "absolute_position", "liveview_liveview_absolute_position", nullptr},
    {OSD_BTN_AUTO_PAN, "auto_pan", "liveview_auto_pan", nullptr},
    {OSD_BTN_AUTO_PAN_START, "start", nullptr, nullptr},
    {OSD_BTN_AUTO_PAN_STOP, "stop", nullptr, nullptr},
    {OSD_BTN_OBJ_TRACKING, "obj_tracking", "liveview_obj_tracking", nullptr},
    {OSD_BTN_OBJ_TRACKING_START, "start", nullptr, nullptr},
    {OSD_BTN_OBJ_TRACKING_STOP, "stop", nullptr, nullptr},
    {OSD_BTN_SNAPSHOT, "snapshot", "tq_common_common_snapshot", nullptr},
    {OSD_BTN_DRAG_ZOOM, "drag_zoom", "Drag and zoom", nullptr},
    {OSD_BTN_PAUSE, "pause", "event_event_pause", "event_event_play"},
    {OSD_BTN_VOLUME, "volume", "Volume off", nullptr},
    {OSD_BTN_VOLUME_OFF, "volume_off", "Volume on", nullptr},
    {OSD_BTN_MICROPHONE, "microphone", "camera_two_way_audio", nullptr},
    {OSD_BTN_MANUAL_REC, "manual_recording", "camera_camera_manual_recording", "camera_stop_manual_record"},
    {OSD_BTN_IRIS, "iris", "liveview_liveview_iris", nullptr},
    {OSD_BTN_IRIS_IN, "zoom_in", nullptr, nullptr},
    {OSD_BTN_IRIS_OUT, "zoom_out", nullptr, nullptr},
    {OSD_BTN_FOCUS, "focus", "liveview_liveview_focus", nullptr},
    {OSD_BTN_FOCUS_IN, "zoom_in", nullptr, nullptr},
    {OSD_BTN_FOCUS_OUT, "zoom_out", nullptr, nullptr},
    {OSD_BTN_AUTO_FOCUS, "autofocus", nullptr, nullptr},
    {OSD_BTN_FIXED_ASPECT_RATIO, "fix_aspect_ratio", "liveview_fix_aspect_ratio", nullptr},
    {OSD_BTN_TIMESTAMP, "time", "Duration / Timestamp", nullptr},
    {OSD_BTN_DOWNLOAD, "download", "edge_storage_download", nullptr},
    {OSD_BTN_IMG_ENHANCE, "advanced", "tq_common_common_image_enhancement", nullptr},
    {OSD_BTN_SNAPSHOT_DOWNLOAD, "snapshot_download", "edge_storage_download", nullptr},
    {OSD_BTN_SNAPSHOT_EDIT, "snapshot_edit", "tq_common_common_edit", nullptr},
    {OSD_BTN_SNAPSHOT_DELETE, "snapshot_delete", "tq_common_common_delete", nullptr},
    {OSD_BTN_SNAPSHOT_CLOSE, "snapshot_close", "tq_common_close", nullptr},
    {OSD_BTN_STREAM, "stream_by_cam", "camera_stream_profile", nullptr},
    {OSD_BTN_STREAM_BY_CAM, "stream_by_cam", "camera_by_camera_settings", nullptr},
    {OSD_BTN_STREAM_HIGH_QUALITY, "stream_high_quality", "camera_profile_high_quality", nullptr},
    {OSD_BTN_STREAM_BALANCED, "stream_balanced", "camera_profile_balanced", nullptr},
    {OSD_BTN_STREAM_LOW_BANDWIDTH, "stream_low_bandwith", "camera_profile_low_bandwidth", nullptr},
    {OSD_BTN_WIPER, "wiper", "camera_wiper", nullptr},
    {OSD_BTN_WIPER_ON, "on", "ON", nullptr},
    {OSD_BTN_WIPER_OFF, "off", "OFF", nullptr},
    {OSD_BTN_LED, "led", "camera_led", nullptr},
    {OSD_BTN_LED_ON, "on", "ON", nullptr},
    {OSD_BTN_LED_OFF, "off", "OFF", nullptr},
    {OSD_BTN_SPEED_DRY, "wiper", "camera_wiper", nullptr},
    {OSD_BTN_SPLIT, "split", nullptr, nullptr},
    {OSD_BTN_PAGE_SPLIT, "split", nullptr, nullptr},
    {OSD_BTN_NEXT_PAGE, "next", nullptr, nullptr},
    {OSD_BTN_PREV_PAGE, "prev", nullptr, nullptr},
};

// Returns null for a type without a row, and both callers test for it. If a type had two rows, the
// first would win.
const TypeLook* LookOf(int type)
{
    for (const TypeLook& look : LOOKS) {
        if (look.type == type)
            return &look;
    }
    return nullptr;
}
} // namespace

// The parent types are all in this set, and so are the stream choices 40 to 43, which are child
// buttons as well.
bool IsOsdCheckableType(int type)
{
    static const QSet<int> types{3, 5, 10, 11, 14, 18, 19, 22, 23, 24, 27, 31, 32, 39, 40, 41, 42, 43, 44, 47};
    return types.contains(type);
}

// The numbers of the matching child buttons follow directly on each parent, for example 27 (focus)
// and then 28, 29 and 30.
bool IsOsdParentType(int type)
{
    static const QSet<int> types{5, 11, 14, 24, 27, 39, 44, 47};
    return types.contains(type);
}

bool IsOsdChildType(int type)
{
    static const QSet<int> types{6, 7, 12, 13, 15, 16, 25, 26, 28, 29, 30, 40, 41, 42, 43, 45, 46, 48, 49};
    return types.contains(type);
}

// A subset of the child types: in and out for zoom, iris and focus, and the four stream choices.
// Auto focus (30) and the start, stop, on and off children are not in it.
bool IsOsdPressType(int type)
{
    static const QSet<int> types{6, 7, 25, 26, 28, 29, 40, 41, 42, 43};
    return types.contains(type);
}

QString OsdButtonIconName(int type)
{
    const TypeLook* look = LookOf(type);
    return look ? QLatin1String(look->icon) : QString();
}

QString OsdButtonToolTip(int type, bool checked)
{
    const TypeLook* look = LookOf(type);
    // Leaves before the text lookup, so a null pointer is never used as a key.
    if (!look || !look->tip)
        return QString();
    // A checked OSD_BTN_PAUSE reads "event_event_play" and an unchecked one "event_event_pause". A
    // checked OSD_BTN_ZOOM has no second text and keeps "liveview_liveview_zoom".
    const char* key = checked && look->checkedTip ? look->checkedTip : look->tip;
    QString text = GetTextByKey(QLatin1String(key));
    // The range test relies on the three profiles being consecutive (41 to 43). Type 40, by camera
    // settings, lies outside it and gets no suffix. For 41 the result is the high quality text
    // followed by the "camera_fixed" text in brackets.
    if (type >= OSD_BTN_STREAM_HIGH_QUALITY && type <= OSD_BTN_STREAM_LOW_BANDWIDTH)
        text += QLatin1String(" (") + GetTextByKey(QStringLiteral("camera_fixed")) + QLatin1Char(')');
    return text;
}
