#pragma once
#include "gui/Category/UlvoCategoryDelegate.h"

#include <vector>

class QString;
class QWidget;
class UlvoCategory;

// The category of a settings page that shows one recording server at a time: a "server"
// category whose entries are server ids in decimal ("0", the logged-in server, always first),
// listed by the page itself, each selection filtering by its "hbId". The page says which
// servers it lists and what a selection does (LoadLocalData, OnEntrySelected); the category
// panel does not own the delegate. GUI thread only.
class UlvoServerCategoryDelegate : public UlvoCategoryDelegate
{
public:
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    // {"hbId": the entry's "id" as text, "0" without one}.
    Json::Value MakeFilterParam(const Json::Value& entry) override;
    Json::Value GetCategorySchema() override;
    Json::Value GetDefaultFilter() override;
    bool IsLocalData() override { return true; }
    // Server ids in ascending numeric order, the logged-in server first.
    std::function<bool(const std::string&, const std::string&)> GetEntrySortFunc() override;

    // The server of a selection's filter ("hbId") or of a category entry ("id"): the text
    // read as a number, 0 when absent or not a number.
    static int FilterServerId(const Json::Value& filter);
    static int EntryServerId(const Json::Value& entry);

protected:
    // The category data of the logged-in server and the given recording servers.
    static Json::Value ServerCategoryData(const std::vector<int>& servers);
    // Makes `category` the page's server list: its store reads `method` of `api` (the page
    // fills the category itself), this delegate answers it, `content` is what it shows, and
    // the logged-in server is chosen first. Only a central host shows the list beside it.
    void SetUpServerCategory(UlvoCategory* category, QWidget* content, const QString& api, const QString& method,
                             int version);
};
