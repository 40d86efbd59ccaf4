/*
 * Finds the page that owns an editor index. ForGet and ForVisible settle the specially named
 * indexes first, then look the rest up in one table of ranges and apply the mode limits of the
 * range found.
 */
#include "main/app/Camera/Editor/CamEditIndexRoute.h"

#include "main/app/Camera/Model/AbstractCameraEdit.h"

namespace CamEditIndexRoute {
namespace {
using namespace CamEditCmdLists;

constexpr int kEditMode = 2;

struct Range
{
    // Both ends belong to the range. getEditOnly limits ForGet to edit mode, visibleEditOnly does
    // the same for ForVisible, and visibleServed = false shuts ForVisible out in every mode.
    int first;
    int last;
    int page;
    bool getEditOnly;
    bool visibleServed;
    bool visibleEditOnly;
};

// Tabs own contiguous ranges with gaps between them; the gaps are unhandled.
constexpr Range kRanges[] = {
    {0, 14, PAGE_DEVICE, false, true, false},        {16, 30, PAGE_VIDEO, false, true, false},
    {33, 54, PAGE_RECORD, false, true, false},       {57, 68, PAGE_STREAM_PROFILE, false, true, false},
    {71, 76, PAGE_SCHEDULE, false, true, false},     {79, 88, PAGE_DEV_ADV, false, true, true},
    {91, 97, PAGE_INTERCOM, false, true, false},     {100, 105, PAGE_REC_ADV, false, true, true},
    {108, 117, PAGE_LIVEVIEW, true, true, true},     {120, 127, PAGE_LIVEVIEW_ADV, true, true, true},
    {130, 151, PAGE_OPTIMIZATION, true, true, true}, {154, 157, PAGE_OPTIMIZATION_ADV, true, false, false},
};

const Range* Find(int index)
{
    // By the first two rows 14 is the device page's, 15 nobody's and 16 the video page's.
    for (const Range& range : kRanges) {
        if (index >= range.first && index <= range.last)
            return &range;
    }
    return nullptr;
}
} // namespace

int ForGet(int index, int mode, bool userVendorAdd)
{
    // Only the upper end is tested here; a negative index matches no range and comes out as
    // ROUTE_UNHANDLED.
    if (index > AbstractCameraEdit::EDITOR_INDEX_MAX)
        return ROUTE_INVALID;
    // Must come before the table, whose range 0 to 14 would give this index to the device page in
    // every case.
    if (index == AbstractCameraEdit::EDITOR_VIDEO_TYPE)
        return userVendorAdd ? PAGE_DEVICE : PAGE_VIDEO;
    if (index == AbstractCameraEdit::EDITOR_AUDIO_TYPE)
        return PAGE_VIDEO;
    const Range* range = Find(index);
    if (!range || (range->getEditOnly && mode != kEditMode))
        return ROUTE_UNHANDLED;
    return range->page;
}

int ForVisible(int index, int mode)
{
    if (index > AbstractCameraEdit::EDITOR_INDEX_MAX)
        return ROUTE_INVALID;
    if (index == AbstractCameraEdit::EDITOR_VIDEO_TYPE || index == AbstractCameraEdit::EDITOR_AUDIO_TYPE)
        return PAGE_VIDEO;
    if (index == AbstractCameraEdit::EDITOR_TEST_CONNECTION)
        return ROUTE_UNHANDLED;
    const Range* range = Find(index);
    // The range 154 to 157 fails on visibleServed even in edit mode, while 79 to 88 fails only
    // outside it.
    if (!range || !range->visibleServed || (range->visibleEditOnly && mode != kEditMode))
        return ROUTE_UNHANDLED;
    return range->page;
}
} // namespace CamEditIndexRoute
