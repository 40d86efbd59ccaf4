#pragma once
#include "gui/Tree/UlvoSrcItem.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QWidget>

class DragTargetMask;
class EmapItemWidget;
class QLabel;
class QMimeData;

// The e-map canvas: the map picture scaled down (never up) into the view and centred, with
// one item widget per placed device over it. In the editor it takes devices dragged from
// its source list (same drag scope only), moves and removes placed items, and takes a
// picture file dropped from outside the program. GUI thread.
class EmapViewWidget : public QWidget
{
    Q_OBJECT
public:
    EmapViewWidget(QWidget* parent, bool viewerMode);

    bool IsViewerMode() const { return m_blViewer; }
    void SetImage(const QImage& image);
    // False, with nothing changed, when the bytes are not a picture.
    bool SetImageData(const QByteArray& data);
    const QImage& GetImage() const { return m_image; }
    const QByteArray& GetImageData() const { return m_imageData; }
    // Removes every item and shows the default picture, which is not kept as the image.
    void ShowDefaultImage();

    // Items from the list's holders, for pressing (viewer) or for editing (editor).
    void LoadViewItems(const QList<EmapItemWidget*>& holders);
    void LoadEditableItems(const QList<EmapItemWidget*>& holders);
    void ClearItems();
    const QList<EmapItemWidget*>& GetItems() const { return m_items; }

    void SetHideItemNames(bool hide);
    void SetSmallIcons(bool small);
    bool IsShowNames() const { return m_blShowNames; }
    bool IsLargeIcons() const { return m_blLargeIcons; }

    bool IsEdited() const { return m_blEdited; }
    void ClearEdited() { m_blEdited = false; }
    void SetDragScopeId(const QByteArray& id) { m_dragScopeId = id; }
    QByteArray GetDragScopeId() const { return m_dragScopeId; }

    QLabel* GetImageLabel() const { return m_pImageLabel; }
    QWidget* GetBackground() const { return m_pBackground; }
    DragTargetMask* GetDropMask() const { return m_pDropMask; }
    // Places a moved or added item whose wanted top-left is `pos` (view coordinates): the
    // name moves to a side that stays on the picture and the icon is kept inside it.
    void PlaceMovedItem(EmapItemWidget* item, QPoint pos);
    // Adds an editable item for a source-list drop at `point` (view coordinates).
    EmapItemWidget* AddItemFromMime(const QMimeData* mime, const QPoint& point);

signals:
    void SigCamItemPress(int ItemId, QString strName);
    void SigEmapItemPress(int ItemId, QString strName);
    void SigDoorItemPress(int DoorId, int CamId, QString strCamName);
    void SigPosItemPress(int HbId, int PosIdOnRec, int CamIdOnHost, QString strPosName);
    void SigIOModuleItemPress(int IOModuleId, int PortIdx, int CamIdOnHost, QString strCamName);
    void SigReturnToSrcList(UlvoSrcKey);
    void SigExternImageDropped(QString strImagePath);

public slots:
    void SlotRemove();
    void SlotItemEdited();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowPicture(const QImage& image);
    EmapItemWidget* NewItem(bool editable);
    void LoadItems(const QList<EmapItemWidget*>& holders, bool editable);
    bool InsideImage(const QPoint& point) const;
    void ShowDropMask(bool show);

    bool m_blViewer;
    bool m_blShowNames = true;
    bool m_blLargeIcons = true;
    bool m_blEdited = false;
    QImage m_image;
    QByteArray m_imageData;
    QWidget* m_pBackground;
    QLabel* m_pImageLabel;
    DragTargetMask* m_pDropMask;
    QList<EmapItemWidget*> m_items;
    QByteArray m_dragScopeId;
};

// The name position that keeps an item's name on the picture, for an item at `pos`
// (relative to the picture of size `label`) with the item, icon and text-box sizes and
// the icon anchor before any change.
int ChooseEmapTextPos(int textPos, const QPoint& pos, const QSize& label, const QSize& item, const QSize& icon,
                      const QSize& textBox, const QPoint& anchor);
