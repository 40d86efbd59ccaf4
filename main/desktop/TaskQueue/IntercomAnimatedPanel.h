#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/desktop/TaskQueue/TaskQueueAnimatedPanel.h"

#include <QUrl>
#include <functional>

class QLabel;
class QNetworkReply;
class QPushButton;
class QTimer;

// The pop-up of a ringing intercom: a snapshot of the camera, the message with the
// camera's name, and the links Unlock (door operation 1) and Access (2). Its border
// blinks every 500 ms while it exists. GUI thread; parent: the main widget.
//
// What other subsystems provide arrives through hooks installed at start-up; left
// unset, the panel goes without: the snapshot address of a camera, the calling sound
// (started at the first show, stopped with the panel), and the preview player.
class IntercomAnimatedPanel : public TaskQueueAnimatedPanel
{
    Q_OBJECT
    Q_PROPERTY(bool Highlight READ IsHighlight WRITE setHighlight)
public:
    using SnapshotUrlHook = std::function<QUrl(int hbId, int camId)>;
    using CallingSoundHook = std::function<void(IntercomAnimatedPanel* panel, int hbId, int camId)>;
    using PreviewHook = std::function<void(int hbId, int camId)>;
    static void SetSnapshotUrlHook(SnapshotUrlHook hook);
    static void SetCallingSoundHook(CallingSoundHook hook);
    static void SetPreviewHook(PreviewHook hook);

    IntercomAnimatedPanel(int hbId, int camId, const QString& message, int displayTimeMs);

    bool IsHighlight() const { return m_highlight; }
    void setHighlight(bool on);
    QLabel* GetMessageLabel() const { return m_messageLabel; }
    QPushButton* GetSnapshotButton() const { return m_snapshotButton; }
    int GetHbId() const { return m_hbId; }
    int GetCamId() const { return m_camId; }

public slots:
    void SlotGetCamSnapshotDone(QNetworkReply* pReply, DestructiblePtr pCustom);
    void SlotOpenPreview();
    void SlotLinkActivated(QString strLink);
    void SlotLinkHovered(QString strLink);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RequestSnapshot();
    void ToggleHighlight();
    void FadeOutSoon();

    QPushButton* m_snapshotButton = nullptr;
    QLabel* m_messageLabel = nullptr;
    int m_hbId = 0;
    int m_camId = 0;
    bool m_highlight = false;
    bool m_shown = false;
};

// The (recording server, camera) pairs of the calls in an intercom-log push message:
// the entries of its "intercomlog" array whose "type" is 4.
QList<QPair<int, int>> GetIntercomCallingCams(const Json::Value& data);
