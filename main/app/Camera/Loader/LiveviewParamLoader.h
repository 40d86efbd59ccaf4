#pragma once
#include "lib/Json/JsonValue.h"

#include <QVariantHash>

class CamSaveSource;
class CamStatePage;

// Writes the live-view settings of the live-view and advanced live-view pages: the live
// and mobile profiles, advanced live view, multicast and the stream path time-out. Added to
// a CamSaveAll "data" after the camera save parameters, or sent alone by SaveLiveviewParam.
// Made on the stack for one request.
class LiveviewParamLoader
{
public:
    LiveviewParamLoader(Json::Value* target, CamSaveSource* editor);
    void LoadSaveParams();

private:
    Json::Value* target = nullptr;
    CamSaveSource* editor = nullptr;
    CamStatePage* liveviewEdit = nullptr;
    CamStatePage* liveviewAdvEdit = nullptr;
};

// Writes the camera-side settings of the two optimization pages (time synchronisation,
// image orientation, exposure, on-screen display, scheduled restart) as the top-level
// parameters of a camera Save. Made on the stack for one request.
class OptimizationParamLoader
{
public:
    OptimizationParamLoader(Json::Value* target, CamSaveSource* editor);
    void LoadSaveParams();
    // One bit per field the operator set instead of keeping the camera's own setting.
    static int GetParamChkList(const QVariantHash& state);

private:
    Json::Value* target = nullptr;
    CamStatePage* generalEdit = nullptr;
    CamStatePage* advancedEdit = nullptr;
};
