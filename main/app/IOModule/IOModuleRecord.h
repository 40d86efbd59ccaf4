#pragma once
#include "lib/Json/JsonValue.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class QStandardItem;
class UlvoMemberReader;

// One I/O module as the module list keeps it: the fields of an "Enum" record under item
// roles, read back by the editor and its tabs through a persistent index.
enum IOModuleRole {
    IOM_ROLE_STATUS = 256,
    IOM_ROLE_NAME,
    IOM_ROLE_PORT_COUNT,
    IOM_ROLE_HOST,
    IOM_ROLE_PORT,
    IOM_ROLE_OWNER_HB_ID,
    IOM_ROLE_MODEL,
    IOM_ROLE_EXPANDED,
    IOM_ROLE_PORT_LIST,
    IOM_ROLE_VENDOR,
    IOM_ROLE_USERNAME,
    IOM_ROLE_PASSWORD,
    IOM_ROLE_ID,
    IOM_ROLE_ID_ON_REC_SERVER,
    IOM_ROLE_ENABLED,
    IOM_ROLE_NTP_ENABLED,
    IOM_ROLE_TIME_SERVER,
    IOM_ROLE_SORT_NAME,
    IOM_ROLE_SORT_HOST,
    IOM_ROLE_SORT_CREATION,
    // A member the row shows or the editor saves is there but cannot be read: the row is
    // listed and says so, and editing it would save defaults in its place.
    IOM_ROLE_UNREADABLE,
    // Set on a row only while the list takes it out.
    IOM_ROLE_LEAVING,
};

// Connection statuses with a meaning of their own in the list.
enum IOModuleStatus {
    IOM_STATUS_NORMAL = 1,
    IOM_STATUS_DELETED = 2,
    IOM_STATUS_DISCONNECTED = 3,
    IOM_STATUS_DISABLED = 7,
    IOM_STATUS_ACTIVATING = 9,
    IOM_STATUS_SERVER_DISCONNECTED = 10,
    IOM_STATUS_STOPPING = 14,
};

// Bottom-bar status codes of the module windows.
enum IOModuleWindowStatus {
    IOM_WARN_NO_CHANGE = 0x101,
    IOM_WARN_FORM_INVALID = 0x103,
    IOM_SHOW_LOADING = 0x201,
    IOM_SHOW_SAVING = 0x202,
    IOM_SHOW_APPLIED = 0x401,
};

// The status category a module is listed under: 1, 3 and 7 have their own, all others 12.
int IOModuleStatusCategory(int status);
// The status text of the list ("Unknown" for a module whose recording server is out of reach).
QString IOModuleStatusText(int status);
// Statuses 9 and 14 show a spinner in place of the module icon.
bool IsIOModuleStatusBusy(int status);

// Writes every role of the record into the item (the expanded flag is the list's own and
// is left as it is).
void FillIOModuleItem(QStandardItem* item, const Json::Value& record);
// The same in two steps: the role values of a record, a plain value that any thread may read
// (the list reads 10,000 records on the network thread), and their writing into an item.
using IOModuleRoleValues = QVector<QPair<int, QVariant>>;
IOModuleRoleValues ReadIOModuleRoles(const Json::Value& record);
void SetIOModuleRoles(QStandardItem* item, const IOModuleRoleValues& roles);

// What the editor and the add wizard send to store a module.
struct IOModuleSaveFields
{
    int ownerHbId = 0;
    int id = 0;
    QString name;
    QString ip;
    int port = 0;
    QString vendor;
    QString model;
    QString userName;
    QString passWord;
    bool enabled = true;
    Json::Value dioData = Json::Value(Json::arrayValue);
    Json::Value camPairing;
    bool actFromHost = false;
    bool ntpEnable = false;
    QString timeServer;
};

// The parameters of "ULVO.Tarnwatch.IOModule" "Save" v1, in the order the server documents them.
Json::Value BuildIOModuleSaveParams(const IOModuleSaveFields& fields);

// Whether every element of a list the editor sends back (ports, pairings) has the members
// `readMembers` reads, each of its kind; the first that has not is logged as "`what` N".
bool AreIOModuleElementsReadable(const Json::Value& list, const char* what,
                                 const std::function<void(UlvoMemberReader&)>& readMembers);
