#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"

#include <QImage>
#include <QMutex>
#include <QObject>

class QNetworkReply;
class QThread;
class QTimer;

// The logged-in user's desktop settings, kept on the server as one document
// ("ULVO.Tarnwatch.PersonalSettings.Image"): loaded after login, handed out as typed
// values, and changed block by block. Changes collect in a pending document that one
// "Save" sends every 3000 ms; a Save cut short (aborted or failed) loses nothing: its
// blocks go out with the next one.
//
// Threads: the manager and its timer live on a worker thread of their own, which runs
// the load, the timer, the final flush and the replies of the requests sent from it.
// Getters, setters and ApplySettings may be called from any thread (the GUI thread in
// practice). One mutex guards every value, both documents and the Save bookkeeping;
// signals are emitted after it is released.
//
// Nothing is sent until a "Load" has succeeded: a failed load, or one refused for a list
// past its bound while it arrived, leaves the defaults in use locally and must not
// overwrite what the server holds.
class UserSettingMgr : public QObject
{
    Q_OBJECT
public:
    // No Qt parent: the manager lives on its own thread. The window manager owns it.
    UserSettingMgr();
    ~UserSettingMgr() override;

    // Whether the user may use an app type; every named app is allowed until set.
    void SetAppAllowedCheck(AppAllowedCheck check);
    // A standalone app window process keeps the settings but never saves them.
    void SetStandalone(bool standalone);
    bool IsLoaded() const;
    // The rights check in use (see SetAppAllowedCheck).
    bool IsAppAllowed(int appType) const;

    void ApplySettings();
    void ResetDesktop();
    void RefreshAppList();
    void UpdateWindowGeometry(int appType, const QRect& geometry, bool maximized);
    QRect GetWindowGeometry(int appType) const;
    bool IsWindowMaximized(int appType) const;
    void ApplyAutoLogout(bool enable, int idleMinutes, bool exceptVideo);
    void InitAutoLogout();

    QList<Json::Value> GetShortcutItems() const;
    void SetShortcutItems(const QList<Json::Value>& items);
    void AddShortcutItem(const Json::Value& item);
    QList<int> GetAppViewOrder() const;
    void SetAppViewOrder(const QList<int>& order);
    QList<int> GetPinnedApps() const;
    void PinApp(int appType);
    void UnpinApp(int appType);
    QList<WindowRestoreState> GetRestoreParams() const;
    void SetRestoreParams(const QList<WindowRestoreState>& list);
    bool IsRememberWindowState() const;
    void SetRememberWindowState(bool on);
    bool IsEnableDefApp() const;
    void SetEnableDefApp(bool on);
    int GetDefaultApp() const;
    bool IsDefaultAppFullScreen() const;
    void SetDefaultApp(int appType, bool fullScreen);
    QList<int> GetDefaultAppCandidates() const;
    bool IsDisplayTimeFromClient() const;
    void SetDisplayTimeFromClient(bool on);
    int GetVideoBgColor() const;
    void SetVideoBgColor(int color, bool save);
    bool IsUseFFmpegScale() const;
    void SetUseFFmpegScale(bool on);
    bool IsPreservePlayRate() const;
    void SetPreservePlayRate(bool on);
    bool IsDispSnapshot() const;
    int GetDispDuration() const;
    void SetSnapshotDisplay(bool show, int duration);
    bool IsAutoLogoutEnable() const;
    void SetAutoLogoutEnable(bool on);
    int GetAutoLogoutIdleDuration() const;
    void SetAutoLogoutIdleDuration(int minutes);
    bool IsAutoLogoutRefreshTimer() const;
    void SetAutoLogoutRefreshTimer(bool on);
    bool IsResourceMonitorEnabled() const;
    void SetResourceMonitorEnabled(bool on);
    bool IsCustomizeColor() const;
    bool IsCustomizeWallpaper() const;
    QString GetShortcutTextColor() const;
    QString GetBackgroundColor() const;
    DESKTOP_WALLPAPER_POS GetWallpaperPos() const;
    QString GetWallpaperPath() const;
    int GetWallpaperType() const;
    QImage GetCustomWallpaper() const;
    QImage GetDefaultWallpaper() const;
    void SetWallpaper(const WallpaperSetting& setting);
    MiniWidgetPanelState GetMiniWidgetState() const;
    void SetMiniWidgetState(const MiniWidgetPanelState& state);

    // What the next Save would carry (null when nothing waits); for diagnostics.
    Json::Value GetPendingDocument() const;

signals:
    void SigUserSettingLoaded();
    void SigResetDesktopDone(bool blSuccess);
    // The final flush has been answered (or there was nothing to send): the main
    // window may now call the logout URL.
    void SigSettingsApplied();
    // The auto-logout idle task is to be registered (enable) or removed; the main
    // window hands it to its idle task scheduler under the name "AutoLogout".
    void SigApplyAutoLogout(bool blEnable, int IdleMinutes, bool blExceptVideo);
    // The idle clock of the scheduler starts again.
    void SigRestartIdleClock();

public slots:
    void SlotLoadSettings();
    void SlotApplySettings();
    void SlotApplyBeforeProgramClose();

private:
    void LoadCallback(bool ok, const Json::Value& data);
    void SaveCallback(bool ok, const Json::Value& data, DestructiblePtr custom);
    void ResetCallback(bool ok);
    void LoadCustomWallpaperCallback(QNetworkReply* reply, DestructiblePtr custom);
    void LoadDefaultWallpaperCallback(QNetworkReply* reply, DestructiblePtr custom);
    void RequestDefaultWallpaper();

    // Callers hold m_mutex.
    bool Allowed(int appType) const;
    void WriteBlocks(const DesktopSettingBlocks& blocks);
    void WriteDesktopBlock();
    void WriteTaskbarBlock();
    void WriteMiniWidgetBlock();
    void WriteAllGeometries();
    // Sends the pending document, first merging under it a Save still in flight.
    void SendPendingLocked(bool flush);

    QThread* m_thread = nullptr;
    QTimer* m_applyTimer = nullptr;

    mutable QMutex m_mutex;
    AppAllowedCheck m_allowed;
    bool m_standalone = false;
    bool m_loaded = false;
    double m_scaleFactor = 1.0;
    int m_desktopHeight = 0;
    Json::Value m_loadedDocument;
    Json::Value m_pendingDocument;
    Json::Value m_inFlightDocument;
    int m_pendingSaveId = 0;
    int m_saveSerial = 0;
    int m_inFlightSerial = 0;
    int m_flushSerial = 0;
    DesktopSettingValues m_values;
    QImage m_customWallpaper;
    QImage m_defaultWallpaper;
};
