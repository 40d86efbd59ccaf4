/*
 * Packs the device and event changes into one batch request and traces a reply back to the entry
 * that failed. Results are matched to entries by position, so FindCompoundFailure needs the same
 * params that BuildPosEditCompound returned for that request.
 */
#include "main/app/Transaction/Device/PosEditCompound.h"
#include "dupfromtq/src/jsonutils.h"

namespace {
const char* const kPosDeviceApi = "ULVO.Tarnwatch.Transactions.Device";
} // namespace

Json::Value BuildPosEditCompound(const Json::Value* device, const Json::Value* eventConf)
{
    Json::Value compound(Json::arrayValue);
    if (device) {
        Json::Value entry(Json::objectValue);
        entry["api"] = kPosDeviceApi;
        entry["method"] = "Save";
        entry["version"] = 1;
        // The device travels as JSON text inside the entry, not as a nested object; the event list
        // below does the same.
        entry["objectJson"] = JsonToString(*device, true);
        entry["actFromHost"] = false;
        compound.append(entry);
    }
    if (eventConf) {
        Json::Value entry(Json::objectValue);
        entry["api"] = kPosDeviceApi;
        entry["method"] = "SetEventConf";
        entry["version"] = 1;
        entry["arrayJson"] = JsonToString(*eventConf, true);
        compound.append(entry);
    }
    if (compound.empty())
        return Json::Value();
    Json::Value params(Json::objectValue);
    params["stop_when_error"] = false;
    params["mode"] = "sequential";
    params["compound"] = compound;
    return params;
}

PosCompoundFailure FindCompoundFailure(bool ok, const Json::Value& data, const Json::Value& params)
{
    PosCompoundFailure failure;
    const Json::Value& compound = params["compound"];
    auto methodOf = [&compound](int index) {
        return QString::fromStdString(GetJsonString(compound[index], "method", ""));
    };
    // The call as a whole failed, so the code comes from the error of the reply itself and the
    // blame goes to the first entry.
    if (!ok) {
        failure.index = 0;
        failure.method = methodOf(0);
        failure.code = GetJsonIntInRange(data["error"], "code", 0);
        return failure;
    }
    const Json::Value& results = data["result"];
    if (!results.isArray() || results.isNull())
        return failure;
    for (Json::ArrayIndex i = 0; i < results.size(); ++i) {
        const Json::Value& result = results[i];
        // A result without a "success" member counts as successful; only an explicit false stops
        // the search.
        if (GetJsonBool(result, "success", true))
            continue;
        failure.index = int(i);
        failure.method = methodOf(int(i));
        failure.code = GetJsonIntInRange(result["error"], "code", 0);
        return failure;
    }
    // An entry the reply has no result for did not run: it was not saved.
    if (compound.isArray() && results.size() < compound.size()) {
        // With two entries sent and one successful result returned, the index is 1 and the method
        // "SetEventConf", while the code stays 0 because there is no error to read.
        failure.index = int(results.size());
        failure.method = methodOf(failure.index);
    }
    return failure;
}
