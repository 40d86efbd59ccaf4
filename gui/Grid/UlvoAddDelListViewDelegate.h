#pragma once
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints the one-line items of the add/delete lists: selection and hover backgrounds, the
// elided text, an optional clickable icon at the right (normal, hover, pressed) and a line
// under each item. Subclasses set margins, icon size and icons. The view forwards its mouse
// events (viewport positions) to the On* operations. GUI thread.
class UlvoAddDelListViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit UlvoAddDelListViewDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    virtual void OnMouseMove(const QPoint& pos);
    virtual void OnMousePress(const QPoint& pos);
    virtual void OnMouseRelease(const QPoint& pos);
    virtual void OnMouseLeave();
    virtual QRect GetTextRect(const QRect& item) const;
    virtual QRect GetIconRect(const QRect& item) const;

    void SetView(QAbstractItemView* view) { m_pView = view; }
    QAbstractItemView* GetView() const { return m_pView; }
    void SetUseForegroundRole(bool on) { m_blUseForegroundRole = on; }
    void SetDrawBottomLine(bool on) { m_blDrawBottomLine = on; }
    void SetMargins(int left, int spacing, int right)
    {
        m_nLeftMargin = left;
        m_nSpacing = spacing;
        m_nRightMargin = right;
    }
    void SetIconSize(int size) { m_nIconSize = size; }
    void SetIcons(const QList<QPixmap>& icons) { m_icons = icons; }
    int GetHoverRow() const { return m_nHoverRow; }
    int GetIconState() const { return m_nIconState; }
    // For subclasses that paint themselves: the line under the item.
    void DrawSeparatorLine(QPainter* painter, const QRect& item) const;

signals:
    void SigIconClicked(int Row);

private:
    bool IsOverIcon(const QPoint& pos, QModelIndex* index) const;

    bool m_blDrawBottomLine = true;
    bool m_blUseForegroundRole = false;
    int m_nLeftMargin = 10;
    int m_nSpacing = 0;
    int m_nRightMargin = 10;
    int m_nIconSize = 0;
    int m_nHoverRow = -1;
    int m_nIconState = 0;
    QList<QPixmap> m_icons;
    QPen m_linePen;
    QPointer<QAbstractItemView> m_pView;
};
