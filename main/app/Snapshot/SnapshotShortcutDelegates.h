#pragma once
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"

class SnapshotListWidget;

// The desktop shortcut of one snapshot (it opens the editor on that snapshot alone) or of
// the list's selected date entry. Owned by the list page. GUI thread.
class SnapshotCreateDesktopShortcutDelegate : public CreateDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit SnapshotCreateDesktopShortcutDelegate(QWidget* owner);

    // The snapshot members of a shortcut record for a row, on a server.
    static void FillSnapshotShortcut(Json::Value& shortcut, const QModelIndex& item, int hbId);

protected:
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override;
    void FillCategItemShortcut(Json::Value& shortcut) override;

private:
    int OwnerHbId() const;
    QWidget* m_pOwnerWidget;
};

// Opens a snapshot or date shortcut inside the Snapshot app: asks the server whether the
// snapshot still exists, clears the filter and lets the base select entry and row.
// Owned by the list page. GUI thread.
class SnapshotLaunchDesktopShortcutDelegate : public LaunchDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit SnapshotLaunchDesktopShortcutDelegate(SnapshotListWidget* list);

    // The snapshot id of a record id "<part>_<id>"; false unless it has exactly two parts.
    static bool SnapshotIdOfRecordId(const QString& recordId, int* id);

protected:
    bool HasListItem() override { return true; }
    void SelectListItem() override;
    bool HasCategItem() override { return true; }
    void SelectCategItem() override;
    void OnCategoryChanged() override {}
    void OnParamParsed() override;

private:
    SnapshotListWidget* m_pList;
};

// The snapshot editor's launch parameters ("HbId", "HbName", "SnapshotId", "blNoNavigate")
// of a desktop shortcut record this app made: its "param" "hbId" and its "launchParams"
// "snapshot:snapshot_editor" "filter" "idList".
Json::Value SnapshotEditorParamsOfShortcut(const Json::Value& shortcut);
