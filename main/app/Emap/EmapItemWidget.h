#pragma once
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Widget/UlvoDragItems.h"
#include "lib/Json/JsonValue.h"

#include <QPointer>

#include "main/app/Emap/EmapViewWidget.h"
class QBoxLayout;
class QLabel;
class QMimeData;

// One device placed on an e-map: its icon, the disconnected badge over it (states 2 and 5)
// and its name label, laid out by the record's "txtPos" (0 name below, 1 above, 2 left,
// 3 right). Holds the item record and writes back the members it owns, so members it does
// not know survive a load and a save. In the viewer a press reports the device; in the
// editor an item is dragged, and a double-click turns a camera. Without a view (the list's
// holders) it only carries a record. GUI thread.
class EmapItemWidget : public UlvoDragItem
{
    Q_OBJECT
public:
    EmapItemWidget(QWidget* parent, bool editable);

    void SetView(EmapViewWidget* view) { m_pView = view; }
    EmapViewWidget* GetView() const { return m_pView; }
    bool IsEditable() const { return m_blEditable; }
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }

    // A record of a "Load" reply; the state follows from its kind and status.
    void SetItemInfo(const Json::Value& record);
    // A device dragged from the source list and dropped at `dropPoint` (the item's top-left
    // relative to the picture).
    void SetItemFromMime(const QMimeData* mime, const QPoint& dropPoint);
    Json::Value GetItemInfo() const { return m_record; }
    const Json::Value& Record() const { return m_record; }

    void SetName(const QString& name);
    void SetTextPos(int pos);
    void SetShowName(bool show);
    void SetLargeIcon(bool large);
    bool IsLargeIcon() const { return m_blLarge; }
    void UpdateIcon();
    // Places the item from its stored position on a picture label at labelPos of labelSize.
    void PlaceOnView(const QPoint& labelPos, const QSize& labelSize);
    // Stores the item's top-left (relative to the picture) in reference coordinates.
    void SaveItemPosition(const QPoint& topLeft);
    // Where the icon's centre lies inside the item.
    QPoint GetIconAnchor() const;
    QPoint GetPressPoint() const { return m_pressPoint; }
    QLabel* GetIconLabel() const { return m_pIconLabel; }
    QLabel* GetBadgeLabel() const { return m_pBadgeLabel; }
    QLabel* GetNameLabel() const { return m_pNameLabel; }
    QWidget* GetTextBox() const { return m_pTextBox; }
    QByteArray GetDragScopeId() const { return m_dragScopeId; }
    void SetDragScopeId(const QByteArray& id) { m_dragScopeId = id; }
    // The source-list key of the device (what returns to the list when dragged off).
    UlvoSrcKey GetSrcKey() const;
    // The press of the viewer, by kind and state (left button).
    void EmitPress();
    // What follows a drag of the item that ended with `result`: a drag that found no
    // target sends the device back to the source list and removes the item.
    void FinishDrag(Qt::DropAction result);

    // UlvoDragItem
    void SetAccepted(bool) override {}
    void MoveToCursor(QPoint pos) override;

signals:
    void SigItemRemove();
    void SigCamItemPress(int ItemId, QString strName);
    void SigEmapItemPress(int ItemId, QString strName);
    void SigDoorItemPress(int DoorId, int CamId, QString strCamName);
    void SigPosItemPress(int HbId, int PosIdOnRec, int CamIdOnHost, QString strName);
    void SigIOModuleItemPress(int IOModuleId, int PortIdx, int CamIdOnHost, QString strCamName);
    void SigItemEdited();
    void SigReturnToSrcList(UlvoSrcKey);

public slots:
    void SlotUpdateVisible();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int Int(const char* key, int def) const;
    int PortType() const;
    bool ServerVisible() const;
    void AdjustSizeAndBadge();
    void PlaceBadge();
    void UpdateCursorAndToolTip();
    template <class Change>
    void KeepIconInPlace(Change change);

    bool m_blEditable;
    bool m_blShowName = true;
    bool m_blLarge = true;
    int m_nState = 0;
    QWidget* m_pIconBox;
    QWidget* m_pTextBox;
    QLabel* m_pIconLabel;
    QLabel* m_pBadgeLabel;
    QLabel* m_pNameLabel;
    QBoxLayout* m_pLayout = nullptr;
    int m_nLayoutShape = -1;
    Json::Value m_record;
    QPoint m_pressPoint;
    QByteArray m_dragScopeId;
    QPointer<EmapViewWidget> m_pView;
};
