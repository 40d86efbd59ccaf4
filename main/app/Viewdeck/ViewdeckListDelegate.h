#pragma once
#include "gui/Grid/UlvoListDelegate.h"

// Draws one decoder row: the status icon (the spinner while the decoder is being
// configured), "name [model]" with its status text, the address, the firmware version
// and the owning recording server. GUI thread.
class ViewdeckListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    explicit ViewdeckListDelegate(QObject* parent);

    static QString GetVdStatusText(const QModelIndex& index);
    static QString GetStatusColor(const QModelIndex& index);
    // With the scale folder filled in; empty while the decoder is being configured.
    static QString GetStatusIconPath(const QModelIndex& index);
    // The title line's parts: "name [model]" and its colour (red "Unknown" without a name).
    static QString TitleText(const QModelIndex& index, QString* colour);
    // The second line: the address with " (DHCP)", or a red "Unknown" for "0.0.0.0".
    static QString AddressText(const QModelIndex& index, QString* colour);
    // The firmware version, or a red "-" without one.
    static QString VersionText(const QModelIndex& index, QString* colour);

    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override {}
    bool IsShowLoading(const QModelIndex& index) const override;
    bool IsShowThumbnailFrame() const override { return false; }
};
