/*
 * Fills the record, live and mobile combos with the streams on offer and selects which stream
 * serves which role. The combos are handled as an array in that fixed order, and log texts, rule
 * engine answers and stored numbers are lined up with it by index. Clearing comes before loading,
 * which only appends, and selecting comes after it. Signals of all three are blocked meanwhile, so
 * handlers do not see a half-finished allocation. The chosen texts are what the stream profile
 * commands later read to learn which streams are in use.
 */
#include "main/app/Camera/Command/Stream/CmdStmSetup.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"

namespace {
// The position in this array is the role number used throughout: 0 record, 1 live, 2 mobile.
// Reordering it would mismatch the log texts and the stream arrays.
const int kRoleIndexes[3] = {AbstractCameraEdit::EDITOR_REC_STREAM, AbstractCameraEdit::EDITOR_LIVE_STREAM,
                             AbstractCameraEdit::EDITOR_MOBILE_STREAM};

// The three role combos, or false when one is missing or of another class.
bool RoleCombos(AbstractCameraEdit* edit, UlvoComboBox* combos[3])
{
    for (int role = 0; role < 3; ++role) {
        combos[role] = CmdEditor<UlvoComboBox>(edit, kRoleIndexes[role]);
        if (!combos[role])
            return false;
    }
    return true;
}
} // namespace

void CmdStmSetupClear::Execute()
{
    UlvoComboBox* combos[3];
    // RoleCombos comes last in the chain, so combos is filled only if the earlier checks pass; the
    // array must not be read unless the whole condition is false.
    if (!CheckCameraEdit() || !CheckEditors({19, 20, 21}) || !RoleCombos(GetCameraEdit(), combos)) {
        CMD_LOG(LOG_INFO, "Clear stream setup command abort");
        return;
    }
    UlvoSignalBlocker blocker(QList<QObject*>{combos[0], combos[1], combos[2]});
    for (UlvoComboBox* combo : combos)
        combo->clear();
}

void CmdStmSetupLoad::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return;
    }
    static const char* const missing[3] = {"record stream combobox is null", "live stream combobox is null",
                                           "mobile stream combobox is null"};
    UlvoComboBox* combos[3];
    // Looks the combos up one by one instead of through RoleCombos, so that the log can name the
    // missing role.
    for (int role = 0; role < 3; ++role) {
        combos[role] = CmdEditor<UlvoComboBox>(edit, kRoleIndexes[role]);
        if (!combos[role]) {
            CMD_LOG(LOG_ERROR, "%s", missing[role]);
            return;
        }
    }
    UlvoSignalBlocker blocker(QList<QObject*>{combos[0], combos[1], combos[2]});
    RbCameraSelector* engine = edit->GetRuleEngine();
    if (!engine) {
        CMD_LOG(LOG_ERROR, "camera selector is null");
        return;
    }
    if (!edit->GetCamInfo()) {
        CMD_LOG(LOG_ERROR, "Cam info is null");
        return;
    }
    // With no streams from the rule engine, stream 1 is offered, so that no role combo is left
    // without an entry.
    QList<int> streams = engine->GetStmList();
    if (streams.isEmpty())
        streams.append(1);
    // Each role gets the full list: streams 1 and 2 give two entries in each of the three combos.
    // No data is attached, so the mapped text has to contain the number.
    for (int stmNo : streams)
        for (UlvoComboBox* combo : combos)
            combo->AddItem(MapStreamNo(stmNo));
}

void CmdStmSetupSelect::Execute()
{
    UlvoComboBox* combos[3];
    if (!CheckCameraEdit() || !CheckEditors({19, 20, 21}) || !RoleCombos(GetCameraEdit(), combos)) {
        CMD_LOG(LOG_INFO, "Select stream setup command abort");
        return;
    }
    // Stays in force for both select methods, since it is released only when Execute returns.
    UlvoSignalBlocker blocker(QList<QObject*>{combos[0], combos[1], combos[2]});
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP:
        SelectStmAllocFromCapInfo(combos);
        return;
    case CamEditCmdParams::SOURCE_CAM_INFO:
        SelectStmAllocFromCamInfo(combos);
        return;
    default:
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
    }
}

void CmdStmSetupSelect::SelectStmAllocFromCapInfo(UlvoComboBox* const combos[3])
{
    RbCameraSelector* engine = GetCameraEdit()->GetRuleEngine();
    if (!engine) {
        CMD_LOG(LOG_ERROR, "camera selector is null");
        return;
    }
    const int streams[3] = {engine->GetRecordStm(), engine->GetLiveStm(), engine->GetMobileStm()};
    static const char* const missing[3] = {"record stream text of no '%d' is not found in combo box",
                                           "live stream text of no '%d' is not found in combo box",
                                           "mobile stream text of no '%d' is not found in combo box"};
    // A role whose stream is not in its combo is logged, and the remaining roles are still
    // selected.
    for (int role = 0; role < 3; ++role) {
        if (combos[role]->SetCurrentByText(MapStreamNo(streams[role]), -1) < 0)
            CMD_LOG(LOG_ERROR, missing[role], streams[role]);
    }
}

void CmdStmSetupSelect::SelectStmAllocFromCamInfo(UlvoComboBox* const combos[3])
{
    const CamInfo* camInfo = GetCameraEdit()->GetCamInfo();
    if (!camInfo)
        return;
    // By role: a stored list without commas only keeps the distinct numbers, not their roles.
    QStringList texts;
    for (int stmNo : camInfo->GetRoleStreamNoList())
        texts.append(MapStreamNo(stmNo));
    // All three roles need an entry. Two numbers would leave mobile without one, so nothing is
    // selected at all; entries after the third are ignored.
    if (texts.size() <= 2) {
        CMD_LOG(LOG_ERROR, "Stream list is invalid [%s]", qUtf8Printable(texts.join(QLatin1Char(','))));
        return;
    }
    for (int role = 0; role < 3; ++role) {
        // A stored stream that was not loaded is added to this role's combo only. For the stored
        // list 1, 2, 3 with streams 1 and 2 loaded, just the mobile combo gains an entry.
        if (combos[role]->findText(texts.at(role)) < 0)
            combos[role]->AddItem(texts.at(role));
        combos[role]->SetCurrentByText(texts.at(role), -1);
    }
}
