#pragma once
#include "main/app/Camera/CameraUtils.h"

// How the camera record reads one key: the default first, then the checked reader, which
// leaves the default in place (and logs) when the key is missing or of another kind.
// Keys under "detailInfo" are read from that object in place; a record without it reads
// every such key as its default.
namespace CamInfoRead {

inline const Json::Value& Detail(const Json::Value& cam)
{
    return RefJsonObject(cam, "detailInfo");
}

inline int TopInt(const Json::Value& cam, const char* key, int defaultValue)
{
    int value = defaultValue;
    GetInt(value, cam, key);
    return value;
}

inline bool TopBool(const Json::Value& cam, const char* key, bool defaultValue)
{
    bool value = defaultValue;
    GetBool(value, cam, key);
    return value;
}

inline QString TopString(const Json::Value& cam, const char* key, const QString& defaultValue = QString())
{
    QString value = defaultValue;
    GetString(value, cam, key);
    return value;
}

inline int DetailInt(const Json::Value& cam, const char* key, int defaultValue)
{
    return TopInt(Detail(cam), key, defaultValue);
}

inline bool DetailBool(const Json::Value& cam, const char* key, bool defaultValue)
{
    return TopBool(Detail(cam), key, defaultValue);
}

inline QString DetailString(const Json::Value& cam, const char* key, const QString& defaultValue = QString())
{
    return TopString(Detail(cam), key, defaultValue);
}

} // namespace CamInfoRead
