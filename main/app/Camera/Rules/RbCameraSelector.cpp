// The selector's runs: the scripts it loads, the parameter object it reads from the
// editor's widgets, and the call of the rule function.
#include "main/app/Camera/Rules/RbCameraSelector.h"

#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Rules/ScriptUtils.h"
#include "main/app/Camera/Rules/UlvoFakeExtEngine.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

// The level is written after DebugLogger::, so it must be a bare enumerator name and cannot be a
// variable.
#define SEL_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// The constructor loads these in array order. A script that uses another's names while it loads
// must stay behind it.
const char* const kScripts[] = {":/Camera/js/define.js", ":/Camera/js/utils.js", ":/Camera/js/rule.js",
                                ":/Camera/js/cameraSelector.js"};
const QString kSelectorPath = QStringLiteral("ULVO.TQ.RB.CameraSelector");
const QString kRunPath = QStringLiteral("ULVO.TQ.RB.CameraSelector.GetRuledSelections");
const QString kTemplatePath = QStringLiteral("ULVO.TQ.App.Camera.Utils.CameraCapTemplate");
} // namespace

RbCameraSelector::RbCameraSelector(QObject* parent) : QObject(parent), m_engine(new UlvoFakeExtEngine(this))
{
    for (const char* script : kScripts)
        m_engine->LoadJs(QString::fromLatin1(script));
    // A run made before any SetCameraCap call still needs an object to hand to the rules.
    m_capability = m_engine->newObject();
}

RbCameraSelector::~RbCameraSelector() = default;

void RbCameraSelector::SetCameraEdit(AbstractCameraEdit* editor)
{
    if (!editor) {
        SEL_LOG(LOG_ERROR, "given pCameraEdit is null");
        return;
    }
    // Only the pointer is kept, and each run reads the widgets through it, so the editor must
    // still exist whenever a run starts.
    m_editor = editor;
}

void RbCameraSelector::SetCapType(int capType)
{
    m_capType = capType;
}

void RbCameraSelector::SetCameraCap(const QString& capJson)
{
    // A fresh object drops the old camera's data and also the template keys that an earlier run
    // copied into it.
    m_capability = m_engine->newObject();
    if (capJson.isEmpty())
        return;
    // The capability is our own writer's JSON text: parsed, never evaluated.
    const std::optional<QJSValue> data = m_engine->RawJsonToScriptValue(capJson);
    if (!data) {
        SEL_LOG(LOG_ERROR, "camera capability is not JSON");
        // Text that does not parse leaves an undefined value, unlike empty text, which leaves an
        // object without "data". The next run passes whichever it finds to the rules.
        m_capability = QJSValue();
        return;
    }
    // The parsed cap goes one level down: a member "x" of the JSON text is reached by the rules as
    // data.x of the capability.
    m_capability.setProperty(QStringLiteral("data"), *data);
}

bool RbCameraSelector::IsSelectionReady() const
{
    return m_selection.has_value();
}

QString RbCameraSelector::LogJson(const QJSValue& value)
{
    const std::optional<QJSValue> text = m_engine->Stringify(value);
    return text ? text->toString() : QString();
}

QString RbCameraSelector::GetSelectionJson()
{
    return m_selection ? LogJson(*m_selection) : QString();
}

void RbCameraSelector::GetRuledSelection(const QString& capJson, int action, int trigStmNo)
{
    // Null and empty differ here. A null string keeps the present capability, while "" goes to
    // SetCameraCap and replaces it with an empty one.
    if (!capJson.isNull())
        SetCameraCap(capJson);
    GetRuledSelection(action, trigStmNo);
}

void RbCameraSelector::GetRuledSelection(int action, int trigStmNo)
{
    SEL_LOG(LOG_DEBUG3, "==================RB CAMERA SELECTOR START==================");
    SEL_LOG(LOG_DEBUG, "Get ruled selection, Cap type = '%d', Action = '%d', StmNo = '%d'", m_capType, action,
            trigStmNo);
    const std::optional<QJSValue> selector = m_engine->GetScriptValue(kSelectorPath);
    const std::optional<QJSValue> run = m_engine->GetFunction(kRunPath);
    // This return and the next come before the reset further down, so a run that cannot find its
    // scripts leaves the earlier selection in place.
    if (!selector) {
        SEL_LOG(LOG_ERROR, "value camera selector is not valid");
        return;
    }
    if (!run) {
        SEL_LOG(LOG_ERROR, "function getRuledSelections() is not valid");
        return;
    }
    // Every template key the capability lacks reads as "".
    const std::optional<QJSValue> applyIf = m_engine->GetFunction(QStringLiteral("Ext.applyIf"));
    const std::optional<QJSValue> ext = m_engine->GetScriptValue(QStringLiteral("Ext"));
    const std::optional<QJSValue> capTemplate = m_engine->GetScriptValue(kTemplatePath);
    // Ext.applyIf copies only the keys that its target lacks, so values already in the capability
    // win. It changes m_capability itself, and the added keys stay until the next SetCameraCap. If
    // one of the three lookups fails, the step is skipped and the run goes on.
    if (applyIf && ext && capTemplate)
        m_engine->CallFunction(*applyIf, *ext, {m_capability, *capTemplate});

    // The parameters must be read while the previous selection is still held. GetSingleStmConfig
    // asks IsSmartBitRate and GetCbrListCap how the widgets are to be read, and both answer from
    // m_selection. Resetting it first would make each stream look like one without smart stream
    // and without a bit-rate list.
    const QJSValue params = GetStmParams();
    QJSValueList arguments{m_capability, params, QJSValue(action)};
    // Without a valid trigger the argument is left out, so the rule function sees undefined and
    // not 0. Trigger 2 gives four arguments, trigger 0 or 5 gives three.
    if (trigStmNo >= 1 && trigStmNo <= 4)
        arguments.append(QJSValue(trigStmNo));
    // The level is tested first so that the parameters are turned into JSON only when the line
    // will be logged.
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3))
        SEL_LOG(LOG_DEBUG3, "stream parameters = '%s'", qUtf8Printable(LogJson(params)));

    m_selection.reset();
    m_selection = m_engine->CallFunction(*run, *selector, arguments);
    // This is cleared even when the call failed. From here on FindSelectionIdx reports a missing
    // selection as an error, where before the first run it is expected.
    m_beforeFirstRun = false;
    if (!m_selection)
        SEL_LOG(LOG_ERROR, "rule run failed: no selection");

    // A user-defined camera streaming anything but MJPEG keeps its own audio setting.
    if (m_selection && m_capType == 2 && action == SEL_VIDEO_TYPE &&
        params.property(QStringLiteral("camVideoType")).toString() != QLatin1String("MJPEG")) {
        // A QJSValue that holds an object refers to it and does not copy it, so setting the
        // property on this local value changes the kept selection as well.
        if (std::optional<QJSValue> curSel = GetValueByPath(*m_selection, QStringLiteral("curSel")))
            curSel->setProperty(QStringLiteral("audioType"), int(CAM_AUDIO_USER_DEFINE));
    }
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3))
        SEL_LOG(LOG_DEBUG3, "return values = '%s'", qUtf8Printable(GetSelectionJson()));
    SEL_LOG(LOG_DEBUG3, "===================RB CAMERA SELECTOR END===================");
}

// Builds the object in two passes: each key first gets a default, then the widgets that exist
// overwrite theirs. A widget the editor does not have thus leaves a usable value, such as channel
// "1". Without an editor the object stays empty, and the run still goes ahead with it.
QJSValue RbCameraSelector::GetStmParams()
{
    QJSValue params = m_engine->newObject();
    if (!m_editor) {
        SEL_LOG(LOG_ERROR, "Camera edit is null");
        return params;
    }
    params.setProperty(QStringLiteral("camVideoType"), QString());
    params.setProperty(QStringLiteral("camAudioType"), 0);
    params.setProperty(QStringLiteral("camFirmware"), QString());
    params.setProperty(QStringLiteral("camChannel"), QStringLiteral("1"));
    params.setProperty(QStringLiteral("camTvStandard"), 0);
    params.setProperty(QStringLiteral("camMountType"), QString());
    params.setProperty(QStringLiteral("camFov"), QString());
    // The empty argument list asks for a camera-wide widget; GetSingleStmConfig passes a stream
    // number instead. The cast gives null both for a missing widget and for one of another class.
    auto combo = [this](int index) { return qobject_cast<QComboBox*>(m_editor->GetEditor(index, QVariantList())); };
    if (QComboBox* videoType = combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE))
        params.setProperty(QStringLiteral("camVideoType"), videoType->currentText());
    if (QComboBox* audioType = combo(AbstractCameraEdit::EDITOR_AUDIO_TYPE))
        params.setProperty(QStringLiteral("camAudioType"), MapAudioType(audioType->currentText()));
    // Firmware is sent as the item's data, not its shown text as with the channel. With no item
    // chosen it is an empty string.
    if (QComboBox* firmware = combo(AbstractCameraEdit::EDITOR_FIRMWARE))
        params.setProperty(QStringLiteral("camFirmware"),
                           firmware->currentIndex() >= 0 ? firmware->currentData(Qt::UserRole).toString() : QString());
    if (QComboBox* channel = combo(AbstractCameraEdit::EDITOR_CHANNEL))
        params.setProperty(QStringLiteral("camChannel"), channel->currentText());
    if (QComboBox* tvStandard = combo(AbstractCameraEdit::EDITOR_TV_STANDARD))
        params.setProperty(QStringLiteral("camTvStandard"), MapTvStandard(tvStandard->currentText()));
    if (QComboBox* mountType = combo(AbstractCameraEdit::EDITOR_MOUNT_TYPE))
        params.setProperty(QStringLiteral("camMountType"), MapMountType(mountType->currentText()));
    if (QComboBox* fov = combo(AbstractCameraEdit::EDITOR_FOV))
        params.setProperty(QStringLiteral("camFov"), fov->currentText());
    // The order matters: the config list takes its stream numbers from alloc and reads
    // camVideoType out of params, so both must be filled before it is built.
    const QJSValue alloc = GetStmAlloc();
    params.setProperty(QStringLiteral("stmAlloc"), alloc);
    params.setProperty(QStringLiteral("stmConfigList"), GetStmConfigList(alloc, params));
    return params;
}

QJSValue RbCameraSelector::GetStmAlloc()
{
    QJSValue alloc = m_engine->newObject();
    auto combo = [this](int index) { return qobject_cast<QComboBox*>(m_editor->GetEditor(index, QVariantList())); };
    QComboBox* rec = combo(AbstractCameraEdit::EDITOR_REC_STREAM);
    QComboBox* live = combo(AbstractCameraEdit::EDITOR_LIVE_STREAM);
    QComboBox* mobile = combo(AbstractCameraEdit::EDITOR_MOBILE_STREAM);
    // If one of the three combos is missing, no allocation is given at all. GetStmConfigList then
    // finds none of its keys, logs each and returns an empty array.
    if (!rec) {
        SEL_LOG(LOG_ERROR, "High quality stream combo box is null");
        return alloc;
    }
    if (!live) {
        SEL_LOG(LOG_ERROR, "Balanced stream combo box is null");
        return alloc;
    }
    if (!mobile) {
        SEL_LOG(LOG_ERROR, "Low bandwidth stream combo box is null");
        return alloc;
    }
    int numbers[3] = {1, 1, 1};
    QComboBox* const combos[3] = {rec, live, mobile};
    // The stream number is found by looking for its digit in the shown text, whatever the language
    // around it. A text with "2" in it gives 2, one without a digit from 1 to 4 keeps 1, and if
    // several digits occur the highest wins. Item texts must therefore hold no other digit in that
    // range.
    for (int i = 1; i <= 4; ++i) {
        for (int use = 0; use < 3; ++use) {
            if (combos[use]->currentText().contains(QString::number(i)))
                numbers[use] = i;
        }
    }
    alloc.setProperty(QStringLiteral("recStmNo"), numbers[0]);
    alloc.setProperty(QStringLiteral("liveStmNo"), numbers[1]);
    alloc.setProperty(QStringLiteral("mobileStmNo"), numbers[2]);
    return alloc;
}

// Lists each stream in use once, in rising order. With recording on 2, live view on 1 and mobile
// on 2, the numbers collected are 2 and 1, and the array holds the configs of streams 1 and 2.
QJSValue RbCameraSelector::GetStmConfigList(const QJSValue& alloc, const QJSValue& params)
{
    static const char* const uses[] = {"recStmNo", "liveStmNo", "mobileStmNo"};
    QList<int> numbers;
    for (const char* use : uses) {
        const QString key = QLatin1String(use);
        // A missing key counts as stream 0, which the range check below drops.
        int number = 0;
        if (!alloc.hasOwnProperty(key))
            SEL_LOG(LOG_ERROR, "stmAlloc.%s is invalid", use);
        else
            number = alloc.property(key).toInt();
        if (!numbers.contains(number))
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    QJSValue list = m_engine->newArray();
    quint32 index = 0;
    for (int number : numbers) {
        if (number < 1 || number > 4) {
            SEL_LOG(LOG_ERROR, "stream no '%d' is not in valid range", number);
            continue;
        }
        // The index moves on only for a stream that is accepted, so the script array has no holes.
        // Numbers 0, 1 and 3 fill indexes 0 and 1.
        list.setProperty(index++, GetSingleStmConfig(number, params));
    }
    return list;
}

// Reads one stream's widgets over a set of defaults. A missing widget, or a combo with nothing
// chosen, leaves the default. The key avgBitrate has none and is absent when its line edit is.
QJSValue RbCameraSelector::GetSingleStmConfig(int stmNo, const QJSValue& params)
{
    QJSValue config = m_engine->newObject();
    config.setProperty(QStringLiteral("stmNo"), stmNo);
    config.setProperty(QStringLiteral("reso"), QString());
    config.setProperty(QStringLiteral("fps"), QString());
    config.setProperty(QStringLiteral("bitrateCtrl"), 0);
    config.setProperty(QStringLiteral("smartBitrateCtrl"), 0);
    config.setProperty(QStringLiteral("vbr"), 5);
    config.setProperty(QStringLiteral("cbr"), 0);
    const QVariantList argument{stmNo};
    auto combo = [&](int index) { return qobject_cast<QComboBox*>(m_editor->GetEditor(index, argument)); };
    auto line = [&](int index) { return qobject_cast<QLineEdit*>(m_editor->GetEditor(index, argument)); };
    auto dataText = [](QComboBox* box) { return box->currentData(Qt::UserRole).toString(); };

    if (QComboBox* reso = combo(AbstractCameraEdit::EDITOR_RESOLUTION)) {
        if (reso->currentIndex() >= 0)
            config.setProperty(QStringLiteral("reso"), dataText(reso));
    } else {
        SEL_LOG(LOG_WARN, "Reso combo box is null");
    }
    if (QComboBox* fps = combo(AbstractCameraEdit::EDITOR_FPS)) {
        if (fps->currentIndex() >= 0)
            config.setProperty(QStringLiteral("fps"), dataText(fps));
    } else {
        SEL_LOG(LOG_WARN, "Fps combo box is null");
    }
    // The smart case: a "+" codec whose kept options offer smart stream.
    auto isSmart = [&] {
        // The codec comes from the present widgets, but the options come from the previous run's
        // selection. In the first run there is none, so the stream is read as a plain one.
        return IsPlusCodec(params.property(QStringLiteral("camVideoType")).toString()) && IsSmartBitRate(stmNo);
    };
    if (QComboBox* bitrate = combo(AbstractCameraEdit::EDITOR_BITRATE_CTRL)) {
        if (bitrate->currentIndex() >= 0) {
            // For a smart stream the combo lists the sub-controls (see GetBitRateList), so its
            // choice belongs in smartBitrateCtrl, and bitrateCtrl itself is fixed to the smart
            // code. For a plain stream the choice is bitrateCtrl and smartBitrateCtrl stays 0.
            if (isSmart()) {
                config.setProperty(QStringLiteral("bitrateCtrl"), int(CAM_BITRATE_SMART));
                config.setProperty(QStringLiteral("smartBitrateCtrl"), MapBitrateCtrl(dataText(bitrate)));
            } else {
                config.setProperty(QStringLiteral("bitrateCtrl"), MapBitrateCtrl(dataText(bitrate)));
            }
        }
    } else {
        SEL_LOG(LOG_WARN, "Bit rate control combo box is null");
    }
    if (QComboBox* quality = combo(AbstractCameraEdit::EDITOR_QUALITY)) {
        if (quality->currentIndex() >= 0)
            config.setProperty(QStringLiteral("vbr"), dataText(quality));
    } else {
        SEL_LOG(LOG_WARN, "Vbr quality combo box is null");
    }
    QComboBox* cbrCombo = combo(AbstractCameraEdit::EDITOR_CBR_COMBO);
    QLineEdit* cbrEdit = line(AbstractCameraEdit::EDITOR_CBR_EDIT);
    // Both widgets must exist although at most one of them is read; otherwise cbr keeps its
    // default 0.
    if (cbrCombo && cbrEdit) {
        if (isSmart()) {
            QLineEdit* smartEdit = line(AbstractCameraEdit::EDITOR_SMART_BITRATE_EDIT);
            // The smart bit rate goes to the rules as typed, as a string, while the plain one
            // below is sent as a number.
            config.setProperty(QStringLiteral("cbr"), smartEdit ? smartEdit->text() : QString());
        } else {
            // The last selection tells which widget is in use: a stream with a list of bit rates
            // uses the combo, others the edit. Before the first run that is the edit.
            const QString text = GetCbrListCap(stmNo) ? cbrCombo->currentText() : cbrEdit->text();
            bool ok = false;
            const int whole = text.toInt(&ok, 10);
            if (ok) {
                // Whole numbers are tried first so that they stay integers: "2048" gives 2048,
                // "1.5" fails here and gives 1.5 below, and an empty or non-numeric text gives 0.
                config.setProperty(QStringLiteral("cbr"), whole);
            } else {
                const double fraction = text.toDouble(&ok);
                config.setProperty(QStringLiteral("cbr"), ok ? fraction : 0.0);
            }
        }
    } else {
        SEL_LOG(LOG_WARN, "Cbr list or range is null");
    }
    if (QLineEdit* average = line(AbstractCameraEdit::EDITOR_AVG_BITRATE_EDIT))
        config.setProperty(QStringLiteral("avgBitrate"), average->text());
    else
        SEL_LOG(LOG_WARN, "Average bitrate line edit null");
    return config;
}
