#pragma once
#include "gui/Grid/UlvoHeaderView.h"

// Header data of the grouped tables' header sections.
enum CamBatchHeaderRole {
    HEADER_ROLE_CHECKABLE = 2257,  // the section is a check-box section
    HEADER_ROLE_ELIDED = 2258,     // the painted text was elided
    HEADER_ROLE_ICON_RECT = 2259,  // where the check icon was painted (null: none)
    HEADER_ROLE_LABEL_RECT = 2260, // where the text was painted
    HEADER_ROLE_ARROW_RECT = 2261, // where the sort arrow was painted (null: none)
};

// The horizontal header of the grouped tables: check-box sections whose decoration icon is
// drawn as a check box following the rows of the column at every depth, and a click on it
// that checks or clears the whole column; 12 px titles elided with the full text as tool
// tip; a small sort arrow. State lives in the header data of the header's model. GUI thread.
class CamBatchSearchHeaderView : public UlvoHeaderView
{
    Q_OBJECT
public:
    CamBatchSearchHeaderView(Qt::Orientation orientation, QWidget* parent, int modelType);

    static void SetHeaderSectionCheckable(QHeaderView* header, int section);
    static void ToggleCheckAll(QHeaderView* header, int section);
    // A click on the header's box is writing its whole column right now.
    static bool IsTogglingAll(const QHeaderView* header);
    // Recomputes every check-box section whatever the two indexes.
    static void UpdateHeaderChecks(QHeaderView* header, const QModelIndex& topLeft, const QModelIndex& bottomRight);
    int GetModelType() const { return m_nModelType; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    static void SetCheckRecursive(QAbstractItemModel* model, int column, const QModelIndex& parent, int state);
    static bool IsAllChecked(const QAbstractItemModel* model, int column, const QModelIndex& parent);
    void PaintSectionContent(QPainter* painter, const QRect& rect, int section) const;
    QSize CalcSectionContentSize(const QSize& available, int section, bool* arrow, bool* icon, QString* text) const;
    bool HasSectionCheckIcon(int section, const QSize& available) const;

    int m_nModelType;
};
