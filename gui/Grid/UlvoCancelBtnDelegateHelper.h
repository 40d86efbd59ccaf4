#pragma once
#include <QObject>
#include <QPoint>
#include <QSize>

class QAbstractItemModel;
class QEvent;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

// A close (cancel) button in the cells whose data 3139 is true; a release of any button
// over it reports the cell. GUI thread.
class UlvoCancelBtnDelegateHelper : public QObject
{
    Q_OBJECT
public:
    UlvoCancelBtnDelegateHelper();

    // Never consumes the event (always false).
    virtual bool EditorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                             const QModelIndex& index);
    virtual bool IsShowButton(const QModelIndex& index) const;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    QSize GetButtonSize() const { return m_buttonSize; }

signals:
    void SigCancelClicked(const QModelIndex& Index);

private:
    QSize m_buttonSize;
    QPoint m_lastPos;
};
