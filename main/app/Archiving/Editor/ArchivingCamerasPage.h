#pragma once
// The delegate header needs the view complete.
#include <QAbstractItemView>

#include "gui/Grid/UlvoTableDelegate.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>
#include <QWidget>

class ArchivingPageMgr;
class QSortFilterProxyModel;
class QStandardItemModel;
class UlvoCheckBoxHeaderView;
class UlvoLoadingMask;
class UlvoTable;

// The cameras of the source a task pulls: the source's list, the stored task's cameras the
// source no longer has (grey, not choosable) and a first row for all cameras.
class ArchivingCamerasPage : public QWidget, public ArchPageRevertable
{
    Q_OBJECT
public:
    enum { COL_NAME = 0, COL_IP, COL_OCCUPIED, COL_CHOOSE, COL_COUNT };

    ArchivingCamerasPage(QWidget* parent, ArchivingPageMgr* mgr);

    Json::Value Export();
    void Import();
    void ListCam(bool ok, const Json::Value& reply);
    void ListCamFromTask();
    bool HasCheckedCamera() const;
    bool IsListed() const { return m_blListed; }

    bool IsDirty() override;
    void Commit() override;

    QStandardItemModel* GetModel() const { return m_pModel; }
    QSortFilterProxyModel* GetProxy() const { return m_pProxy; }
    UlvoTable* GetTable() const { return m_pTable; }
    UlvoCheckBoxHeaderView* GetHeader() const { return m_pHeader; }
    UlvoLoadingMask* GetPageMask() const { return m_pMask; }

signals:
    // The camera list answered (or the stored one stands in); failure is the text to show
    // when ok is false.
    void SigListCamDone(bool ok, const QString& failure);

public slots:
    void SlotHeaderChecked(int LogicalIndex);
    void SlotUpdateCheckedUi(QModelIndex Index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ResetRows();
    void AddCameraRow(const Json::Value& camera, bool missing);
    void ApplyStoredSelection();
    void ApplyAllCamerasRow();
    bool IsRowChecked(int row) const;

    ArchivingPageMgr* m_pMgr;
    QStandardItemModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    UlvoTable* m_pTable = nullptr;
    UlvoCheckBoxHeaderView* m_pHeader = nullptr;
    UlvoTableDelegate* m_pDelegate = nullptr;
    UlvoLoadingMask* m_pMask = nullptr;
    QList<int> m_committed;
    bool m_blListed = false;
};

class ArchivingCamerasWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ArchivingCamerasWizardPage(QWidget* parent, ArchivingPageMgr* mgr);
    int NextId() override { return 4; }
    void ValidatePage(int* result) override;

private:
    ArchivingPageMgr* m_pMgr;
};
