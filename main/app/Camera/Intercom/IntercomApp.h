#pragma once
#include "gui/Window/UlvoBaseWindow.h"

class IntercomArchWidget;
class IntercomLogWidget;
class UlvoTabWidget;

// The window of one intercom camera: its door log and the log's archive settings. One per
// camera: opening it again raises the open one. Deleted when it closes. GUI thread.
class IntercomApp : public UlvoBaseWindow
{
    Q_OBJECT
public:
    IntercomApp();
    ~IntercomApp() override;

    void SetCamera(int serverId, int cameraId, const QString& name);
    void Retranslate();
    QString WindowTitle() const;

    int GetServerId() const { return m_nServerId; }
    int GetCameraId() const { return m_nCameraId; }
    QString GetCameraName() const { return m_strCameraName; }
    UlvoTabWidget* GetTabWidget() const { return m_pTabWidget; }
    IntercomLogWidget* GetLogTab() const { return m_pLogTab; }
    IntercomArchWidget* GetArchTab() const { return m_pArchTab; }

    // The open intercom windows, oldest first.
    static QList<IntercomApp*> OpenWindows();

public slots:
    void SlotCloseApp();
    void SlotCheckDirtyBeforeClose();

private:
    void SetupContent();

    int m_nServerId = 0;
    int m_nCameraId = 0;
    QString m_strCameraName;
    UlvoTabWidget* m_pTabWidget = nullptr;
    IntercomLogWidget* m_pLogTab = nullptr;
    IntercomArchWidget* m_pArchTab = nullptr;
};

// The open intercom window of a camera, or null. Windows are keyed by server and camera:
// camera ids are only unique on one recording server.
IntercomApp* FindIntercomApp(int serverId, int cameraId);

// Raises the camera's intercom window, or opens one stuck to `stickTo`.
IntercomApp* OpenIntercomApp(QWidget* stickTo, int serverId, int cameraId, const QString& name);
