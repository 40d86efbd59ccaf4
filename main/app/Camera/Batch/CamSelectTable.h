#pragma once
#include "gui/Grid/UlvoGroupTable.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/WebApi/CamProfileData.h"

#include <QIcon>
#include <QList>

class ProfileLoader;
class QStandardItem;
class QStandardItemModel;

// Item-data roles of the camera select table's entry rows (column 0 unless noted).
enum CAM_SELECT_ROLE {
    CAM_SELECT_ROLE_SORT = 256,        // name (col 0); check value (col 1)
    CAM_SELECT_ROLE_TYPE = 257,        // profile entry type (col 0); model-differs flag (col 1)
    CAM_SELECT_ROLE_ID = 258,          // "objId"
    CAM_SELECT_ROLE_DEVICE_TYPE = 261, // "deviceType"
    CAM_SELECT_ROLE_STATUS = 262,      // "status"
};

// A camera status a batch copy may target: normal, failed connection and disabled cameras.
bool IsCamEditable(int status);

// The select table's proxy: while a filter text is typed the all-cameras rows are hidden
// (their cameras are lifted beside them); otherwise the grouped tables' rule.
class CamSelectProxyModel : public UlvoGroupProxyModel
{
    Q_OBJECT
public:
    explicit CamSelectProxyModel(QObject* parent);
    bool FilterAcceptsCheckedRow(const int& sourceRow, const QModelIndex& sourceParent) const override;
    void Refilter() { invalidateFilter(); }
};

// The target cameras of a batch copy: the logged-in user's privilege profile grouped under
// one bold row per recording server, all-cameras rows holding their cameras, camera groups
// beside them; a check column whose box is a tick where the camera may differ in model from
// the source camera. Edit mode shows everything, preview mode only the checked rows.
// Filled once by the page that hosts it. GUI thread.
class CamSelectTable : public UlvoGroupTable
{
    Q_OBJECT
public:
    CamSelectTable(QWidget* parent, int mode, int sourceCamId);

    void Refresh();
    ProfileLoader* GetProfileLoader();
    // "camIdList" and "camGrpListId": the checked camera and camera group ids, comma-joined.
    void FillSelectedIds(Json::Value& params) const;
    bool IsNoneChecked() const;
    void SetAllCamTreeFlat(bool flat);
    bool IsFlat() const { return m_blFlat; }

    QString GetIconToolTip(const QModelIndex& index) const override;
    QString GetTextToolTip(const QModelIndex& index) const override;
    QAbstractItemModel* GetSourceModel() const override;
    void UpdateMode() override;
    UlvoGroupProxyModel* GetProxyModel() override;

signals:
    void SigBeforeRefresh();
    void SigRefreshed();

public slots:
    void SlotAddCamera(QList<CamProfileData> CamList);
    void SlotShowMsgWidget(QString strMsg);
    void SlotUpdateFilter(const QString& strFilterText) override;
    void SlotCollapseAll() override;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

private:
    void AddCamData(QStandardItem* serverRow, QStandardItem** allCamRow, const CamProfileData& entry);
    QStandardItem* AddCamera(QStandardItem* parent, const CamProfileData& entry);
    bool IsModelDiffer(int camId) const;
    const QIcon& CheckIcon(bool preview, bool modelDiffers) const;
    void SetDescendantChecks(const QModelIndex& shownRow, int state);
    int RecomputeParentCheck(const QModelIndex& shownRow);
    int RecomputeSourceCheck(QStandardItem* row);
    void UpdateCheckIconRecursive(QStandardItem* parent, bool preview);
    void UpdateAllCamTree();
    // Moves the camera rows (type 0) among from's children, in order, to `to` at position.
    void MoveCameraRows(QStandardItem* from, QStandardItem* to, int position);

    int m_sourceCamId;
    bool m_blFlat = false;
    ProfileLoader* m_loader = nullptr;
    QStandardItemModel* m_sourceModel;
    CamSelectProxyModel* m_proxy = nullptr;
    QIcon m_checkIcon;
    QIcon m_previewCheckIcon;
    QIcon m_tickIcon;
    QIcon m_previewTickIcon;
};
