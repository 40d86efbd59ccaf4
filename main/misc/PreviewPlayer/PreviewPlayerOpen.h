#pragma once
#include <QString>

class PreviewPlayerWidget;
class QWidget;

// The openers of the preview window. Each returns the window (an open one raised, or a new
// one opened on the desktop on the next turn of the event loop), or null when five windows
// of the kind are open already; only plain previews tell the operator. GUI thread.
PreviewPlayerWidget* OpenPreviewPlayer(QWidget* owner, int camId, const QString& name, int previewType,
                                       int windowKind = 0, const QString& key = QString(), int posServerId = 0,
                                       int posDeviceId = 0, bool pendingOsdClick = false, int extraId1 = 0,
                                       int extraId2 = 0);
// A door's preview: the door's camera (on the door's server) with the door log panel.
PreviewPlayerWidget* OpenDoorPreviewPlayer(QWidget* owner, int serverId, int doorId, int camIdOnServer,
                                           const QString& camName);
// An intercom camera's preview with the intercom log panel; camId is the local camera id.
PreviewPlayerWidget* OpenIntercomPreviewPlayer(QWidget* owner, int serverId, int camId, const QString& name,
                                               bool pendingOsdClick);
PreviewPlayerWidget* OpenPosPreviewPlayer(QWidget* owner, int camId, const QString& name, int posServerId,
                                          int posDeviceId);
// The window of the kind that shows this item, or null.
PreviewPlayerWidget* FindPreviewPlayer(int kind, const QString& key, int previewType, int extraId1, int extraId2);
