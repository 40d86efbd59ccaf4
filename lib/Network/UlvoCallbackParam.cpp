#include "lib/Network/UlvoCallbackParam.h"

UlvoCallbackParam::UlvoCallbackParam(DestructiblePtr custom) : Custom(std::move(custom)) {}
UlvoCallbackParam::~UlvoCallbackParam() = default;

UlvoCustomCallbackParam::UlvoCustomCallbackParam(JsonValuePtr request, DestructiblePtr custom)
    : UlvoCallbackParam(std::move(custom)), Data(JsonValuePtr::create()), Request(std::move(request))
{
}
UlvoCustomCallbackParam::~UlvoCustomCallbackParam() = default;

UlvoSimpleCallbackParam::UlvoSimpleCallbackParam(DestructiblePtr custom) : UlvoCallbackParam(std::move(custom)) {}
UlvoSimpleCallbackParam::~UlvoSimpleCallbackParam() = default;
