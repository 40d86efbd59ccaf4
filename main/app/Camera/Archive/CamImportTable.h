#pragma once
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "lib/Json/JsonValue.h"

#include <QModelIndex>
#include <QString>

class QStandardItem;
class QStandardItemModel;
class UlvoListener;
class CamImportTable;

// The ints in decimal with the separator between them; an empty range gives "".
template <class It>
QString JoinIntList(It first, It last, const QString& separator)
{
    QString text;
    for (It it = first; it != last; ++it) {
        if (it != first)
            text += separator;
        text += QString::number(*it);
    }
    return text;
}

// Paints the import table and edits the quota cell of the hovered row: digits only, never
// at or above the target volume's size (one message at a time says so), never 0.
class ImportTableDelegate : public UlvoTableDelegate
{
    Q_OBJECT
public:
    explicit ImportTableDelegate(CamImportTable* table);

    void SetMaxQuota(double maxQuota) { m_maxQuota = maxQuota; }
    bool IsMessageShown() const { return m_blMsgShown; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SigOpenEditor(QModelIndex Index);
    void SigCloseEditor(QModelIndex Index);

public slots:
    void SlotHoverChanged(QModelIndex Index);
    void SlotQuotaCheckChanged();
    void SlotMsgDestroyed();

private:
    CamImportTable* m_pTable;
    double m_maxQuota = 0;
    mutable bool m_blMsgShown = false;
    QPersistentModelIndex m_hovered;
};

// The cameras of one configuration file: tick the cameras to import and set each one's
// storage quota, limited by the size of the volume that will hold its recordings
// (ULVO.Tarnwatch.Camera.Import ArchiveCamEnum). GUI thread.
class CamImportTable : public UlvoMultiSelectTable
{
    Q_OBJECT
public:
    enum { COL_CHECK, COL_NAME, COL_IP, COL_FOLDER, COL_QUOTA_ON, COL_QUOTA, COL_COUNT };
    static constexpr int kValueRole = Qt::UserRole;
    static constexpr int kCameraRole = Qt::UserRole + 1;

    explicit CamImportTable(QWidget* parent);
    ~CamImportTable() override;

    void LoadArchiveCamList(const QString& shareName, const QString& archiveName, int serverId);
    // The chosen cameras in file order, each with its quota, quota switch and "checked".
    Json::Value GetImportCamList() const;

    void ArchiveInfoBack(bool ok, const Json::Value& data);
    // The target volume's size in GB (0: unknown).
    void SetMaxQuota(double maxQuota);
    double GetMaxQuota() const { return m_maxQuota; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    ImportTableDelegate* GetDelegate() const { return m_pDelegate; }
    QModelIndex GetHoveredIndex() const { return m_hovered; }

signals:
    void SigLoadDone();
    void SigQuotaCheckChanged();
    void SigHoverChanged(QModelIndex Index);

public slots:
    void SlotViewportLeave();
    void SlotOpenEditor(QModelIndex Index);
    void SlotCloseEditor(QModelIndex Index);
    void dataChanged(const QModelIndex& TopLeft, const QModelIndex& BottomRight,
                     const QVector<int>& Roles = QVector<int>()) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The six cells of a camera of the file, the quota switch's rule applied.
    QList<QStandardItem*> MakeRow(const Json::Value& camera);
    void ApplyQuotaColour(int sourceRow, int column);
    void SetHovered(const QModelIndex& index);

    QStandardItemModel* m_pModel;
    ImportTableDelegate* m_pDelegate;
    UlvoListener* m_pViewportListener;
    int m_nReqId = 0;
    int m_nServerId = 0;
    double m_maxQuota = 0;
    QPersistentModelIndex m_hovered;
};
