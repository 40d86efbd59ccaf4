#pragma once
#include <QObject>
#include <QPoint>

class QAbstractItemModel;
class QEvent;
class QModelIndex;
class QPainter;
class QRect;
class QStyleOptionViewItem;

// Paints a check box in the cells of check-box columns and toggles the cell's check
// value on a left click (press and release on the same cell). A delegate owns one,
// forwards the cells of such columns to Paint and every editorEvent to EditorEvent.
// The view repaints a cell because the helper flips the cell's repaint role. GUI thread.
class UlvoCheckBoxDelegateHelper : public QObject
{
    Q_OBJECT
public:
    UlvoCheckBoxDelegateHelper();

    // Never consumes the event (always false).
    virtual bool EditorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                             const QModelIndex& index);
    virtual void Paint(QPainter* painter, const QRect& rect, const QModelIndex& index);
    // Header data 3138 of the column is the check-box kind (the header's hide flag is not read).
    virtual bool IsCheckBoxColumn(const QAbstractItemModel* model, int column) const;

    // Preview: read-only images, input ignored. Disabled: every box disabled, input ignored.
    void SetPreviewMode(bool preview) { m_blPreview = preview; }
    void SetDisabled(bool disabled) { m_blDisabled = disabled; }
    bool IsPreviewMode() const { return m_blPreview; }

signals:
    void SigToggled(const QModelIndex& index);

private:
    void Toggle(QAbstractItemModel* model, const QModelIndex& index);
    void RefreshHoverRow(QAbstractItemModel* model);

    int m_nPressedRow = -1;
    int m_nPressedColumn = -1;
    int m_nHoverRow = -1;
    QPoint m_lastPos;
    bool m_blPreview = false;
    bool m_blDisabled = false;
};

// The check role a check-box column keeps its rows' values under (header data 3142).
int GridCheckRole(const QAbstractItemModel* model, int column);
