#pragma once
#include "media/common_lib/src/ImgProcess/DetectResult.h"
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

class VideoPic;

// Drawing of the analytics overlay picture: a VideoPic of the view's size with 4 bytes
// per pixel (blue, green, red, alpha). Colours are given as QColor (red, green, blue,
// alpha) and written into the pixels. Used on the GUI thread.
namespace AnalyticsOverlay {
// The zone's colour: cells and grid lines in translucent light blue.
QColor ZoneColour();

// Every pixel of the rectangle still fully transparent takes the colour.
void ShadeRect(VideoPic* picture, const QRect& rect, const QColor& colour);
// Grid lines (when editing), the zone cells and, while a drag is under way, the
// selection outlined three pixels thick in opaque blue.
void DrawZoneGrid(VideoPic* picture, const QRect& view, const QRegion& region, bool gridLines, bool selecting,
                  const QRect& selection);
// The object-size box in translucent amber over what is already drawn.
void DrawObjectBox(VideoPic* picture, const QRect& box);
// Occlusion and focus lost frame the whole picture three pixels wide in cyan.
void DrawAlarmFrame(VideoPic* picture);
// Each track's points scaled from frame to view pixels, joined three pixels thick in
// the track's colour.
void DrawTracks(VideoPic* picture, const QList<TrackPath>& tracks, double scaleX, double scaleY);

// What the counting line is drawn with; missing images are left out.
struct CounterLineImages
{
    QImage greenArrow;
    QImage redArrow;
    QImage fence1;
    QImage fence2;
    QImage panelLeft;
    QImage panelMiddle;
    QImage panelRight;
};

struct CounterLinePanels
{
    QRect in;
    QRect out;
};

// The tally counter's line with its arrows and In/Out panels (type 7), or the fence
// with its image (type 8), from p0 to p1 in view pixels. Without a result only the
// labels are drawn and no panel rectangles are returned.
CounterLinePanels DrawCounterLine(QImage* image, int type, const QPoint& p0, const QPoint& p1, int directionOption,
                                  const DetectResult* result, int lineHighlight, const CounterLineImages& images);
}
