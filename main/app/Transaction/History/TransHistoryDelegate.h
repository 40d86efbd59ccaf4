#pragma once
#include "main/app/Recording/RecPlaylistDelegate.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QRect>

// The transaction rows of the transactions player's play list: the snapshot or device icon
// with the lock badge and the recording mark, the time and device, the transaction's text on
// one line and a "More" link that opens the detail window. Each delegate keeps the link
// rectangles of its own view, dropped with their rows. GUI thread.
class TransPlayListDelegate : public RecPlaylistDelegate
{
    Q_OBJECT
public:
    // Row kinds: 24 the player's play list, 12 the history list.
    enum { kPlayListKind = 24, kHistoryKind = 12 };

    explicit TransPlayListDelegate(QObject* parent);
    TransPlayListDelegate(QObject* parent, int rowKind);

    int GetRowKind() const { return m_nRowKind; }

    // What a row shows, for painting and tests alike.
    static QString TitleText(const QModelIndex& index, QColor* colour);
    static QString TextLine(const QModelIndex& index);
    static QString ThumbnailIconPath(const QModelIndex& index);
    // 1 completed, 2 canceled, anything else incomplete.
    static QString GetTransactionStatusText(int status);

    // The "More" link of a painted row; null when the row was not painted (or has gone).
    QRect GetMoreRect(const QModelIndex& index) const;
    int GetMoreRectCount() const;

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawThumbnailOverlay(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowPlayButton(const QModelIndex& index) const override;
    bool IsShowLoading(const QModelIndex& index) const override;
    bool IsTrackMouseMove() const override { return true; }
    void OnMouseMove(int eventType, const QModelIndex& index, const QPoint& point) override;

signals:
    void SigMoreClicked(QModelIndex index);

protected:
    void DrawTransactionThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    void DrawTransactionTitle(QPainter* painter, const QRect& rect, const QModelIndex& index, bool withStatus) const;

private:
    void PruneMoreRects(bool now = false) const;

    int m_nRowKind;
    mutable QHash<QPersistentModelIndex, QRect> m_moreRects;
    mutable int m_nLiveMoreRects = 0;
};

// The rows of the transaction history list: as the play list's, with the status after the
// title and the server name on the right.
class TransHistoryDelegate : public TransPlayListDelegate
{
    Q_OBJECT
public:
    explicit TransHistoryDelegate(QObject* parent);

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowPlayButton(const QModelIndex&) const override { return true; }
};
