#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/View/Channels/ChannelRecordReader.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <utility>

class GroupMemberTable;
class IdHolder;

// Loads the layouts of one app type in a chain of three requests (the list, the channel
// details, the cameras' extra settings), merges them into one array of layout objects,
// leaves out the fisheye regions the client dewarps itself, and ends every chain with one
// SigLayoutListFetched. At most one request is under way; a new fetch replaces it, and
// the reply of a replaced request is dropped. GUI thread; each reply is read and merged on
// the network thread into the list its request carries (the fetcher holds no list meanwhile).
class ViewLayoutFetcher : public QObject
{
    Q_OBJECT
public:
    // The most layouts of one app type a reply may list: a site's layouts are hundreds to a
    // few thousand, and each holds a record per channel (10,000 of 16 channels were 3 GB).
    static constexpr int kMaxLayouts = 5000;

    ViewLayoutFetcher(QObject* parent, int appType);

    void SetArchId(int archId) { m_archId = archId; }
    int GetAppType() const { return m_appType; }
    void FetchLayoutList();
    void Abort();
    void LoadDetailChList(const QList<int>& layoutIds);
    // Forgets the list of the last fetch, and whether it was refused (logout): a failed
    // fetch of the next login must not hand out the previous server's layouts.
    void ClearList();
    const Json::Value& GetLayoutList() const { return m_layoutList; }
    // Hands the list of the last chain over to the caller, which keeps it from then on: a
    // big site's list is not held twice, nor copied on each fetch. False (and *list left)
    // when the fetcher holds none, having handed it over or been cleared since its last chain.
    bool TakeLayoutList(Json::Value* list);
    // Whether a chain that ends whole also makes a copy of its list on the network thread,
    // for a window that keeps one of its own; TakeSpareCopy hands it over (null when none).
    void SetSpareCopy(bool on) { m_spareCopy = on; }
    // The last chain ended on a list refused for its length (more layouts, or layout details,
    // than a site holds): a window tells that, not that the user may see no layout.
    bool IsListTooLong() const { return m_listTooLong; }
    Json::Value TakeSpareCopy() { return std::exchange(m_spare, Json::Value()); }
    // Whether the members of the camera-group channels are read into channel records with the
    // list reply (GroupMemberTable), off the GUI thread; servers gives, on the GUI thread at
    // each fetch, the server addresses the records carry. The records of a list live until the
    // next chain has ended (its list then replaces theirs everywhere), or the list is cleared.
    void SetGroupMemberReading(std::function<ChannelServerLookup()> servers) { m_memberServers = std::move(servers); }

    // The merge steps, on a list of layout objects. Each walks the channels once, however
    // many entries the reply holds.
    // Applies a LayoutLoad reply: each camera detail over the channels it names (in every
    // layout), each last recording time to its layout. Returns the channels and layouts
    // visited.
    static int MergeDetails(Json::Value& layouts, const Json::Value& reply);
    static void CompactChannels(Json::Value& layouts);
    static void RenumberLocations(Json::Value& channels);
    // Applies a CamExtraSettingsLoad reply; false when it has no "feRegion" object. *visited
    // gets the channels visited.
    static bool ApplyExtraSettings(Json::Value& layouts, const Json::Value& reply, int* visited = nullptr);

signals:
    // The list stays the fetcher's: a receiver that keeps it copies it or takes it.
    void SigLayoutListFetched(bool blSuccess, const Json::Value& jsonLayoutList);

private:
    void SlotFetchLayoutListDone(bool blSuccess, const Json::Value& jsonData, const Json::Value& jsonParam,
                                 DestructiblePtr custom);
    void SlotFetchDetailChListByHbDone(bool blSuccess, const Json::Value& jsonData, const Json::Value& jsonParam,
                                       DestructiblePtr custom);
    void SlotFetchCamExtraSettingDone(bool blSuccess, const Json::Value& jsonResp, const Json::Value& jsonParam,
                                      DestructiblePtr custom);
    void Send(const QString& api, const QString& method, int version, const Json::Value& params,
              const UlvoNetworkCallbackPtr& callback, bool withList = false);
    // The list a step's context carried back from the network thread becomes the fetcher's.
    void TakeListBack(IdHolder& step);
    bool TakeReply(const DestructiblePtr& custom);
    void Finish(bool ok);

    int m_appType;
    int m_archId = 0;
    int m_pendingReqId = 0;
    Json::Value m_layoutList;
    bool m_holdsList = false;
    bool m_spareCopy = false;
    bool m_listTooLong = false;
    Json::Value m_spare;
    std::function<ChannelServerLookup()> m_memberServers;
    // The group members of the list held or handed over, and those of the list before it, which
    // the store and its windows still hold until this chain has ended.
    std::shared_ptr<GroupMemberTable> m_members;
    std::shared_ptr<GroupMemberTable> m_previousMembers;
    UlvoNetworkCallbackPtr m_listCallback;
    UlvoNetworkCallbackPtr m_detailCallback;
    UlvoNetworkCallbackPtr m_extraCallback;
};
