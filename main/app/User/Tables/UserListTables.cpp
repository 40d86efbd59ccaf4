#include "main/app/User/Tables/UserListTables.h"

#include "lib/Text/TextLookup.h"

namespace {

QString ReadUserName(const QVariantMap& record)
{
    return record.value(QStringLiteral("user"), QVariant()).toString();
}
int ReadPrivilege(const QVariantMap& record)
{
    return record.value(QStringLiteral("privilege"), QVariant()).toInt();
}
int ReadStatus(const QVariantMap& record)
{
    return record.value(QStringLiteral("status"), QVariant()).toInt();
}
int ReadId(const QVariantMap& record)
{
    return record.value(QStringLiteral("id"), QVariant()).toInt();
}

// The getters themselves live as long as the process; the tables point at them.
const UserFunctionWrapper<QString> kUserNameGetter(&ReadUserName);
const UserFunctionWrapper<int> kPrivilegeGetter(&ReadPrivilege);
const UserFunctionWrapper<int> kStatusGetter(&ReadStatus);
const UserFunctionWrapper<int> kIdGetter(&ReadId);

constexpr int kManagerTextId = 4430;
constexpr int kViewerTextId = 4450;

QVector<QVector<QSet<int>>> BuildCategoryFilterSets()
{
    QVector<QVector<QSet<int>>> sets(2, QVector<QSet<int>>(3));
    sets[0][1] = {1};
    sets[0][2] = {2};
    sets[0][0] = sets[0][1] + sets[0][2];
    sets[1][1] = {1, 4};
    sets[1][2] = {2, 3};
    sets[1][0] = sets[1][1] + sets[1][2];
    return sets;
}

const SortKeyTable kUserSortKeyTable = {
    {QStringLiteral("id"), 2}, {QStringLiteral("name"), 0}, {QStringLiteral("priv_type"), 1}};
const SortKeyTable kProfileSortKeyTable = {
    {QStringLiteral("id"), 2}, {QStringLiteral("name"), 0}, {QStringLiteral("privilege"), 1}};

bool IsNumber(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

const QString UserExpiryDateFormat = QStringLiteral("yyyy/MM/dd");
const QSize UserPhotoThumbSize(120, 90);
const UserPhotoChoice EmptyUserPhoto{};

const SortKeyTable& UserSortKeyTable()
{
    return kUserSortKeyTable;
}
const SortKeyTable& ProfileSortKeyTable()
{
    return kProfileSortKeyTable;
}

QString SortColumnToKey(const SortKeyTable& table, int column)
{
    for (const auto& pair : table) {
        if (pair.second == column)
            return pair.first;
    }
    return QString();
}

int SortKeyToColumn(const SortKeyTable& table, const QString& key)
{
    for (const auto& pair : table) {
        if (pair.first == key)
            return pair.second;
    }
    return 2;
}

QString SortSettingText(const SortKeyTable& table, int column, Qt::SortOrder order)
{
    return SortColumnToKey(table, column) + QLatin1Char(',') +
           (order == Qt::DescendingOrder ? QStringLiteral("desc") : QStringLiteral("asc"));
}

void ParseSortSetting(const SortKeyTable& table, const QString& text, int* column, Qt::SortOrder* order)
{
    const int comma = text.indexOf(QLatin1Char(','));
    const QString key = comma < 0 ? text : text.left(comma);
    const QString word = comma < 0 ? QString() : text.mid(comma + 1);
    if (column)
        *column = SortKeyToColumn(table, key);
    if (order)
        *order =
            word.compare(QLatin1String("asc"), Qt::CaseInsensitive) == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
}

const QVector<QVector<QSet<int>>>& UserCategoryFilterSets()
{
    static const QVector<QVector<QSet<int>>> sets = BuildCategoryFilterSets();
    return sets;
}

const QVector<const UserFunctionWrapperBase*>& UserCategoryFilterGetters()
{
    static const QVector<const UserFunctionWrapperBase*> getters = {&kPrivilegeGetter, &kStatusGetter};
    return getters;
}

const QVector<const UserFunctionWrapperBase*>& UserSortGetters()
{
    static const QVector<const UserFunctionWrapperBase*> getters = {&kUserNameGetter, &kPrivilegeGetter, &kIdGetter};
    return getters;
}

bool UserCategoryAccepts(int filterKind, int item, const QVariantMap& record)
{
    const auto& sets = UserCategoryFilterSets();
    if (filterKind < 0 || filterKind >= sets.size() || item < 0 || item >= sets[filterKind].size())
        return false;
    const int value = UserCategoryFilterGetters().at(filterKind)->Call(record).toInt();
    return sets[filterKind][item].contains(value);
}

ListSortValue MakeListSortValue(const QVariant& value)
{
    ListSortValue sortValue;
    sortValue.value = value;
    sortValue.number = IsNumber(value);
    if (sortValue.number)
        sortValue.numeric = value.toDouble();
    else
        sortValue.text = value.toString();
    return sortValue;
}

bool ListSortValueLess(const ListSortValue& left, const ListSortValue& right)
{
    if (left.number && right.number)
        return left.numeric < right.numeric;
    if (!left.number && !right.number)
        return left.text < right.text;
    return (left.number ? left.value.toString() : left.text) < (right.number ? right.value.toString() : right.text);
}

bool ListValueLess(const QVariant& left, const QVariant& right)
{
    return ListSortValueLess(MakeListSortValue(left), MakeListSortValue(right));
}

UserSortValues MakeUserSortValues(int column, const QVariantMap& record)
{
    const auto& getters = UserSortGetters();
    const UserFunctionWrapperBase* id = getters.at(2);
    const UserFunctionWrapperBase* getter = column >= 0 && column < getters.size() ? getters.at(column) : id;
    return {MakeListSortValue(getter->Call(record)), MakeListSortValue(id->Call(record))};
}

bool UserSortValuesLess(const UserSortValues& left, const UserSortValues& right)
{
    if (ListSortValueLess(left.key, right.key))
        return true;
    if (ListSortValueLess(right.key, left.key))
        return false;
    return ListSortValueLess(left.id, right.id);
}

bool UserRowLess(int column, const QVariantMap& left, const QVariantMap& right)
{
    return UserSortValuesLess(MakeUserSortValues(column, left), MakeUserSortValues(column, right));
}

const QVector<ProfileGetter>& ProfileColumnGetters()
{
    static const QVector<ProfileGetter> getters = {
        [](const QVariantMap& p) { return QVariant(p.value(QStringLiteral("name")).toString()); },
        [](const QVariantMap& p) { return QVariant(GetText(ReadPrivilege(p) == 1 ? kManagerTextId : kViewerTextId)); },
        [](const QVariantMap& p) { return QVariant(p.value(QStringLiteral("userNum")).toInt()); },
        [](const QVariantMap& p) { return QVariant(p.value(QStringLiteral("desc")).toString()); },
    };
    return getters;
}

const QVector<int>& ProfileColumnHeaderTexts()
{
    static const QVector<int> texts = {3431, 4447, 4417, 3393};
    return texts;
}

const QMap<int, ProfileGetter>& ProfileSortGetters()
{
    static const QMap<int, ProfileGetter> getters = {
        {0, [](const QVariantMap& p) { return QVariant(p.value(QStringLiteral("name")).toString()); }},
        {1, [](const QVariantMap& p) { return QVariant(ReadPrivilege(p)); }},
        {2, [](const QVariantMap& p) { return QVariant(p.value(QStringLiteral("id"), -1).toInt()); }},
    };
    return getters;
}

bool ProfileRowLess(int column, const QVariantMap& left, const QVariantMap& right)
{
    const auto& getters = ProfileSortGetters();
    const ProfileGetter& name = getters[0];
    const ProfileGetter& getter = getters.contains(column) ? getters[column] : name;
    const QVariant a = getter(left);
    const QVariant b = getter(right);
    if (ListValueLess(a, b))
        return true;
    if (ListValueLess(b, a))
        return false;
    return ListValueLess(name(left), name(right));
}
