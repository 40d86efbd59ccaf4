#pragma once
#include "gui/Grid/UlvoListDelegate.h"
#include "lib/Tools/UlvoServerStatus.h"

#include <QColor>
#include <QHash>
#include <QVariantMap>

// What a server row says in its title after the name: the status text and its colour,
// and whether a warning icon follows it. Empty text: the row shows no status at all.
struct CmsRowStatus
{
    QString text;
    QColor color;
    bool warning = false;
};

// The facts of a row that decide its status; read from the item data by FromIndex.
struct CmsRowFacts
{
    bool recServerList = true;
    int status = 0;
    int statusFlags = 0;
    bool locked = false;
    int failoverStatus = 0;
    int recoverProgress = -1;
    int volStatus = -1;
    int pkgStatus = -1;
    bool protectedRow = false;
    bool failoverAbnormal = false;

    static CmsRowFacts FromIndex(const QModelIndex& index, bool recServerList);
};

CmsRowStatus GetCmsRowStatus(const CmsRowFacts& facts);
// The text of the first running command in the order delete, enable, disable, lock,
// unlock, failover; empty for other bits.
QString GetBusyStatusText(int statusFlags);
// Row heights: 68 collapsed; expanded 288 without related servers, (n + 10) x 32 up to
// three, 448 with a page bar.
int GetCmsRowHeight(bool expanded, int relatedCount);
// "Cameras: n / m" with "--" for an unknown count and 0 while the package is uninstalled.
QString GetCameraCountText(int devNum, int maxCamNum, int pkgStatus);

// Paints the rows of both CMS server lists: icon, name and model with the status, the
// address, the version or the failover source link, the camera count or the failover
// reason; expanded rows add details and a paged table of related servers whose names are
// links. It never writes the model: link rectangles go to the owning list through
// SigUpdateHyperLinkTextData. GUI thread only.
class CMSServerDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    CMSServerDelegate(QObject* parent, bool isRecServerList);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    int GetCurrentPage(const QModelIndex& index) const override;
    int GetPageCount(const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowExpandButton() const override { return true; }
    bool IsExpanded(const QModelIndex& index) const override;
    bool IsShowLoading(const QModelIndex& index) const override;
    bool IsShowPageBar(int button, const QModelIndex& index) const override { return true; }
    bool IsShowThumbnailFrame() const override { return false; }
    QRect GetPageBarPartRect(const QModelIndex& index, int part, int itemTop) const override;

    bool IsRecServerList() const { return m_blRecServerList; }
    // Failed over and the server list names the row's id otherwise: the partner serves it.
    bool IsTakenOver(const QModelIndex& index) const;
    bool IsFailoverAbnormal(const QModelIndex& index) const;
    int GetRelatedCount(const QModelIndex& index) const;
    QString GetIconPath(const QModelIndex& index) const;

signals:
    void SigUpdateHyperLinkTextData(QModelIndex Index, QVariantMap MapData, int Role);
    void SigTextLinkClicked(QString strHbId, int Role);

private:
    // Writes the rectangles of the ids into the role's map, and hands the map on only
    // when it changed.
    void UpdateLinkMap(const QModelIndex& index, int role, const QList<QPair<QString, QRect>>& links) const;

    bool m_blRecServerList;
    mutable QHash<QPersistentModelIndex, QRect> m_warningRects;
};
