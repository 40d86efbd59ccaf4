#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Joystick/JoystickTypes.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/Intercom/IntercomLogPanel.h"
#include "main/misc/View/DoorView/DoorViewLogPanel.h"
#include "main/misc/PreviewPlayer/PatrolPreviewInfo.h"
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class PtzActionHelper;
class QLabel;
class QPushButton;
class UlvoOsdPanel;
class UlvoPreviewPlayer;

// A small desktop window with the live video of one item (camera, patrol, door, POS
// device, intercom or I/O module) in a preview tile with its OSD controls; door and
// intercom windows add their log panel on the right. A window is known by its key, type,
// kind and extra ids; at most five windows of each kind are open. It also steers a PTZ
// camera by joystick and previews a PTZ patrol. GUI thread.
class PreviewPlayerWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    enum PreviewType { TYPE_CAMERA = 0, TYPE_PATROL = 1, TYPE_DOOR = 2, TYPE_POS = 3, TYPE_INTERCOM = 4, TYPE_IO = 5 };
    enum WindowKind { KIND_PREVIEW = 0, KIND_ALERT = 1 };
    static constexpr int MAX_WINDOWS_PER_KIND = 5;
    static constexpr int INFO_TIMER_MS = 180;
    static constexpr int OSD_FEATURES = 46;
    static constexpr int PANEL_WIDTH_STEP = 174;

    PreviewPlayerWidget(const QString& key, int previewType, const Json::Value& params);
    ~PreviewPlayerWidget() override;

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;

    void LoadCamera(int camId);
    void UpdateTitle();
    void SetPreviewName(const QString& name);
    void SetInfoText(const QString& text);
    void SetIntercomDevice(int serverId, int camId, const QString& name);
    void RefreshPosCamera();
    void SetPatrol(const PatrolPreviewInfo& patrol);

    void SetWindowKind(int kind) { m_nKind = kind; }
    void SetPosIds(int serverId, int deviceId);
    void SetExtraIds(int id1, int id2);
    void SetPendingOsdClick(bool pending) { m_blPendingOsdClick = pending; }

    QString GetKey() const { return m_strKey; }
    int GetPreviewType() const { return m_nType; }
    int GetWindowKind() const { return m_nKind; }
    int GetExtraId1() const { return m_nExtraId1; }
    int GetExtraId2() const { return m_nExtraId2; }
    int GetCamId() const { return m_nCamId; }
    int GetPosServerId() const { return m_nPosServerId; }
    int GetPosDeviceId() const { return m_nPosDeviceId; }
    QString GetPreviewName() const { return m_strName; }
    UlvoPreviewPlayer* GetTile() const { return m_pTile; }
    UlvoOsdPanel* GetOsdPanel() const { return m_pOsdPanel; }
    QLabel* GetInfoBar() const { return m_pInfoBar; }
    QLabel* GetRightText() const { return m_pRightText; }
    QLabel* GetJoystickIcon() const { return m_pJoystickIcon; }
    QPushButton* GetPatrolButton() const { return m_pPatrolBtn; }
    DoorViewLogPanel* GetDoorLogPanel() const { return m_pDoorLogPanel; }
    IntercomLogPanel* GetIntercomLogPanel() const { return m_pIntercomLogPanel; }
    int GetPtzMode() const { return m_nPtzMode; }
    int GetLastPtzType() const { return m_nLastPtzType; }
    int GetLastDirection() const { return m_nLastDirection; }
    int GetLastZoom() const { return m_nLastZoom; }
    int GetPatrolIndex() const { return m_nPatrolIndex; }
    bool IsPatrolRunning() const { return m_nPatrolTimerId != 0; }
    void UpdateBitrateText();

    // The PTZ and joystick steering.
    void SendPtz(int type, bool start, int speed);
    bool OnJoyPanTilt(int ValueX, int ValueY, int Speed);
    bool OnJoyDigitalPanTilt(int ValueX, int ValueY);
    bool OnJoyZoom(int ValueZ);
    bool OnJoyDigitalZoom(int ValueZ);
    // Whether a joystick direction suits a camera with this many directions.
    static bool IsDirectionAllowed(int direction, int directionCount);

    // The open windows of a kind, for the openers.
    static QList<PreviewPlayerWidget*> ListPreviewPlayers(int kind);
    // Milliseconds since the epoch; tests replace the clock of the joystick throttles.
    static void SetClockForTest(std::function<int64_t()> clock);

signals:
    void SigExecPreset(int ListIndex);

public slots:
    void SlotClose();
    void SlotCheckClose();
    void SlotStopManualRecording();
    void SlotPause(bool blPause);
    void SlotEnableJoyPtzCtrlMode(bool blEnable);
    void OnUIPTZPressed(int Btn, int speed);
    void OnPTZEnd();
    void SlotAxisAction(QList<int> axes, int Speed);
    void SlotButtonAction(JS_SETTING_ITEM_PAIR Option);
    void SlotPatrolClicked(bool blChecked);
    void SlotExecPreset(int ListIndex);

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool HasOsd() const;
    QString TypeTitle() const;
    QString KindText() const;
    void BuildLayout();
    void BuildSidePanel(QWidget* content, QWidget* panel);
    void OnCameraLoaded(bool ok, const Json::Value& data);
    void OnPlaying(bool playing);
    void ApplyOsdFeatures();
    void ClickOsdButton(int type, bool checked);
    void ConnectJoystick();
    void RegisterHwDecoding(bool add);
    bool IsTopWindow() const;
    void StopRunningPtz();
    PtzActionHelper* GetPtzHelper();
    void KillTimers();

    QString m_strKey;
    int m_nType;
    int m_nKind = KIND_PREVIEW;
    QString m_strName;
    int m_nCamId = 0;
    int m_nPosServerId = -2;
    int m_nPosDeviceId = 0;
    int m_nExtraId1 = 0;
    int m_nExtraId2 = 0;
    bool m_blPendingOsdClick = false;
    QLabel* m_pInfoBar = nullptr;
    QLabel* m_pRightText = nullptr;
    UlvoPreviewPlayer* m_pTile = nullptr;
    UlvoOsdPanel* m_pOsdPanel = nullptr;
    QLabel* m_pJoystickIcon = nullptr;
    QPushButton* m_pPatrolBtn = nullptr;
    QPointer<DoorViewLogPanel> m_pDoorLogPanel;
    QPointer<IntercomLogPanel> m_pIntercomLogPanel;
    int m_nInfoTimerId = 0;
    QMetaObject::Connection m_RenderTypeConnection;
    bool m_blHwRegistered = false;
    bool m_blJoystickConnected = false;
    int m_nCameraRequest = 0;
    UlvoNetworkCallbackPtr m_pCameraCallback;

    // PTZ and joystick.
    int m_nLastPtzType = 32;
    int m_nLastDirection = 32;
    int m_nLastZoom = 32;
    int m_nPtzMode = 0;
    int m_nLastSpeed = 0;
    int64_t m_nLastActionMs = 0;
    int m_LastAxes[3] = {0, 0, 0};

    // Patrol preview.
    PatrolPreviewInfo m_Patrol;
    int m_nPatrolIntervalMs = 5000;
    int m_nPresetCount = 0;
    int m_nPatrolIndex = 0;
    int m_nPatrolTimerId = 0;
};
