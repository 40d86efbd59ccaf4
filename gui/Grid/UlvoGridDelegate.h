#pragma once
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

// The base delegate of the grouped grids: a group row is one bar with an expand arrow and
// a bold title; normal rows get the selected and hovered backgrounds (the hover band
// covers the whole row) and a line under each row. A left press on a group row asks for
// the opposite expanded state through SigGroupClicked; subclasses paint normal cells.
class UlvoGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    UlvoGridDelegate(QTableView* view, QObject* parent);

    virtual QSize DrawGroupExpandIcon(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const;
    virtual void DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    virtual int GroupTitleWidth(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    virtual void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;

    void SetHoverRow(const QModelIndex& index) { m_nHoverRow = index.isValid() ? index.row() : -1; }
    void ResetHoverRow() { m_nHoverRow = -1; }
    int GetHoverRow() const { return m_nHoverRow; }
    QTableView* GetView() const { return m_pView; }

    // A group row matches by its group name (920), any other row by its group (922).
    static bool MatchesGroup(const QModelIndex& index, const QString& group);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void SigGroupClicked(QString strGroup, bool blExpanded);

private:
    int m_nHoverRow = -2;
    QPointer<QTableView> m_pView;
    QSize m_expandIconSize;
};
