#pragma once
#include <QString>

// What the search's Configure panel allows for an analytics type (1 motion, 2 missing
// object, 3 foreign object, 4 occlusion, 5 focus lost, 6 no-idle zone; 0 none chosen).
struct AnalyticsControlRules
{
    bool sensitivityEnabled = false;
    bool objectSizeVisible = true;
    bool objectSizeEnabled = false;
    bool dwellVisible = false;
    bool zoneEnabled = false;
};
AnalyticsControlRules AnalyticsControlsFor(int type);

// The zone a type works on without drawing: the middle half of the frame for the no-idle
// zone (x,y pairs in 1/10,000 of the frame), none for the others.
QString DefaultZoneText(int type);

// Whether a search of the type may start with the zone and object size drawn.
bool ZoneReady(int type, bool hasRegion, bool hasObjectSize);

// The text key of an analytics type's name; empty for an unknown type.
QString AnalyticsTypeTextKey(int type);
