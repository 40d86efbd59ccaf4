/*
 * Turns numeric states of recording servers and failover into colours and texts through constant
 * tables, and judges servers from raw numbers or from the item data of a list row. The tables hold
 * text ids, which GetText resolves on each call. The row functions read through RoleInt and
 * RoleArraySize, which turn a missing value into 0, so an unset role and a stored zero look the
 * same to them. The functions here only read; rows and tables stay unchanged.
 */
#include "lib/Tools/UlvoServerStatus.h"

#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"

#include <QMap>
#include <QVariant>

namespace {

struct RecServerStatusRow
{
    int status;
    QColor colour;
    int statusTextId;
    int detailTextId;
};

// The colours must stay above the table: it copies them while the file's statics are initialised,
// which happens from top to bottom.
const QColor kGrey(QStringLiteral("#575D61"));
const QColor kRed(QStringLiteral("#FA4B4B"));
const QColor kOrange(QStringLiteral("#FF7F00"));

// Searched row by row from status 0.
const QList<RecServerStatusRow> kRecServerStatusTable = {
    {0, kGrey, 923, 946},   {1, kGrey, 915, 3215}, {2, kRed, 917, 932},       {3, kRed, 920, 945},
    {4, kRed, 778, 2830},   {5, kRed, 917, 3211},  {6, kRed, 3172, 3173},     {7, kGrey, 5257, 2830},
    {8, kRed, 930, 3230},   {9, kRed, 924, 2830},  {10, kRed, 917, 3170},     {11, kRed, 924, 2830},
    {12, kRed, 924, 3112},  {13, kRed, 924, 2830}, {14, kOrange, 3212, 2830}, {15, kRed, 3527, 3225},
    {16, kRed, 924, 2830},  {17, kRed, 924, 2830}, {18, kOrange, 3130, 2830}, {19, kRed, 920, 3109},
    {20, kRed, 3221, 2830},
};

const QMap<int, int> kFailoverReasonTexts = {
    {0, 3433}, {1, 3676}, {2, 3738}, {3, 3739}, {4, 1752}, {5, 3616}, {6, 3615},
};

// Status 3 has no entry, so GetFailoverStatusText falls back to text id 0 for it.
const QMap<int, int> kFailoverStatusTexts = {
    {0, 3433},
    {1, 3129},
    {2, 3129},
    {4, 3129},
};

// Matches the stored status, not the position in the table. The pointer refers to the constant
// table and stays valid; it is null for an unlisted status such as 21, so callers test it before
// use.
const RecServerStatusRow* FindStatus(int status)
{
    for (const RecServerStatusRow& row : kRecServerStatusTable) {
        if (row.status == status)
            return &row;
    }
    return nullptr;
}

// An invalid index, a role without value and a value that is no number all come out as 0.
int RoleInt(const QModelIndex& row, int role)
{
    return row.data(role).toInt();
}

// A JSON array kept under a role: a Json::Value, or anything QVariant lists.
int RoleArraySize(const QModelIndex& row, int role)
{
    const QVariant value = row.data(role);
    if (!value.isValid())
        return 0;
    // A Json::Value needs its own branch because toList() does not unpack it by itself. A JSON
    // object or null counts as 0 here, not by its members.
    if (value.userType() == qMetaTypeId<Json::Value>()) {
        const Json::Value array = value.value<Json::Value>();
        return array.isArray() ? int(array.size()) : 0;
    }
    return value.toList().size();
}

} // namespace

QColor GetServerStatusColor(int status)
{
    const RecServerStatusRow* row = FindStatus(status);
    return row ? row->colour : QColor();
}

QString GetServerStatusText(int status)
{
    const RecServerStatusRow* row = FindStatus(status);
    return row ? GetText(row->statusTextId) : QString();
}

QString GetServerStatusDetail(int status)
{
    const RecServerStatusRow* row = FindStatus(status);
    return row ? GetText(row->detailTextId) : QString();
}

QString GetFailoverReasonText(int reason)
{
    // The fallback 0 is a text id, not a reason: reason 7 asks for text 0, while reason 0 asks for
    // text 3433.
    return GetText(kFailoverReasonTexts.value(reason, 0));
}

QString GetFailoverStatusText(int failoverStatus)
{
    return GetText(kFailoverStatusTexts.value(failoverStatus, 0));
}

bool IsRowFailedOver(const QModelIndex& row)
{
    return IsFailedOverStatus(RoleInt(row, CMS_ROLE_FAILOVER_STATUS));
}

bool IsAnyRowFailedOver(const QModelIndexList& rows)
{
    for (const QModelIndex& row : rows) {
        // An invalid index would read as failover status 0, so it is skipped instead of being
        // judged by that value.
        if (row.isValid() && IsRowFailedOver(row))
            return true;
    }
    return false;
}

bool IsFailoverServerRow(const QModelIndex& row)
{
    return RoleInt(row, CMS_ROLE_SLAVE_MODE) == 1;
}

bool IsProtectedRecServerRow(const QModelIndex& row)
{
    // Both conditions are needed. As a missing slave mode reads as 0, a row with an assigned
    // failover and no slave mode counts as protected.
    return GetAssignedFailoverCount(row) > 0 && RoleInt(row, CMS_ROLE_SLAVE_MODE) == 0;
}

int GetAssignedFailoverCount(const QModelIndex& row)
{
    return RoleArraySize(row, CMS_ROLE_ASSIGNED_FAILOVER);
}

int GetProtectedServerCount(const QModelIndex& row)
{
    return RoleArraySize(row, CMS_ROLE_PROTECTED_SERVERS);
}

bool HasStatusFlags(const QModelIndex& row)
{
    return RoleInt(row, CMS_ROLE_STATUS_FLAGS) > 0;
}

bool IsServerAbnormal(int status, int pkgStatus, int volumeStatus)
{
    // Volume and package are judged first, and either can decide alone: (status 0, package 5,
    // volume 0) is abnormal although status 0 is normal.
    if (volumeStatus == 1 || volumeStatus == 2)
        return true;
    // Package status 6 is left to the status check below, as are 0 and 1.
    if (pkgStatus >= 2 && pkgStatus <= 9 && pkgStatus != 6)
        return true;
    // Unlisted values land in the default, so an unknown status such as -1 or 21 counts as
    // abnormal.
    switch (status) {
    case 0:
    case 1:
    case 3:
    case 15:
    case 19:
        return false;
    default:
        return true;
    }
}

bool IsPkgStopped(int pkgStatus)
{
    // This set, {3, 4, 7} and {5} in the next two functions do not overlap and together make up
    // the package statuses IsServerAbnormal reports; keep them in step.
    return pkgStatus == 2 || pkgStatus == 8 || pkgStatus == 9;
}

bool IsPkgUninstalled(int pkgStatus)
{
    return pkgStatus == 3 || pkgStatus == 4 || pkgStatus == 7;
}

bool IsPkgUpgrading(int pkgStatus)
{
    return pkgStatus == 5;
}

int MapVerifyStatus(int verifyStatus)
{
    // Each result is a key of the table in GetVerifyCodeText, so a mapped status gets a text id: 5
    // becomes -5, which gives text 3211.
    switch (verifyStatus) {
    case 0:
        return 1;
    case 5:
        return -5;
    case 10:
        return -4;
    case 12:
        return -7;
    default:
        return -1;
    }
}

QString GetVerifyCodeText(int code)
{
    static const QMap<int, int> texts = {
        {1, 3679},  // tq_common_status_pass
        {-7, 3112}, // tq_centralized_dup_server
        {-5, 3211}, // tq_centralized_tq_perm_denied
        {-4, 3171}, // tq_centralized_notadminuser_no_html_tag
        {-1, 932},  // camera_conn_test_err_auth
    };
    const auto it = texts.constFind(code);
    return QStringLiteral("<a>%1</a>").arg(it == texts.constEnd() ? QString() : GetText(it.value()));
}
