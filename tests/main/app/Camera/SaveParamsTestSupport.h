#pragma once
#include "CameraTestSupport.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Loader/CamSaveSource.h"

#include <map>

// A capability source with a fixed camera cap and device record, for the pieces that read
// the editor's capability without fetching it.
class FixedCapInfo : public CameraCapInfo
{
public:
    FixedCapInfo(const Json::Value& cap, int streamCnt, const QString& userDefineReso);
    bool IsJsonFetched() override { return true; }
    bool IsDataReady() override { return true; }
    int GetCapType() const override { return CAM_CAP_TYPE_MODEL_LIST; }
    QString GetCapMethod() const override { return QStringLiteral("CamCap"); }
    void LoadParams() override {}
    void LoadParams(const CapRefreshParams&) override {}
    bool CheckParams() override { return true; }
    const Json::Value& GetCurrentCameraCap() override { return m_cap; }
    Json::Value& GetCapJson() override { return m_reply; }
    void SetCapJson(const Json::Value&) override {}
    void SetCap(const Json::Value& cap) { m_cap = cap; }

private:
    Json::Value m_cap;
    Json::Value m_reply;
};

// A page that exports a hand-made state.
class FakeStatePage : public CamStatePage
{
public:
    QVariantHash ExportState() override
    {
        ++exports;
        return state;
    }
    QVariantHash state;
    int exports = 0;
};

// The camera editor as the save builders see it: a mode, pages by kind and the plain-widget
// editor behind them. A page left out of `pages` is missing.
class FakeSaveSource : public CamSaveSource
{
public:
    int GetSaveMode() const override { return mode; }
    CamStatePage* GetStatePage(PAGE page) override
    {
        auto it = pages.find(page);
        return it == pages.end() ? nullptr : &it->second;
    }
    AbstractCameraEdit* GetSaveEditor() override { return &edit; }

    int mode = MODE_EDIT;
    std::map<int, FakeStatePage> pages;
    FakeCameraEdit edit;
};
