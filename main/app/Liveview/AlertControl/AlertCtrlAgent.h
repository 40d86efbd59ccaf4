#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

// What the agent needs of the windows around it: the preview player (installed at start-up),
// the alarm output and the clock (tests replace them). Members left empty fall back to: no
// previews, the desktop's raise request, the desktop's main widget, the audio mixer's alarm
// channel, the system clock.
struct AlertAgentHooks
{
    // owner, camera id, camera name, window kind (1 = alert preview), key, preview type
    // (0 camera, 5 DI port of an I/O module), two extra ids; the window or null.
    std::function<QWidget*(QObject*, int, const QString&, int, const QString&, int, int, int)> openPreview;
    std::function<void(QWidget*)> raiseWindow;
    // The owner of previews when the window that asked for them is gone.
    std::function<QObject*()> mainWidget;
    std::function<void(const QByteArray&)> writeAlarm;
    std::function<void()> stopAlarm;
    std::function<QDateTime()> now;
};
void SetAlertAgentHooks(const AlertAgentHooks& hooks);
const AlertAgentHooks& GetAlertAgentHooks();

// Turns the alert state of the devices of a live view into what the operator sees and
// hears: a beep once a second while any device is in alert, show and hide signals that
// make the tiles' alert icons and frames flash, and pop-up previews of the cameras
// concerned (process-wide, at most "maxPopout" of them).
//
// Alert type: bit 8192 is the detect flag; a type is active when it is above 0 without
// that bit. An I/O module reports 8192 plus the mask of its active DI ports.
//
// GUI thread only; the pop-up queue is shared by every agent under a recursive mutex.
class AlertCtrlAgent : public QObject
{
    Q_OBJECT
public:
    struct ItemAlertState
    {
        int detectTypes = 0;
        int alertType = 0;
    };

    AlertCtrlAgent();
    ~AlertCtrlAgent() override;

    void Start();
    void Stop();
    void Reset();
    void SetAlertSettings(bool enableBeep, bool enableIconFlash, int frameType, int maxPopout);
    bool IsStopped() const { return m_blStopped; }

    static bool IsActiveAlert(int alertType);
    // The samples of a RIFF WAVE file (its "data" chunk); empty when there is none.
    static QByteArray WavSamples(const QByteArray& file);
    const QByteArray& Sound() const { return m_Sound; }

    static void SetPreviewParent(QObject* parent);
    static void RequestPreview(int camId, const QString& camName, int blDI, int ioModuleId, int diPortIdx);
    static void ProcessPreviewRequests();
    // Empties the process-wide queue (and forgets its timing); windows stay open.
    static void ClearPreviewRequests();
    static int PendingPreviewCount();

signals:
    void SigShowAlert(DeviceIdentifier Item, bool blAlert, bool blFrameEnabled);
    void SigShowDetect(DeviceIdentifier Item, bool blDetect, int DetectTypes);
    void SigHideAlertIcon(DeviceIdentifier Item);
    void SigHideAlertFrame(DeviceIdentifier Item);
    void SigHideAllAlertFrame();
    void SigHideAllAlertIconFrame();

public slots:
    void SlotUpdateItemAlert(DeviceIdentifier Item, int AlertType, int DetectTypes);
    void SlotPlayBeep();
    void SlotShowTimeout();
    void SlotHideTimeout();

private:
    void UpdateItemAlert(DeviceIdentifier Item, int alertType, int detectTypes);
    bool HasActiveAlert() const;
    void StartTimers(bool newAlertActive);
    void PopupPreviews(const DeviceIdentifier& Item, int alertType);
    void StopAllTimers();
    void StopAlarm();

    bool m_blEnableBeep = false;
    bool m_blEnableIconFlash = false;
    bool m_blStopped = true;
    int m_FrameType = 0;
    QByteArray m_Sound;
    // Keyed by server, kind and id; the key is the identifier of the latest update.
    QMap<DeviceIdentifier, ItemAlertState> m_Items;
    QTimer* m_pBeepTimer;
    QTimer* m_pShowTimer;
    QTimer* m_pHideTimer;
};
