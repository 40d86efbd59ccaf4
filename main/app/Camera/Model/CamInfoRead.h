#pragma once
#include "main/app/Camera/Utils/CameraUtils.h"

#include <QStringList>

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

// The kept camera record with the list where its readers note each member they met but
// could not read: there, not null, and of another kind or beyond the int range. Such a
// member reads as its default like a missing one, but an editor must not show that
// default as the camera's value and save it back.
struct Record
{
    const Json::Value& cam;
    QStringList* faults;

    void Note(const QString& name) const
    {
        if (faults && !faults->contains(name))
            faults->append(name);
    }
    // Notes the member when it is there, not null, and the reader refused it.
    void NoteIfRefused(const Json::Value& object, const char* key, int code, bool detail) const
    {
        if (code == 0 || object.type() != Json::objectValue || !object.isMember(key) || object[key].isNull())
            return;
        Note(detail ? QString(QStringLiteral("detailInfo.") + QLatin1String(key)) : QString(QLatin1String(key)));
    }
    // "detailInfo" itself, noted when it is there but no object.
    const Json::Value& DetailObject() const
    {
        int code = 0;
        const Json::Value& detail = RefJsonObject(cam, "detailInfo", &code);
        if (code == -4 && !cam["detailInfo"].isNull())
            Note(QStringLiteral("detailInfo"));
        return detail;
    }
};

inline int ReadInt(const Record& rec, const Json::Value& object, const char* key, int defaultValue, bool detail)
{
    int value = defaultValue;
    rec.NoteIfRefused(object, key, GetInt(value, object, key), detail);
    return value;
}

inline bool ReadBool(const Record& rec, const Json::Value& object, const char* key, bool defaultValue, bool detail)
{
    bool value = defaultValue;
    rec.NoteIfRefused(object, key, GetBool(value, object, key), detail);
    return value;
}

inline QString ReadString(const Record& rec, const Json::Value& object, const char* key, const QString& defaultValue,
                          bool detail)
{
    QString value = defaultValue;
    rec.NoteIfRefused(object, key, GetString(value, object, key), detail);
    return value;
}

inline int TopInt(const Record& rec, const char* key, int defaultValue)
{
    return ReadInt(rec, rec.cam, key, defaultValue, false);
}

inline bool TopBool(const Record& rec, const char* key, bool defaultValue)
{
    return ReadBool(rec, rec.cam, key, defaultValue, false);
}

inline QString TopString(const Record& rec, const char* key, const QString& defaultValue = QString())
{
    return ReadString(rec, rec.cam, key, defaultValue, false);
}

inline int DetailInt(const Record& rec, const char* key, int defaultValue)
{
    return ReadInt(rec, rec.DetailObject(), key, defaultValue, true);
}

inline bool DetailBool(const Record& rec, const char* key, bool defaultValue)
{
    return ReadBool(rec, rec.DetailObject(), key, defaultValue, true);
}

inline QString DetailString(const Record& rec, const char* key, const QString& defaultValue = QString())
{
    return ReadString(rec, rec.DetailObject(), key, defaultValue, true);
}

} // namespace CamInfoRead
