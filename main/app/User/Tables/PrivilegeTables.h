#pragma once
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

// Constant tables of the privilege profile editor: object kinds and types, permission
// keys, column headers, texts, row order, default grants, locks and dependencies between
// operations. The form and the privilege-object record that read them belong to the users
// app. Built once before first use; read-only afterwards, on the GUI thread.

// Object kinds: 0 server, 1 camera, 2 I/O module, 3 door, 4 e-map, 5 layout,
// 6 advanced operation.
enum PrivObjKind {
    PRIV_OBJ_SERVER = 0,
    PRIV_OBJ_CAMERA = 1,
    PRIV_OBJ_IOMODULE = 2,
    PRIV_OBJ_DOOR = 3,
    PRIV_OBJ_EMAP = 4,
    PRIV_OBJ_LAYOUT = 5,
    PRIV_OBJ_ADV_OPER = 6,
};

using IntPair = QPair<int, int>;

// Kind -> the profile's JSON member listing its objects ("authCamList", ...).
const QMap<int, QString>& PrivObjListKeys();
// Object type -> kind; a type without entry is kind 0.
const QMap<int, int>& AuthObjTypeKinds();
// Object type -> rank within its group (all-objects entries first; camera groups last).
const QMap<int, int>& AuthObjTypeOrder();
// Item type -> the type of the entry that stands for all objects of its kind.
const QMap<int, int>& AuthObjAllTypes();
// All-objects type -> its item types (the reverse of AuthObjAllTypes).
const QMap<int, QList<int>>& AuthObjItemTypes();
// All-objects type -> text id of its name.
const QMap<int, int>& AuthObjAllTexts();
// Kind -> the object's permission keys, index 0 first.
const QMap<int, QStringList>& PrivObjPermKeys();
// (profile type, kind) -> the form's column header text ids, the object column first.
const QMap<IntPair, QList<int>>& PrivObjColumnTexts();
// Advanced operation id -> text id of its name; an id without entry is never a row.
const QMap<int, int>& AdvOperTexts();
// (kind 6, operation id) -> flag bits (ADV_OPER_* below); a pair without entry has 0.
const QMap<IntPair, int>& AdvOperFlags();
// (operation id, 1) -> the operations that depend on it.
const QMap<IntPair, QList<int>>& AdvOperDependents();
// Advanced operation group id -> text id of its name.
const QMap<int, int>& AdvGroupTexts();
// Kind -> text ids: shown when the profile has no object of the kind; the section title
// of the kind's page; the kind's name in the editor's list of kinds.
const QMap<int, int>& PrivObjNoneTexts();
const QMap<int, int>& PrivObjSectionTexts();
const QMap<int, int>& PrivObjTabTexts();
// Kinds listed under group rows, with the collapse-all and expand-all commands.
const QSet<int>& GroupedPrivObjKinds();
// Kinds whose rows follow the editor's server filter.
const QSet<int>& ServerFilteredPrivObjKinds();
// Kind -> permission index -> the indexes it implies (granted and locked while it is).
const QMap<int, QMap<int, QList<int>>>& PermImplies();
// Kind -> prerequisite index -> the indexes that need at least one of their prerequisites.
const QMap<int, QMap<int, QList<int>>>& PermRequires();

enum AdvOperFlag {
    ADV_OPER_HIDDEN_FOR_VIEWER = 1,
    ADV_OPER_VIEWER_DEFAULT_GRANT = 2,
    ADV_OPER_VIEWER_DEFAULT_DENY = 4,
    ADV_OPER_HIDDEN_FOR_MANAGER = 8,
    ADV_OPER_MANAGER_DEFAULT_GRANT = 16,
    ADV_OPER_MANAGER_DEFAULT_DENY = 32,
};

// An object's type ("type", -1 when missing) and kind.
int AuthObjType(const QVariantMap& object);
int AuthObjKind(const QVariantMap& object);
// Permission i of an object: the boolean under the i-th key of its kind; false outside.
bool ReadPermission(const QVariantMap& object, int index);
// Number of permission columns of the form for a profile type and kind (0 when unknown).
int PrivColumnCount(int profileType, int kind);
// Whether an advanced operation row is shown for a profile type (1 manager, else viewer).
bool IsAdvOperShown(int profileType, int operationId);
// The "access" an operation is saved with under defaults: 1 granted, 0 denied, -1 left as
// chosen.
int AdvOperDefaultAccess(int profileType, int operationId);
// Every operation cleared with an operation: its dependents, theirs and so on, each once.
QList<int> AdvOperDependentsDeep(int operationId);
