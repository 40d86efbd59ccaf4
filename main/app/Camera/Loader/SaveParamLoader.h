#pragma once
#include "lib/Json/JsonValue.h"

#include <QVariantHash>

class CamSaveSource;

// Turns what the operator entered in the full camera editor into the parameters of the
// camera save requests: the "data" of CamSaveAll from all basic pages (Load), or the
// intercom settings of a camera Save (LoadIntercomSaveParams). Made on the stack for one
// request; sends nothing. Keys already in the target that it does not write stay.
class SaveParamLoader
{
public:
    // Neither is owned.
    SaveParamLoader(Json::Value* target, CamSaveSource* editor);

    void Load();
    void LoadIntercomSaveParams();

    // The page writers, each from its page's exported state.
    void LoadDeviceState(Json::Value& json, const QVariantHash& state);
    void LoadVideoState(Json::Value& json, const QVariantHash& state);
    void LoadRecordState(Json::Value& json, const QVariantHash& state);
    void LoadStreamProfileState(Json::Value& json, const QVariantHash& state);
    void LoadScheduleState(Json::Value& json, const QVariantHash& state);
    void LoadDevAdvState(Json::Value& json, const QVariantHash& state);
    void LoadRecAdvState(Json::Value& json, const QVariantHash& state);
    void LoadIntercomState(Json::Value& json, const QVariantHash& state);

private:
    bool CanLoad() const;
    // The page's exported state; false, with a log line, when the editor has no such page.
    bool ExportPage(int page, QVariantHash& state);
    void LoadStreamParams(Json::Value& json, const QVariantHash& profile, int stmNo, int stream, bool smartCodec);

    Json::Value* target = nullptr;
    CamSaveSource* editor = nullptr;
};
