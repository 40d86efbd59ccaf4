/*
 * Copies the cap and fills two deviceCap fields so tests skip fetching.
 */
#include "SaveParamsTestSupport.h"

FixedCapInfo::FixedCapInfo(const Json::Value& cap, int streamCnt, const QString& userDefineReso)
    : CameraCapInfo(nullptr), m_cap(cap)
{
    deviceCap.streamCnt = streamCnt;
    deviceCap.userDefineReso = userDefineReso;
}
