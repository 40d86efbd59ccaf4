#pragma once
#include <QHeaderView>
#include <QMap>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTableView>

// The table's horizontal header: 26 px high, thin grey section lines, dark titles elided
// to fit, small sort arrows, sections whose click never sorts, and the detection of
// divider drags, which the table turns into its own column redistribution. GUI thread.
class UlvoHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    UlvoHeaderView(Qt::Orientation orientation, QWidget* parent);

    virtual void DrawSortIndicator(QPainter* painter, const QRect& rect, int logicalIndex) const;
    virtual bool IsSectionSortable(int logicalIndex) const;
    // The width the section needs to show its title whole, with its margins and, when the
    // header sorts by it, room for the sort arrow.
    virtual int SectionTitleWidth(int logicalIndex) const;

    void SetUnsortableSections(const QSet<int>& sections) { m_unsortableSections = sections; }
    const QSet<int>& GetUnsortableSections() const { return m_unsortableSections; }
    QPixmap GetSortArrow(Qt::SortOrder order) const { return m_sortArrows.value(order); }
    const QPen& GetLinePen() const { return m_linePen; }

signals:
    void SigResizeSections(int ResizeIndex, QPoint MousePos, QMap<int, int> OriginalSectionSize);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    QPointer<QTableView> m_pTable;
    bool m_blResizing = false;
    int m_nResizeSection = 0;
    bool m_blPressed = false;
    int m_nPressedSection = 0;
    QMap<int, QPixmap> m_sortArrows;
    QMap<int, int> m_originalSizes;
    QSet<int> m_unsortableSections;
    QPen m_linePen;
};
