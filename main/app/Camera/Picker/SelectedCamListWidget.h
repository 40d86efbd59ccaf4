#pragma once
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "gui/Tree/UlvoSrcItem.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QList>
#include <QWidget>

class QLabel;
class UlvoAddDelListView;

// The rows of the chosen cameras: the camera's name and its server's name in two columns,
// and a remove icon at the right. GUI thread.
class SelectedCamListViewDelegate : public UlvoAddDelListViewDelegate
{
    Q_OBJECT
public:
    explicit SelectedCamListViewDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    QRect GetTextRect(const QRect& item) const override;
    QRect GetServerRect(const QRect& item) const;
    QRect GetIconRect(const QRect& item) const override;

    void SetTwoColumns(bool on) { m_blTwoColumns = on; }
    void SetRemoveIconShown(bool on) { m_blRemoveIcon = on; }

signals:
    void SigRemoveCamItem(int Row);

private:
    int ColumnWidth(const QRect& item) const;

    bool m_blTwoColumns = false;
    bool m_blRemoveIcon = true;
    // Normal, hover, pressed.
    QList<QPixmap> m_removeIcons;
};

// The right pane of the camera picker: a titled list of the chosen cameras, an empty-state
// picture while there is none. It takes drops of source-tree items of its own picker (same
// drag scope) and hands its removed rows back as source keys. GUI thread.
class SelectedCamListWidget : public QWidget
{
    Q_OBJECT
public:
    // Item-data roles of a row (the display role holds the camera's name).
    enum ROLE { ROLE_CAM_ID = 257, ROLE_CAM_ID_ON_SERVER = 258, ROLE_HB_ID = 259, ROLE_SERVER_NAME = 260 };

    explicit SelectedCamListWidget(QWidget* parent);

    void SetTitleTextId(int textId);
    int GetTitleTextId() const { return m_nTitleTextId; }
    void SetDragScopeId(const QByteArray& id);
    QByteArray GetDragScopeId() const { return m_dragScopeId; }
    // Shows the list while it has rows, the empty-state picture otherwise.
    void UpdateEmptyState();

    UlvoAddDelListView* GetListView() const { return m_pListView; }
    SelectedCamListViewDelegate* GetDelegate() const { return m_pDelegate; }
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }
    QLabel* GetEmptyLabel() const { return m_pEmptyLabel; }
    // The source key of a row of the item model: (0, server, camera id, 0, 0).
    UlvoSrcKey KeyOfRow(int row) const;

signals:
    void SigRemoveCamItems(QList<UlvoSrcKey> SrcKeyList);
    void SigItemDrop();

public slots:
    void SlotRemoveCamItem(int Row);
    void SlotRemoveCamItems(QList<int> Rows);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_nTitleTextId = 1009;
    QByteArray m_dragScopeId;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pEmptyLabel = nullptr;
    UlvoAddDelListView* m_pListView = nullptr;
    SelectedCamListViewDelegate* m_pDelegate = nullptr;
};
