#pragma once
#include "gui/Grid/UlvoListDelegate.h"

// A row of the network tab: the interface's icon by kind and link, its name and link state;
// expanded, a bond's member ports in a table and the addresses below. Reads the row's roles
// only; GUI thread.
class NetworkListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    enum { kCollapsedHeight = 68, kExpandedHeight = 212, kSlaveRowHeight = 26 };

    explicit NetworkListDelegate(QObject* parent);

    static QString IconPath(const QModelIndex& index);
    static int SlaveCount(const QModelIndex& index);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter*, const QRect&, const QModelIndex&) const override {}
    void DrawRightBottomText(QPainter*, const QRect&, const QModelIndex&) const override {}
    void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowExpandButton() const override { return true; }
    bool IsExpanded(const QModelIndex& index) const override;
    bool IsShowPlayButton(const QModelIndex&) const override { return false; }
    bool IsShowPageBar(int, const QModelIndex&) const override { return false; }
    bool IsShowThumbnailFrame() const override { return false; }

private:
    int DrawSlaveTable(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
};

// The text of an interface's status word ("connected" gives "Connected").
QString GetLinkStatusText(const QString& word);
