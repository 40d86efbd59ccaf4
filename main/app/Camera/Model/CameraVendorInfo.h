#pragma once
#include "lib/Json/JsonValue.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>

// The camera vendors and models the server supports, with the server's capability of every
// vendor-model pair, loaded once per login ("CamModelCapPreload") and kept for the session.
// A member of the global store; the model-list capability source takes the preloaded
// capabilities from it. The kept reply is shared: a source that refers into it keeps it
// alive after Clear. GUI thread.
class CameraVendorInfo : public QObject
{
    Q_OBJECT
public:
    explicit CameraVendorInfo(QObject* parent = nullptr);

    // Sends the preload unless a reply is already kept; a request still in flight is
    // replaced by the new one.
    void Preload();
    void PreloadCallback(bool ok, const Json::Value& data);
    // Rebuilds the vendor and model lists from the kept reply ("PSIA" left out).
    void ParseVendorModel();

    // The vendors in vendor order ("ONVIF", "User", then case-insensitive).
    QStringList GetVendorList() const;
    // The models of a vendor in reply order; empty for an unknown vendor.
    QStringList GetModelList(const QString& vendor) const;
    // The preloaded caps (the reply's "camCap"); an empty array while nothing is kept.
    const Json::Value& GetCamCapList() const;
    // The kept reply itself, null while nothing is kept.
    std::shared_ptr<const Json::Value> GetPreloadReply() const { return preloadJson; }
    bool IsLoaded() const { return preloadJson != nullptr; }
    // Drops the kept reply (logout); the next login loads it again.
    void Clear();

private:
    std::shared_ptr<const Json::Value> preloadJson;
    Json::Value rule;
    int pendingReqId = 0;
    QHash<QString, QStringList> modelsByVendor;
    QStringList vendorList;
};

// Lets the global store make, clear and load the list (installed once at start-up).
void InstallCameraVendorInfoHooks();
