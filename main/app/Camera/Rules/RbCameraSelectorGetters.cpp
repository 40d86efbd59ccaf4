// The selector's getters: the kept selection read into Qt lists and texts.
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/app/Camera/Rules/ScriptUtils.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Text/TextLookup.h"

#define SEL_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// A log line at a level chosen at run time.
void LogAt(int level, const QString& text)
{
    // SEL_LOG needs a level fixed in the source, so this calls the logger directly. The file and
    // line it records are those of this helper, not of its caller.
    if (ULVO_LOG_ON(DebugLogger::CAMERA, level))
        DebugLogger::Instance()->Log(DebugLogger::CAMERA, level, __FILE__, __LINE__, "RbCameraSelector", text);
}

// Maps the rules' control codes to translated labels: 1 variable, 2 constant, 4 smart stream. The
// codes are not consecutive; 0, 3 and others give a null string, so callers sort out and log such
// codes before they ask.
QString BitrateText(int control)
{
    switch (control) {
    case 1:
        return TranslateTextKey("camera_vbr");
    case 2:
        return TranslateTextKey("camera_cbr");
    case 4:
        return TranslateTextKey("camera_smart_stream");
    default:
        return QString();
    }
}

// A number as the editors show it: the int part in decimal.
QString NumberText(const QJSValue& value)
{
    // The fraction is cut off, not rounded: 1.5 and 1.9 both show as "1".
    return QString::number(value.toInt());
}

QList<int> IntsOf(const QJSValue& array)
{
    QList<int> list;
    JsArray2IntList(array, list);
    return list;
}
} // namespace

// Follows a dotted path from the root of the selection. No value can mean that there is no
// selection or that the path leads nowhere; getters that log the two cases differently test
// m_selection first.
std::optional<QJSValue> RbCameraSelector::Read(const QString& path) const
{
    if (!m_selection)
        return std::nullopt;
    return GetValueByPath(*m_selection, path);
}

// Turns a stream number into its index in curSel.stmConfigList, or -1. The two are not the same:
// when the list holds streams 1 and 3, stream 3 has index 1. The result is valid only until the
// next run replaces the selection.
int RbCameraSelector::FindSelectionIdx(int stmNo, bool logNotReady)
{
    if (!m_selection) {
        // Before the first run the selector itself asks about streams while it gathers the
        // parameters, so a missing selection is no error then.
        if (logNotReady && !m_beforeFirstRun)
            SEL_LOG(LOG_ERROR, "current selection is not ready yet");
        return -1;
    }
    const std::optional<QJSValue> configs = Read(QStringLiteral("curSel.stmConfigList"));
    if (!configs || !configs->isArray()) {
        SEL_LOG(LOG_ERROR, "stream config list is not an array");
        return -1;
    }
    const QJSValue length = configs->property(QStringLiteral("length"));
    if (!length.isNumber()) {
        SEL_LOG(LOG_ERROR, "stream config list length is not a number");
        return -1;
    }
    for (int i = 0; i < length.toInt(); ++i) {
        // An entry without a stmNo reads as 0, so it never matches a stream from 1 to 4.
        if (configs->property(quint32(i)).property(QStringLiteral("stmNo")).toInt() == stmNo)
            return i;
    }
    return -1;
}

// Finds the stream in curSel.stmConfigList but takes the entry from stmOptList at the same index.
// This relies on the rules returning both lists in the same stream order; a script that sorts or
// filters one of them must treat the other alike.
std::optional<QJSValue> RbCameraSelector::StreamOptions(int stmNo, int level, const char* notFound)
{
    const int index = FindSelectionIdx(stmNo);
    if (index < 0) {
        // A null notFound keeps the miss silent. Otherwise it is a printf format that must take
        // exactly one int, the stream number.
        if (notFound)
            LogAt(level, QString::asprintf(notFound, stmNo));
        return std::nullopt;
    }
    const std::optional<QJSValue> options = Read(QStringLiteral("stmOptList"));
    if (!options || !options->isArray()) {
        SEL_LOG(LOG_ERROR, "stream option list is not an array");
        return std::nullopt;
    }
    // If stmOptList is shorter than the config list, this is an undefined value inside a filled
    // optional. Callers reading a member of it get undefined again, so they must check the
    // member's type and not only the optional.
    return options->property(quint32(index));
}

// The counterpart of StreamOptions for what is chosen, not what is offered. Here the index is used
// on the very list it was found in, so the entry always belongs to the stream asked for.
std::optional<QJSValue> RbCameraSelector::StreamConfig(int stmNo, int level, const char* notFound)
{
    const int index = FindSelectionIdx(stmNo);
    if (index < 0) {
        if (notFound)
            LogAt(level, QString::asprintf(notFound, stmNo));
        return std::nullopt;
    }
    const std::optional<QJSValue> configs = Read(QStringLiteral("curSel.stmConfigList"));
    return configs ? std::optional<QJSValue>(configs->property(quint32(index))) : std::nullopt;
}

QStringList RbCameraSelector::GetVideoFormatList()
{
    QStringList list;
    if (!m_selection) {
        SEL_LOG(LOG_INFO, "Current selection is not ready yet");
        return list;
    }
    const std::optional<QJSValue> formats = Read(QStringLiteral("camOpt.vdoTypeList"));
    if (!formats || !formats->isArray()) {
        SEL_LOG(LOG_ERROR, "Video format list value in selection is not an array");
        return list;
    }
    JsArray2QStringList(*formats, list);
    return list;
}

QString RbCameraSelector::GetCurrentVideoFormat()
{
    if (!m_selection) {
        SEL_LOG(LOG_INFO, "Current selection is not ready yet");
        return QString();
    }
    const std::optional<QJSValue> type = Read(QStringLiteral("curSel.vdoType"));
    // Undefined and null are caught first, because toString would turn them into the words
    // "undefined" and "null", which would then show up as a format.
    return type && !type->isUndefined() && !type->isNull() ? type->toString() : QString();
}

QStringList RbCameraSelector::GetAudioFormatList()
{
    QStringList list;
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "Current selection is not ready yet");
        return list;
    }
    // The entry for disabled audio is added before the rules' list is read, so it stays the first
    // item and is there even if that list is missing.
    list.append(QStringLiteral("[%1]").arg(TranslateTextKey("camera_audio_disable")));
    const std::optional<QJSValue> type = Read(QStringLiteral("curSel.vdoType"));
    // For a user-defined camera with a format other than MJPEG the operator gets only the disabled
    // entry and a notice. This goes with GetRuledSelection, which sets audioType to the
    // user-defined value for such a camera when the video type changes.
    if (m_capType == 2 && IsNonMjpegFormat(type ? type->toString() : QString())) {
        list.append(TranslateTextKey("camera_camera_field_disable_msg"));
        return list;
    }
    const std::optional<QJSValue> audio = Read(QStringLiteral("camOpt.adoTypeList"));
    if (!audio || !audio->isArray()) {
        SEL_LOG(LOG_ERROR, "Audio format list value in selection is not an array");
        return list;
    }
    JsArray2QStringList(*audio, 1, list);
    return list;
}

QString RbCameraSelector::GetCurrentAudioFormat()
{
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "Current selection is not ready yet");
        return QString();
    }
    const std::optional<QJSValue> audio = Read(QStringLiteral("curSel.audioType"));
    if (!audio || !audio->isNumber()) {
        SEL_LOG(LOG_ERROR, "Audio format from rule engine is not a number");
        return QString();
    }
    // The selection holds audio as a number. The text returned here is what the audio combo shows,
    // and GetStmParams maps that text back to a number for the next run.
    return MapAudioType(audio->toInt());
}

bool RbCameraSelector::GetFovCap()
{
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "Current selection is not ready yet");
        return false;
    }
    // The length is read through the path itself, so a missing list is logged and counts as no
    // capability, while an empty one gives false without a log line.
    const QString path = QStringLiteral("camOpt.fovList.length");
    const std::optional<QJSValue> length = Read(path);
    if (!length || !length->isNumber()) {
        SEL_LOG(LOG_ERROR, "Value at path '%s' is not a number", qUtf8Printable(path));
        return false;
    }
    return length->toInt() != 0;
}

QStringList RbCameraSelector::GetFovList()
{
    QStringList list;
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "current selection is not ready yet");
        return list;
    }
    const QString path = QStringLiteral("camOpt.fovList");
    const std::optional<QJSValue> fovs = Read(path);
    if (!fovs || !fovs->isArray()) {
        SEL_LOG(LOG_ERROR, "value at path '%s' is not an array", qUtf8Printable(path));
        return list;
    }
    JsArray2QStringList(*fovs, list);
    return list;
}

QString RbCameraSelector::GetCurrentFov()
{
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "current selection is not ready yet");
        return QString();
    }
    const std::optional<QJSValue> fov = Read(QStringLiteral("curSel.fov"));
    // Only a real string is accepted. Unlike the video format, a number is not converted but
    // logged, and the result is empty.
    if (!fov || !fov->isString()) {
        SEL_LOG(LOG_ERROR, "current fov is not a valid string");
        return QString();
    }
    return fov->toString();
}

QList<int> RbCameraSelector::GetStmList()
{
    if (!m_selection) {
        SEL_LOG(LOG_INFO, "current selection is not ready yet");
        return {};
    }
    // These numbers come from availStmNoList at the selection's root, not from
    // curSel.stmConfigList, which the per-stream getters search. A caller that loops over them
    // should still expect a per-stream getter to return its empty value.
    const QString path = QStringLiteral("availStmNoList");
    const std::optional<QJSValue> list = Read(path);
    if (!list || !list->isArray()) {
        SEL_LOG(LOG_ERROR, "value at path '%s' is not an array", qUtf8Printable(path));
        return {};
    }
    if (!list->property(QStringLiteral("length")).isNumber()) {
        SEL_LOG(LOG_ERROR, "value at path '%s' is not a number", qUtf8Printable(path));
        return {};
    }
    return IntsOf(*list);
}

namespace {
// Falls back to stream 1 if the rules gave no number, the same default GetStmAlloc uses for a
// combo without a digit. A number is passed on as it is, with no range check.
int AllocatedStream(const std::optional<QJSValue>& value, const char* use)
{
    if (!value || !value->isNumber()) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "stream allocation %s stream is not a number", use);
        return 1;
    }
    return value->toInt();
}
} // namespace

int RbCameraSelector::GetRecordStm()
{
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "current selection is not ready yet");
        return 1;
    }
    return AllocatedStream(Read(QStringLiteral("curSel.stmAlloc.recStmNo")), "record");
}

int RbCameraSelector::GetLiveStm()
{
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "current selection is not ready yet");
        return 1;
    }
    return AllocatedStream(Read(QStringLiteral("curSel.stmAlloc.liveStmNo")), "live");
}

int RbCameraSelector::GetMobileStm()
{
    if (!m_selection) {
        SEL_LOG(LOG_ERROR, "current selection is not ready yet");
        return 1;
    }
    return AllocatedStream(Read(QStringLiteral("curSel.stmAlloc.mobileStmNo")), "mobile");
}

QStringList RbCameraSelector::GetResoList(int stmNo)
{
    QStringList list;
    // The third argument names the member to take from each entry, since the resolutions are
    // objects with a "reso" member. The quality and bit-rate lists below are read without one.
    if (const std::optional<QJSValue> options =
            StreamOptions(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection"))
        JsArray2QStringList(options->property(QStringLiteral("resoList")), list, QStringLiteral("reso"));
    return list;
}

QStringList RbCameraSelector::GetFpsList(int stmNo)
{
    QStringList list;
    if (const std::optional<QJSValue> options =
            StreamOptions(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection")) {
        QList<int> rates;
        // The rates pass through int on their way to text, so a rate given as 30 is listed as "30"
        // and a fraction would be lost.
        JsArray2IntList(options->property(QStringLiteral("fpsList")), rates, QStringLiteral("fps"));
        for (int rate : rates)
            list.append(QString::number(rate));
    }
    return list;
}

// Builds the labels in the order of the rules' codes. Codes 1 and 2 give the variable and the
// constant label; codes 1, 4 and 2 without smart sub-controls give variable, smart stream,
// constant. If there are sub-controls, code 4 replaces the whole list with them.
QStringList RbCameraSelector::GetBitRateList(int stmNo)
{
    QStringList list;
    const std::optional<QJSValue> options =
        StreamOptions(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection");
    if (!options)
        return list;
    const QList<int> controls = IntsOf(options->property(QStringLiteral("bitrateCtrlList")));
    const QList<int> smart = IntsOf(options->property(QStringLiteral("smartBitrateCtrlList")));
    for (int control : controls) {
        if (control == 0) {
            SEL_LOG(LOG_WARN, "bit rate control type none is detected");
        } else if (control == 1 || control == 2) {
            list.append(BitrateText(control));
        } else if (control == 4) {
            // Without sub-controls smart stream is just one more choice, and the codes after it
            // are still read.
            if (smart.isEmpty()) {
                list.append(BitrateText(4));
                continue;
            }
            // Smart stream offers its own controls instead of the plain ones.
            list.clear();
            for (int sub : smart) {
                if (sub == 1 || sub == 2)
                    list.append(BitrateText(sub));
                else
                    SEL_LOG(LOG_ERROR, "Unhandled smart bit rate control type '%d'", sub);
            }
            // Leaving the loop keeps plain codes that follow 4 from being added to the smart ones.
            break;
        } else {
            SEL_LOG(LOG_ERROR, "unrecognized bit rate control type '%d'", control);
        }
    }
    return list;
}

bool RbCameraSelector::IsSmartBitRate(int stmNo)
{
    const std::optional<QJSValue> options =
        StreamOptions(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection");
    // Code 4 alone decides this, whether or not smartBitrateCtrlList has entries.
    // GetSingleStmConfig relies on it to choose the field that the bit-rate combo's value goes
    // into.
    return options && IntsOf(options->property(QStringLiteral("bitrateCtrlList"))).contains(4);
}

QStringList RbCameraSelector::GetQualityList(int stmNo)
{
    QStringList list;
    if (const std::optional<QJSValue> options =
            StreamOptions(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection"))
        JsArray2QStringList(options->property(QStringLiteral("vbrList")), list);
    return list;
}

QStringList RbCameraSelector::GetCbrList(int stmNo)
{
    QStringList list;
    if (const std::optional<QJSValue> options =
            StreamOptions(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection"))
        JsArray2QStringList(options->property(QStringLiteral("cbrList")), list);
    return list;
}

bool RbCameraSelector::GetCbrListCap(int stmNo)
{
    // Asked while the parameters of the first run are read: nothing to say yet.
    const std::optional<QJSValue> options = StreamOptions(
        stmNo, DebugLogger::LOG_ERROR, m_beforeFirstRun ? nullptr : "stream no '%d' not found in selection");
    if (!options)
        return false;
    // If the options or cbrList are missing, the chained reads give undefined and do not fail, so
    // the number check below covers these cases too. The answer also tells GetSingleStmConfig
    // whether to read the combo or the line edit.
    const QJSValue length = options->property(QStringLiteral("cbrList")).property(QStringLiteral("length"));
    if (!length.isNumber()) {
        SEL_LOG(LOG_ERROR, "cbr list length is not a number");
        return false;
    }
    return length.toInt() != 0;
}

QList<int> RbCameraSelector::GetCbrRange(int stmNo)
{
    const std::optional<QJSValue> options =
        StreamOptions(stmNo, DebugLogger::LOG_INFO, "Stream no '%d' not found in selection");
    if (!options)
        return {};
    const QJSValue range = options->property(QStringLiteral("cbrRangeList"));
    if (!range.isArray()) {
        SEL_LOG(LOG_ERROR, "Cbr range list is not an array");
        return {};
    }
    if (!range.property(QStringLiteral("length")).isNumber()) {
        SEL_LOG(LOG_ERROR, "Cbr range length is not a number");
        return {};
    }
    const QList<int> values = IntsOf(range);
    // A list of another length is logged but still returned. Callers must check the size before
    // they take the first value as the lower and the second as the upper end.
    if (values.size() != 2)
        SEL_LOG(LOG_WARN, "Cbr range list size not equals to 2");
    return values;
}

bool RbCameraSelector::GetCbrRangeCap(int stmNo)
{
    const std::optional<QJSValue> options =
        StreamOptions(stmNo, DebugLogger::LOG_ERROR, "stream no '%d' not found in selection");
    if (!options)
        return false;
    const QJSValue length = options->property(QStringLiteral("cbrRangeList")).property(QStringLiteral("length"));
    if (!length.isNumber()) {
        SEL_LOG(LOG_ERROR, "cbr list length is not a number");
        return false;
    }
    // Any entry at all counts as a range, even a single one; the size of 2 is looked at only in
    // GetCbrRange.
    return length.toInt() != 0;
}

QString RbCameraSelector::GetCurrentReso(int stmNo)
{
    const std::optional<QJSValue> config =
        StreamConfig(stmNo, DebugLogger::LOG_ERROR, "stream no '%d' not found in selection");
    if (!config)
        return QString();
    const QJSValue reso = config->property(QStringLiteral("reso"));
    // Without this test a missing value would show as the word "undefined". The frame rate and
    // quality getters below guard in the same way.
    return reso.isUndefined() || reso.isNull() ? QString() : reso.toString();
}

QString RbCameraSelector::GetCurrentFps(int stmNo)
{
    const std::optional<QJSValue> config =
        StreamConfig(stmNo, DebugLogger::LOG_ERROR, "stream no '%d' not found in selection");
    if (!config)
        return QString();
    const QJSValue fps = config->property(QStringLiteral("fps"));
    // Numbers and strings are both accepted: 30 and "30" give the same text.
    return fps.isUndefined() || fps.isNull() ? QString() : fps.toString();
}

QString RbCameraSelector::GetCurrentQuality(int stmNo)
{
    const std::optional<QJSValue> config =
        StreamConfig(stmNo, DebugLogger::LOG_ERROR, "stream no '%d' not found in selection");
    if (!config)
        return QString();
    const QJSValue vbr = config->property(QStringLiteral("vbr"));
    // The quality may also be a number, as with the default 5 that GetSingleStmConfig sends; it
    // becomes "5".
    return vbr.isUndefined() || vbr.isNull() ? QString() : vbr.toString();
}

QString RbCameraSelector::GetCurrentBitRate(int stmNo)
{
    const std::optional<QJSValue> config =
        StreamConfig(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection");
    if (!config)
        return QString();
    const QJSValue control = config->property(QStringLiteral("bitrateCtrl"));
    if (!control.isNumber()) {
        SEL_LOG(LOG_ERROR, "current bitrate is not a number");
        return QString();
    }
    const int value = control.toInt();
    // No control is a value the rules may give, so it is only a warning. Codes outside 1, 2 and 4,
    // such as 3, are errors. All of them return an empty text.
    if (value == 0) {
        SEL_LOG(LOG_WARN, "current bit rate control is none");
        return QString();
    }
    if (value != 1 && value != 2 && value != 4) {
        SEL_LOG(LOG_ERROR, "unrecognized bit rate control '%d'", value);
        return QString();
    }
    // For a smart stream this is the smart stream label; the control chosen within it comes from
    // GetCurrentSmartBitRate.
    return BitrateText(value);
}

QString RbCameraSelector::GetCurrentSmartBitRate(int stmNo)
{
    const std::optional<QJSValue> config =
        StreamConfig(stmNo, DebugLogger::LOG_INFO, "stream no '%d' not found in selection");
    if (!config)
        return QString();
    // A missing or undefined value reads as 0, the normal state of a plain stream, so it gives an
    // empty text without a log line.
    const int value = config->property(QStringLiteral("smartBitrateCtrl")).toInt();
    if (value == 1 || value == 2)
        return BitrateText(value);
    if (value != 0)
        SEL_LOG(LOG_ERROR, "Unrecognized bit rate control '%d'", value);
    return QString();
}

QString RbCameraSelector::GetCurrentCbr(int stmNo)
{
    const std::optional<QJSValue> config =
        StreamConfig(stmNo, DebugLogger::LOG_ERROR, "stream no %d not found in selection");
    if (!config)
        return QString();
    const QJSValue cbr = config->property(QStringLiteral("cbr"));
    // Both kinds are accepted, matching the two that GetSingleStmConfig sends: text for a smart
    // stream, a number for a plain one. Text is returned unchanged, while a number loses its
    // fraction, so "1.5" stays "1.5" but 1.5 becomes "1".
    if (cbr.isString())
        return cbr.toString();
    if (cbr.isNumber())
        return NumberText(cbr);
    SEL_LOG(LOG_WARN, "Cbr bitrate is not a string or int");
    return QString();
}

QString RbCameraSelector::GetCurrentAvgBitrate(int stmNo)
{
    const std::optional<QJSValue> config =
        StreamConfig(stmNo, DebugLogger::LOG_INFO, "Stream no %d not found in selection");
    if (!config)
        return QString();
    // GetSingleStmConfig leaves this key out when the editor has no average field. If the rules
    // give none either, the value is undefined and ends in the warning and an empty text.
    const QJSValue average = config->property(QStringLiteral("avgBitrate"));
    if (average.isString())
        return average.toString();
    if (average.isNumber())
        return NumberText(average);
    SEL_LOG(LOG_WARN, "Average bitrate is not a string or int");
    return QString();
}
