/*
 * Holds the fixed rules of each analytics type as functions of the type number, without any state.
 * Types they do not name take the fallback of each function.
 */
#include "main/app/SmartSearch/Day/SmartSearchRules.h"

AnalyticsControlRules AnalyticsControlsFor(int type)
{
    AnalyticsControlRules rules;
    rules.sensitivityEnabled = type != 0;
    rules.objectSizeVisible = type != 6;
    rules.objectSizeEnabled = type == 3;
    rules.dwellVisible = type == 6;
    // Types 1 to 3 are the ones whose zone can be drawn, and ZoneReady asks for a region for
    // exactly these.
    rules.zoneEnabled = type >= 1 && type <= 3;
    return rules;
}

QString DefaultZoneText(int type)
{
    // Four corners from the top left; both sides are 5000 long, half of 10,000.
    return type == 6 ? QStringLiteral("2500,2485,7500,2485,7500,7485,2500,7485,") : QString();
}

bool ZoneReady(int type, bool hasRegion, bool hasObjectSize)
{
    if (type == 1 || type == 2)
        return hasRegion;
    if (type == 3)
        return hasRegion && hasObjectSize;
    // The remaining types start without any drawing.
    return true;
}

QString AnalyticsTypeTextKey(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("smartsearch_search_type_motion");
    case 2:
        return QStringLiteral("smartsearch_search_type_missing_object");
    case 3:
        return QStringLiteral("smartsearch_search_type_foreign_object");
    case 4:
        return QStringLiteral("smartsearch_search_type_occlusion");
    case 5:
        return QStringLiteral("smartsearch_search_type_focus_lost");
    case 6:
        return QStringLiteral("smartsearch_search_type_loitering_detection");
    default:
        return QString();
    }
}
