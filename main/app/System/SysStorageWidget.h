#pragma once
#include <QAbstractItemView>
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/Json/JsonValue.h"

class QHBoxLayout;
class QStandardItemModel;
class UlvoBaseButton;
class UlvoFieldSet;
class UlvoFitContentHeightTable;
class StorageCapacityWidget;
struct StorageInfo;

// Draws the volume table's used percentage as a bar with the number beside it.
class StorageTableDelegate : public UlvoTableDelegate
{
    Q_OBJECT
public:
    explicit StorageTableDelegate(QObject* parent) : UlvoTableDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The System app's storage tab: the server's volumes (up to five as capacity cards,
// three to a page; six and more as a table) and its drives, read once on the tab's first
// show. Widget owned by the tab widget; GUI thread.
class SysStorageWidget : public UlvoScrollArea
{
    Q_OBJECT
public:
    explicit SysStorageWidget(QWidget* parent);

    void InitTab();
    bool IsBuilt() const { return m_pContent != nullptr; }

    // What a reply shows; used by the reply handler (and the tests through it).
    void ShowStorageInfo(const StorageInfo& info);

    QList<StorageCapacityWidget*> GetCards() const;
    UlvoBaseButton* GetPreviousButton() const { return m_pPrevious; }
    UlvoBaseButton* GetNextButton() const { return m_pNext; }
    QWidget* GetCardStrip() const { return m_pCardStrip; }
    QWidget* GetCardRow() const { return m_pCardRow; }
    UlvoFitContentHeightTable* GetVolumeTable() const { return m_pVolumeTable; }
    UlvoFitContentHeightTable* GetDriveTable() const { return m_pDriveTable; }
    QStandardItemModel* GetVolumeModel() const { return m_pVolumeModel; }
    QStandardItemModel* GetDriveModel() const { return m_pDriveModel; }
    int GetPageStart() const { return m_nPageStart; }

signals:
    void SigMask(bool blShowLoading);
    void SigUnmask();
    void SigClose();

public slots:
    void SlotPrevious();
    void SlotNext();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateVolumeFieldSet();
    void CreateVolumeCardStrip(QWidget* parent, QHBoxLayout* row);
    void CreateVolumeTable(QWidget* parent);
    void CreateDriveFieldSet();
    void LoadStorageInfo();
    void StorageInfoCallback(bool ok, const Json::Value& data);
    void ShowVolumeCards(const StorageInfo& info);
    void FillVolumeTable(const StorageInfo& info);
    void FillDriveTable(const StorageInfo& info);
    void UpdatePageButtons();
    void ScrollToPage();
    void AdjustWidths();

    bool m_blShown = false;
    bool m_blRequestPending = false;
    bool m_blMasked = false;
    int m_nVolumeCount = 0;
    int m_nPageStart = 0;
    int m_nScrolledBy = 0;
    QWidget* m_pContent = nullptr;
    UlvoFieldSet* m_pVolumeSet = nullptr;
    QWidget* m_pVolumeContent = nullptr;
    UlvoScrollArea* m_pCardStrip = nullptr;
    QWidget* m_pCardRow = nullptr;
    QHBoxLayout* m_pCardLayout = nullptr;
    QWidget* m_pPreviousHolder = nullptr;
    QWidget* m_pNextHolder = nullptr;
    UlvoBaseButton* m_pPrevious = nullptr;
    UlvoBaseButton* m_pNext = nullptr;
    UlvoFitContentHeightTable* m_pVolumeTable = nullptr;
    QStandardItemModel* m_pVolumeModel = nullptr;
    UlvoFieldSet* m_pDriveSet = nullptr;
    QWidget* m_pDriveContent = nullptr;
    UlvoFitContentHeightTable* m_pDriveTable = nullptr;
    QStandardItemModel* m_pDriveModel = nullptr;
};
