#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QStandardItem;
class QStandardItemModel;
class ProfileData;

// The most users and privilege profiles a list reply may hold, with room to spare over
// what a server keeps; a longer reply is refused on the network thread.
constexpr int kMaxUsers = 10000;
constexpr int kMaxProfiles = 1000;
// The most entries one section of a profile lists (its cameras, doors, layouts ...): a camera
// section holds each camera of a site of up to 100,000 beside its entries for all cameras, each
// server and each group, so twice that leaves room.
constexpr int kMaxPrivilegeEntries = 200000;

// The user-privilege list reply and request parameters as plain functions, so the
// controller and the fuzz target read a reply the same way. GUI thread.

// Sort keys: 0 name, 1 privilege type, 2 id; orders 0 ascending, 1 descending.
QString UserSortKeyToString(int key);
QString ProfileSortKeyToString(int key);
// The key of an exactly equal name; 2 for any other.
int UserSortKeyFromString(const QString& name);
int ProfileSortKeyFromString(const QString& name);
QString SortOrderToString(bool descending);

// [category type 0 privilege / 1 status][entry] -> the count keys whose values add up.
const QVector<QVector<QStringList>>& CategoryCountKeys();

// The list request's parameters.
Json::Value MakeEnumParams();

struct SortState
{
    int key = 2;
    int order = 1;
};
// A stored sort text ("name,asc"): the key by exact name, ascending only for "asc" in any
// case; missing parts read as empty.
SortState ParseSortText(const QString& text, bool profileList);

// What one successful list reply says besides its rows.
struct EnumReplyState
{
    bool accountNumOverLimit = true;
    bool domainEnabled = false;
    bool domainSyncing = false;
    QVector<QVector<int>> counts;
    SortState userSort;
    SortState profileSort;
};
// Reads a successful reply's data: refills both models (records in role 257 of column 0;
// the built-in profiles 1 and 2 renamed and given every I/O module) and returns the rest.
// Members of the wrong kind read as their defaults; nothing in the data can throw.
EnumReplyState ApplyEnumReply(const Json::Value& data, QStandardItemModel* users, QStandardItemModel* profiles);
// The same with the user rows built beforehand (BuildUserRows), which the users model takes.
EnumReplyState ApplyEnumReply(const Json::Value& data, QStandardItemModel* users, QStandardItemModel* profiles,
                              QList<QStandardItem*> userRows);
// The same with the profile rows built beforehand too (TakeProfileRows), which the profiles
// model takes; the reply's "ProfList" is not read.
EnumReplyState ApplyEnumReply(const Json::Value& data, QStandardItemModel* users, QStandardItemModel* profiles,
                              QList<QStandardItem*> userRows, QList<QStandardItem*> profileRows);
// Refuses a list reply past the bounds above (users, profiles, a section's entries); runs
// on the network thread as the list call's reply reader.
struct ReplyReading;
void RefuseOversizedEnumReply(ReplyReading& reading);
// The users model's rows of a reply's "Account", outside any model: any thread. Each row
// holds its account and reads as the account's record in role 257 (UserRowItem).
QList<QStandardItem*> BuildUserRows(const Json::Value& data);
// The same, taking the accounts out of the reply, whose "Account" keeps only nulls.
QList<QStandardItem*> TakeUserRows(Json::Value& data);
// The profiles model's rows of a reply's "ProfList", outside any model, taking the profiles
// out of the reply: any thread. A profile of a big site lists 100,000 cameras, whose records
// take seconds to build. The built-in profiles are given every I/O module here and renamed
// when the model takes them.
QList<QStandardItem*> TakeProfileRows(Json::Value& data);
// One such row of one profile, taking it out of the element: any thread.
QStandardItem* TakeProfileRow(Json::Value& element);
// The built-in profiles 1 and 2, whose I/O modules are all granted (GrantModule, for each
// object of "authIOList").
bool IsBuiltInProfile(const Json::Value& profile);
void GrantModule(Json::Value& module);
// The entries of the profile's longest section past kMaxPrivilegeEntries; 0 when none is.
Json::ArrayIndex LongestSectionPastBound(const Json::Value& profile);

// A section's objects as the compact JSON text {"data":[...]} a change request carries.
std::string SectionParamText(const ProfileData& profile, int section);
// Writes one parameter per section in use, in the order of the sections.
void AddPrivilegeSections(Json::Value& params, const ProfileData& profile);
// The same for the given sections (GetPrivilegeSections, asked on the GUI thread): any thread.
void AddPrivilegeSections(Json::Value& params, const ProfileData& profile, const QList<int>& sections);
// Reads a section text back: the "data" array of the object, empty for anything else.
Json::Value ParseSectionParamText(const std::string& text);
