#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Tools/SnapshotCmd.h"
#include "main/app/Snapshot/Rules/SnapshotNavBuffer.h"

#include <QByteArray>
#include <QImage>
#include <QModelIndex>
#include <QPointer>

class QLabel;
class QPushButton;
class QStackedWidget;
class UlvoHintPanel;

// The context of an Edit request: whether the download follows the save.
class SnapshotEditEvent : public Destructible
{
public:
    explicit SnapshotEditEvent(bool download) : DownloadAfterSave(download) {}
    bool DownloadAfterSave;
};

// The context of a navigation List request: 1 before the anchor, 2 after it, 3 both sides.
class SnapshotNavigate : public Destructible
{
public:
    explicit SnapshotNavigate(int loadMethod) : LoadMethod(loadMethod) {}
    int LoadMethod;
};

// Paints the editor's working image scaled into its whole rectangle; does not own it.
class SnapshotImgWidget : public QWidget
{
    Q_OBJECT
public:
    SnapshotImgWidget(QWidget* parent, const QImage* image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_pImage;
};

// The snapshot editor: one snapshot of a server at a time, stepped through the list it was
// opened from; zoom and pan, quarter turns, blurred or blacked-out regions, revert, save
// or save as a copy, delete and download. Follows the list's commands of its own server.
// A desktop window that deletes itself when it closes. GUI thread.
class SnapshotEditorWidget : public UlvoBaseWindow
{
    Q_OBJECT
public:
    enum { TOOL_NONE = 0, TOOL_BLUR = 3, TOOL_MASK = 4 };
    enum { EDIT_ROTATED = 2, EDIT_REGION = 4, EDIT_ZOOMED = 8 };
    static constexpr int kViewTop = 57;
    static constexpr int kMaxEditors = 5;
    static constexpr int kBlurRadius = 30;

    explicit SnapshotEditorWidget(const Json::Value& launchParam);
    ~SnapshotEditorWidget() override;

    // Where the server keeps its snapshot files when the client runs on it; tried before
    // the image is fetched. Empty (the default on a PC) never reads a file.
    static void SetSnapshotFolder(const QString& folder);
    static QString GetSnapshotFolder();

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void HandleLaunchParam(const Json::Value&) override {}
    virtual void UpdateTexts();
    virtual void UpdateLayout();

    // First values from the list row (times, names, size) and the shown id.
    void TakeItemValues(const QModelIndex& item);
    void SetFilterRule(const Json::Value& rule) { m_filterRule = rule; }
    void SetNoNavigate(bool on) { m_blNoNavigate = on; }
    void SetImage(int id);

    int GetLaunchSnapshotId() const { return m_nLaunchSnapshotId; }
    int GetCurrentId() const { return m_nCurrentId; }
    bool IsIdValid() const { return m_blIdValid; }
    bool IsLocked() const { return m_blLocked; }
    int GetEditFlags() const { return m_nEditFlags; }
    bool HasPendingEdits() const { return (m_nEditFlags & ~EDIT_ZOOMED) != 0; }
    int GetZoom() const { return m_nZoom; }
    int GetRotation() const { return m_nRotation; }
    int GetToolMode() const { return m_nToolMode; }
    const QImage& GetWorkingImage() const { return m_workingImage; }
    const QImage& GetSavedImage() const { return m_savedImage; }
    QString GetDownloadName() const { return m_strDownloadName; }
    QString GetCameraName() const { return m_strCamName; }
    QString GetTimeText() const { return m_strTimeText; }
    bool IsNoSnapshotShown() const;
    QString GetHintText() const;
    SnapshotNavBuffer& GetNavBuffer() { return m_nav; }
    QWidget* GetView() const { return m_pView; }
    SnapshotImgWidget* GetImageWidget() const { return m_pImgWidget; }
    QRect GetImageBounds() const { return QRect(QPoint(m_nLeft, m_nTop), QPoint(m_nRight - 1, m_nBottom - 1)); }
    QPushButton* GetButton(const QString& objectName) const;
    QWidget* GetSaveMenu() const { return m_pSaveMenu; }

    // Applies a dragged rectangle in window coordinates with the active tool.
    void ApplyRegion(const QRect& rect);
    void Rotate(int degrees);
    void ZoomBy(int angleDelta);

signals:
    void SigReLoad(bool blDelete);

public slots:
    void SlotNavigate();
    void SlotNext();
    void SlotPrevious();
    void SlotRotateLeft();
    void SlotRotateRight();
    void SlotBlur();
    void SlotMask();
    void SlotReset();
    void SlotSavePress();
    void SlotSave();
    void SlotSaveAs();
    void SlotDelete();
    void SlotConfirmDelete();
    void SlotDownload(bool blDirectDownload = false);
    void SlotEditDownload();
    void SlotDirectDownload();
    void SlotClose();
    void SlotCloseWidget();
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);
    void SlotUpdate(SLW_CMD ActionType, Json::Value jsonParams);
    void SlotUpdateInfoBarText();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildLayout();
    void UpdateButtons();
    void LoadImage(int id);
    void LoadCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void SaveAndEditCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void DeleteCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void LoadNavigateCallback(bool ok, const Json::Value& data, DestructiblePtr context);
    void SendEdit(bool createCopy, bool downloadAfter);
    void ShowImage(const QImage& image);
    void ShowNoSnapshot();
    void ResetViewState();
    void FitImage();
    void CenterImage();
    void UpdateBounds();
    void CloseSaveMenu();
    void SetViewCursor(int cursor);
    QString MakeTimeText(uint created, uint video) const;
    void TakeRecord(const Json::Value& record);
    QByteArray ReadLocalImage() const;
    // Navigation
    void SetSnapshotId(int id);
    void RequestNavigation(int loadMethod);
    void UpdateNavButtons(int id);
    void MoveToNeighbour();
    void Step(int direction);
    bool IsOwnServerCommand(const Json::Value& params) const;

    int m_nLaunchSnapshotId = -1;
    int m_nCurrentId = -1;
    bool m_blIdValid = false;
    QImage m_savedImage;
    QImage m_workingImage;
    QString m_strDownloadName;
    QString m_strCamName;
    QString m_strTimeText;
    uint m_nCreatedTm = 0;
    uint m_nVideoTm = 0;
    int m_nByteSize = 0;
    bool m_blLocked = false;
    int m_nToolMode = TOOL_NONE;
    int m_nEditFlags = 0;
    int m_nRotation = 0;
    int m_nZoom = 0;
    QPoint m_offset;
    QPointF m_centre{0.5, 0.5};
    int m_nLeft = 0, m_nRight = 0, m_nTop = kViewTop, m_nBottom = kViewTop;
    QPoint m_pressPoint;
    QPoint m_pressInImage{-1, -1};
    QPoint m_pressOffset;
    bool m_blPanning = false;
    bool m_blDragging = false;
    bool m_blDeleted = false;
    bool m_blListChanged = false;
    bool m_blNoNavigate = false;
    Json::Value m_filterRule;
    SnapshotNavBuffer m_nav;

    QWidget* m_pInfoBar = nullptr;
    QLabel* m_pCamLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pView = nullptr;
    SnapshotImgWidget* m_pImgWidget = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QWidget* m_pButtonBar = nullptr;
    QPushButton* m_pPrevious = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pRotateLeft = nullptr;
    QPushButton* m_pRotateRight = nullptr;
    QPushButton* m_pBlur = nullptr;
    QPushButton* m_pMask = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pDownload = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pRevert = nullptr;
    QWidget* m_pSaveMenu = nullptr;
    QPushButton* m_pSaveEntry = nullptr;
    QPushButton* m_pSaveAsEntry = nullptr;
    QWidget* m_pRubberBand = nullptr;
    UlvoRelayConnection m_eventConnection;
};

// The open editors, oldest first.
QList<SnapshotEditorWidget*> OpenSnapshotEditors();
// Opens (or raises) the editor of the launch parameters over the owner; null when an
// editor of that snapshot was raised or the limit of five editors was reached.
SnapshotEditorWidget* OpenSnapshotEditor(QObject* owner, const QModelIndex& item, const Json::Value& launchParams);
