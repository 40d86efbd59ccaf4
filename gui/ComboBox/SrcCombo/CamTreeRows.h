#pragma once
#include "lib/GlobalStore/UlvoDevInfo.h"

#include <QList>
#include <QString>

class FisheyeMultiViewInfo;

// The rows a device gives in a camera tree combo box: its own row, then one row per fisheye
// region. Plain values, so the region list of a device record can be read without widgets.
struct CamTreeRow
{
    QString name;
    QString toolTip;
    bool isRegion = false;
    int regionType = -1; // -1: the camera itself (fisheye cameras only)
};

QList<CamTreeRow> BuildCamTreeRows(const UlvoDevInfo& dev);
// The camera's name from a row's tool tip: the status suffix the row was given is dropped,
// and nothing else (a name may hold parentheses of its own).
QString CamNameFromToolTip(const QString& toolTip, int camStatus);
// Fills the views of a region type from the first element of the device's region list of
// that type; views beyond the type's count are logged and skipped.
void FillMultiViewInfo(const UlvoDevInfo& dev, int regionType, FisheyeMultiViewInfo& info);
