#pragma once
#include "gui/Grid/Element/ItemViewDelegate.h"
#include "gui/Grid/Element/ItemViewElement.h"
#include "gui/Grid/Element/UlvoListViewSpec.h"

#include <QList>
#include <QPair>
#include <QPersistentModelIndex>

class QWidget;

// The name of a paired camera as the operator's source list knows it: on a recording server
// (serverId not 0) by its id there, else by its local id; empty when it is not listed.
QString DoorCameraName(int serverId, int camId);

// What a controller row of the controller list shows: its status icon and texts, host and
// port, door count, model and MAC address, and under them its doors.
class DoorControllerListSpec : public UlvoListViewSpec
{
public:
    DoorControllerListSpec();

    QString GetKey(const QModelIndex& index) override;
    QPixmap GetIcon(const QModelIndex& index) override;
    QColor GetIconFillColor(const QModelIndex& index) override
    {
        (void)index;
        return QColor();
    }
    QColor GetIconBorderColor(const QModelIndex& index) override
    {
        (void)index;
        return QColor();
    }
    TextElementPtr GetTitle(const QModelIndex& index) override;
    TextElementPtr GetTitleSuffix(const QModelIndex& index) override;
    TextElementPtr GetDescription(const QModelIndex& index) override;
    TextElementPtr GetRightTop(const QModelIndex& index) override;
    int GetExpandRowCount() override { return m_details.size(); }
    TextElementPtr GetExpandRowLabel(const QModelIndex& index, int row) override;
    TextElementPtr GetExpandRowValue(const QModelIndex& index, int row) override;
    ItemViewElement* CreateExpandElement() override;

    // Per controller status: the icon name, the status text key (none for normal), its
    // colour, and the colour of the host line and detail values.
    static QString StatusIconName(int status);
    static QString StatusText(int status);
    static QColor StatusTextColor(int status);
    static QColor ValueColor(int status);

private:
    QList<QPair<int, int>> m_details; // (text id, role)
};

// Per door status: icon name, status text (empty for a working door), colour, and whether
// the door's camera may be played from its row.
struct DoorRowLook
{
    QString icon;
    QString text;
    QColor color;
    bool playable;
};
DoorRowLook DoorRowLookOf(int doorStatus);

// The door section of an expanded controller: a "Door" heading, then one row per door with
// its icon, name and status, and its paired camera or a link to pair one. While the pointer
// is over a playable door's row a play button lies over that door's icon. Emits the edit
// and play requests with the controller's index and the door's position.
class DoorPlayPreviewLayout : public ItemViewElement
{
    Q_OBJECT
public:
    static const int kHeadingHeight = 34;
    static const int kRowHeight = 68;
    explicit DoorPlayPreviewLayout(ItemViewElement* parent);

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void MouseLeave() override;

    // Geometry within a door row of the given width, for painting, clicks and tests.
    static QRect PlayRect() { return QRect(0, 10, 69, 48); }
    QRect LinkRect(const QModelIndex& index, int door, int width) const;
    int HoveredDoor() const { return m_blHovered ? m_nHoveredDoor : -1; }

signals:
    void SigEditDoor(const QModelIndex& Index, int DoorIndex);
    void SigPlayDoor(const QModelIndex& Index, int DoorIndex);

private:
    void PaintDoor(QPainter* painter, const QRect& row, const QModelIndex& index, int door, bool hovered);

    bool m_blHovered = false;
    int m_nHoveredDoor = 0;
    QPersistentModelIndex m_hoveredIndex;
};

// Gathers the door sections' edit and play requests of a delegate's tree.
class DoorControllerListSignals : public ItemViewDelegateSignal
{
    Q_OBJECT
public:
    explicit DoorControllerListSignals(QObject* parent) : ItemViewDelegateSignal(parent) {}
    void Attach(ItemViewElement* root) override;

signals:
    void SigEditDoor(const QModelIndex& Index, int DoorIndex);
    void SigPlayDoor(const QModelIndex& Index, int DoorIndex);
};
