#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>
#include <QString>

// The readers of the ULVO.Tarnwatch.AddOns replies and the builders of what the app sends:
// plain functions over values, so the pages and the fuzz target read replies the same way.
// Every read is lenient: a missing member or one of another type gives the default.

struct AddOnsPackageInfo
{
    bool hasInfo = false; // false: the reply has no "Info" and changes nothing
    bool enabled = false;
    bool hasAutoUpdate = false;
    bool autoUpdate = false;
    QString version;
    QString maintainer; // the maker's name when the server gives none
};
AddOnsPackageInfo ReadPackageInfo(const Json::Value& data);

// The update button's state and whether the tab shows an update, for a CheckUpdateInfo status.
struct AddOnsUpdateStatus
{
    int buttonState = 0;
    bool available = false;
};
AddOnsUpdateStatus UpdateStatusOf(int status);
int ReadCheckUpdateStatus(const Json::Value& data);

struct AddOnsProgress
{
    int status = 0;
    int percent = 0;
};
AddOnsProgress ReadDownloadProgress(const Json::Value& data);
// "35% Downloading"
QString MakeProgressText(int percent);

int ReadNewUpdateCount(const Json::Value& data);
// A refused Enable or Disable because Transactions still runs on recording servers: error
// 523 with "param2" the text "7".
bool IsTransactionsStillRunning(const Json::Value& reply);
bool ReadSambaEnabled(const Json::Value& data);

// The description of a page with its links filled in: {0}/{1} around the download centre or the
// white paper, {2}/{3} around the camera support list.
QString MakeAddOnsDescText(const QString& text, int descTextId, const QString& localeCode, const QString& modelAnchor,
                           const QString& webHost, const QString& whitePaperUrl);

// What GetPkgInfo tells of an uploaded package, or why it refused it.
struct AddOnsPkgInfo
{
    bool ok = false;
    QString version;
    QString maintainer;
    QString filePath;
    int service = 0;
    bool hasErrInfo = false;
    QString key;
    QString param1;
    QString param2;
    QString param3;
};
AddOnsPkgInfo ReadPkgInfo(bool ok, const Json::Value& data);
// The message for a refused package by its error key; no key at all asks for a file.
QString PkgErrorMessage(bool hasKey, const QString& key, const QString& param1, const QString& param2,
                        const QString& param3);

// The Content-Disposition of the one part of a package upload, with `"` and `\` of the file
// name escaped; empty for a name with a line break, which no header may carry.
QByteArray MakeQvkContentDisposition(const QString& fileName);
