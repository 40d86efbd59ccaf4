/*
 * Translates e-map item numbers through a fixed switch in which no input yields 3.
 */
#include "main/misc/LayoutEditor/Types/EmapItemType.h"

int EmapItemTypeToItemType(int emapItemType)
{
    switch (emapItemType) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 5;
    default:
        return -1;
    }
}
