#include "main/app/Camera/Utils/CamCapUtils.h"

#include <QComboBox>

#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>

namespace {
// One line under the map's own name.
void MapLog(int level, const char* function, const QString& text)
{
    if (ULVO_LOG_ON(DebugLogger::CAMERA, level))
        DebugLogger::Instance()->Log(DebugLogger::CAMERA, level, __FILE__, __LINE__, function, text);
}

#define MAP_ERROR(...) MapLog(DebugLogger::LOG_ERROR, __func__, QString::asprintf(__VA_ARGS__))
#define MAP_INFO(...) MapLog(DebugLogger::LOG_INFO, __func__, QString::asprintf(__VA_ARGS__))

// The texts of the batch under way on this thread, by key; null outside a batch.
thread_local QHash<const char*, QString>* t_batch = nullptr;

QString Translated(const char* key)
{
    if (!t_batch)
        return TranslateTextKey(key);
    auto it = t_batch->constFind(key);
    if (it == t_batch->constEnd())
        it = t_batch->insert(key, TranslateTextKey(key));
    return *it;
}

// A display text: a UI text key, the same in brackets, or a literal.
struct Shown
{
    enum Kind { KEY, BRACKETED_KEY, LITERAL };
    int value;
    const char* text;
    Kind kind;

    QString Text() const
    {
        switch (kind) {
        case KEY:
            return Translated(text);
        case BRACKETED_KEY:
            return QStringLiteral("[%1]").arg(Translated(text));
        case LITERAL:
            return QString::fromUtf8(text);
        }
        return QString();
    }
};

template <size_t N>
const Shown* FindValue(const Shown (&table)[N], int value)
{
    for (const Shown& entry : table) {
        if (entry.value == value)
            return &entry;
    }
    return nullptr;
}

template <size_t N>
const Shown* FindText(const Shown (&table)[N], const QString& text)
{
    for (const Shown& entry : table) {
        if (entry.Text() == text)
            return &entry;
    }
    return nullptr;
}

QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

const Shown kAudio[] = {{0, "camera_audio_disable", Shown::BRACKETED_KEY},
                        {1, "PCM", Shown::LITERAL},
                        {2, "G711", Shown::LITERAL},
                        {3, "G726", Shown::LITERAL},
                        {4, "AAC", Shown::LITERAL},
                        {5, "AMR", Shown::LITERAL},
                        {6, "camera_camera_field_disable_msg", Shown::KEY}};
const Shown kBitrate[] = {
    {1, "camera_vbr", Shown::KEY}, {2, "camera_cbr", Shown::KEY}, {4, "camera_smart_stream", Shown::KEY}};
const Shown kDayNight[] = {{0, "camera_cam_param_auto", Shown::KEY},
                           {1, "camera_cam_param_day", Shown::KEY},
                           {2, "camera_cam_param_night", Shown::KEY},
                           {3, "camera_cam_param_schedule", Shown::KEY}};
const char* const kDayNightKeys[] = {"auto", "day", "night", "schedule"};
const Shown kExpo[] = {{0, "camera_cam_param_auto", Shown::KEY},
                       {1, "camera_cam_param_flicker_free_50", Shown::KEY},
                       {2, "camera_cam_param_flicker_free_60", Shown::KEY},
                       {3, "camera_cam_param_hold_current", Shown::KEY},
                       {4, "camera_cam_param_outdoor", Shown::KEY},
                       {5, "camera_cam_param_no_artificial_light", Shown::KEY}};
const char* const kExpoKeys[] = {"auto", "50", "60", "hold", "outdoor", "none"};
const Shown kEdgeMode[] = {{0, "edge_storage_trig_mode_same_with_cam", Shown::KEY},
                           {1, "tq_common_trigger_continue", Shown::KEY},
                           {2, "tq_common_trigger_motion", Shown::KEY},
                           {4, "tq_common_trigger_digital_input", Shown::KEY},
                           {8, "tq_common_trigger_audio", Shown::KEY}};
const Shown kEdgeRetrieve[] = {{1, "edge_storage_retrieve_on_sch", Shown::KEY},
                               {2, "edge_storage_retrieve_lost_rec", Shown::KEY},
                               {3, "edge_storage_retrieve_do_nothing", Shown::KEY}};
const Shown kMount[] = {
    {0, "camera_ceiling", Shown::KEY}, {1, "camera_wall_mount", Shown::KEY}, {2, "camera_floor_mount", Shown::KEY}};
const Shown kOsdPosition[] = {
    {0, "camera_cam_param_top", Shown::KEY},         {1, "camera_cam_param_bottom", Shown::KEY},
    {2, "camera_cam_param_top_left", Shown::KEY},    {3, "camera_cam_param_top_right", Shown::KEY},
    {4, "camera_cam_param_bottom_left", Shown::KEY}, {5, "camera_cam_param_bottom_right", Shown::KEY}};
const char* const kOsdPositionKeys[] = {"top", "bottom", "top_left", "top_right", "bottom_left", "bottom_right"};
const Shown kRotPolicy[] = {{0, "camera_rotate_condition_remove", Shown::KEY},
                            {1, "camera_rotate_condition_stop", Shown::KEY}};
const Shown kKeepAlive[] = {
    {0, "camera_keep_alive_off", Shown::KEY}, {1, "OPTIONS", Shown::LITERAL}, {2, "GET_PARAMETER", Shown::LITERAL}};
const Shown kRtsp[] = {{1, "UDP", Shown::LITERAL},
                       {2, "TCP", Shown::LITERAL},
                       {3, "HTTP", Shown::LITERAL},
                       {4, "tq_common_auto", Shown::KEY}};
const Shown kTvStandard[] = {{1, "NTSC", Shown::LITERAL}, {2, "PAL", Shown::LITERAL}};
const Shown kRotate[] = {{0, "0\u00b0", Shown::LITERAL},
                         {1, "90\u00b0", Shown::LITERAL},
                         {2, "180\u00b0", Shown::LITERAL},
                         {3, "270\u00b0", Shown::LITERAL}};

QString ByCameraSettings()
{
    return Translated("camera_by_camera_settings");
}
} // namespace

CamTextBatch::CamTextBatch() : m_owner(t_batch == nullptr)
{
    if (m_owner)
        t_batch = new QHash<const char*, QString>;
}

CamTextBatch::~CamTextBatch()
{
    if (!m_owner)
        return;
    delete t_batch;
    t_batch = nullptr;
}

// Value to display text --------------------------------------------------------------

QString MapAudioType(int value)
{
    if (const Shown* entry = FindValue(kAudio, value))
        return entry->Text();
    MAP_ERROR("unhandled audio type '%d'", value);
    return kAudio[0].Text();
}

QString MapBitrateCtrl(int value)
{
    if (value == CAM_BITRATE_NONE)
        return QString();
    if (const Shown* entry = FindValue(kBitrate, value))
        return entry->Text();
    MAP_ERROR("unrecognized bit rate control type '%d'", value);
    return kBitrate[0].Text();
}

QString MapDayNightMode(int value)
{
    if (const Shown* entry = FindValue(kDayNight, value))
        return entry->Text();
    if (value == CAM_DN_UNKNOWN)
        MAP_INFO("day night mode unknown");
    else
        MAP_INFO("unhandled day night mode '%d'", value);
    return QString();
}

QString MapEdgeRetrieve(int value)
{
    if (const Shown* entry = FindValue(kEdgeRetrieve, value))
        return entry->Text();
    MAP_ERROR("unhandled edge retrieve '%d'", value);
    return QString();
}

QString MapEnable(bool value)
{
    return Translated(value ? "camera_cam_param_enable" : "camera_cam_param_disable");
}

QString MapExpoCtrl(int value)
{
    if (const Shown* entry = FindValue(kExpo, value))
        return entry->Text();
    if (value == CAM_EXPO_UNKNOWN)
        MAP_INFO("expo ctrl unknown");
    else
        MAP_INFO("unhandled expo ctrl '%d'", value);
    return QString();
}

QString MapMountType(int value)
{
    if (const Shown* entry = FindValue(kMount, value))
        return entry->Text();
    MAP_ERROR("unhandled mount type '%d'", value);
    return QString();
}

QString MapOsdPosition(int value)
{
    if (const Shown* entry = FindValue(kOsdPosition, value))
        return entry->Text();
    if (value == CAM_OSD_UNKNOWN)
        MAP_INFO("osd position for mapping is unknown");
    else
        MAP_INFO("unhandled position '%d'", value);
    return QString();
}

QString MapRotPolicy(int value)
{
    if (const Shown* entry = FindValue(kRotPolicy, value))
        return entry->Text();
    MAP_ERROR("unhandled rotation policy '%d'", value);
    return QString();
}

QString MapRtspKeepAlive(int value)
{
    if (const Shown* entry = FindValue(kKeepAlive, value))
        return entry->Text();
    MAP_INFO("unhandled keep alive method '%d'", value);
    return kKeepAlive[0].Text();
}

QString MapRtspProtocol(int value)
{
    if (value == CAM_RTSP_NONE)
        return QString();
    if (const Shown* entry = FindValue(kRtsp, value))
        return entry->Text();
    MAP_ERROR("unhandled rtsp protocol '%d'", value);
    return QString();
}

QString MapTvStandard(int value)
{
    if (value == CAM_TV_NONE)
        return QString();
    if (const Shown* entry = FindValue(kTvStandard, value))
        return entry->Text();
    MAP_ERROR("unhandled tv standard '%d'", value);
    return QString();
}

QString MapVideoRotate(int value)
{
    if (const Shown* entry = FindValue(kRotate, value))
        return entry->Text();
    MAP_ERROR("unhandled rotate value '%d'", value);
    return QString();
}

QString MapStreamNo(int value)
{
    if (value < 1 || value > 4)
        MAP_ERROR("stream number for mapping is invalid");
    return TranslateTextKey("camera_stream_no").replace(QLatin1String("{0}"), QString::number(value));
}

// Display text to value --------------------------------------------------------------

int MapAudioType(const QString& text)
{
    if (text.isEmpty())
        return CAM_AUDIO_NONE;
    if (const Shown* entry = FindText(kAudio, text))
        return entry->value;
    MAP_ERROR("unrecognized audio type '%s'", Utf8(text).constData());
    return CAM_AUDIO_NONE;
}

int MapBitrateCtrl(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("strBitrateCtrl is empty");
        return CAM_BITRATE_NONE;
    }
    if (const Shown* entry = FindText(kBitrate, text))
        return entry->value;
    MAP_ERROR("unhandled strBitrateCtrl value '%s'", Utf8(text).constData());
    return CAM_BITRATE_NONE;
}

int MapDayNightMode(const QString& text)
{
    if (text.isEmpty() || text == ByCameraSettings()) {
        MAP_ERROR("day night mode string is empty");
        return CAM_DN_AUTO;
    }
    if (const Shown* entry = FindText(kDayNight, text))
        return entry->value;
    MAP_ERROR("unhandled day night mode string '%s'", Utf8(text).constData());
    return CAM_DN_AUTO;
}

int MapEdgeMode(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("edge mode used for mapping is empty string");
        return CAM_EDGE_SAME_AS_CAM;
    }
    if (const Shown* entry = FindText(kEdgeMode, text))
        return entry->value;
    MAP_ERROR("unhandled edge mode '%s'", Utf8(text).constData());
    return CAM_EDGE_SAME_AS_CAM;
}

int MapEdgeRetrieve(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("edge retrieve used for mapping is empty string");
        return CAM_RETRIEVE_LOST_REC;
    }
    if (const Shown* entry = FindText(kEdgeRetrieve, text))
        return entry->value;
    MAP_ERROR("unhandled edge retrieve '%s'", Utf8(text).constData());
    return CAM_RETRIEVE_LOST_REC;
}

bool MapEnable(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("map enable string with empty string");
        return false;
    }
    if (text == MapEnable(true))
        return true;
    if (text == MapEnable(false) || text == ByCameraSettings())
        return false;
    MAP_ERROR("unhandled enable string '%s'", Utf8(text).constData());
    return false;
}

int MapEnableInt(const QString& text)
{
    return MapEnable(text) ? 1 : 0;
}

int MapExpoCtrl(const QString& text)
{
    if (text.isEmpty() || text == ByCameraSettings()) {
        MAP_ERROR("expo ctrl string is empty");
        return CAM_EXPO_AUTO;
    }
    if (const Shown* entry = FindText(kExpo, text))
        return entry->value;
    MAP_ERROR("unhandled expo ctrl string '%s'", Utf8(text).constData());
    return CAM_EXPO_AUTO;
}

int MapMountType(const QString& text)
{
    if (text.isEmpty())
        return CAM_MOUNT_CEILING;
    if (const Shown* entry = FindText(kMount, text))
        return entry->value;
    MAP_ERROR("unrecognized mount type '%s'", Utf8(text).constData());
    return CAM_MOUNT_CEILING;
}

int MapOsdPosition(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("osd position for mapping is empty");
        return CAM_OSD_TOP;
    }
    if (const Shown* entry = FindText(kOsdPosition, text))
        return entry->value;
    MAP_ERROR("unhandled position string for mapping '%s'", Utf8(text).constData());
    return CAM_OSD_TOP;
}

int MapRotPolicy(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("rotate policy used for mapping is empty string");
        return CAM_ROT_REMOVE_OLD;
    }
    if (const Shown* entry = FindText(kRotPolicy, text))
        return entry->value;
    MAP_ERROR("unhandled rotate policy '%s'", Utf8(text).constData());
    return CAM_ROT_REMOVE_OLD;
}

int MapRtspProtocol(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("rtsp protocol string used for mapping is empty string");
        return CAM_RTSP_NONE;
    }
    if (const Shown* entry = FindText(kRtsp, text))
        return entry->value;
    MAP_ERROR("unhandled rtsp protocol '%s'", Utf8(text).constData());
    return CAM_RTSP_NONE;
}

int MapTvStandard(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("tv standard string to map is empty");
        return CAM_TV_NONE;
    }
    if (const Shown* entry = FindText(kTvStandard, text))
        return entry->value;
    MAP_ERROR("unhandled tv standard string '%s'", Utf8(text).constData());
    return CAM_TV_NONE;
}

int MapVideoRotate(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("map video rotate with rotate string empty");
        return CAM_ROTATE_0;
    }
    if (const Shown* entry = FindText(kRotate, text))
        return entry->value;
    MAP_ERROR("unhandled rotate string '%s'", Utf8(text).constData());
    return CAM_ROTATE_0;
}

int MapStreamNo(const QString& text)
{
    for (int n = 1; n <= 4; ++n) {
        if (text.contains(QChar(QLatin1Char(char('0' + n)))))
            return n;
    }
    MAP_ERROR("Stream string '%s' cannot map to int", Utf8(text).constData());
    return 1;
}

int MapDINormalStateFromValue(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("DI normal state value is empty");
        return 0;
    }
    if (text == TranslateTextKey("digital_output_open_circuit"))
        return 0;
    if (text == TranslateTextKey("digital_output_grounded_circuit"))
        return 1;
    MAP_ERROR("unhandled di normal state value '%s'", Utf8(text).constData());
    return 0;
}

int MapDITriggerStateFromValue(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("DI trigger state value is empty");
        return -1;
    }
    if (text == TranslateTextKey("event_detection_dio_inactive"))
        return 0;
    if (text == TranslateTextKey("event_detection_dio_active"))
        return 1;
    if (text == TranslateTextKey("digital_output_unknown_state"))
        return -1;
    MAP_ERROR("unhandled di trigger state value '%s'", Utf8(text).constData());
    return -1;
}

int MapDONormalStateFromValue(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("DO normal state value is empty");
        return -1;
    }
    if (text == TranslateTextKey("digital_output_open_circuit"))
        return 0;
    if (text == TranslateTextKey("digital_output_grounded_circuit"))
        return 1;
    MAP_ERROR("unhandled do normal state value '%s'", Utf8(text).constData());
    return -1;
}

// Capability keys --------------------------------------------------------------------

QString MapDayNightModeToValue(const QString& key)
{
    if (key.isEmpty()) {
        MAP_ERROR("day night mode key is empty");
        return QString();
    }
    for (int i = 0; i < 4; ++i) {
        if (key == QLatin1String(kDayNightKeys[i]))
            return kDayNight[i].Text();
    }
    MAP_ERROR("unhandled day night mode key '%s'", Utf8(key).constData());
    return QString();
}

QString MapDayNightModeFromValue(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("day night mode value is empty");
        return QString();
    }
    for (int i = 0; i < 4; ++i) {
        if (text == kDayNight[i].Text())
            return QLatin1String(kDayNightKeys[i]);
    }
    MAP_ERROR("unhandled day night mode value '%s'", Utf8(text).constData());
    return QString();
}

QString MapExpoCtrlToValue(const QString& key)
{
    if (key.isEmpty()) {
        MAP_ERROR("expo ctrl key is empty");
        return QString();
    }
    for (int i = 0; i < 6; ++i) {
        if (key == QLatin1String(kExpoKeys[i]))
            return kExpo[i].Text();
    }
    MAP_ERROR("unhandled expo ctrl key '%s'", Utf8(key).constData());
    return QString();
}

QString MapExpoCtrlFromValue(const QString& text)
{
    if (text.isEmpty()) {
        MAP_ERROR("expo ctrl value is empty");
        return QString();
    }
    for (int i = 0; i < 6; ++i) {
        if (text == kExpo[i].Text())
            return QLatin1String(kExpoKeys[i]);
    }
    MAP_ERROR("unhandled expo ctrl value '%s'", Utf8(text).constData());
    return QString();
}

QString MapOsdPositionToValue(const QString& key)
{
    if (key.isEmpty()) {
        MAP_ERROR("osd position key is empty");
        return QString();
    }
    for (int i = 0; i < 6; ++i) {
        if (key == QLatin1String(kOsdPositionKeys[i]))
            return kOsdPosition[i].Text();
    }
    MAP_ERROR("unhandled osd position key '%s'", Utf8(key).constData());
    return QString();
}

QString MapNtpServerToValue(const QString& key)
{
    if (key.isEmpty()) {
        MAP_INFO("ntp server key used for mapping is empty");
        return QString();
    }
    return key == QLatin1String("disable") ? MapEnable(false) : key;
}

QString MapNtpServerFromValue(const QString& text)
{
    if (text.isEmpty()) {
        MAP_INFO("ntp server value used for mapping is empty");
        return QString();
    }
    return text == MapEnable(false) ? QStringLiteral("disable") : text;
}

int MapOsdFormatToEnum(const QString& key)
{
    if (key.isEmpty()) {
        MAP_ERROR("osd format key is empty");
        return CAM_OSD_FORMAT_NONE;
    }
    static const char* const keys[] = {"date", "time", "datetime", "text"};
    for (int i = 0; i < 4; ++i) {
        if (key == QLatin1String(keys[i]))
            return CAM_OSD_DATE + i;
    }
    MAP_ERROR("unhandled osd format key '%s'", Utf8(key).constData());
    return CAM_OSD_FORMAT_NONE;
}

int MapStreamingType(const QString& key)
{
    if (key == QLatin1String("RTSP"))
        return CAM_STREAMING_RTSP;
    if (key == QLatin1String("HTTP"))
        return CAM_STREAMING_HTTP;
    MAP_ERROR("Mapping streaming type of unhandled string [%s]", Utf8(key).constData());
    return CAM_STREAMING_NONE;
}

int MapVideoType(const QString& key)
{
    static const char* const keys[] = {"MJPEG", "MPEG4", "H.264", "EMAP", "MXPEG", "H.265", "H.264+", "H.265+"};
    for (int i = 0; i < 8; ++i) {
        if (key == QLatin1String(keys[i]))
            return CAM_VIDEO_MJPEG + i;
    }
    MAP_ERROR("Mapping video type with unhandled string [%s]", Utf8(key).constData());
    return CAM_VIDEO_NONE;
}

// Names and small formatters ---------------------------------------------------------

QString MapVendor(const QString& vendor)
{
    if (vendor == QLatin1String("User"))
        return QStringLiteral("[%1]").arg(TranslateTextKey("camera_camera_model_u_define"));
    if (vendor == QLatin1String("ONVIF") || vendor == QLatin1String("PSIA"))
        return QStringLiteral("[%1]").arg(vendor);
    return vendor;
}

QString MapModel(const QString& vendor, const QString& model)
{
    if (IsOnvifVendor(vendor, model) || IsGenericModel(vendor, model))
        return QStringLiteral("[%1]").arg(model);
    return model;
}

QString MapAutoCompleteName(const QString& vendor, const QString& model)
{
    if (vendor == QLatin1String("ONVIF"))
        return QStringLiteral("ONVIF");
    if (vendor == QLatin1String("User"))
        return TranslateTextKey("camera_camera_model_u_define");
    return QStringLiteral("%1 - %2").arg(vendor, model);
}

QString MapHour(int hour)
{
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

int MapHour(const QString& text)
{
    return text.section(QLatin1Char(':'), 0, 0).toInt();
}

QString MapQuality(const QString& level)
{
    if (level == QLatin1String("1"))
        return level + QLatin1Char(' ') + TranslateTextKey("camera_camera_attr_quality_lowest");
    if (level == QLatin1String("5"))
        return level + QLatin1Char(' ') + TranslateTextKey("camera_camera_attr_quality_highest");
    return level;
}

QString MapQualityLevel(const QString& text)
{
    return text.left(1);
}

void FillMinDurationCombo(QComboBox* combo)
{
    if (!combo)
        return;
    for (int seconds = 10; seconds <= 30; seconds += 5)
        combo->addItem(QString::number(seconds), seconds);
}
