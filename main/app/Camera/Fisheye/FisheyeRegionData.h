#pragma once
#include "lib/Json/JsonValue.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

#include <QList>
#include <QString>
#include <string>

// What the fisheye window reads and writes of a camera's dewarp regions: the server's region
// records ("feRegionList"), the view layouts they stand for in the 415 x 266 preview, and the
// compact "regions" text a save sends. Pure functions; any thread.
namespace FisheyeRegionData {
constexpr int kDisplayWidth = 415;
constexpr int kDisplayHeight = 266;
constexpr int kDefaultZoom = 25;
constexpr int kZoomMin = 20;
constexpr int kZoomMax = 50;
constexpr int kZoomStep = 5;

// The dewarp types a camera of this mount offers, in box order: a wall camera cannot show the
// double panorama or the triple view.
QList<int> DewarpTypesForMount(int mountType);
// The UI text key of a dewarp type; empty outside 0 to 4.
QString DewarpTypeTextKey(int type);
// An empty layout of this mount in the preview's display size.
FisheyeMultiViewInfo MakeLayout(int mountType, int regionType);
// Sets the region type (its view count and modes, laid out in the display) and the type's
// default centres, all at zoom 25. Types outside 0 to 4 change only the region type.
void SetDefaultViews(FisheyeMultiViewInfo& info, int type);
// The layout of one region record; views beyond the type's count are logged and left out.
FisheyeMultiViewInfo FromRegion(const Json::Value& region, int mountType);
// The "regions" parameter of a save: one object per view, written compactly. "id" goes with
// every view of a stored region (the region id for a one-view region, else 0) and with none of
// a new one (regionId 0).
std::string RegionsJson(const FisheyeMultiViewInfo& info, int regionId, int camId);
// The list icon of a region type in a row state (hover over selected over normal); empty and
// logged for an unknown type.
QString IconIndicatorPath(int type, bool hover, bool selected);
// Reads of a region record: ints that are missing or of another kind read as the default.
int RecordInt(const Json::Value& object, const char* key, int defaultValue);
QString RecordText(const Json::Value& object, const char* key);
// A save sends a region's id, type and views back as the list holds them: a record whose
// members are of another kind (or wider than an int), or that lacks its id, cannot be edited
// without sending defaults in their place. Logs such a record.
bool IsReadableRegion(const Json::Value& region);
} // namespace FisheyeRegionData
