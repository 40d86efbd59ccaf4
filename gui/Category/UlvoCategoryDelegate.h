#pragma once
#include "lib/Json/JsonValue.h"

#include <functional>
#include <string>

class UlvoWebApiStoreCallback;

// What a page that hosts a category side panel tells it: the filter of a selection, the
// rule and the defaults of its category JSON, how entries sort, and (for pages that count
// their own records) the local-data road. Implemented by the page; the panel does not own it.
class UlvoCategoryDelegate
{
public:
    virtual ~UlvoCategoryDelegate() = default;
    // A fresh store callback connected to the page's load slot, or null. The store takes it.
    virtual UlvoWebApiStoreCallback* CreateStoreCallback() = 0;
    // The list and count parameters of a selection; a null entry means no selection.
    virtual Json::Value MakeFilterParam(const Json::Value& selectedEntry) = 0;
    // The validation rule of the page's category JSON.
    virtual Json::Value GetCategorySchema() = 0;
    // The category JSON shown when a count reply is invalid (each key with "-1" 0, "total" 0).
    virtual Json::Value GetDefaultFilter() = 0;
    virtual bool IsLocalData() { return false; }
    // A local-data page counts its own records and answers through SlotLocalDataCategoryReady.
    virtual void LoadLocalData(const Json::Value& params) { (void)params; }
    virtual void OnEntrySelected(const Json::Value& filter) { (void)filter; }
    // A strict order of entry names; descending by default.
    virtual std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc()
    {
        return std::greater<std::string>();
    }
};
