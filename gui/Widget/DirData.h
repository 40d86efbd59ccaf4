#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One folder on a recording server's storage, as the file manager lists it: passed
// between the folder lister, the folder tree and the new-folder dialog.
class DirData
{
public:
    virtual ~DirData() = default;

    bool blIsDir = true;
    QString strName;
    QString strPath;
    QString strRealPath;
};
Q_DECLARE_METATYPE(DirData)
Q_DECLARE_METATYPE(QList<DirData>)

// Plain readers of file-manager replies: they take any JSON and never throw.
// One entry: "isdir" (bool, or an int taken as a bool; otherwise true), "name", "path",
// and, when withRealPath and the entry has "additional", its "real_path".
DirData ReadDirEntry(const Json::Value& entry, bool withRealPath);
// The entries 0 .. "total" - 1 of the reply's list member that exist in the array
// ("total" absent or not an int counts as 0); no list member gives an empty list.
QList<DirData> ReadDirList(const Json::Value& data, const char* listKey);
// Every entry of the reply's "folders" array; *hasFolders tells whether it was there.
QList<DirData> ReadCreatedFolders(const Json::Value& data, bool* hasFolders);
