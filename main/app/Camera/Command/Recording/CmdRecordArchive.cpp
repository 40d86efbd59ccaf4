/*
 * Fills, empties, enables and shows the archive part of the recording tab through the widgets that
 * AbstractCameraEdit hands out by index. Clear has to run before Select, because Select appends
 * the shares to whatever the combo already holds. Select takes its values from the camera's name
 * and fixed defaults or from the stored CamInfo, then holds the size field against the quota of a
 * share. Enable reads the two rotation boxes, so it belongs after Select. The commands keep no
 * state of their own; everything passes through the widgets.
 */
#include "main/app/Camera/Command/Recording/CmdRecordArchive.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// The INDEX_ values are the numbers GetEditor() knows the widgets by, so they cannot be changed
// here alone. CmdRecordFolder and CmdRecordPrefix use the same 45 to 48 as plain numbers.
enum {
    INDEX_NAME = 0,
    INDEX_FOLDER = 45,
    INDEX_PREFIX = 46,
    INDEX_CUSTOM_FOLDER = 47,
    INDEX_CUSTOM_PREFIX = 48,
    INDEX_SHARE = 49,
    INDEX_PATH = 50,
    INDEX_BY_DATE = 51,
    INDEX_DAYS = 52,
    INDEX_BY_SPACE = 53,
    INDEX_SIZE = 54,
    W_ARCHIVE = 22,
    TEXT_INVALID_SIZE = 1039,
};

// The archive widgets of one run, fetched once; ok is false when one is missing.
struct ArchiveWidgets
{
    explicit ArchiveWidgets(AbstractCameraEdit* edit)
    {
        // A widget that is absent or of another class ends up as null, since qobject_cast returns
        // null in both cases.
        auto get = [edit](int index) { return edit->GetEditor(index, QVariantList()); };
        customFolder = qobject_cast<QAbstractButton*>(get(INDEX_CUSTOM_FOLDER));
        folder = qobject_cast<UlvoLineEdit*>(get(INDEX_FOLDER));
        customPrefix = qobject_cast<QAbstractButton*>(get(INDEX_CUSTOM_PREFIX));
        prefix = qobject_cast<UlvoLineEdit*>(get(INDEX_PREFIX));
        byDate = qobject_cast<QAbstractButton*>(get(INDEX_BY_DATE));
        days = qobject_cast<UlvoLineEdit*>(get(INDEX_DAYS));
        bySpace = qobject_cast<QAbstractButton*>(get(INDEX_BY_SPACE));
        size = qobject_cast<UlvoLineEdit*>(get(INDEX_SIZE));
        share = qobject_cast<UlvoComboBox*>(get(INDEX_SHARE));
        path = qobject_cast<QLabel*>(get(INDEX_PATH));
        // The path label is left out of the test: the commands run without it, and each use of
        // path has its own null check.
        ok = customFolder && folder && customPrefix && prefix && byDate && days && bySpace && size && share;
    }
    QList<QObject*> All() const
    {
        QList<QObject*> all{customFolder, folder, customPrefix, prefix, byDate, days, bySpace, size, share};
        if (path)
            all.append(path);
        return all;
    }

    QAbstractButton* customFolder;
    UlvoLineEdit* folder;
    QAbstractButton* customPrefix;
    UlvoLineEdit* prefix;
    QAbstractButton* byDate;
    UlvoLineEdit* days;
    QAbstractButton* bySpace;
    UlvoLineEdit* size;
    UlvoComboBox* share;
    QLabel* path;
    bool ok = false;
};

void SetText(UlvoLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // setText() leaves the cursor at the end; moving it to the start keeps the beginning of a long
    // text in view.
    edit->setCursorPosition(0);
}

// Appends to the combo without emptying it, and keeps each path as user data, where CurrentPath()
// and findData() look for it. Without share information the combo stays as it is.
void AddShares(UlvoComboBox* share, ShareFolderInfo* shares)
{
    if (!shares)
        return;
    const QStringList names = shares->GetShareDisplayList();
    const QStringList paths = shares->GetSharePathList();
    // Names and paths are paired by position. value(i) yields an empty path where the path list is
    // shorter, while at(i) would be out of range.
    for (int i = 0; i < names.size(); ++i) {
        if (!names.at(i).isEmpty())
            share->AddItem(names.at(i), paths.value(i));
    }
}

QString CurrentPath(UlvoComboBox* share)
{
    // An index of -1 means that no share is selected; the path label then goes blank.
    return share->currentIndex() < 0 ? QString() : share->currentData(Qt::UserRole).toString();
}

// Only part of the widgets is listed; the custom name boxes and the share combo are covered by
// ArchiveWidgets::ok.
const QList<int> kArchiveIndexes = {INDEX_FOLDER, INDEX_PREFIX, INDEX_BY_DATE, INDEX_DAYS, INDEX_BY_SPACE, INDEX_SIZE};
} // namespace

CmdRecordArchiveClear::CmdRecordArchiveClear() : AbstractCamEditCmd(STEP_CLEAR, 0, W_ARCHIVE) {}

void CmdRecordArchiveClear::Execute(const CamEditCmdParams& params)
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors(kArchiveIndexes)) {
        CMD_LOG(LOG_INFO, "Record archive command abort");
        return;
    }
    const ArchiveWidgets w(GetCameraEdit());
    if (!w.ok) {
        CMD_LOG(LOG_INFO, "Record archive command abort");
        return;
    }
    // Holds until the function returns, so that emptying the widgets does not set off the slots
    // connected to them.
    const UlvoSignalBlocker blocker(w.All());
    w.customFolder->setChecked(false);
    w.folder->clear();
    w.customPrefix->setChecked(false);
    w.prefix->clear();
    w.share->clear();
    // A saved camera receiving a new capability keeps its rotation settings.
    if (!(params.editorKind == CamEditCmdParams::KIND_EDIT && params.capSource == CamEditCmdParams::SOURCE_CAP)) {
        // SelectFromCapInfo() has the matching test: where this block is skipped, no rotation
        // defaults are written over the kept values, at least for an edited camera.
        w.byDate->setChecked(false);
        w.days->clear();
        w.bySpace->setChecked(false);
        w.size->clear();
    }
}

CmdRecordArchiveSelect::CmdRecordArchiveSelect() : AbstractCamEditCmd(STEP_SELECT, 7, W_ARCHIVE) {}

void CmdRecordArchiveSelect::Execute(const CamEditCmdParams& params)
{
    if (!CheckCameraEdit() || !CheckCapInfo() || !CheckEditors(kArchiveIndexes)) {
        CMD_LOG(LOG_INFO, "Record archive select command abort");
        return;
    }
    const ArchiveWidgets w(GetCameraEdit());
    if (!w.ok) {
        CMD_LOG(LOG_INFO, "Record archive select command abort");
        return;
    }
    // Both helpers run under this blocker and after the checks above, so they fetch the same
    // widgets again without testing ok.
    const UlvoSignalBlocker blocker(w.All());
    if (params.capSource == CamEditCmdParams::SOURCE_CAP)
        SelectFromCapInfo(params);
    else if (params.capSource == CamEditCmdParams::SOURCE_CAM_INFO)
        SelectFromCamInfo();
    else
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", params.capSource);

    ShareFolderInfo* shares = GetCameraEdit()->GetShareFolderInfo();
    const int quota = shares ? shares->GetQuota(w.share->currentIndex()) : 0;
    // Without a positive quota the range stays as it was. A quota of 500 admits sizes from 1 to
    // 500.
    if (quota > 0)
        w.size->SetRange(1, quota, true);
    // Comes after SetRange(), so that the text is judged by the new limits.
    w.size->Validate();
    // With no share chosen there is nothing to measure the size against, so the field is marked
    // invalid and given a tooltip.
    if (w.share->currentIndex() < 0)
        w.size->SetLegalWithToolTip(false, GetText(TEXT_INVALID_SIZE), true);
    else
        w.size->SetLegalWithToolTip(true, QString(), true);
}

void CmdRecordArchiveSelect::SelectFromCapInfo(const CamEditCmdParams& params)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* name = qobject_cast<QLineEdit*>(edit->GetEditor(INDEX_NAME, QVariantList()));
    if (!name) {
        CMD_LOG(LOG_NOTICE, "record folder selector from cam cap abort");
        return;
    }
    const ArchiveWidgets w(edit);
    // Folder and prefix both start out as the camera's name with their boxes unticked, so neither
    // counts as custom yet.
    w.customFolder->setChecked(false);
    SetText(w.folder, name->text());
    w.customPrefix->setChecked(false);
    SetText(w.prefix, name->text());
    AddShares(w.share, edit->GetShareFolderInfo());
    w.share->Validate();
    if (w.path)
        w.path->setText(CurrentPath(w.share));
    // An edited camera keeps the rotation values already in its widgets. The other kinds start
    // with 30 days filled in but switched off, and a size limit of 10 switched on.
    if (params.editorKind != CamEditCmdParams::KIND_EDIT) {
        w.byDate->setChecked(false);
        SetText(w.days, QStringLiteral("30"));
        w.bySpace->setChecked(true);
        SetText(w.size, QStringLiteral("10"));
    }
}

void CmdRecordArchiveSelect::SelectFromCamInfo()
{
    if (!CheckCamInfo()) {
        CMD_LOG(LOG_INFO, "Record folder select from cam info abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    const CamInfo* camInfo = edit->GetCamInfo();
    const ArchiveWidgets w(edit);
    // An empty stored folder or prefix is only logged; the field is still set, to an empty text.
    if (camInfo->GetRecFolder().isEmpty())
        CMD_LOG(LOG_WARN, "Record folder from cam info is empty");
    if (camInfo->GetRecPrefix().isEmpty())
        CMD_LOG(LOG_WARN, "Record prefix from cam info is empty");
    w.customFolder->setChecked(camInfo->IsSetRecFolder());
    SetText(w.folder, camInfo->GetRecFolder());
    // Commit() has to follow SetText(): it fixes the stored text as the one RecordNameEnableCmd
    // brings back with Revert().
    w.folder->Commit();
    w.customPrefix->setChecked(camInfo->IsSetEvtPrefix());
    SetText(w.prefix, camInfo->GetRecPrefix());
    w.prefix->Commit();
    w.byDate->setChecked(camInfo->IsRotByDate());
    SetText(w.days, camInfo->GetRotByDate());
    w.bySpace->setChecked(camInfo->IsRotBySpace());
    SetText(w.size, camInfo->GetRotBySpace());
    AddShares(w.share, edit->GetShareFolderInfo());
    // findData() gives -1 when the stored path is not among the shares. The combo then has no
    // selection, the path label is blank and Execute() marks the size as invalid.
    w.share->setCurrentIndex(w.share->findData(camInfo->GetRecSharePath(), Qt::UserRole, Qt::MatchExactly));
    if (w.path)
        w.path->setText(CurrentPath(w.share));
    w.share->Validate();
}

CmdRecordArchiveEnable::CmdRecordArchiveEnable() : AbstractCamEditCmd(STEP_ENABLE, 0, W_ARCHIVE) {}

void CmdRecordArchiveEnable::Execute(const CamEditCmdParams&)
{
    if (!CheckCameraEdit() || !CheckCapInfo() ||
        !CheckEditors({INDEX_NAME, INDEX_CUSTOM_FOLDER, INDEX_FOLDER, INDEX_CUSTOM_PREFIX, INDEX_PREFIX, INDEX_BY_DATE,
                       INDEX_DAYS, INDEX_BY_SPACE, INDEX_SIZE})) {
        CMD_LOG(LOG_INFO, "Record archive enable command abort");
        return;
    }
    const ArchiveWidgets w(GetCameraEdit());
    if (!w.ok) {
        CMD_LOG(LOG_INFO, "Record archive enable command abort");
        return;
    }
    const UlvoSignalBlocker blocker(QList<QObject*>{w.byDate, w.days, w.bySpace, w.size});
    // A limit that is switched off keeps its number in the disabled field, so ticking the box
    // again brings the old value back.
    w.days->setEnabled(w.byDate->isChecked());
    w.size->setEnabled(w.bySpace->isChecked());
}

CmdRecordArchiveShow::CmdRecordArchiveShow() : AbstractCamEditCmd(STEP_SHOW, 0, W_ARCHIVE) {}

void CmdRecordArchiveShow::Execute(const CamEditCmdParams& params)
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_CUSTOM_FOLDER, INDEX_FOLDER, INDEX_CUSTOM_PREFIX, INDEX_PREFIX})) {
        CMD_LOG(LOG_DEBUG, "Show record archive abort");
        return;
    }
    // Batch adding hides the two name fields. Every other kind shows them explicitly, so the
    // result does not depend on an earlier run.
    const bool visible = params.editorKind != CamEditCmdParams::KIND_BATCH_ADD;
    GetCameraEdit()->SetEditorVisible(INDEX_FOLDER, visible, QVariantList());
    GetCameraEdit()->SetEditorVisible(INDEX_PREFIX, visible, QVariantList());
}
