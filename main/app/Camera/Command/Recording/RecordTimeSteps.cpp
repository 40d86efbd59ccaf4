/*
 * Runs the steps shared by the record length, pre-record and post-record combos. A
 * RecordTimeSetting supplies what differs between them: editor indexes, a word for the log, and
 * functions that pick the matching lists, default and stored value. Execute() chooses the step
 * from GetT(). Load appends and Select needs items, so the order is Clear, Load, Select; Reload
 * does all three by itself when the edge mode changes. Load, Reload and Show also read the edge
 * storage box and the retrieval combo, which must hold their values by then.
 */
#include "main/app/Camera/Command/Recording/RecordTimeSteps.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapInfo.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum { INDEX_EDGE_ENABLE = 34, INDEX_RETRIEVE = 39 };

// Appends only; whoever needs a fresh list empties the combo first.
void AddAll(UlvoComboBox* combo, const QStringList& texts)
{
    for (const QString& text : texts)
        combo->AddItem(text, QVariant());
}
} // namespace

// Each of these settings is built on the first call and lives until the program ends, so the
// returned reference stays valid for the commands. The values are given by position and must keep
// the order of the members in RecordTimeSetting.
const RecordTimeSetting& RecordIntervalSetting()
{
    // The -1 is the show index: the record length has no editor to hide, and Show() returns at
    // once for it.
    static const RecordTimeSetting setting{19,
                                           42,
                                           -1,
                                           "record interval",
                                           [](const CamEdgeStgCap& c) { return c.clipLenList; },
                                           [](const CamEdgeStgCap& c) { return c.stdClipLenList; },
                                           [](const CamEdgeStgCap& c) { return c.defClipLen; },
                                           [](const CamEdgeStgCap&) { return true; },
                                           [](const CamInfo& i) { return i.GetRecTime(); }};
    return setting;
}

const RecordTimeSetting& PrerecordTimeSetting()
{
    // Here the editor that is filled and the one that is shown or hidden are the same, 43; the
    // post-record setting does likewise with 44.
    static const RecordTimeSetting setting{20,
                                           43,
                                           43,
                                           "prerecord time",
                                           [](const CamEdgeStgCap& c) { return c.preRecList; },
                                           [](const CamEdgeStgCap& c) { return c.stdPreRecList; },
                                           [](const CamEdgeStgCap& c) { return c.defPreRec; },
                                           [](const CamEdgeStgCap& c) { return c.hasPreRec; },
                                           [](const CamInfo& i) { return i.GetPreRecTime(); }};
    return setting;
}

const RecordTimeSetting& PostrecordTimeSetting()
{
    static const RecordTimeSetting setting{21,
                                           44,
                                           44,
                                           "postrecord time",
                                           [](const CamEdgeStgCap& c) { return c.postRecList; },
                                           [](const CamEdgeStgCap& c) { return c.stdPostRecList; },
                                           [](const CamEdgeStgCap& c) { return c.defPostRec; },
                                           [](const CamEdgeStgCap& c) { return c.hasPostRec; },
                                           [](const CamInfo& i) { return i.GetPostRecTime(); }};
    return setting;
}

RecordTimeCmd::RecordTimeCmd(const RecordTimeSetting& s, int t, int r, int source)
    : AbstractCamEditCmd(t, r, s.w), setting(s), dataSource(source)
{
}

void RecordTimeCmd::Execute()
{
    // A step not listed here is ignored without a log line. The data source matters to Select()
    // alone.
    switch (GetT()) {
    case STEP_CLEAR:
        Clear();
        break;
    case STEP_LOAD:
        Load();
        break;
    case STEP_SELECT:
        Select();
        break;
    case STEP_RELOAD:
        Reload();
        break;
    case STEP_SHOW:
        Show();
        break;
    default:
        break;
    }
}

void RecordTimeCmd::Clear()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = edit ? qobject_cast<UlvoComboBox*>(edit->GetEditor(setting.index, QVariantList())) : nullptr;
    if (!combo) {
        CMD_LOG(LOG_ERROR, "%s combobox is null", setting.word);
        return;
    }
    // clear() changes the current index, which would otherwise notify connected slots in the
    // middle of the refill.
    const UlvoSignalBlocker blocker(combo);
    combo->clear();
}

void RecordTimeCmd::Load()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "camera edit is null");
        return;
    }
    auto* edgeBox = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_EDGE_ENABLE, QVariantList()));
    if (!edgeBox) {
        CMD_LOG(LOG_ERROR, "edge storage check is null");
        return;
    }
    auto* retrieve = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_RETRIEVE, QVariantList()));
    if (!retrieve) {
        CMD_LOG(LOG_ERROR, "edge storage retrieve combobox is null");
        return;
    }
    auto* combo = qobject_cast<UlvoComboBox*>(edit->GetEditor(setting.index, QVariantList()));
    if (!combo) {
        CMD_LOG(LOG_ERROR, "%s combobox is null", setting.word);
        return;
    }
    CameraCapInfo* cap = edit->GetCapInfo();
    if (!cap) {
        CMD_LOG(LOG_ERROR, "cap info is null");
        return;
    }
    const CamEdgeStgCap& edge = cap->GetEdgeStgCap();
    // All three conditions must hold. A camera with edge storage whose box is unticked, or whose
    // retrieval combo shows another method, gets the fixed list. The method is recognised by its
    // displayed text, so the combo must be filled from the same text lookup.
    const bool edgeMode = edge.hasEdgeStg && edgeBox->isChecked() && retrieve->currentText() == GetText(1353);
    const QStringList list = edgeMode ? setting.edgeList(edge) : setting.fixedList(edge);
    // The combo is left as it was. If Clear() has just emptied it, Select() then stops at its own
    // count test.
    if (list.isEmpty()) {
        CMD_LOG(LOG_ERROR, "no %s retrieved from camera cap info", setting.word);
        return;
    }
    const UlvoSignalBlocker blocker(combo);
    AddAll(combo, list);
}

void RecordTimeCmd::Select()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = edit ? qobject_cast<UlvoComboBox*>(edit->GetEditor(setting.index, QVariantList())) : nullptr;
    if (!combo) {
        CMD_LOG(LOG_ERROR, "%s combobox is null", setting.word);
        return;
    }
    if (combo->count() == 0) {
        CMD_LOG(LOG_ERROR, "no item to select in %s combobox", setting.word);
        return;
    }
    const UlvoSignalBlocker blocker(combo);
    // The capability gives the default, the CamInfo the stored value. An empty default ends the
    // step without touching the selection, while a stored value is tried as it is.
    if (dataSource == CamEditCmdParams::SOURCE_CAP) {
        CameraCapInfo* cap = edit->GetCapInfo();
        if (!cap) {
            CMD_LOG(LOG_ERROR, "cap info is null");
            return;
        }
        const QString def = setting.defaultText(cap->GetEdgeStgCap());
        if (def.isEmpty()) {
            CMD_LOG(LOG_ERROR, "default %s from cap info is empty", setting.word);
            return;
        }
        combo->SetCurrentByText(def, -1);
        // A miss is found by reading the text back: if the default is not in the list, the combo
        // shows something else and the mismatch is logged.
        if (combo->currentText() != def)
            CMD_LOG(LOG_ERROR, "default %s '%s' not found", setting.word, qPrintable(def));
    } else if (dataSource == CamEditCmdParams::SOURCE_CAM_INFO) {
        CamInfo* camInfo = edit->GetCamInfo();
        if (!camInfo) {
            CMD_LOG(LOG_ERROR, "select %s from cam info with cam info null", setting.word);
            return;
        }
        const QString stored = setting.stored(*camInfo);
        combo->SetCurrentByText(stored, -1);
        // A stored time can be absent from the list that Load() chose, for instance when it
        // belongs to the other mode's list. This is logged and no default is put in its place,
        // unlike in Reload().
        if (combo->currentText() != stored)
            CMD_LOG(LOG_ERROR, "%s from cam info '%s' is not in %s combo box", setting.word, qPrintable(stored),
                    setting.word);
    } else {
        CMD_LOG(LOG_ERROR, "unhandled data source '%d'", dataSource);
    }
}

// Swaps the list after a change of edge mode and keeps the user's choice where the new list has
// it. Unlike Load() it empties the combo itself, so it can run again and again without doubling
// the items.
void RecordTimeCmd::Reload()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() || !CheckEditors({INDEX_EDGE_ENABLE, INDEX_RETRIEVE, setting.index}) ||
        !edit->GetCapInfo()) {
        CMD_LOG(LOG_INFO, "Reload %s command abort", setting.word);
        return;
    }
    CMD_LOG(LOG_INFO, "Reload %s command start", setting.word);
    auto* edgeBox = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_EDGE_ENABLE, QVariantList()));
    auto* retrieve = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_RETRIEVE, QVariantList()));
    auto* combo = qobject_cast<UlvoComboBox*>(edit->GetEditor(setting.index, QVariantList()));
    if (!edgeBox || !retrieve || !combo) {
        CMD_LOG(LOG_INFO, "Reload %s command abort", setting.word);
        return;
    }
    const CamEdgeStgCap& edge = edit->GetCapInfo()->GetEdgeStgCap();
    // Comes before any change, so a camera without edge storage keeps its list and selection.
    if (!edge.hasEdgeStg) {
        CMD_LOG(LOG_ERROR, "Should not be triggered if not edge camera, abort");
        return;
    }
    const bool edgeMode = IsEdgeRetrieveOnSchedule(edgeBox->isChecked(), retrieve->currentText());
    const QStringList list = edgeMode ? setting.edgeList(edge) : setting.fixedList(edge);
    // Has to be read before clear(), which wipes the current text.
    const QString previous = combo->currentText();
    const QString def = setting.defaultText(edge);
    const UlvoSignalBlocker blocker(combo);
    combo->clear();
    AddAll(combo, list);
    combo->SetCurrentByText(previous, -1);
    // If 30 was chosen and the new list is 5, 10 and 15 with default 5, the lookup misses and 5 is
    // selected. The test for an empty text is needed because an unselected combo also reads as
    // empty and would pass for a match.
    if (combo->currentText() != previous || previous.isEmpty())
        combo->SetCurrentByText(def, -1);
}

void RecordTimeCmd::Show()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    // A negative show index means there is nothing to hide, so this is an ordinary exit and is not
    // logged.
    if (!edit || setting.showIndex < 0)
        return;
    auto* edgeBox = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_EDGE_ENABLE, QVariantList()));
    if (!edgeBox) {
        CMD_LOG(LOG_ERROR, "edge storage check is null");
        return;
    }
    auto* retrieve = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_RETRIEVE, QVariantList()));
    if (!retrieve) {
        CMD_LOG(LOG_ERROR, "edge storage retrieve combobox is null");
        return;
    }
    CameraCapInfo* cap = edit->GetCapInfo();
    if (!cap) {
        CMD_LOG(LOG_ERROR, "cap info is null");
        return;
    }
    const CamEdgeStgCap& edge = cap->GetEdgeStgCap();
    const bool edgeMode = edge.hasEdgeStg && edgeBox->isChecked() && retrieve->currentText() == GetText(1353);
    // The editor is hidden only in edge mode on a camera without such a list. All other cases show
    // it explicitly, which brings it back after the mode is left.
    if (edgeMode && !setting.hasEdgeList(edge))
        edit->HideEditor(setting.showIndex);
    else
        edit->ShowEditor(setting.showIndex);
}
