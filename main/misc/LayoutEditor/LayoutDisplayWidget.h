#pragma once
#include "main/misc/LayoutEditor/Records/LayoutData.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QWidget>
#include <functional>

class LayoutEditForm;

class PreviewImageFetcher;
class QDragEnterEvent;
class QDropEvent;
class QFont;
class QLabel;
class QMimeData;
class QStackedLayout;
class QTimer;
class QTreeWidgetItem;
class UlvoContextMenu;
class UlvoSrcTreeWidget;

// The pictures of a layout in the layout editor: the shared base of every display, the
// cell grid with its texts, previews and camera-group rotation, the drag-and-drop grid, the
// custom-layout display that merges cells, and the camera-group display. All of them work
// on the form's edit status (LayoutEditStatusInfo) and run on the GUI thread.

// A display of the edited layout.
class LayoutDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The standard cells of the layout type.
    virtual void SetLayoutByType() = 0;
    // The cells (custom ones when the layout has them) and what each shows.
    virtual void UpdateLayoutAndText() = 0;
    // Asks for the preview pictures that are missing.
    virtual void LoadPreviewImages() = 0;
};

// One cell: a rich-text label (names wrapped into the cell, or a picture) that lets the
// mouse through to the cell. "GridPropMode" 1 marks a cell selected in the custom window,
// "GridPropDropTarget" a cell that the drag under way would fill.
class LayoutGridLabel : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutGridLabel(QWidget* parent);

    void SetGridText(const QString& text);
    QString GetGridText() const { return m_strText; }
    void SetGridPixmap(const QPixmap& pixmap);
    // Empty text, no picture, no tool tip, mode 0.
    void ResetCell();
    void SetGridMode(int mode);
    int GetGridMode() const;
    void SetDropTarget(bool on);
    bool IsDropTarget() const;
    QLabel* GetLabel() const { return m_pLabel; }

signals:
    void SigPressed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetProperty(const char* name, const QVariant& value);

    QLabel* m_pLabel;
    QString m_strText;
    bool m_blPicture = false;
};

// The rich text of a cell: the text escaped, wrapped at word boundaries (anywhere when a word
// is too long) to lineWidth, lines joined by "<br>"; the line that would overflow maxHeight
// takes the rest of the text elided.
QString WrapCellText(const QString& text, const QFont& font, int lineWidth, int maxHeight);

// Where one dropped item goes: the cell and its rectangle (widget pixels).
struct DropPlacement
{
    bool found = false;
    int cell = -1;
    QRect rect;
};

// The 100 cells of a layout (made once, then only moved, resized, shown and hidden), their
// geometry from position lists in grid units, their texts or previews, and the rotation of
// camera groups while previewing.
class LayoutDisplayBaseWidget : public LayoutDisplayWidget
{
    Q_OBJECT
public:
    static const int kCellCount = 100;

    LayoutDisplayBaseWidget(QWidget* parent, LayoutEditForm* form, LayoutEditStatusInfo* status);

    void SetLayoutByType() override;
    void UpdateLayoutAndText() override;
    void LoadPreviewImages() override;
    virtual bool IsPreviewOn() const { return m_blOwnPreview; }
    virtual bool IsDragDropMode() const { return false; }

    void ApplyPosList(int type, const QList<QRect>& list);
    void SetChannelByPosList(int type, const QList<QRect>& list, int index);
    void GetPosListFromCells(QList<QRect>& out, bool scale, const QSize& size) const;
    int FindChnByLocation(int location) const;
    int GetCellIndexAt(const QPoint& pos) const;
    int GetCellIndexAt(const QDropEvent* event) const;
    int GetCamGrpLayoutType() const;
    QString GetChnDisplayText(const ChnElement& channel) const;
    QImage GetChnPreviewImage(const ChnElement& channel, const QSize& size);
    QImage GetCamPreviewImage(int hbId, int camId);
    void RequestChnPreview(const ChnElement& channel);
    void UpdateCellTexts();

    LayoutEditStatusInfo* GetEditStatus() const { return m_pStatus; }
    void SetEditStatus(LayoutEditStatusInfo* status) { m_pStatus = status; }
    void SetOwnPreview(bool on) { m_blOwnPreview = on; }
    LayoutEditForm* GetForm() const { return m_pForm; }
    LayoutGridLabel* GetCell(int index) const { return m_cells.value(index); }
    int GetCellsInUse() const { return m_nCellsInUse; }
    int GetRotationCounter() const { return m_nRotation; }
    QTimer* GetRotationTimer() const { return m_pRotationTimer; }
    PreviewImageFetcher* GetFetcher() const { return m_pFetcher; }
    // Rows and columns of a layout type; false for a type the grid does not know.
    bool GetGridSize(int type, int& rows, int& columns) const;
    QSize GetReferenceSize() const { return m_referenceSize; }
    void SetReferenceSize(const QSize& size) { m_referenceSize = size; }

public slots:
    void SlotUpdateLayoutAndText();
    void SlotLoadNextGrpPreview();

protected:
    void SetCellPreview(const ChnElement& channel, LayoutGridLabel* cell);
    void UpdateGrpPreviewCells();
    LayoutData* Layout() const;
    int AppType() const;
    // The cells of the group, as camera channels in group order (at most one per cell).
    bool BuildGroupChannels(QList<ChnElement>& channels) const;
    int ChannelStatus(const ChnElement& channel) const;

private:
    bool m_blOwnPreview = false;
    int m_nRotation = 0;
    int m_nCellsInUse = 0;
    QPointer<LayoutEditStatusInfo> m_pStatus;
    LayoutEditForm* m_pForm;
    QList<LayoutGridLabel*> m_cells;
    QMap<int, QPair<int, int>> m_gridTable;
    QTimer* m_pRotationTimer;
    QSize m_referenceSize;
    PreviewImageFetcher* m_pFetcher;
};

// Fills a drag of one item of a layout display: its text, the scope, the display mark and
// the item's source key.
void FillDragMimeData(QMimeData* mime, const QString& text, const QByteArray& scopeId, const UlvoSrcKey& key);
// Runs a move drag of mime out of display with no picture, the pointing hand and a drag
// label counting itemCount items. finish learns the result and whether the drop landed on display itself (or inside
// it); it runs while the drag label still stands.
void RunLayoutDisplayDrag(QWidget* display, QMimeData* mime, int itemCount,
                          const std::function<void(Qt::DropAction result, bool ontoDisplay)>& finish);
// Takes a drag that entered only when it comes from the same editor (its scope id) and
// marks the drag label droppable; false when the drag was ignored.
bool AcceptScopedDragEnter(QDragEnterEvent* event, const QByteArray& scopeId);

// The display of an ordinary layout: filled by dragging sources from the form's source
// list, items swapped by dragging them between cells and removed by dragging them out.
// Doors and intercom cameras take a block of about half the grid.
class DragDropLayoutDisplayWidget : public LayoutDisplayBaseWidget
{
    Q_OBJECT
public:
    DragDropLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form, LayoutEditStatusInfo* status);

    bool IsPreviewOn() const override;
    bool IsDragDropMode() const override { return true; }
    void SetDragScopeId(const QByteArray& id) { m_dragScopeId = id; }
    QByteArray GetDragScopeId() const { return m_dragScopeId; }
    int GetDragSourceLocation() const { return m_nDragSrcLocation; }

    static ChnElement CreateChnElement(const QTreeWidgetItem* item, int location);
    static bool IsBigItem(int itemType, int deviceType);

    QList<DropPlacement> GetDropPlacements(int target, const QList<QPair<int, int>>& items, bool replace) const;
    DropPlacement FindBigItemBlock(int anchor, const QRect& occupied) const;
    int FindNextFreeCell(int start, bool replace, const QRect& occupied) const;
    void ApplyPlacements(const QList<DropPlacement>& placements);
    void DropFromSrcList(QDropEvent* event);
    void DropFromSelf(QDropEvent* event);
    // Moves a door or intercom item into a block of its own; false when none fits.
    bool RelocateBigItem(int channelIndex);
    void HighlightDropCells(const QList<DropPlacement>& placements);
    // After the drag of a cell ended: a move onto another target removes the item.
    void FinishCellDrag(Qt::DropAction result, bool ontoThisDisplay);

public slots:
    void SlotPress();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QTreeWidgetItem*> SelectedSourceItems() const;

    int m_nDragSrcLocation = -1;
    QByteArray m_dragScopeId;
};

// The display in the custom-layout window: names only; a rectangle dragged over cells
// merges them, a merged cell's context menu splits it again. OK makes the result the
// layout's cells and custom rectangles.
class CustomizeLayoutDisplayWidget : public LayoutDisplayBaseWidget
{
    Q_OBJECT
public:
    CustomizeLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form, LayoutEditStatusInfo* status);

    bool IsPreviewOn() const override { return false; }
    bool IsCustomLayoutChanged() const;
    void RelayoutAfterResize();
    void BuildMergeMap();
    const QMap<int, QList<int>>& GetMergeMap() const { return m_mergeMap; }
    const QList<ChnElement>& GetWorkingChannels() const { return m_workingChannels; }
    QWidget* GetTip() const { return m_pTip; }
    UlvoContextMenu* GetContextMenu() const { return m_pContextMenu; }
    int GetSplitIndex() const { return m_nSplitIndex; }
    // The selection steps of the mouse, in display coordinates (the event filter's work).
    void BeginSelection(const QPoint& pos);
    void SelectCellsInRect(const QPoint& pos);
    void EndSelection(const QPoint& pos);
    void MergeSelectedCells();
    bool IsCellSelected(int index) const { return m_selected.value(index); }
    void SetSplitIndex(int index) { m_nSplitIndex = index; }

public slots:
    void SlotSplit();
    void SlotCustomLayoutOK();
    void SlotCustomLayoutReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void BuildTip();
    void LayoutTip();

    UlvoContextMenu* m_pContextMenu = nullptr;
    QPoint m_pressPoint;
    QRect m_selectionRect;
    QList<bool> m_selected;
    QList<ChnElement> m_workingChannels;
    QMap<QWidget*, int> m_cellIndexes;
    QMap<int, QList<int>> m_mergeMap;
    int m_nSplitIndex = -1;
    int m_nTipTimerId = 0;
    QWidget* m_pTipIcon = nullptr;
    QWidget* m_pTip = nullptr;
    QLabel* m_pTipLabel = nullptr;
    bool m_blPressing = false;
};

// The overlay of the camera-group and sequence displays: takes every press and drop over
// them and draws a blue border while a drag is over it.
class LayoutEditSenseAreaWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutEditSenseAreaWidget(QWidget* parent);
    void SetDragScopeId(const QByteArray& id) { m_dragScopeId = id; }
    void SetBlueBorder(bool on);
    bool HasBlueBorder() const;

signals:
    void SigDragItem();
    void SigDropFromSrcList();
    void SigDropFromSelectedList(QDropEvent* pEvent);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QByteArray m_dragScopeId;
    QWidget* m_pInner;
};

// The display of a camera-group layout: a camera group dropped from the source list, shown
// as a tree of its cameras or, with preview on, as a grid of their snapshots; dragging the
// group out clears it.
class CamGroupLayoutDisplayWidget : public LayoutDisplayWidget
{
    Q_OBJECT
public:
    CamGroupLayoutDisplayWidget(QWidget* parent, LayoutEditForm* form, LayoutEditStatusInfo* status);

    void SetDragScopeId(const QByteArray& id);
    void SetLayoutByType() override {}
    void UpdateLayoutAndText() override;
    void LoadPreviewImages() override;
    void FinishGroupDrag(Qt::DropAction result, bool ontoThisDisplay);

    QStackedLayout* GetPages() const { return m_pPages; }
    QLabel* GetEmptyPicture() const { return m_pEmptyPicture; }
    UlvoSrcTreeWidget* GetGroupTree() const { return m_pGroupTree; }
    DragDropLayoutDisplayWidget* GetPreviewGrid() const { return m_pPreviewGrid; }
    LayoutEditSenseAreaWidget* GetOverlay() const { return m_pOverlay; }

public slots:
    void SlotDragCamGroup();
    void SlotDropFromSrcList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillGroupTree();

    QByteArray m_dragScopeId;
    LayoutEditForm* m_pForm;
    QPointer<LayoutEditStatusInfo> m_pStatus;
    QStackedLayout* m_pPages;
    QLabel* m_pEmptyPicture;
    UlvoSrcTreeWidget* m_pGroupTree;
    DragDropLayoutDisplayWidget* m_pPreviewGrid;
    LayoutEditSenseAreaWidget* m_pOverlay;
};
