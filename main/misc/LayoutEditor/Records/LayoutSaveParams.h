#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/LayoutEditor/Records/LayoutData.h"

#include <QList>
#include <QRect>
#include <QString>

// What the edit form's own fields add to a layout save.
struct LayoutFormValues
{
    QString name;
    bool isDefault = false;
    bool isFixAspectRatio = false;
    // Live view only: the chosen e-map (0 none) and the rotation interval in seconds.
    int emapId = 0;
    int interval = 10;
};

// The cell objects of a live-view or timeline save ("camList") and of a video-wall save
// ("channelList"). Remote cameras go under their id on their recording server; door and
// POS cells name their paired camera.
Json::Value MakeLiveChannelObject(const ChnElement& element);
Json::Value MakeDecoderChannelObject(const ChnElement& element);
// "x,y,w,h" per rectangle, all joined by ","; empty without rectangles.
QString JoinCustomRects(const QList<QRect>& rects);

// The edit form's part of a save: app types 0 and 1 write "name", "type" and "camList"
// (0 also "emapId" and "interval"); app type 2 writes "layoutType" and, in mode 0, "name"
// and the "channelList" array, in mode 1 (the decoder add wizard) "layoutName" and the
// array as compact Json text. A camera-group layout sends no cells and group 0 for none.
void FillLayoutSaveParams(Json::Value& params, int appType, int mode, const LayoutData& layout,
                          const LayoutFormValues& values);
