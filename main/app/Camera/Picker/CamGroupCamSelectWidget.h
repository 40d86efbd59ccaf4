#pragma once
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/GlobalStore/SrcItemInfo.h"

#include <QItemSelection>
#include <QList>
#include <QMargins>
#include <QWidget>

class QHBoxLayout;
class QStandardItem;
class QPushButton;
class SelectedCamListWidget;
class UlvoLoadingMask;
class UlvoSrcListWidget;

// Chooses a set of cameras: the device source tree at the left, the arrow buttons, and the
// chosen cameras at the right. Cameras move right with the right arrow or a drag from the
// tree, and back with the left arrow, a row's remove icon, the Delete key or a drag out; a
// chosen camera is hidden in the tree. The camera group editor and the camera export
// wizard embed it; it never talks to the server itself. GUI thread.
class CamGroupCamSelectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CamGroupCamSelectWidget(QWidget* parent);

    // One entry per row, in row order: id, id on the recording server, owner server, name and
    // the server's name (in auxText); the other fields keep their defaults.
    QList<SrcItemInfo> GetSelectedCams() const;
    void SetSelectedCams(const QList<SrcItemInfo>& cams);
    void ClearSelectedCams();
    void AddSelectedCam(const SrcItemInfo& cam);
    // While not editable a mask covers the picker.
    void SetEditable(bool editable);
    void SetBackgroundFilled(bool filled);
    void SetContentsMargins(const QMargins& margins);
    virtual void Retranslate();

    UlvoSrcListWidget* GetSrcList() const { return m_pSrcList; }
    SelectedCamListWidget* GetSelectedList() const { return m_pSelectedList; }
    QPushButton* GetRightArrow() const { return m_pBtnRight; }
    QPushButton* GetLeftArrow() const { return m_pBtnLeft; }
    const QList<UlvoSrcKey>& GetSelectedKeys() const { return m_keys; }
    UlvoLoadingMask* GetLoadingMask() const { return m_pMask; }

public slots:
    void SlotSetCamSrcListFilter();
    void SlotRemoveSelectedCamItem(QList<UlvoSrcKey> SrcKeyList);
    void SlotBtnRightArrowClicked();
    void SlotBtnLeftArrowClicked();
    void SlotUpdateBtnRightArrow();
    void SlotUpdateBtnLeftArrow(QItemSelection Selected, QItemSelection Deselected);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* MakeArrowButton(const char* direction);
    // Empties the rows and keys; the tree filter is left to the caller.
    void ClearRows();
    static QStandardItem* MakeRow(const SrcItemInfo& cam);

    UlvoLoadingMask* m_pMask = nullptr;
    bool m_blTreeLoaded = false;
    QList<UlvoSrcKey> m_keys;
    QHBoxLayout* m_pLayout = nullptr;
    UlvoSrcListWidget* m_pSrcList = nullptr;
    QPushButton* m_pBtnRight = nullptr;
    QPushButton* m_pBtnLeft = nullptr;
    SelectedCamListWidget* m_pSelectedList = nullptr;
};
