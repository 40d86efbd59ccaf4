#pragma once
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoConditionData.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <vector>

class FilterCamListDelegate;
class QStandardItemModel;

// The camera (or device) chooser of a filter pop-up: a check box and a name per row, all
// checked by default. As a field it commits, reverts and resets its rows, and as a
// condition it names the checked cameras (text 3433 alone when none is checked).
// Row contract: column 0 holds the check state as a bool in the display role, the camera
// id in role 257 and its recording server's id in role 258; column 1 the name (display and
// tool tip). Owners fill the source model (GetSourceModel or AddCamera); the view sorts it
// through the table's proxy. Widget owned by its Qt parent; GUI thread.
class FilterCamList : public UlvoTable, public UlvoRevertable, public UlvoConditionData
{
    Q_OBJECT
public:
    enum { CamIdRole = 257, ServerIdRole = 258 };
    enum { ModeCamera = 0, ModeDevice = 1 };

    struct CamRow
    {
        int camId = 0;
        int serverId = 0;
        QString name;
        bool blChecked = true;
    };

    FilterCamList(QWidget* parent, int mode);

    QStandardItemModel* GetSourceModel() const { return m_pModel; }
    void AddCamera(int camId, int serverId, const QString& name, bool checked = true);
    // One row at that place of the source model.
    void InsertCamera(int position, const CamRow& row);
    // Replaces every row at once (one insertion, the header box computed once): the way to
    // fill a whole list.
    void SetCameras(const std::vector<CamRow>& rows);
    // The same, the rows committed as they are given, without reading them back.
    void SetCommittedCameras(std::vector<CamRow> rows);
    // A few rows changed in place, the committed rows changed alike while they are the list's
    // own: a list of a big site's devices follows a push by the rows it names.
    void InsertCameras(int position, const std::vector<CamRow>& rows);
    void RemoveCameras(int position, int count);
    void RenameCamera(int position, const QString& name);
    void UpdateHeaderText();
    int GetMode() const { return m_nMode; }
    FilterCamListDelegate* GetDelegate() const { return m_pDelegate; }
    // The rows read back from the model so far (to commit or compare them).
    qint64 GetRowsReadBack() const { return m_rowsReadBack; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;
    QString GetVarName() const override;
    QStringList GetConditionValues() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<CamRow> ReadRows() const;
    void InsertRow(const CamRow& row);
    bool SetHeaderTracking(bool on);

    int m_nMode;
    QStandardItemModel* m_pModel;
    FilterCamListDelegate* m_pDelegate = nullptr;
    std::vector<CamRow> m_committedRows;
    // The committed rows are the model's own, row for row: a commit has nothing to read and
    // the list is not dirty. Any change of the model but the list's own edits above ends it.
    bool m_committedInStep = true;
    bool m_inOwnEdit = false;
    mutable qint64 m_rowsReadBack = 0;
};
