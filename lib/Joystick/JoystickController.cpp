#include "lib/Joystick/JoystickController.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include <cmath>
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QTimer>

namespace {
// The microphone's entry of the audio-pattern list; its name is a UI text.
constexpr int kMicrophoneTextId = 282;

JoystickSettingWindowHooks& Hooks()
{
    static JoystickSettingWindowHooks hooks;
    return hooks;
}

bool IsKnownModel(const QString& name)
{
    return ModelNameToJoystickType(name) != JOYSTICK_NONE;
}
} // namespace

const char* const JoystickController::GET_RULE =
    "{type: object,required: {joystick: {type: array,element: {type: object,required: {modelName: string,options: "
    "string,speedControl: int}}}}}";
const char* const JoystickController::PATTERN_RULE =
    "{type: object,required: {total: int,audioPattern: {type: array,element: {type: object,required: {name: "
    "string}}}}}";

ULVO_REGISTER_HOOK("JoystickController::SetSettingWindowHooks.isOpen", [] { return bool(Hooks().isOpen); });
ULVO_REGISTER_HOOK("JoystickController::SetSettingWindowHooks.open", [] { return bool(Hooks().open); });
ULVO_REGISTER_HOOK("JoystickController::SetSettingWindowHooks.closeChecked", [] { return bool(Hooks().closeChecked); });
ULVO_HOOK_SET_SIZE(JoystickSettingWindowHooks, 3);

void JoystickController::SetSettingWindowHooks(JoystickSettingWindowHooks hooks)
{
    Hooks() = std::move(hooks);
}

JoystickController::JoystickController(QObject* parent) : QObject(parent), m_pHold(new QTimer(this))
{
    RegisterJoystickMetaTypes();
    qRegisterMetaType<AudioSourceInfo>("AudioSourceInfo");
    for (JOYSTICK_TYPE type : {JOYSTICK_AXIS_T8311, JOYSTICK_CH_IPD})
        m_Settings.insert(type, GetDefaultJoystickSetting(type));
    m_pHold->setSingleShot(true);
    m_pHold->setInterval(HOLD_MS);
    connect(m_pHold, &QTimer::timeout, this, &JoystickController::SlotToggleSettingWidget);
}

JoystickSettingRec JoystickController::GetSetting(JOYSTICK_TYPE type) const
{
    return m_Settings.value(type);
}

QStringList JoystickController::GetAudioPatternNames() const
{
    QStringList names;
    for (const auto& entry : m_AudioPatterns)
        names.append(entry.first);
    return names;
}

void JoystickController::SlotLoadSetting()
{
    if (m_Loading)
        return;
    m_Loading = true;
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotLoadSettingFinished()));
    group->AddReq(SendWebApi(QStringLiteral("ULVO.Tarnwatch.AudioPattern"), QStringLiteral("List"), 1, 0, Json::Value(),
                             MakeCustomCallback(this, &JoystickController::AudioPatternCallback)));
    Json::Value params(Json::objectValue);
    params["joystickModelList"] = "AXIS - T8311,CH Products - IPD-USB";
    group->AddReq(SendWebApi(QStringLiteral("ULVO.Tarnwatch.JoystickSetting"), QStringLiteral("Get"), 1, 0, params,
                             MakeCustomCallback(this, &JoystickController::GetSettingCallback)));
}

void JoystickController::SlotLoadSettingFinished()
{
    m_Loading = false;
    m_Loaded = true;
    emit SigLoadSettingFinished();
}

void JoystickController::GetSettingCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    if (!success)
        return;
    if (Validate(GET_RULE, data) != 0) {
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_WARN, "Json validation failed");
        return;
    }
    const Json::Value& list = data["joystick"];
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& item = list[i];
        const JOYSTICK_TYPE type =
            ModelNameToJoystickType(QString::fromStdString(GetJsonString(item, "modelName", "")));
        if (type == JOYSTICK_NONE)
            continue;
        JoystickSettingRec& rec = m_Settings[type];
        rec.options = ParseJoystickOptions(QString::fromStdString(GetJsonString(item, "options", "")));
        rec.speedControl = GetJsonIntInRange(item, "speedControl", 0);
    }
}

void JoystickController::ResetAudioPatterns()
{
    m_AudioPatterns.clear();
    m_AudioPatterns.insert(0, {GetText(kMicrophoneTextId), AudioSourceInfo{0, 0}});
}

void JoystickController::AudioPatternCallback(bool success, const Json::Value& data, const Json::Value&,
                                              DestructiblePtr)
{
    if (!success)
        return;
    if (Validate(PATTERN_RULE, data) != 0) {
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_WARN, "Json validation failed");
        return;
    }
    ResetAudioPatterns();
    const Json::Value& list = data["audioPattern"];
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& item = list[i];
        if (!GetJsonBool(item, "isDefault", false))
            continue;
        const int id = GetJsonIntInRange(item, "id", -1);
        m_AudioPatterns.insert(id, {QString::fromStdString(GetJsonString(item, "name", "")),
                                    AudioSourceInfo{id, GetJsonIntInRange(item, "length", -1)}});
    }
}

void JoystickController::SaveSetting(const Json::Value& params)
{
    if (!params.isObject() || !params.isMember("model")) {
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR, "saving joystick setting without model name");
        return;
    }
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.JoystickSetting"), QStringLiteral("Save"), 1, 0, params,
               MakeCustomCallback(this, &JoystickController::SaveCallback));
}

void JoystickController::SaveCallback(bool success, const Json::Value&, const Json::Value& request, DestructiblePtr)
{
    const QString model = QString::fromStdString(GetJsonString(request, "model", ""));
    if (success && IsKnownModel(model)) {
        JoystickSettingRec& rec = m_Settings[ModelNameToJoystickType(model)];
        if (request.isMember("options"))
            rec.options = ParseJoystickOptions(QString::fromStdString(GetJsonString(request, "options", "")));
        rec.speedControl = GetJsonIntInRange(request, "speedControl", 0);
    } else {
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR, "Save joystick setting failed");
    }
    emit SigSaveSettingFinished(success, model);
}

void JoystickController::SlotAxisChanged(QList<int> Axes, JOYSTICK_TYPE Type)
{
    const int speed = GetSetting(Type).speedControl == 1 ? JoystickSpeed(Axes.value(0, 0), Axes.value(1, 0)) : 0;
    emit SigAxisAction(Axes, speed);
}

void JoystickController::SlotButtonChanged(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx)
{
    const JoystickSettingRec rec = GetSetting(Type);
    const int position = GetJoystickButtonOrder(Type).indexOf(Idx);
    const JS_SETTING_ITEM_PAIR pair = position >= 0 ? rec.options.value(position, {0, 0}) : JS_SETTING_ITEM_PAIR(0, 0);
    const bool pressed = Buttons.value(Idx, 0) != 0;
    if (pair.first == JS_OPT_SETTINGS) {
        if (!pressed && m_pHold->isActive()) {
            m_pHold->stop();
            m_HoldType = JOYSTICK_NONE;
        } else if (pressed && !m_pHold->isActive()) {
            m_pHold->start();
            m_HoldType = Type;
        }
        return;
    }
    if (pressed)
        emit SigButtonAction(pair);
}

void JoystickController::SlotToggleSettingWidget()
{
    const JoystickSettingWindowHooks& hooks = Hooks();
    if (hooks.isOpen && hooks.isOpen()) {
        if (hooks.closeChecked)
            hooks.closeChecked();
    } else if (m_HoldType != JOYSTICK_NONE) {
        emit SigToggleFullScreen(false);
        if (hooks.open)
            hooks.open(m_HoldType);
    }
    m_HoldType = JOYSTICK_NONE;
}

int JoystickController::GetDirection(int x, int y)
{
    if (x == 0 && y == 0)
        return 32;
    const double sector = 2.0 * M_PI / 32.0;
    double angle = std::atan2(double(-y), double(x));
    if (angle < 0)
        angle += 2.0 * M_PI;
    return int(std::lround(angle / sector)) % 32;
}
