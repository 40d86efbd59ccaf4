#pragma once
#include <QPoint>
#include <QRect>

class QObject;
class UlvoOsdPanel;
struct sMediaInfo;

// What an on-screen display needs of the tile it lies on. The tile frame sits above
// the widget library, so it implements this and the overlay binds to it. GUI thread.
class UlvoOsdPlayer
{
public:
    // The tile itself, for connections and for telling two bindings apart.
    virtual QObject* GetOsdPlayerObject() = 0;
    // The tile's stream description; the overlay keeps a copy.
    virtual const sMediaInfo* GetOsdMediaInfo() = 0;
    // Where the given overlay lies inside the tile.
    virtual QRect GetOsdRect(UlvoOsdPanel* overlay) = 0;
    // A masked tile keeps its overlay disabled.
    virtual bool IsMasked() = 0;
    // Tells the tile that this overlay is its on-screen display (null: none).
    virtual void AttachOsdPanel(UlvoOsdPanel* overlay) = 0;
    virtual int GetDigitalZoomLevel() = 0;
    virtual void SetDigitalZoomLevel(int level) = 0;
    virtual void SlotDigitalZoom(bool blZoomIn) = 0;
    virtual bool IsFisheyeDewarpView() = 0;
    virtual bool HasFisheyeRegionView() = 0;
    virtual bool IsFisheyeZoomAtLimit(bool blZoomIn) = 0;
    virtual void StepFisheyeRegionZoom(bool blZoomIn) = 0;
    // Makes a fisheye dewarp view report a digital zoom step to linked overlays.
    virtual void EmitFisheyeDigitalZoom() = 0;
    // The part of the video the player shows now, in video pixels (digital zoom).
    virtual QRect GetShownVideoRect() { return QRect(); }
    // A tile that plays recordings needs the recording snapshot right for its snapshot button.
    virtual bool IsPlayingRecording() { return false; }
    // Drag zoom needs a player that shows video; the end point of a dragged rectangle
    // follows the shown video's aspect ratio and stays inside it.
    virtual bool HasDragZoomPlayer() { return false; }
    virtual QPoint ConstrainDragZoomPoint(QPoint anchor, QPoint point)
    {
        Q_UNUSED(anchor)
        return point;
    }

protected:
    ~UlvoOsdPlayer() = default;
};
