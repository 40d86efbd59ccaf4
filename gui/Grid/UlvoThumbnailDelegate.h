#pragma once
#include "lib/Tools/UlvoAppCursor.h"

#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QVector>

class QMovie;
class QTimer;
class UlvoThumbnailView;

// Paints the cells of the thumbnail view (160 x 120 thumbnail, text lines, play button,
// expand strip, and the expansion panel of the open item) and turns mouse positions into
// hover states and play, expand and close clicks. Derived delegates draw the content.
// GUI thread.
class UlvoThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum { PART_NONE = 0, PART_THUMBNAIL = 1, PART_EXPAND = 2, PART_CLOSE = 3 };
    enum { HOVER_NONE = 0, HOVER_THUMBNAIL = 256, HOVER_BUTTON = 8192 };

    explicit UlvoThumbnailDelegate(QObject* parent);

    void SetView(UlvoThumbnailView* view);
    UlvoThumbnailView* GetView() const;
    void CreateLoadingMovie(bool large);
    QMovie* GetLoadingMovie() const { return m_pLoadingMovie; }
    int GetHoveredPart() const { return m_nHoveredPart; }
    int GetHoverState() const { return m_nHoverState; }
    QModelIndex GetHoveredIndex() const { return m_hoveredIndex; }
    // The mouse is over no item any more: no part hovered.
    void ClearHover();

    QRect GetThumbnailRect(const QRect& cell) const;
    QRect GetTitleRect(const QRect& cell) const;
    QRect GetStatusIconRect(const QRect& cell, bool large) const;
    QRect GetCloseButtonRect(const QRect& cell) const;

    virtual bool HasToolTipAt(const QModelIndex& index, const QPoint& point) const;
    virtual QString GetToolTipText(const QModelIndex& index, const QPoint& point) const;
    virtual QString GetPartToolTip(const QModelIndex& index, int part) const;
    virtual bool IsExpanded(const QModelIndex& index) const;
    virtual bool IsShowPlayButton(const QModelIndex& index) const = 0;
    virtual bool IsShowLoading(const QModelIndex& index) const;
    virtual void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;
    virtual void DrawOverlay(QPainter* painter, const QRect& cell, const QModelIndex& index, int state) const = 0;
    virtual void DrawTitle(QPainter* painter, const QRect& cell, const QModelIndex& index,
                           const QColor& color) const = 0;
    virtual void DrawSubText(QPainter* painter, const QRect& cell, const QModelIndex& index) const = 0;
    virtual void DrawExpandedContent(QPainter* painter, const QRect& panel, const QModelIndex& index) const = 0;
    virtual void DrawExpandedExtra(QPainter* painter, const QRect& panel, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void SigPlay(QModelIndex index);
    void SigCursorStyle(CURSOR_TYPE type);
    void SigToggleExpList(const QModelIndex& index);

public slots:
    void UpdateLoadingAnimation();

protected:
    // Text helpers: the drawn width; lines move down by their height plus the spacing.
    int DrawText(QPainter* painter, const QRect& rect, const QString& text, int alignment, const QColor& color,
                 int pixelSize, bool bold, bool elide) const;
    void DrawTextLines(QPainter* painter, QRect rect, const QStringList& texts, int spacing, int alignment,
                       const QColor& color, int pixelSize, bool bold) const;

private:
    // A text as drawn: laid out once (elided to its width when asked) and kept, so a repaint
    // draws its glyphs without shaping it again.
    struct TextKey
    {
        QString text;
        int pixelSize;
        int width; // the elision width, -1 when not elided
        bool bold;
        bool operator==(const TextKey& other) const
        {
            return pixelSize == other.pixelSize && width == other.width && bold == other.bold && text == other.text;
        }
        friend uint qHash(const TextKey& key, uint seed = 0)
        {
            return ::qHash(key.text, seed) ^ uint(key.pixelSize * 31 + key.width * 7 + int(key.bold));
        }
    };
    struct LaidOutText
    {
        QStaticText text;
        qreal width = 0;
        qreal height = 0;
    };
    const LaidOutText& LayOut(QPainter* painter, const TextKey& key) const;
    // The pixels of the thumbnail's frame (one or two pixels wide), stroked once.
    const QVector<QRect>& FramePixels(int width) const;

    QPointer<UlvoThumbnailView> m_pView;
    mutable QHash<TextKey, LaidOutText> m_texts;
    mutable QFont m_textFont; // the painter's font the kept texts were laid out from
    mutable QVector<QRect> m_frames[2];
    QMovie* m_pLoadingMovie = nullptr;
    int m_nHoveredPart = PART_NONE;
    int m_nHoverState = HOVER_NONE;
    QPersistentModelIndex m_hoveredIndex;
    // A click on the play button plays once the double-click time has passed without a second
    // click: the button sits where a click selects the item and a double click opens it.
    void SchedulePlay(const QModelIndex& index);
    void CancelPlay();
    QTimer* m_pPlayTimer = nullptr;
    QPersistentModelIndex m_pendingPlay;
    QPersistentModelIndex m_playPressed; // the item whose play button the last press hit
    bool m_blDoubleClickRelease = false; // a double click came since the last press
};
