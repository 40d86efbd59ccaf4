#pragma once
#include "lib/Joystick/JoystickTypes.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/TwoWayAudio/AudioSourceInfo.h"
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;

// The joystick settings window as the controller reaches it: the application core owns
// the window and installs these at start-up (nothing happens without them).
struct JoystickSettingWindowHooks
{
    std::function<bool()> isOpen;
    std::function<void(JOYSTICK_TYPE)> open; // opens it for that model, or raises it
    std::function<void()> closeChecked;      // asks it to close through its own close check
};

// Turns the joystick worker's axis and button reports into actions by each model's
// setting on the server, and loads and saves those settings. GUI thread.
class JoystickController : public QObject
{
    Q_OBJECT
public:
    static constexpr int HOLD_MS = 3000;
    static const char* const GET_RULE;
    static const char* const PATTERN_RULE;

    explicit JoystickController(QObject* parent = nullptr);

    JoystickSettingRec GetSetting(JOYSTICK_TYPE type) const;
    bool IsSettingReady() const { return m_Loaded && !m_Loading; }
    QStringList GetAudioPatternNames() const;
    // The audio-pattern list: key 0 the microphone, then the server's default patterns by id.
    QMap<int, QPair<QString, AudioSourceInfo>> GetAudioPatternList() const { return m_AudioPatterns; }
    void SaveSetting(const Json::Value& params);

    static void SetSettingWindowHooks(JoystickSettingWindowHooks hooks);
    // The direction code 0 to 31 of a deflection, counter-clockwise from right with y
    // growing downwards, each code the centre of an 11.25-degree sector; 32 when both
    // values are 0.
    static int GetDirection(int x, int y);

    // Reply handlers of the three requests.
    void GetSettingCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    void AudioPatternCallback(bool success, const Json::Value& data, const Json::Value& request,
                              DestructiblePtr context);
    void SaveCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

signals:
    void SigToggleFullScreen(bool blToggle);
    void SigLoadSettingFinished();
    void SigSaveSettingFinished(bool blSuccess, QString strModelName);
    void SigAxisAction(QList<int> Axis, int Speed);
    void SigButtonAction(JS_SETTING_ITEM_PAIR Option);

public slots:
    void SlotLoadSetting();
    void SlotLoadSettingFinished();
    void SlotAxisChanged(QList<int> Axes, JOYSTICK_TYPE Type);
    void SlotButtonChanged(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx);
    void SlotToggleSettingWidget();

private:
    void ResetAudioPatterns();

    bool m_Loading = false;
    bool m_Loaded = false;
    QMap<JOYSTICK_TYPE, JoystickSettingRec> m_Settings;
    QMap<int, QPair<QString, AudioSourceInfo>> m_AudioPatterns;
    QTimer* m_pHold;
    JOYSTICK_TYPE m_HoldType = JOYSTICK_NONE;
};
