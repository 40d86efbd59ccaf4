#include "gui/Widget/DirData.h"

#include <climits>

namespace {
QString ReadString(const Json::Value& object, const char* name)
{
    if (!object.isObject())
        return QString();
    const Json::Value& value = object[name];
    return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

bool ReadIsDir(const Json::Value& entry)
{
    if (!entry.isObject())
        return true;
    const Json::Value& value = entry["isdir"];
    if (value.isBool())
        return value.asBool();
    if (value.isInt64())
        return value.asInt64() != 0;
    if (value.isUInt64())
        return value.asUInt64() != 0;
    return true;
}

int ReadTotal(const Json::Value& data)
{
    if (!data.isObject())
        return 0;
    // Any integer counts, clamped: the reader never converts out of range.
    const Json::Value& total = data["total"];
    if (total.isInt64())
        return static_cast<int>(qBound<qint64>(0, total.asInt64(), INT_MAX));
    return total.isUInt64() ? INT_MAX : 0;
}
} // namespace

DirData ReadDirEntry(const Json::Value& entry, bool withRealPath)
{
    DirData dir;
    dir.blIsDir = ReadIsDir(entry);
    dir.strName = ReadString(entry, "name");
    dir.strPath = ReadString(entry, "path");
    if (withRealPath && entry.isObject() && entry.isMember("additional"))
        dir.strRealPath = ReadString(entry["additional"], "real_path");
    return dir;
}

QList<DirData> ReadDirList(const Json::Value& data, const char* listKey)
{
    QList<DirData> list;
    if (!data.isObject())
        return list;
    const Json::Value& entries = data[listKey];
    if (!entries.isArray())
        return list;
    // A "total" larger than the array must not make up empty folders.
    const int count = qMin<qint64>(ReadTotal(data), entries.size());
    for (int i = 0; i < count; ++i)
        list.append(ReadDirEntry(entries[i], true));
    return list;
}

QList<DirData> ReadCreatedFolders(const Json::Value& data, bool* hasFolders)
{
    QList<DirData> list;
    const bool has = data.isObject() && data.isMember("folders");
    if (hasFolders)
        *hasFolders = has;
    if (!has)
        return list;
    const Json::Value& folders = data["folders"];
    if (!folders.isArray())
        return list;
    for (Json::ArrayIndex i = 0; i < folders.size(); ++i)
        list.append(ReadDirEntry(folders[i], false));
    return list;
}
