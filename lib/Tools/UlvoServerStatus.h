#pragma once
#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QString>

// How the central-management views show and judge recording servers and failover.
// Constant tables and predicates; GUI thread.

// Colour, short text and detail text of a recording-server status (0 to 20); an invalid
// colour and empty texts for any other status.
QColor GetServerStatusColor(int status);
QString GetServerStatusText(int status);
QString GetServerStatusDetail(int status);
// Failover reason 0..6 and failover status (0; 1, 2 and 4); the text of id 0 otherwise.
QString GetFailoverReasonText(int reason);
QString GetFailoverStatusText(int failoverStatus);

// Predicates on the rows of the CMS server lists (item-data roles of the list; a role
// without value reads as 0 or as an empty array).
bool IsRowFailedOver(const QModelIndex& row);
bool IsAnyRowFailedOver(const QModelIndexList& rows);
bool IsFailoverServerRow(const QModelIndex& row);
bool IsProtectedRecServerRow(const QModelIndex& row);
int GetAssignedFailoverCount(const QModelIndex& row);
int GetProtectedServerCount(const QModelIndex& row);
bool HasStatusFlags(const QModelIndex& row);

// A server that needs attention: a crashed or degraded volume (1, 2), a package status
// 2 to 9 other than 6, or a status other than 0, 1, 3, 15 and 19.
bool IsServerAbnormal(int status, int pkgStatus, int volumeStatus);
bool IsPkgStopped(int pkgStatus);
bool IsPkgUninstalled(int pkgStatus);
bool IsPkgUpgrading(int pkgStatus);

// A server verification status as a code: 0 -> 1 (passed), 5 -> -5, 10 -> -4, 12 -> -7,
// else -1; and the text of a code wrapped in "<a>...</a>" (empty inside for others).
int MapVerifyStatus(int verifyStatus);
QString GetVerifyCodeText(int code);

// The item-data roles of the rows of both CMS server lists (one per member of a server
// record, then the roles the lists derive).
enum CMS_SERVER_LIST_ROLE {
    CMS_ROLE_ACCESS_TOKEN = 256,
    CMS_ROLE_LOCKED = 257,
    CMS_ROLE_MASKED = 258,
    CMS_ROLE_SYNC_TIME = 259,
    CMS_ROLE_CONNECT_TYPE = 260,
    CMS_ROLE_COOKIE = 261,
    CMS_ROLE_CAM_NUM = 262,
    CMS_ROLE_DEV_NUM = 263,
    CMS_ROLE_IO_NUM = 264,
    CMS_ROLE_RB_VERSION = 266,
    CMS_ROLE_MODEL = 267,
    CMS_ROLE_HOLLEX_VERSION = 268,
    CMS_ROLE_ENABLE = 269,
    CMS_ROLE_ID = 270,
    CMS_ROLE_IP = 271,
    CMS_ROLE_MAX_CAM_NUM = 274,
    CMS_ROLE_MAX_IO_NUM = 275,
    CMS_ROLE_NAME = 276,
    CMS_ROLE_PORT = 277,
    CMS_ROLE_HOPWIRE_ID = 278,
    CMS_ROLE_SERIAL = 279,
    CMS_ROLE_VERSION = 280,
    CMS_ROLE_STATUS = 281,
    CMS_ROLE_STATUS_FLAGS = 282,
    CMS_ROLE_USE_HTTPS = 283,
    CMS_ROLE_VOL_SPACE = 284,
    CMS_ROLE_CREATION_ORDER = 285,
    CMS_ROLE_SORT_NAME = 286,
    CMS_ROLE_SORT_IP = 287,
    CMS_ROLE_EXPANDED = 289,
    CMS_ROLE_SLAVE_MODE = 290,
    CMS_ROLE_FAILOVER_REASON = 291,
    CMS_ROLE_ASSIGNED_FAILOVER = 292,
    CMS_ROLE_FAILOVER_STATUS = 293,
    CMS_ROLE_FAILOVER_PAIR_ID = 294,
    CMS_ROLE_RECOVER_PROGRESS = 295,
    CMS_ROLE_VOL_STATUS = 296,
    CMS_ROLE_PKG_STATUS = 297,
    CMS_ROLE_PROTECTED_SERVERS = 298,
    CMS_ROLE_LINK_RELATED = 299,
    CMS_ROLE_LINK_SOURCE = 300,
    CMS_ROLE_LINK_STOP_FAILOVER = 301,
    CMS_ROLE_PAGE_BAR_WIDTH = 302,
    CMS_ROLE_PAGE = 303,
    CMS_ROLE_PAGE_COUNT = 304,
    CMS_ROLE_PAGE_TEXT_WIDTH = 306,
};
