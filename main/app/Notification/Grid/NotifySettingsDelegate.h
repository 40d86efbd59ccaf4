#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QMap>
#include <QRect>
#include <QString>

class QHelpEvent;
class UlvoCheckBoxDelegateHelper;

// The delegate of the notification settings grids: group title rows with their expand
// icon, tick boxes in the cells marked as tick cells (role 3589), the event names elided
// with their full text as tool tip, and percent cells drawn as a link. With the group
// icons on, a group row whose item holds a note (Qt::WhatsThisRole) shows an information
// icon after its title whose tool tip is the note. A left press on a group row asks for
// the opposite expanded state (SigGroupClicked). GUI thread; owned by its table.
class NotifySettingsDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    // Item data of a percent cell: the percent (int) it shows.
    static const int ROLE_PERCENT = 4668;

    NotifySettingsDelegate(QTableView* view, QObject* parent, bool blGroupIcons);

    UlvoCheckBoxDelegateHelper* GetCheckBox() const { return m_pCheckBox; }
    bool HasGroupIcons() const { return m_blGroupIcons; }
    // Where the information icon of a group row was last drawn (view coordinates); empty
    // when the row shows none.
    QRect GetGroupIconRect(int row) const { return m_groupIconRects.value(row); }

    void DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void SigItemDbClicked(const QModelIndex& Index);
    void SigPercentItemClicked(const QModelIndex& Index);
    void SigCursorStyle(CURSOR_TYPE Cursor);

public slots:
    // Preview mode: the tick boxes are read-only.
    void SlotToggleEdit(bool blEdit);

private:
    UlvoCheckBoxDelegateHelper* m_pCheckBox;
    bool m_blGroupIcons;
    // Filled while painting, read by the tool-tip and mouse handling: the information
    // icon of each group row, and the note it shows.
    mutable QMap<int, QRect> m_groupIconRects;
    mutable QMap<int, QString> m_groupNotes;
    int m_nPressedPercentRow = -1;
};

// Whether the cell is drawn and toggled as a tick box (role 3589).
bool IsNotifyTickCell(const QModelIndex& index);
