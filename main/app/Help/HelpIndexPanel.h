#pragma once
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTreeWidget>
#include <QVariantMap>

class QTimeLine;
class UlvoBaseButton;
class UlvoLabel;
class UlvoResizeRegion;

// The icon before a contents row: none for a section; the page's icon, else a note for a
// leaf and a folder for a branch.
QPixmap GetContentsItemIcon(const QVariantMap& node, bool topLevel);

// The contents tree: one row per contents node, the node map kept on its item under role
// 257, an index from node id to item. Rows are painted whole here (selection, hover,
// arrow, icon, elided title).
class HelpIndexTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    static const int NODE_ROLE = Qt::UserRole + 1;

    explicit HelpIndexTreeWidget(QWidget* parent);

    void SetTree(const QVariantList& tree, bool online);
    QVariantMap GetItemData(const QString& id) const;
    void SelectItem(const QString& id);
    void FocusTopic(const QString& topic);

signals:
    void SigItemClicked(QVariantMap Data);

public slots:
    void SlotItemClick(QTreeWidgetItem* pItem, int column);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTreeWidgetItem* BuildItem(const QVariantMap& node, bool online);
    void Reveal(QTreeWidgetItem* item);
    void RepaintRow(const QModelIndex& index);

    QMap<QString, QTreeWidgetItem*> m_items;
    QPersistentModelIndex m_hovered;
    bool m_blDoubleClicked = false;
    bool m_blExpandedAtRelease = false;
};

// The contents side panel: title, collapse button and tree; its right edge drags its width
// between 194 and 360; collapsed it is a 28-pixel strip, animated over 200 ms.
class HelpIndexPanel : public QWidget
{
    Q_OBJECT
public:
    static const int START_WIDTH = 234;
    static const int MIN_WIDTH = 194;
    static const int MAX_WIDTH = 360;
    static const int COLLAPSED_WIDTH = 28;

    explicit HelpIndexPanel(QWidget* parent);

    void SetTree(const QVariantList& tree, bool online) { m_pTree->SetTree(tree, online); }
    QVariantMap GetItemData(const QString& id) const { return m_pTree->GetItemData(id); }
    void SelectItem(const QString& id) { m_pTree->SelectItem(id); }
    void FocusTopic(const QString& topic) { m_pTree->FocusTopic(topic); }

    HelpIndexTreeWidget* GetTree() const { return m_pTree; }
    UlvoBaseButton* GetCollapseButton() const { return m_pCollapse; }
    bool IsCollapsed() const { return m_blCollapsed; }
    QTimeLine* GetTimeLine() const { return m_pTimeLine; }

signals:
    void SigItemClicked(QVariantMap Data);

public slots:
    void SlotCollapsePanel(bool blCollapse);
    void SlotSetWidth(qreal value);
    void SlotUpdateVisible();
    void SlotSetGeometry(QRect rect);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_blCollapsed = false;
    int m_nSavedWidth = START_WIDTH;
    int m_nStartWidth = START_WIDTH;
    int m_nEndWidth = COLLAPSED_WIDTH;
    UlvoLabel* m_pTitle;
    UlvoBaseButton* m_pCollapse;
    QWidget* m_pDivider;
    UlvoResizeRegion* m_pResize;
    HelpIndexTreeWidget* m_pTree;
    QWidget* m_pSpacer;
    QTimeLine* m_pTimeLine = nullptr;
};
