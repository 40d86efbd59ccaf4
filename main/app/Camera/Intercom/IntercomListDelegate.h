#pragma once
#include <QAbstractItemView>
#include "gui/Grid/UlvoListDelegate.h"

#include <QPointer>
#include <QSet>
#include <QString>

// Paints one intercom log entry. Compact (the narrow panel beside the video): a 48 px
// thumbnail, the type in bold, time and user below, a summary tool tip on the thumbnail
// while the panel is collapsed. List (the intercom app's log tab): a 64 px thumbnail, the
// entry's description, its time below. The thumbnail is the entry's snapshot (Base64 JPEG)
// or the type's icon; an entry with a snapshot offers the play button. GUI thread.
class IntercomListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    // Width of the side panel while it is collapsed.
    static constexpr int kCollapsedPanelWidth = 76;
    // The thumbnail's box (device-independent pixels), compact and in the list.
    static constexpr int kCompactThumbnailWidth = 48;
    static constexpr int kThumbnailWidth = 64;
    static constexpr int kThumbnailHeight = 48;

    IntercomListDelegate(QObject* parent, int compact);

    bool IsCompact() const { return m_blCompact; }
    // The widget whose width tells whether the side panel is collapsed; the view's parent
    // when none is set.
    void SetPanel(QWidget* panel) { m_pPanel = panel; }

    // The user of an entry; compact, an entry without one (a door's own change) names the
    // physical trigger.
    QString GetUserText(const QModelIndex& index) const;
    QString GetTypeIconPath(int type) const;
    // The picture drawn as the thumbnail: the decoded snapshot scaled to ThumbnailBox(), else
    // the type's icon (null when neither loads).
    QPixmap GetThumbnailPixmap(const QModelIndex& index) const;
    // The thumbnail's box in device pixels.
    QSize ThumbnailBox() const;

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter*, const QRect&, const QModelIndex&) const override {}
    void DrawRightBottomText(QPainter*, const QRect&, const QModelIndex&) const override {}
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override {}
    bool IsShowPlayButton(const QModelIndex& index) const override;
    bool HasToolTipAt(const QModelIndex& index, const QPoint& point) const override;
    QRect GetThumbnailRect(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString GetToolTipText(const QModelIndex& index, const QPoint& point) const override;

    void SetListView(QAbstractItemView* view);

private:
    void DrawCompactTitle(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    void DrawDescription(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    bool IsPanelCollapsed() const;

    bool m_blCompact;
    QPointer<QAbstractItemView> m_pListView;
    // The cache keys of the snapshots on the pool and of those refused, which are not tried
    // again at every repaint.
    mutable QSet<QString> m_decodedKeys;
    QPointer<QWidget> m_pPanel;
};
