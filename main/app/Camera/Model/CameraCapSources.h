#pragma once
#include "main/app/Camera/Model/CameraCapInfo.h"

#include <QHash>
#include <QPair>
#include <memory>

class CameraVendorInfo;

// A capability of the vendor list's preload, shared with the list: the source keeps the
// list's reply alive for as long as it refers into it, whatever the list does meanwhile.
struct PreloadedCap
{
    std::shared_ptr<const Json::Value> owner;
    const Json::Value* cap = nullptr;
};

// Capabilities from the server's list of supported vendor-model pairs: preloaded at login
// for every pair, refined per firmware by a "CamCap" request. Keeps every reply by
// (vendor, model) and firmware.
class UpnpCapInfo : public CameraCapInfo
{
    Q_OBJECT
public:
    explicit UpnpCapInfo(QObject* parent);

    bool IsJsonFetched() override;
    bool IsDataReady() override;
    int GetCapType() const override { return CAM_CAP_TYPE_MODEL_LIST; }
    QString GetCapMethod() const override;
    void LoadParams() override;
    void LoadParams(const CapRefreshParams& refreshParams) override;
    bool CheckParams() override { return true; }
    const Json::Value& GetCurrentCameraCap() override;
    Json::Value& GetCapJson() override;
    void SetCapJson(const Json::Value& reply) override;

    // Takes over the vendor list's preloaded capabilities (every pair but "ONVIF").
    void PreloadCap(const CameraVendorInfo& vendorInfo);
    // One pair; the cap is copied into a value of its own.
    void PreloadCap(const Json::Value& cap, const QString& vendor, const QString& model);

    QString GetFirmware() const { return firmware; }

private:
    using ModelKey = QPair<QString, QString>;
    void Preload(const PreloadedCap& preloaded, const QString& vendor, const QString& model);

    QString vendor;
    QString model;
    QString channel;
    QString firmware;
    QHash<ModelKey, QHash<QString, Json::Value>> capsByModel;
    QHash<ModelKey, PreloadedCap> preloadedCaps;
};

// Capabilities from a probe of the camera by the server ("CamCapRemote"), kept by vendor,
// model, host and port: a new password alone asks nothing again.
class OnvifCapInfo : public CameraCapInfo
{
    Q_OBJECT
public:
    explicit OnvifCapInfo(QObject* parent);

    bool IsJsonFetched() override;
    bool IsDataReady() override;
    int GetCapType() const override { return CAM_CAP_TYPE_PROBE; }
    QString GetCapMethod() const override;
    void LoadParams() override;
    void LoadParams(const CapRefreshParams& refreshParams) override;
    bool CheckParams() override { return true; }
    const Json::Value& GetCurrentCameraCap() override;
    Json::Value& GetCapJson() override;
    void SetCapJson(const Json::Value& reply) override;

private:
    const int camCapCmd = 0;
    QString vendor;
    QString model;
    QString ip;
    QString port;
    QHash<QString, QHash<QString, QHash<QString, QHash<QString, Json::Value>>>> capsByDevice;
};

// A camera given by its stream path alone (vendor "User"): the server measures the
// stream ("CamCapUserDefineReso") on the editor's recording server, every time anew.
class UserDefinedCapInfo : public CameraCapInfo
{
    Q_OBJECT
public:
    explicit UserDefinedCapInfo(QObject* parent);

    QString GetVideoStmProtocol(const QString& videoType) override;
    bool IsJsonFetched() override { return false; }
    bool IsDataReady() override { return true; }
    int GetCapType() const override { return CAM_CAP_TYPE_USER_DEFINED; }
    int GetServerId() const override;
    QString GetCapMethod() const override;
    void LoadParams() override;
    void LoadParams(const CapRefreshParams& refreshParams) override;
    bool CheckParams() override;
    const Json::Value& GetCurrentCameraCap() override { return capJson; }
    Json::Value& GetCapJson() override { return capJson; }
    void SetCapJson(const Json::Value& reply) override { capJson = reply; }
    void ParseDeviceCap(const Json::Value& reply) override;
    void ParseStreamCap(const Json::Value&) override {}
    void ParseEdgeStgCap(const Json::Value&) override {}
    void ParseCamParamCap(const Json::Value&) override {}

    // Tells the editor to apply the current data again, without loading anything.
    void NotifyRefetched();

private:
    Json::Value capJson;
};

// Splits a preloaded cap's "id" ("<vendor> <model>", at the first blank). A missing or
// malformed id is logged and leaves vendor and model as they were.
void ParseVendorModelPair(const Json::Value& cap, QString& vendor, QString& model);
