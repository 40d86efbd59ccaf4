#pragma once
#include <QVariantHash>

class AbstractCameraEdit;

// A page of the camera editor whose fields a save request carries: it hands over its
// current state by state key, building its widgets first when they do not exist yet.
class CamStatePage
{
public:
    virtual ~CamStatePage() = default;
    virtual QVariantHash ExportState() = 0;
};

// What the save-parameter builders, the space estimate and the SD-card requests need of
// the full camera editor: its mode, its pages' states and the editor itself (fields by
// editor index, capability source, rule engine, saved camera, server and camera ids).
class CamSaveSource
{
public:
    enum MODE { MODE_ADD = 1, MODE_EDIT = 2, MODE_BATCH_ADD = 3 };
    // Numbered as the editor numbers its pages (CamEditCmdLists::PAGE): inside the editor's
    // own members these names are found first, so they must mean the same pages.
    enum PAGE {
        PAGE_DEVICE,
        PAGE_VIDEO,
        PAGE_DEV_ADV,
        PAGE_RECORD,
        PAGE_STREAM_PROFILE,
        PAGE_SCHEDULE,
        PAGE_REC_ADV,
        PAGE_LIVEVIEW,
        PAGE_LIVEVIEW_ADV,
        PAGE_INTERCOM,
        PAGE_OPTIMIZATION_GENERAL,
        PAGE_OPTIMIZATION_ADVANCED,
    };

    virtual ~CamSaveSource() = default;
    // 1 add, 2 edit, 3 batch add.
    virtual int GetSaveMode() const = 0;
    // The page, created on first use; null when the editor has no such page.
    virtual CamStatePage* GetStatePage(PAGE page) = 0;
    virtual AbstractCameraEdit* GetSaveEditor() = 0;
};
