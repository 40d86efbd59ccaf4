#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

// The record of one recording server of a central-management group, as the
// "slavehb" list of the central server describes it. A value type.
// The most recording servers a server list may hold: far more than one central server
// manages. A longer list reply is refused (on the network thread) rather than read.
constexpr int kMaxRecServers = 1000;

struct RecServerInfo
{
    bool valid = false; // read from the list (false for the local-server and fallback records)
    bool enable = false;
    bool useHttps = false;
    bool transactionsEnabled = false;
    int id = 0;
    QString name;
    QString cookie;
    QString ip = QStringLiteral("127.0.0.1");
    int port = 5000;
    int status = 0; // 0 and 14 count as online
    int curr_dev_num = 0;
    QString hb_model;
    int max_cam_num = 0;
    QString accessToken;
    double volSpace = 0;
    int slave_mode = 0; // 1: the server runs in slave mode
    QString failoverServer;
    int failoverStatus = 0;
    int shownDevNum = 0;
    int shownCamNum = 0;
    int failover_pair_id = 0; // -1: no failover partner
    int failoverReason = 0;

    // The own name without a failover partner, else the partner's name.
    QString GetDisplayName() const;
};

// One "slavehb" element; missing or mistyped members take the reader defaults.
RecServerInfo ReadRecServerInfo(const Json::Value& element);

// The options of UlvoServerList::GetServers; two flags are kept for callers but not read.
struct RecServerFilter
{
    bool onlineOnly = false;
    bool enabledOnly = false;
    bool normalModeOnly = false;
    bool withLocalServer = false;
    bool unusedFifth = false;
    bool withEmbeddedModel = false;
    bool noFailedOver = false;
    bool unusedEighth = false;
};
