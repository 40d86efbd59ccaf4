#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

// The Tarnwatch package's version and update state as "ULVO.Tarnwatch.System"
// "GetFirmwareInfo" gives them, the download status of the server's package API, and the
// texts the firmware tab builds from them. Plain functions; GUI thread for the texts.
struct FirmwareInfo
{
    bool valid = false; // the reply had "basicInfo"
    QString installedVersion;
    bool hasAutoUpdate = false; // "basicInfo" had "additional"
    bool autoUpdate = false;
    bool hasUpgradeInfo = false;
    QString latestVersion; // with the beta mark
    QString link;
    int size = 0;
    QString checksum;
    bool ready = false;
    bool beta = false;
    bool installing = false;
    double progress = 0;
};

struct FirmwareStatus
{
    bool finished = false;
    bool hasTaskId = false;
    double progress = 1.0; // a progress written as an integer counts as none
    bool installing = false;
};

FirmwareInfo ReadFirmwareInfo(const Json::Value& data);
FirmwareStatus ReadFirmwareStatus(const Json::Value& data);
// "Downloading...(42%)" for 0.425; the percentage is truncated.
QString FormatDownloadProgress(double progress);
// The state label's rich text for a reply; the server's texts in it are escaped. A reply
// with "upgradeInfo" and an update ready links notesPage.
QString FirmwareStateText(const FirmwareInfo& info, const QString& notesPage);

// Where the What's New link leads (settings of the client).
extern const char* const kReleaseNotesPage;
extern const char* const kBetaProgramPage;
