#include "main/app/Camera/Batch/CamBatchRecords.h"

#include "main/misc/Debug/DebugLogger.h"

bool CamSearchFilterParams::operator==(const CamSearchFilterParams& other) const
{
    switch (type) {
    case FILTER_UPNP:
    case FILTER_ONVIF:
        return other.type == type;
    case FILTER_MODEL:
        return other.type == type && other.vendor == vendor && other.model == model;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Unhandled filter type '%d', return default equal", type);
        return true;
    }
}

CamVerifyData MakeVerifyData(const CamSearchData& found)
{
    CamVerifyData record;
    record.model = found.model;
    record.vendor = found.vendor;
    record.ip = found.ip;
    record.port = found.port;
    record.name = found.model;
    record.idHash = record.MakeIdHash();
    return record;
}

void RegisterBatchRecordTypes()
{
    qRegisterMetaType<CamSearchFilterParams>("CamSearchFilterParams");
    qRegisterMetaType<CamEditCmdParams>("CamEditCmdParams");
    qRegisterMetaType<CamEditorParams>("CamEditorParams");
    qRegisterMetaType<CamSearchData>("CamSearchData");
    qRegisterMetaType<CamVerifyData>("CamVerifyData");
    qRegisterMetaType<CamVerifyDataList>("CamVerifyDataList");
    RegisterCamProfileDataTypes();
}
