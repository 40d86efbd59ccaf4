#pragma once
#include "lib/Json/JsonValue.h"

#include <QSet>
#include <functional>

// Lookups in a list of timeline layouts (a Json array of layout objects) and the filters
// the window applies to it. Layout objects come from the server: members are read with
// defaults, never converted unchecked.

// The "id" of the first layout marked "isDefault"; -1 when none.
int GetDefLayoutId(const Json::Value& layouts);
// Position of the first layout with that "id"; -1 when none.
int GetLayoutIndex(const Json::Value& layouts, int layoutId);
// A copy of that layout; null when the id is not listed.
Json::Value GetLayoutJson(const Json::Value& layouts, int layoutId);
// The same without a copy: valid while layouts is; null when not listed.
const Json::Value& LayoutIn(const Json::Value& layouts, int layoutId);
bool IsLayoutListed(const Json::Value& layouts, int layoutId);

// Whether a recording mount may be shown: an enabled mount in status 0.
using MountUsableCheck = std::function<bool(int mountId)>;
// The check the source list answers: a known mount in status 0.
bool IsMountUsable(int mountId);
// A copy of the layouts keeping, in order, each layout's channels whose "mountId" is 0 or less or
// names a usable mount; each mount named is checked once, and only the kept channels are copied
// (layouts stays as it is).
Json::Value FilteredLayoutList(const Json::Value& layouts, const MountUsableCheck& usable = IsMountUsable);

// Whether a layout-store reload concerns the timeline: one of the reasons is 2, 3, 4, 5, 8 or 9.
bool IsFetchLayoutReasonAcceptable(const QSet<int>& reasons);
