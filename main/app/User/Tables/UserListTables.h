#pragma once
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

// Constant tables of the users app's user and profile lists. Records are the server's
// JSON records as QVariantMap (a profile record is the users app's ProfileData). Built
// once before first use; read-only afterwards, on the GUI thread.

// One getter of a record value: a plain function behind a polymorphic call that hands the
// result back as a QVariant. The tables' wrappers live as long as the process.
class UserFunctionWrapperBase
{
public:
    virtual ~UserFunctionWrapperBase() = default;
    virtual QVariant Call(const QVariantMap& record) const = 0;
};

template <typename T>
class UserFunctionWrapper : public UserFunctionWrapperBase
{
public:
    using Function = T (*)(const QVariantMap&);
    explicit UserFunctionWrapper(Function function) : m_function(function) {}
    QVariant Call(const QVariantMap& record) const override { return QVariant::fromValue(m_function(record)); }

private:
    Function m_function;
};

// (sort key, sort column) pairs, in lookup order. Columns: 0 name, 1 privilege type, 2 id.
using SortKeyTable = QList<QPair<QString, int>>;
const SortKeyTable& UserSortKeyTable();
const SortKeyTable& ProfileSortKeyTable();

// The key of the first pair with the column; empty when none has it.
QString SortColumnToKey(const SortKeyTable& table, int column);
// The column of the first pair whose key equals the key exactly; 2 (the id) when none does.
int SortKeyToColumn(const SortKeyTable& table, const QString& key);
// The stored sort setting: key, a comma and "asc" or "desc".
QString SortSettingText(const SortKeyTable& table, int column, Qt::SortOrder order);
// Reads a stored sort setting back; the order is ascending only for "asc" in any case.
void ParseSortSetting(const SortKeyTable& table, const QString& text, int* column, Qt::SortOrder* order);

// [filter kind][category item] -> accepted values: kind 0 by "privilege" (1 manager,
// 2 viewer), kind 1 by "status" (usable 1 and 4, unusable 2 and 3); item 0 is all.
const QVector<QVector<QSet<int>>>& UserCategoryFilterSets();
// [filter kind] -> the getter of the filtered value ("privilege", "status").
const QVector<const UserFunctionWrapperBase*>& UserCategoryFilterGetters();
// [sort column] -> 0 "user" as text, 1 "privilege", 2 "id".
const QVector<const UserFunctionWrapperBase*>& UserSortGetters();

// Whether the user list shows a record under a filter kind and category item; a kind or
// item outside the table shows nothing.
bool UserCategoryAccepts(int filterKind, int item, const QVariantMap& record);
// User list order for a sort column, equal values ordered by id.
bool UserRowLess(int column, const QVariantMap& left, const QVariantMap& right);

// A list sort value read once: ordered as ListValueLess orders the value itself, without
// converting it again at every comparison of a sort.
struct ListSortValue
{
    QVariant value;
    bool number = false;
    double numeric = 0;
    QString text; // the value as text; numbers are turned into text only when compared with text
};
ListSortValue MakeListSortValue(const QVariant& value);
bool ListSortValueLess(const ListSortValue& left, const ListSortValue& right);
// A user record's value for a sort column and its id, which breaks ties.
struct UserSortValues
{
    ListSortValue key;
    ListSortValue id;
};
UserSortValues MakeUserSortValues(int column, const QVariantMap& record);
// UserRowLess over values read beforehand.
bool UserSortValuesLess(const UserSortValues& left, const UserSortValues& right);

using ProfileGetter = std::function<QVariant(const QVariantMap&)>;
// The profile list's four data columns: name, privilege type text, number of users,
// description.
const QVector<ProfileGetter>& ProfileColumnGetters();
// Their header text ids, in the same order.
const QVector<int>& ProfileColumnHeaderTexts();
// Sort column -> 0 "name", 1 "privilege", 2 "id" (default -1).
const QMap<int, ProfileGetter>& ProfileSortGetters();
// Profile list order for a sort column, equal values ordered by name.
bool ProfileRowLess(int column, const QVariantMap& left, const QVariantMap& right);

// Variants ordered as the lists sort them: numbers numerically, anything else as text.
bool ListValueLess(const QVariant& left, const QVariant& right);

// The account expiry date in the user editor: "yyyy/MM/dd".
extern const QString UserExpiryDateFormat;
// The photo selector's thumbnail size.
extern const QSize UserPhotoThumbSize;

// The photo selector's choice: id, path and the image data; all empty means no photo.
struct UserPhotoChoice
{
    int id = 0;
    QString path;
    std::shared_ptr<const QByteArray> data;
};
extern const UserPhotoChoice EmptyUserPhoto;
