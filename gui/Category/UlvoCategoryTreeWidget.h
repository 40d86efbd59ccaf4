#pragma once
#include "lib/Json/JsonValue.h"

#include "gui/Menu/UlvoContextMenu.h"

#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QTreeWidget>
#include <string>

class UlvoRevertable;

// Data columns of a category row (item data of role Qt::UserRole; the row shows one column).
enum CategoryRowColumn {
    CATEG_COL_TEXT = 2,
    CATEG_COL_COUNT = 3,
    CATEG_COL_ENTRY = 4,
    CATEG_COL_KEY = 5,
    CATEG_COL_FIRST_LEVEL = 6,
    CATEG_COL_STAMP = 7,
};

// The tree of the category side panel: one row per entry with its text and record count,
// optional sub-rows (the halves of a day), painted by the tree itself. Rows are cached by
// item key so that polled builds change them in place and then drop what they did not
// touch. At the first level of the central-management mode a click on a server's count
// asks for that server's categories. GUI thread only.
class UlvoCategoryTreeWidget : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(bool BigStyle READ IsBigStyle WRITE SetBigStyle)
public:
    explicit UlvoCategoryTreeWidget(QWidget* parent = nullptr);

    static const int kRowWidth = 229;

    void UpdateEntry(const std::string& categoryKey, const std::string& entryName, const Json::Value& entry, int index,
                     int stamp, bool firstLevel);
    void RemoveDeletedEntries();
    bool SelectByKey(const QString& key, bool firstLevel);
    const Json::Value& GetSelectedJson();
    QString GetSelectedKey() const;
    int GetFirstEntryCount() const;
    void ClearEntries();

    void SetTreeMode(int mode) { m_treeMode = mode; }
    int GetTreeMode() const { return m_treeMode; }
    void SetContextMenu(UlvoContextMenu* menu) { m_pContextMenu = menu; }
    void SetEntryTextIds(const QMap<QString, QMap<QString, int>>& ids) { m_entryTextIds = ids; }
    void SetEntryTexts(const QMap<QString, QMap<QString, QString>>& texts) { m_entryTexts = texts; }
    void SetLockOwner(QObject* owner) { m_pLockOwner = owner; }
    void SetDirtyWatch(UlvoRevertable* watch) { m_pDirtyWatch = watch; }
    void SetBigStyleKeys(const QSet<QString>& keys) { m_bigStyleKeys = keys; }
    bool IsBigStyle() const { return m_blBigStyle; }
    void SetBigStyle(bool on);
    std::string GetTreeKey() const { return m_treeKey; }
    QString EntryText(const std::string& treeKey, const std::string& entryName) const;
    // The rows by item key (top-level rows and sub-rows).
    const QHash<QString, QTreeWidgetItem*>& GetItemCache() const { return m_itemCache; }
    QTreeWidgetItem* GetHoverItem() const { return m_pHoverItem; }
    QTreeWidgetItem* GetPendingItem() const { return m_pPendingItem; }
    bool IsSelectionPending() const { return m_blSelectionPending; }

signals:
    void SigAfterTreeItemSelected();
    void SigAfterTreeCountTextSelected(int value);

public slots:
    void SlotExpandItem(QTreeWidgetItem* pCurrent, QTreeWidgetItem* pPrevious);
    void SlotShowContextMenu();
    void SlotAfterEntryLoad();

private slots:
    void SlotSelectNextItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool IsOwnerLocked() const;
    bool IsOnServerCount(QTreeWidgetItem* item, const QPoint& pos) const;
    bool IsServerLevel() const;
    QRect ArrowSquare(const QRect& row) const;
    QTreeWidgetItem* PlaceRow(const QString& key, QTreeWidgetItem* parent, int index);
    void Forget(QTreeWidgetItem* item);

    int m_treeMode = 0;
    QSharedPointer<Json::Value> m_pSelectedJson;
    std::string m_treeKey;
    QPixmap m_arrowCollapsed;
    QPixmap m_arrowExpanded;
    bool m_blBigStyle = false;
    QTreeWidgetItem* m_pHoverItem = nullptr;
    QTreeWidgetItem* m_pPendingItem = nullptr;
    QSet<QString> m_bigStyleKeys;
    QMap<QString, QMap<QString, int>> m_entryTextIds;
    QMap<QString, QMap<QString, QString>> m_entryTexts;
    QHash<QString, QTreeWidgetItem*> m_itemCache;
    QTreeWidgetItem* m_pHoverServerItem = nullptr;
    UlvoRevertable* m_pDirtyWatch = nullptr;
    QPointer<UlvoContextMenu> m_pContextMenu;
    QPoint m_contextPos;
    bool m_blSelectionPending = false;
    QPointer<QObject> m_pLockOwner;
};
