#pragma once
#include "gui/Grid/UlvoListDelegate.h"

#include <QColor>
#include <QStringList>

// A row of the archive task list: a state icon, the task name with its state, the source
// address, the occupied size or a storage warning, the task type and, expanded, a block of
// details. Everything comes from the row's roles and the task store; changes nothing.
class ArchivingListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    enum { kExpandedOneTimeHeight = 228, kExpandedHeight = 248 };

    explicit ArchivingListDelegate(QObject* parent);

    // The texts a row shows, for tests and painting alike.
    static QString IconPath(const QModelIndex& index);
    // The state suffix of the name (empty for none) and its colour.
    static QString StateText(const QModelIndex& index, QColor* colour = nullptr);
    static QString AddressText(const QModelIndex& index);
    // The occupied size or the storage warning, and its colour.
    static QString RightTopText(const QModelIndex& index, QColor* colour = nullptr);
    static QString TypeText(const QModelIndex& index);
    static QString OccupiedGbText(qint64 bytes);
    static QStringList DetailLabels(const QModelIndex& index);
    static QStringList DetailValues(const QModelIndex& index);
    static QString StorageText(const QString& storagePath);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool IsShowExpandButton() const override { return true; }
    bool IsExpanded(const QModelIndex& index) const override;
    bool IsShowThumbnailFrame() const override { return false; }
};
