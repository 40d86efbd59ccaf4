#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>
#include <vector>

// The log groups of the filter's Event entry, in the order offered (group 12 is a group
// of the log type settings but never a filter choice).
const std::vector<int>& LogFilterGroups();
// The text of a log display group; "UNKNOWN" for a value without one.
QString GetLogGroupName(int group);

// What the filter's entries hold when the list asks for params; an entry that is off is -1
// (or a null keyword).
struct LogFilterInput
{
    struct Device
    {
        int id = 0;
        int kind = 0; // 1 camera, 16 I/O module, 256 POS device
        bool checked = true;
    };
    int srcType = 1; // 1 local host, 2 recording server, 4 camera group
    int serverId = 0;
    bool deviceOn = false;
    QList<Device> devices;
    int eventGroup = -1;
    int typeRow = -1; // 0 error, 1 warning, 2 information
    qint64 from = -1;
    qint64 to = -1;
    QString keyword;                   // null: the entry is off
    std::vector<int> keywordServerIds; // enabled servers whose name holds the keyword
    bool localHostMatches = false;     // the local host's name holds the keyword
};

// The list params of the entries, members in the order the server reads them.
Json::Value BuildLogFilterParams(const LogFilterInput& input);
