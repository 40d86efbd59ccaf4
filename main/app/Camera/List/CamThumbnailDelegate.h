#pragma once
#include "gui/Grid/UlvoThumbnailDelegate.h"

#include <QPointer>

class CameraController;

// Paints one camera per cell of the camera window's thumbnail view: a 160 x 120 snapshot
// or status image with the recording indicator, the name and the state under it, and the
// band of details and streams of the opened cell. GUI thread.
class CamThumbnailDelegate : public UlvoThumbnailDelegate
{
    Q_OBJECT
public:
    // The band under an opened cell, and the extra height of a camera with a third stream.
    static constexpr int kExpandedHeight = 373;
    static constexpr int kThirdStreamExtra = 32;

    CamThumbnailDelegate(QObject* parent, CameraController* controller);

    bool HasToolTipAt(const QModelIndex& index, const QPoint& point) const override;
    QString GetToolTipText(const QModelIndex& index, const QPoint& point) const override;
    QString GetPartToolTip(const QModelIndex& index, int part) const override;
    bool IsShowPlayButton(const QModelIndex& index) const override;
    bool IsShowLoading(const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawOverlay(QPainter* painter, const QRect& cell, const QModelIndex& index, int state) const override;
    void DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index, const QColor& color) const override;
    void DrawSubText(QPainter* painter, const QRect& cell, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& panel, const QModelIndex& index) const override;
    void DrawExpandedExtra(QPainter* painter, const QRect& panel, const QModelIndex& index) const override;

private:
    QPointer<CameraController> m_controller;
};
