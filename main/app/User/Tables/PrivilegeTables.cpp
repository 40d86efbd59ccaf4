#include "main/app/User/Tables/PrivilegeTables.h"

namespace {

const QMap<int, QString> kPrivObjListKeys = {
    {0, QStringLiteral("authServerList")}, {1, QStringLiteral("authCamList")},  {2, QStringLiteral("authIOList")},
    {3, QStringLiteral("authDoorList")},   {4, QStringLiteral("authEmapList")}, {5, QStringLiteral("authLayoutList")},
    {6, QStringLiteral("authPrivOper")},
};

const QMap<int, int> kAuthObjTypeKinds = {
    {9, 0}, {10, 0}, {0, 1}, {1, 1}, {2, 1}, {7, 2}, {8, 2}, {11, 3}, {12, 3}, {3, 4}, {5, 4}, {4, 5}, {6, 5}, {-1, 6},
};

const QMap<int, int> kAuthObjTypeOrder = {
    {10, 0}, {9, 1}, {2, 0}, {0, 1}, {1, 2}, {8, 0}, {7, 1}, {12, 0}, {11, 1}, {5, 0}, {3, 1}, {6, 0}, {4, 1}, {-1, 0},
};

const QMap<int, int> kAuthObjAllTypes = {{9, 10}, {0, 2}, {7, 8}, {11, 12}, {3, 5}, {4, 6}};

QMap<int, QList<int>> BuildAuthObjItemTypes()
{
    QMap<int, QList<int>> items;
    for (auto it = kAuthObjAllTypes.cbegin(); it != kAuthObjAllTypes.cend(); ++it)
        items[it.value()].append(it.key());
    return items;
}

// Built from the table above, so defined after it.
const QMap<int, QList<int>> kAuthObjItemTypes = BuildAuthObjItemTypes();

const QMap<int, int> kAuthObjAllTexts = {{2, 4328}, {5, 4329}, {6, 4330}, {8, 4383}, {10, 3088}, {12, 348}};

const QMap<int, QStringList> kPrivObjPermKeys = {
    {0, {QStringLiteral("access")}},
    {1,
     {QStringLiteral("liveview"), QStringLiteral("playback"), QStringLiteral("lens"), QStringLiteral("audio"),
      QStringLiteral("digitalOut")}},
    {2, {QStringLiteral("access")}},
    {3,
     {QStringLiteral("authorize"), QStringLiteral("manualLock"), QStringLiteral("manualUnlock"),
      QStringLiteral("manualAccess")}},
    {4, {QStringLiteral("edit"), QStringLiteral("access")}},
    {5, {QStringLiteral("edit"), QStringLiteral("access")}},
    {6, {QStringLiteral("access")}},
};

QMap<IntPair, QList<int>> BuildColumnTexts()
{
    const QList<int> door = {348, 4332, 476, 478, 475};
    QMap<IntPair, QList<int>> texts;
    for (int type : {1, 2}) {
        texts.insert({type, 0}, {3685, 4332});
        texts.insert({type, 2}, {2090, 4332});
        texts.insert({type, 3}, door);
        texts.insert({type, 6}, {3409, 4332});
    }
    texts.insert({1, 1}, {3345, 4332});
    texts.insert({2, 1}, {3345, 3420, 1640, 4388, 759, 1307});
    texts.insert({1, 4}, {4364, 4332});
    texts.insert({2, 4}, {4364, 3397, 4482});
    texts.insert({1, 5}, {2362, 4332});
    texts.insert({2, 5}, {2362, 3397, 4482});
    return texts;
}

const QMap<IntPair, QList<int>> kPrivObjColumnTexts = BuildColumnTexts();

// Operation id, name text id (0: no name), flags, dependents.
struct AdvOperRow
{
    int id;
    int textId;
    int flags;
    QList<int> dependents;
};

const QList<AdvOperRow> kAdvOperRows = {
    {0, 809, 0, {}},
    {1, 4456, 0, {}},
    {2, 4421, 3, {}},
    {3, 4358, 0, {}},
    {4, 4391, 0, {}},
    {5, 4340, 5, {}},
    {6, 0, 27, {}},
    {7, 4355, 0, {}},
    {8, 0, 27, {}},
    {9, 4457, 0, {}},
    {10, 4483, 0, {11, 12, 13, 14}},
    {11, 4360, 5, {}},
    {12, 4356, 0, {}},
    {13, 4390, 0, {}},
    {14, 4341, 5, {}},
    {15, 4370, 5, {}},
    {16, 4399, 5, {}},
    {17, 975, 5, {18}},
    {18, 4321, 5, {}},
    {19, 1389, 5, {20}},
    {20, 4322, 5, {}},
    {21, 2084, 5, {22}},
    {22, 4323, 5, {}},
    {23, 4335, 5, {}},
    {24, 1671, 5, {}},
    {25, 5149, 5, {26}},
    {26, 4325, 45, {}},
    {27, 4379, 0, {}},
    {28, 4377, 45, {}},
    {29, 4378, 0, {}},
    {30, 4359, 29, {}},
    {31, 4324, 29, {}},
    {32, 4420, 0, {}},
    {33, 4354, 0, {34, 36, 37, 40, 41, 42, 43, 44}},
    {34, 427, 5, {35}},
    {35, 4346, 5, {}},
    {36, 4350, 5, {}},
    {37, 4349, 5, {38, 39}},
    {38, 4345, 5, {}},
    {39, 4351, 5, {}},
    {40, 4347, 5, {}},
    {41, 4344, 5, {}},
    {42, 4355, 0, {}},
    {43, 4348, 5, {}},
    {44, 4353, 5, {}},
    {45, 476, 0, {}},
    {46, 478, 0, {}},
    {47, 475, 0, {}},
    {48, 4355, 0, {}},
    {49, 4348, 5, {}},
    {50, 4902, 0, {51, 53, 54, 55, 56, 57}},
    {51, 4899, 5, {52}},
    {52, 4895, 5, {}},
    {53, 4900, 5, {}},
    {54, 4898, 5, {}},
    {55, 4901, 0, {}},
    {56, 4896, 5, {}},
    {57, 4355, 0, {}},
};

// The three operation tables, each built from the rows above (so defined after them).
QMap<int, int> BuildAdvOperTexts()
{
    QMap<int, int> texts;
    for (const AdvOperRow& row : kAdvOperRows) {
        if (row.textId > 0)
            texts.insert(row.id, row.textId);
    }
    return texts;
}

QMap<IntPair, int> BuildAdvOperFlags()
{
    QMap<IntPair, int> flags;
    for (const AdvOperRow& row : kAdvOperRows) {
        if (row.flags != 0)
            flags.insert({PRIV_OBJ_ADV_OPER, row.id}, row.flags);
    }
    return flags;
}

QMap<IntPair, QList<int>> BuildAdvOperDependents()
{
    QMap<IntPair, QList<int>> dependents;
    for (const AdvOperRow& row : kAdvOperRows) {
        if (!row.dependents.isEmpty())
            dependents.insert({row.id, 1}, row.dependents);
    }
    return dependents;
}

const QMap<int, int> kAdvOperTexts = BuildAdvOperTexts();
const QMap<IntPair, int> kAdvOperFlags = BuildAdvOperFlags();
const QMap<IntPair, QList<int>> kAdvOperDependents = BuildAdvOperDependents();

const QMap<int, int> kAdvGroupTexts = {
    {0, 3377}, {1, 3398}, {2, 3417},  {3, 3453}, {4, 3425},  {5, 3420},  {6, 2804},
    {8, 4386}, {9, 2025}, {10, 5056}, {11, 356}, {12, 3416}, {13, 4934},
};

const QMap<int, int> kPrivObjNoneTexts = {{0, 4406}, {1, 4402}, {2, 4384}, {3, 4403}, {4, 4404}, {5, 4405}, {6, 4401}};
const QMap<int, int> kPrivObjSectionTexts = {{0, 3685}, {1, 4333}, {2, 4385}, {3, 4352},
                                             {4, 4365}, {5, 4387}, {6, 4327}};
const QMap<int, int> kPrivObjTabTexts = {{0, 3685}, {1, 1386}, {2, 3417}, {3, 393}, {4, 3398}, {5, 4386}, {6, 2802}};

const QSet<int> kGroupedPrivObjKinds = {1, 2, 3, 4, 5, 6};
const QSet<int> kServerFilteredPrivObjKinds = {1, 2, 3};

const QMap<int, QMap<int, QList<int>>> kPermImplies = {
    {4, {{0, {1}}}},
    {5, {{0, {1}}}},
};
const QMap<int, QMap<int, QList<int>>> kPermRequires = {
    {1, {{0, {2, 3, 4}}, {1, {3}}}},
    {3, {{0, {1, 2, 3}}}},
};

} // namespace

const QMap<int, QString>& PrivObjListKeys()
{
    return kPrivObjListKeys;
}
const QMap<int, int>& AuthObjTypeKinds()
{
    return kAuthObjTypeKinds;
}
const QMap<int, int>& AuthObjTypeOrder()
{
    return kAuthObjTypeOrder;
}
const QMap<int, int>& AuthObjAllTypes()
{
    return kAuthObjAllTypes;
}
const QMap<int, QList<int>>& AuthObjItemTypes()
{
    return kAuthObjItemTypes;
}
const QMap<int, int>& AuthObjAllTexts()
{
    return kAuthObjAllTexts;
}
const QMap<int, QStringList>& PrivObjPermKeys()
{
    return kPrivObjPermKeys;
}
const QMap<IntPair, QList<int>>& PrivObjColumnTexts()
{
    return kPrivObjColumnTexts;
}
const QMap<int, int>& AdvOperTexts()
{
    return kAdvOperTexts;
}
const QMap<IntPair, int>& AdvOperFlags()
{
    return kAdvOperFlags;
}
const QMap<IntPair, QList<int>>& AdvOperDependents()
{
    return kAdvOperDependents;
}
const QMap<int, int>& AdvGroupTexts()
{
    return kAdvGroupTexts;
}
const QMap<int, int>& PrivObjNoneTexts()
{
    return kPrivObjNoneTexts;
}
const QMap<int, int>& PrivObjSectionTexts()
{
    return kPrivObjSectionTexts;
}
const QMap<int, int>& PrivObjTabTexts()
{
    return kPrivObjTabTexts;
}
const QSet<int>& GroupedPrivObjKinds()
{
    return kGroupedPrivObjKinds;
}
const QSet<int>& ServerFilteredPrivObjKinds()
{
    return kServerFilteredPrivObjKinds;
}
const QMap<int, QMap<int, QList<int>>>& PermImplies()
{
    return kPermImplies;
}
const QMap<int, QMap<int, QList<int>>>& PermRequires()
{
    return kPermRequires;
}

int AuthObjType(const QVariantMap& object)
{
    return object.value(QStringLiteral("type"), -1).toInt();
}

int AuthObjKind(const QVariantMap& object)
{
    return kAuthObjTypeKinds.value(AuthObjType(object), 0);
}

bool ReadPermission(const QVariantMap& object, int index)
{
    const QStringList keys = kPrivObjPermKeys.value(AuthObjKind(object));
    if (index < 0 || index >= keys.size())
        return false;
    return object.value(keys.at(index)).toBool();
}

int PrivColumnCount(int profileType, int kind)
{
    const auto texts = kPrivObjColumnTexts.constFind({profileType, kind});
    return texts == kPrivObjColumnTexts.cend() ? 0 : texts.value().size() - 1;
}

bool IsAdvOperShown(int profileType, int operationId)
{
    if (!kAdvOperTexts.contains(operationId))
        return false;
    const int flags = kAdvOperFlags.value({PRIV_OBJ_ADV_OPER, operationId}, 0);
    return profileType == 1 ? !(flags & ADV_OPER_HIDDEN_FOR_MANAGER) : !(flags & ADV_OPER_HIDDEN_FOR_VIEWER);
}

int AdvOperDefaultAccess(int profileType, int operationId)
{
    const int flags = kAdvOperFlags.value({PRIV_OBJ_ADV_OPER, operationId}, 0);
    const bool manager = profileType == 1;
    if (flags & (manager ? ADV_OPER_MANAGER_DEFAULT_GRANT : ADV_OPER_VIEWER_DEFAULT_GRANT))
        return 1;
    if (flags & (manager ? ADV_OPER_MANAGER_DEFAULT_DENY : ADV_OPER_VIEWER_DEFAULT_DENY))
        return 0;
    return -1;
}

QList<int> AdvOperDependentsDeep(int operationId)
{
    QList<int> cleared;
    QList<int> pending = kAdvOperDependents.value({operationId, 1});
    while (!pending.isEmpty()) {
        const int next = pending.takeFirst();
        if (next == operationId || cleared.contains(next))
            continue;
        cleared << next;
        pending << kAdvOperDependents.value({next, 1});
    }
    return cleared;
}
