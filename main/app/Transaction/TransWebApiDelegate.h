#pragma once
#include "gui/Category/UlvoCategoryDelegate.h"

// The status categories of the POS device list ("pos_status"): which devices an entry stands
// for, the shape of the count reply and the counts shown when it is malformed. Holds no data.
class TransWebApiDelegate : public UlvoCategoryDelegate
{
public:
    UlvoWebApiStoreCallback* CreateStoreCallback() override { return nullptr; }
    // Null for "all"; entry "4" ("others") stands for the statuses 5 to 9.
    Json::Value MakeFilterParam(const Json::Value& entry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    bool IsLocalData() override { return false; }
    void LoadLocalData(const Json::Value&) override {}
    void OnEntrySelected(const Json::Value&) override {}
    // Ascending by number: -1, 0, 1, 2, 3, 4.
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;
};
