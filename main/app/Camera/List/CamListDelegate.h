#pragma once
#include "gui/Grid/UlvoListDelegate.h"

#include <QPointer>
#include <functional>

class CameraController;

// Paints one camera per row of the camera window's list: snapshot or status image, name
// with its state, address, storage, server, and when expanded the details and the stream
// table. The expanded flag, snapshots and hit rectangles live in the model and the
// controller; the delegate keeps no per-row state. GUI thread.
class CamListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    static constexpr int kExpandedHeight = 342;
    static constexpr int kExpandedHeightThirdStream = 375;

    CamListDelegate(QObject* parent, CameraController* controller);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawThumbnailOverlay(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowPlayButton(const QModelIndex& index) const override;
    bool IsShowExpandButton() const override { return true; }
    bool IsExpanded(const QModelIndex& index) const override;
    bool IsShowLoading(const QModelIndex& index) const override;
    bool HasToolTipAt(const QModelIndex& index, const QPoint& point) const override;
    QString GetToolTipText(const QModelIndex& index, const QPoint& point) const override;

private:
    QPointer<CameraController> m_controller;
};

// Whether the recording server of a camera is in non-recording mode: the logged-in server
// asks the main window (installed at start-up), any other its status in the server list.
bool IsRecServerNonRecMode(int serverId);
using CamNonRecModeSource = std::function<bool()>;
void SetCamListNonRecModeSource(CamNonRecModeSource source);
