/*
 * Implements the player interface on a plain QWidget, so an overlay can be bound to a tile with no
 * stream behind it. Tests write the public fields, the overlay reads them back through the
 * overrides, and the slots append to lists a test can inspect. Setting a field emits nothing, so a
 * test that changes the mask emits SigPlayerMasked itself.
 */
#pragma once
// A tile frame for the OSD tests: it answers what the overlay asks and records the
// zoom, drag and dewarp calls the overlay's parts make on it.
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "lib/MediaInfo/MediaInfo.h"
#include <QPoint>
#include <QWidget>

class FakeTile : public QWidget, public UlvoOsdPlayer
{
    Q_OBJECT
public:
    QObject* GetOsdPlayerObject() override { return this; }
    const sMediaInfo* GetOsdMediaInfo() override { return &info; }
    QRect GetOsdRect(UlvoOsdPanel*) override { return QRect(0, 0, 640, 480); }
    bool IsMasked() override { return masked; }
    void AttachOsdPanel(UlvoOsdPanel* overlay) override { attached = overlay; }
    int GetDigitalZoomLevel() override { return zoomLevel; }
    void SetDigitalZoomLevel(int level) override { zoomLevel = level; }
    // Steps without clamping: from level 1, zooming out gives 0.
    void SlotDigitalZoom(bool in) override { zoomLevel += in ? 1 : -1; }
    bool IsFisheyeDewarpView() override { return false; }
    bool HasFisheyeRegionView() override { return false; }
    // Reports the limit in both directions, in keeping with a tile that has no fisheye view.
    bool IsFisheyeZoomAtLimit(bool) override { return true; }
    void StepFisheyeRegionZoom(bool) override {}
    void EmitFisheyeDigitalZoom() override {}
    bool HasDragZoomPlayer() override { return hasPlayer; }
    QRect GetShownVideoRect() override { return shownRect; }
    sMediaInfo info;
    bool masked = false;
    UlvoOsdPanel* attached = nullptr;
    int zoomLevel = 1;

    QList<QPoint> zoomDrags;
    QList<QPoint> dewarpDrags;
    QList<QRect> dragZooms;
    bool hasPlayer = true;
    QRect shownRect;

signals:
    void SigPlayerMasked(bool blMask);
    void SigAfterDigitalZoom(int ZoomLevel);
    void SigDragBegin();
    void SigDragEnd();

public slots:
    void SlotGragZoomRect(QPoint MovePixel) { zoomDrags << MovePixel; }
    void SlotDewarpViewDragMove(int DeltaX, int DeltaY) { dewarpDrags << QPoint(DeltaX, DeltaY); }
    // QRect counts both corner pixels, so a drag from (10,10) to (20,20) is kept as 11 by 11.
    void SlotDragZoom(QPoint PointA, QPoint PointB) { dragZooms << QRect(PointA, PointB); }
};
