#pragma once
#include "gui/Grid/UlvoListDelegate.h"

// A row of the I/O module history: the snapshot (or the module icon), the port and module
// with the event, the time, how long the port stayed active and the port type. The play
// button shows only for a port with a paired camera. Reads the row's roles only.
class IOModuleHistoryDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    explicit IOModuleHistoryDelegate(QObject* parent);

    static QString NameText(const QModelIndex& index);
    static QString EventText(const QModelIndex& index);
    static QString DurationText(const QModelIndex& index);
    static QString PortTypeText(const QModelIndex& index);
    static bool HasPairedCamera(const QModelIndex& index);

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override {}
    bool IsShowPlayButton(const QModelIndex& index) const override { return HasPairedCamera(index); }
};
