#pragma once
#include "gui/Grid/UlvoListDelegate.h"

#include <QColor>
#include <QStringList>

// A row of the I/O module list: the module's state icon, its name with the state, address,
// port count and recording server; expanded, its model and a table of its ports with their
// live states. Reads the row's roles only; GUI thread.
class IOModuleListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    enum { kCollapsedHeight = 68, kExpandedBaseHeight = 176, kPortRowHeight = 29 };

    explicit IOModuleListDelegate(QObject* parent);

    // What a row shows, for painting and tests alike.
    static QString IconPath(const QModelIndex& index);
    static QString NameText(const QModelIndex& index, QColor* colour);
    // The state suffix after the name (empty for a working module) and its colour.
    static QString StateText(const QModelIndex& index, QColor* colour);
    static QString AddressText(const QModelIndex& index);
    static QString PortCountText(const QModelIndex& index);
    static QString ServerText(const QModelIndex& index);
    // The port table's three columns: names, types and states (rich text), one line a port.
    static QStringList PortNames(const QModelIndex& index);
    static QStringList PortTypes(const QModelIndex& index);
    static QStringList PortStates(const QModelIndex& index);
    // A digital input is active at "current_state" 1, a digital output while triggered.
    static bool IsPortActive(const QVariantMap& port);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowExpandButton() const override { return true; }
    bool IsExpanded(const QModelIndex& index) const override;
    bool IsShowLoading(const QModelIndex& index) const override;
    bool IsShowPlayButton(const QModelIndex&) const override { return false; }
    bool IsShowPageBar(int, const QModelIndex&) const override { return false; }
    bool IsShowThumbnailFrame() const override { return false; }

private:
    static void DrawCentredRichText(QPainter* painter, const QRect& cell, const QString& html);
};
