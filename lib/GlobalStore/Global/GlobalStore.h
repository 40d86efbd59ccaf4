#pragma once
#include <QObject>
#include <QString>
#include <utility>

class UlvoLoginInfo;
class UlvoServerList;
class UlvoSrcList;
class UlvoTqInfo;
class UlvoSessionData;
class UlvoUserInfo;
class UlvoLayoutInfo;
class HomeModeInfo;
class UlvoAppsStatus;
class UlvoArchivingInfo;
class UlvoMulticastStreamInfo;
class TimeInfo;
class CameraVendorInfo;

// The one holder of the stores of server-side state for the current login.
// It exists for the whole run once first asked for; its members are never null.
// Created on first use under its own creation lock, from any thread.
//
// The login record lives with the holder itself (the request road below the stores
// reads it); the other stores are built, in a fixed order and parented to the
// holder, on the first call of any of their accessors, which belong to the stores'
// own library (ulvo_stores). Those stores and the accessors reading them are for
// the GUI thread.
class GlobalStore : public QObject
{
    Q_OBJECT
public:
    static GlobalStore* Instance();

    static UlvoLoginInfo* GetLoginInfo();

    // The members below are defined in ulvo_stores.
    static UlvoServerList* GetServerList();
    static UlvoSrcList* GetSrcList();
    static UlvoTqInfo* GetTqInfo();
    static UlvoSessionData* GetSessionData();
    static UlvoLayoutInfo* GetLayoutInfo();
    static UlvoUserInfo* GetUserInfo();
    static HomeModeInfo* GetHomeModeInfo();
    static UlvoAppsStatus* GetAppsStatus();
    static UlvoArchivingInfo* GetArchivingInfo();
    static UlvoMulticastStreamInfo* GetMulticastStreamInfo();
    static TimeInfo* GetTimeInfo();
    // The camera vendor and model list of the login, made through the hooks of
    // lib/GlobalStore/CameraVendorStore.h; null while they are not installed.
    static CameraVendorInfo* GetCameraVendorInfo();

    // Wires the task-queue manager's change signals to the reloads; the main window
    // calls it once from its constructor.
    static void ConnectSignals();
    // Empties the stores of the login (logout, cancelled login); the login record stays.
    static void ClearAll();

    ~GlobalStore() override;

private:
    GlobalStore();
    struct Private;
    Private* d;
};

QString GetLoginHost();
int GetLoginPort();
QString GetSessionId();
// Whether host and port name the server of the login (the host compared without case).
// Only that server takes the login's session: a recording server behind the same address
// on another port keeps sessions of its own.
bool IsLoginServer(const QString& host, int port);
