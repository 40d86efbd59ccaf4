#pragma once
#include "gui/Grid/UlvoListDelegate.h"
#include "gui/Grid/UlvoThumbnailDelegate.h"

// "1920x1080" from a row's size format and its width and height.
QString SnapshotSizeText(const QModelIndex& index);
// " Locked , Modified" style status of a row: locked, modified, both joined by " , ".
QString SnapshotStatusText(const QModelIndex& index);

// A snapshot row of the list view: camera and status, the time, the picture size and the
// file size; the play button opens the editor. GUI thread.
class SnapshotListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    explicit SnapshotListDelegate(QObject* parent);

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override {}
    bool IsShowPlayButton(const QModelIndex&) const override { return true; }
    bool IsShowThumbnailFrame() const override { return true; }
};

// A snapshot cell of the thumbnail view: lock and modify marks, the camera name, the time,
// and the resolution and size in the detail band. GUI thread.
class SnapshotThumbnailDelegate : public UlvoThumbnailDelegate
{
    Q_OBJECT
public:
    explicit SnapshotThumbnailDelegate(QObject* parent);

    bool IsShowPlayButton(const QModelIndex&) const override { return true; }
    QString GetPartToolTip(const QModelIndex& index, int part) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawOverlay(QPainter* painter, const QRect& cell, const QModelIndex& index, int state) const override;
    void DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index, const QColor& color) const override;
    void DrawSubText(QPainter* painter, const QRect& cell, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& panel, const QModelIndex& index) const override;
};
