/*
 * Fills, selects, greys and shows the encoding fields of streams 1 to 4 in the camera editor. The
 * commands keep no results of their own and meet only in the editor's widgets, the rule engine and
 * the stored camera info. Except when stored values are selected, the streams are found by reading
 * the record, live and mobile combos, so those must hold their texts first. Loading appends to
 * combos that clearing has emptied, selecting picks among what was loaded, and enabling judges by
 * what the combos then contain. Visibility follows the rule engine's answers together with the
 * role combos, not the values in the fields.
 */
#include "main/app/Camera/Command/Stream/CmdStmProfile.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Command/CamEditCmdSupport.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"

#include <QMetaObject>

namespace {
using Edit = AbstractCameraEdit;
// An index names a widget only together with a stream number: RESO with option 2 is the resolution
// combo of stream 2.
enum {
    PANEL = 22,
    RESO = 23,
    FPS = 24,
    BITRATE = 25,
    QUALITY = 26,
    CBR_LIST = 27,
    CBR_RANGE = 28,
    MAX_BITRATE = 29,
    AVG_BITRATE = 30
};

// Bitrate controls are told apart by comparing them with these looked-up texts, so the rule engine
// and the stored settings must deliver the control in the same wording, or no branch below
// matches.
QString Vbr()
{
    return TranslateTextKey("camera_vbr");
}
QString Cbr()
{
    return TranslateTextKey("camera_cbr");
}
QString Smart()
{
    return TranslateTextKey("camera_smart_stream");
}

// The smart stream's sub-control stands for it where one is given.
QString Effective(const QString& control, const QString& smartControl)
{
    // Smart with sub-control CBR gives CBR, smart with an empty sub-control stays smart, and VBR
    // stays VBR whatever the sub-control says.
    return control == Smart() && !smartControl.isEmpty() ? smartControl : control;
}

// The eight fields of one stream, all present, or none.
struct StreamFields
{
    UlvoComboBox* reso = nullptr;
    UlvoComboBox* fps = nullptr;
    UlvoComboBox* bitrate = nullptr;
    UlvoComboBox* quality = nullptr;
    UlvoComboBox* cbrList = nullptr;
    UlvoLineEdit* cbrRange = nullptr;
    UlvoLineEdit* maxBitrate = nullptr;
    UlvoLineEdit* avgBitrate = nullptr;
    // One missing widget makes the whole stream unusable for selecting, which is why the callers
    // test this before they touch a field.
    bool Complete() const
    {
        return reso && fps && bitrate && quality && cbrList && cbrRange && maxBitrate && avgBitrate;
    }
    // Meant for the signal blocker, after Complete() has held, so that the list has no null entry.
    QList<QObject*> All() const { return {reso, fps, bitrate, quality, cbrList, cbrRange, maxBitrate, avgBitrate}; }
};

// Selects the item whose data is the value, appending it when missing (not an empty value);
// an empty value and no match selects the last item.
void SelectOrAppendByData(UlvoComboBox* combo, const QString& value)
{
    // The comparison is exact and minds case: "1920X1080" does not find "1920x1080" and is treated
    // as missing.
    int index = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->AddItem(value, value);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

// The panel reacts to a new maximum once the run is over and signals flow again.
void QueueMaxBitrateFinished(UlvoLineEdit* line)
{
    // The call must be queued. Both callers still block the line's signals at this point, so a
    // direct emission would be swallowed; a queued one is delivered from the event loop, after the
    // blocker has gone out of scope.
    QMetaObject::invokeMethod(line, "editingFinished", Qt::QueuedConnection);
}
} // namespace

// Derives the numbers from the combo texts by looking for the digits 1 to 4. With record on
// "Stream 1", live on "Stream 2" and mobile on "Stream 1" the result is {1, 2}: a shared stream is
// counted once. This relies on the text holding no other digit. A missing role combo gives an
// empty set, which callers treat as no stream in use.
QSet<int> CmdStmProfileBase::GetActiveStmNo(bool countHiddenMobile) const
{
    QSet<int> active;
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* record = CmdEditor<UlvoComboBox>(edit, Edit::EDITOR_REC_STREAM);
    auto* live = CmdEditor<UlvoComboBox>(edit, Edit::EDITOR_LIVE_STREAM);
    auto* mobile = CmdEditor<UlvoComboBox>(edit, Edit::EDITOR_MOBILE_STREAM);
    if (!record || !live || !mobile)
        return active;
    for (int i = 1; i <= 4; ++i) {
        const QString number = QString::number(i);
        // isHidden() tells whether the mobile combo itself was hidden. Unlike !isVisible(), it
        // does not turn true just because a parent, such as a tab page in the background, is not
        // on screen.
        if (record->currentText().contains(number) || live->currentText().contains(number) ||
            ((countHiddenMobile || !mobile->isHidden()) && mobile->currentText().contains(number)))
            active.insert(i);
    }
    return active;
}

// Yields null when there is no editor or CmdEditor finds no fitting widget, so each caller has to
// test the result.
UlvoComboBox* CmdStmProfileBase::GetComboBox(int index, int stmNo) const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return nullptr;
    }
    return CmdEditor<UlvoComboBox>(edit, index, {stmNo});
}

UlvoLineEdit* CmdStmProfileBase::GetLineEdit(int index, int stmNo) const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return nullptr;
    }
    return CmdEditor<UlvoLineEdit>(edit, index, {stmNo});
}

void CmdStmProfileBase::SetVisible(int index, bool visible, int stmNo) const
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return;
    }
    edit->SetEditorVisible(index, visible, {stmNo});
}

// Items carry the raw value as data and its mapped name as text. The check for a missing item
// therefore goes by data, while the selection goes by the mapped text. An empty value is not
// added.
void CmdStmProfileBase::SelectVbr(UlvoComboBox* combo, const QString& value, bool addIfMissing) const
{
    if (addIfMissing && !value.isEmpty() &&
        combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combo->AddItem(MapQuality(value), value);
    if (combo->SetCurrentByText(MapQuality(value), -1) < 0)
        CMD_LOG(LOG_WARN, "Quality '%s' not in quality combo box", qUtf8Printable(value));
}

// Here text and data are the same string, so unlike the quality combo one search by text serves
// both the check and the selection.
void CmdStmProfileBase::SelectCbrList(UlvoComboBox* combo, const QString& value, bool addIfMissing) const
{
    if (addIfMissing && combo->findText(value) < 0)
        combo->AddItem(value, value);
    if (combo->SetCurrentByText(value, -1) < 0)
        CMD_LOG(LOG_WARN, "Cbr value '%s' not in cbr list combo box", qUtf8Printable(value));
}

// The text is set before it is checked, and a number outside the range is only logged: with a
// range of 64 to 8192, "9000" is still handed to the field. A text that is no number counts as 0
// in the check.
void CmdStmProfileBase::SelectCbrRange(UlvoLineEdit* line, const QString& value) const
{
    line->setText(value);
    const QPair<int, int> range = line->GetRange();
    const int number = value.toInt();
    if (number < range.first || number > range.second)
        CMD_LOG(LOG_WARN, "Cbr value '%s' not in valid range of cbr range", qUtf8Printable(value));
}

// Treats each stream on its own: one with a missing widget is logged and left untouched as a
// whole, and the loop goes on with the next. The role combos are asked with the hidden mobile one
// included, so its stream is emptied too.
void CmdStmProfileClear::Execute()
{
    if (!CheckCameraEdit()) {
        CMD_LOG(LOG_INFO, "Clear stream profile command abort");
        return;
    }
    for (int stmNo : GetActiveStmNo(true)) {
        UlvoComboBox* combos[5] = {GetComboBox(RESO, stmNo), GetComboBox(FPS, stmNo), GetComboBox(BITRATE, stmNo),
                                   GetComboBox(QUALITY, stmNo), GetComboBox(CBR_LIST, stmNo)};
        static const char* const missing[5] = {
            "Reso combobox of index '%d' is null", "Fps combobox of index '%d' is null",
            "Bitrate combobox of index '%d' is null", "Quality combobox of index '%d' is null",
            "Cbr list combobox of index '%d' is null"};
        bool complete = true;
        // Stops at the first missing combo, so a stream logs one error at most.
        for (int i = 0; i < 5 && complete; ++i) {
            if (!combos[i]) {
                CMD_LOG(LOG_ERROR, missing[i], stmNo);
                complete = false;
            }
        }
        UlvoLineEdit* range = complete ? GetLineEdit(CBR_RANGE, stmNo) : nullptr;
        if (complete && !range)
            CMD_LOG(LOG_ERROR, "Cbr range lineedit of index '%d' is null", stmNo);
        if (!range)
            continue;
        // Clearing a combo changes its current index; with signals blocked, no handler reacts to
        // half-emptied fields.
        UlvoSignalBlocker blocker(QList<QObject*>{combos[0], combos[1], combos[2], combos[3], combos[4], range});
        for (UlvoComboBox* combo : combos)
            combo->clear();
        range->clear();
    }
}

// Only appends choices and selects nothing on purpose; emptying is the job of CmdStmProfileClear,
// which has to come first. In contrast to clearing, a missing widget ends the whole run: streams
// handled before it keep their choices and later ones get none.
void CmdStmProfileLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckRuleEngine()) {
        CMD_LOG(LOG_INFO, "Load stream profile command abort");
        return;
    }
    const QSet<int> active = GetActiveStmNo(true);
    if (active.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No active stream number");
        return;
    }
    RbCameraSelector* engine = GetCameraEdit()->GetRuleEngine();
    QList<int> ordered = active.values();
    // A QSet has no dependable order. Sorting makes the streams load from the lowest number up, so
    // it is predictable which ones are done if a missing widget stops the run.
    std::sort(ordered.begin(), ordered.end());
    for (int stmNo : ordered) {
        UlvoComboBox* combos[5] = {GetComboBox(RESO, stmNo), GetComboBox(FPS, stmNo), GetComboBox(BITRATE, stmNo),
                                   GetComboBox(QUALITY, stmNo), GetComboBox(CBR_LIST, stmNo)};
        static const char* const missing[5] = {
            "Reso combobox is null at stream no '%d'", "Fps combobox is null at stream no '%d'",
            "Bit rate combobox is null at stream no '%d'", "Quality combobox is null at stream no '%d'",
            "Cbr list combobox is null at stream no '%d'"};
        for (int i = 0; i < 5; ++i) {
            if (!combos[i]) {
                CMD_LOG(LOG_ERROR, missing[i], stmNo);
                return;
            }
        }
        UlvoLineEdit* range = GetLineEdit(CBR_RANGE, stmNo);
        if (!range) {
            CMD_LOG(LOG_ERROR, "Cbr range edit is null at stream no '%d'", stmNo);
            return;
        }
        UlvoLineEdit* maximum = GetLineEdit(MAX_BITRATE, stmNo);
        if (!maximum) {
            CMD_LOG(LOG_ERROR, "Max bitrate edit is null at stream no '%d'", stmNo);
            return;
        }
        // The order must match that of combos, since both arrays are walked with the same index.
        const QStringList lists[5] = {engine->GetResoList(stmNo), engine->GetFpsList(stmNo),
                                      engine->GetBitRateList(stmNo), engine->GetQualityList(stmNo),
                                      engine->GetCbrList(stmNo)};
        for (int i = 0; i < 5; ++i) {
            UlvoSignalBlocker blocker(combos[i]);
            // Index 3 is the quality list, the one whose shown text differs from its value. The
            // raw value is kept as data so that a stored quality can be found again.
            for (const QString& value : lists[i])
                combos[i]->AddItem(i == 3 ? MapQuality(value) : value, value);
        }
        const QList<int> cbrRange = engine->GetCbrRange(stmNo);
        // The list is read as lower and upper limit. The same limits go to the constant bitrate
        // field and to the maximum bitrate field; with another size, neither range is changed.
        if (cbrRange.size() == 2) {
            for (UlvoLineEdit* line : {range, maximum}) {
                UlvoSignalBlocker blocker(line);
                line->SetRange(cbrRange.at(0), cbrRange.at(1), true);
            }
        } else {
            CMD_LOG(LOG_INFO, "Cbr range list size '%d' not equals to 2", int(cbrRange.size()));
        }
    }
}

void CmdStmProfileSelect::Execute()
{
    if (!GetCameraEdit()) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return;
    }
    switch (dataSource) {
    case CamEditCmdParams::SOURCE_CAP:
        SelectFromCapInfo();
        return;
    case CamEditCmdParams::SOURCE_CAM_INFO:
        SelectFromCamInfo();
        return;
    default:
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
    }
}

namespace {
// GetComboBox and GetLineEdit are protected, so this free function cannot call them itself. The
// lambdas are made inside a member function, which may, and they also bind the stream number.
// Entries can be null until Complete() has been checked.
StreamFields FieldsOf(const CmdStmProfileBase* cmd, std::function<UlvoComboBox*(int)> combo,
                      std::function<UlvoLineEdit*(int)> line)
{
    Q_UNUSED(cmd);
    StreamFields f;
    f.reso = combo(RESO);
    f.fps = combo(FPS);
    f.bitrate = combo(BITRATE);
    f.quality = combo(QUALITY);
    f.cbrList = combo(CBR_LIST);
    f.cbrRange = line(CBR_RANGE);
    f.maxBitrate = line(MAX_BITRATE);
    f.avgBitrate = line(AVG_BITRATE);
    return f;
}
} // namespace

// Shows the rule engine's current choice for each active stream. Nothing is added to a combo here:
// a value that loading did not offer is logged. Streams do not depend on each other, so the set's
// order does not matter.
void CmdStmProfileSelect::SelectFromCapInfo()
{
    if (!CheckRuleEngine())
        return;
    const QSet<int> active = GetActiveStmNo(true);
    if (active.isEmpty()) {
        CMD_LOG(LOG_WARN, "no active stream number");
        return;
    }
    RbCameraSelector* engine = GetCameraEdit()->GetRuleEngine();
    for (int stmNo : active) {
        const StreamFields f = FieldsOf(
            this, [&](int index) { return GetComboBox(index, stmNo); },
            [&](int index) { return GetLineEdit(index, stmNo); });
        if (!f.Complete()) {
            CMD_LOG(LOG_WARN, "Field editor needed by stream profile command not valid");
            continue;
        }
        const QString reso = engine->GetCurrentReso(stmNo);
        const QString fps = engine->GetCurrentFps(stmNo);
        const QString control = engine->GetCurrentBitRate(stmNo);
        const QString smart = engine->GetCurrentSmartBitRate(stmNo);
        const QString quality = engine->GetCurrentQuality(stmNo);
        const QString cbr = engine->GetCurrentCbr(stmNo);
        const QString average = engine->GetCurrentAvgBitrate(stmNo);
        const bool cbrListCap = engine->GetCbrListCap(stmNo);
        const bool cbrRangeCap = engine->GetCbrRangeCap(stmNo);
        // Lives until the end of this loop pass, so none of the eight fields can start a handler
        // while the others still hold old values.
        UlvoSignalBlocker blocker(f.All());
        if (f.reso->SetCurrentByText(reso, -1) < 0)
            CMD_LOG(LOG_DEBUG, "Reso '%s' not in reso combo box", qUtf8Printable(reso));
        if (f.fps->SetCurrentByText(fps, -1) < 0)
            CMD_LOG(LOG_DEBUG, "Fps '%s' not in fps combo box", qUtf8Printable(fps));
        f.maxBitrate->setText(cbr);
        f.avgBitrate->setText(average);
        QueueMaxBitrateFinished(f.maxBitrate);
        const QString effective = Effective(control, smart);
        if (f.bitrate->SetCurrentByText(effective, -1) < 0)
            CMD_LOG(LOG_WARN, "Bitrate '%s' not in bitrate combo box", qUtf8Printable(effective));
        const bool smartAlone = effective == Smart();
        // Works on the effective control. Smart with sub-control VBR sets the quality alone,
        // whereas smart without a sub-control sets both quality and constant bitrate.
        if (effective == Vbr() || smartAlone)
            SelectVbr(f.quality, quality, false);
        if (effective == Cbr() || smartAlone) {
            // The two capabilities are checked independently, so the list, the range field, both
            // or neither may receive the same value.
            if (cbrListCap)
                SelectCbrList(f.cbrList, cbr, false);
            if (cbrRangeCap)
                SelectCbrRange(f.cbrRange, cbr);
        } else if (!effective.isEmpty() && effective != Vbr()) {
            CMD_LOG(LOG_ERROR, "Unhandled bitrate control type '%s'", qUtf8Printable(effective));
        }
    }
}

// Shows the stored profiles. Values that loading did not offer are appended to the combos, so a
// stored setting can be displayed even when the rule engine does not list it.
void CmdStmProfileSelect::SelectFromCamInfo()
{
    if (!CheckCamInfo())
        return;
    const CamInfo* camInfo = GetCameraEdit()->GetCamInfo();
    // By role, whatever form the stored allocation has.
    const QList<int> streams = camInfo->GetRoleStreamNoList();
    // Stored values are asked for by position in the list, widgets by the stream number at that
    // position. For the list 1, 2, 1 with all fields present, position 0 fills stream 1, position
    // 1 stream 2, and position 2 fills stream 1 again, so the last position wins.
    int role = 0;
    for (int stmNo : streams) {
        const StreamFields f = FieldsOf(
            this, [&](int index) { return GetComboBox(index, stmNo); },
            [&](int index) { return GetLineEdit(index, stmNo); });
        if (!f.Complete()) {
            CMD_LOG(LOG_WARN, "Field editor needed by stream profile command not valid");
            continue;
        }
        const QString control = camInfo->GetBitrateCtrl(role);
        const QString cbr = camInfo->GetCbrBitrate(role);
        UlvoSignalBlocker blocker(f.All());
        SelectOrAppendByData(f.reso, camInfo->GetResolution(role));
        SelectOrAppendByData(f.fps, camInfo->GetFps(role));
        // Without a stored control the bitrate combo keeps the selection it has.
        if (!control.isEmpty())
            SelectOrAppendByData(f.bitrate, Effective(control, camInfo->GetSmartBitrateCtrl(role)));
        f.maxBitrate->setText(cbr);
        f.avgBitrate->setText(camInfo->GetAvgBitrate(role));
        QueueMaxBitrateFinished(f.maxBitrate);
        // Tests the stored control, not the effective one as above: smart with sub-control VBR
        // fills the quality and also both constant bitrate fields. CmdStmProfileShow decides which
        // of them appear.
        if (control == Vbr() || control == Smart())
            SelectVbr(f.quality, camInfo->GetQuality(role), true);
        if (control == Cbr() || control == Smart()) {
            SelectCbrList(f.cbrList, cbr, true);
            SelectCbrRange(f.cbrRange, cbr);
        }
        ++role;
    }
}

// Goes by the number of items, so it has to run after the combos were filled; earlier it would
// grey them all.
void CmdStmProfileEnable::Execute()
{
    if (!CheckCameraEdit()) {
        CMD_LOG(LOG_INFO, "Enable stream profile command abort");
        return;
    }
    for (int stmNo : GetActiveStmNo(true)) {
        for (int index : {RESO, FPS, BITRATE, QUALITY, CBR_LIST}) {
            if (UlvoComboBox* combo = GetComboBox(index, stmNo))
                combo->setEnabled(combo->count() > 0);
        }
        if (UlvoLineEdit* range = GetLineEdit(CBR_RANGE, stmNo)) {
            // The range field has no items to count and follows the bitrate combo instead. That
            // combo's state is set in the loop just above, so this step must stay behind it.
            UlvoComboBox* bitrate = GetComboBox(BITRATE, stmNo);
            range->setEnabled(bitrate && bitrate->isEnabled());
        }
    }
}

void CmdStmProfileShow::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!edit) {
        CMD_LOG(LOG_ERROR, "Camera edit is null");
        return;
    }
    RbCameraSelector* engine = edit->GetRuleEngine();
    if (!engine) {
        CMD_LOG(LOG_ERROR, "Camera selector is null");
        return;
    }
    // Leaves out a hidden mobile combo, so a stream that only mobile uses loses its panel. The
    // mobile combo's own visibility must be settled before this runs. If no stream is left, the
    // panels stay as they are.
    const QSet<int> active = GetActiveStmNo(false);
    if (active.isEmpty()) {
        CMD_LOG(LOG_ERROR, "No active stream number");
        return;
    }
    for (int stmNo = 1; stmNo <= 4; ++stmNo) {
        if (!active.contains(stmNo)) {
            SetVisible(PANEL, false, stmNo);
            continue;
        }
        SetVisible(PANEL, true, stmNo);
        const QString control = engine->GetCurrentBitRate(stmNo);
        const QString smart = engine->GetCurrentSmartBitRate(stmNo);
        const QString effective = Effective(control, smart);
        const bool listCap = engine->GetCbrListCap(stmNo);
        // Smart without a sub-control offers neither quality nor constant bitrate fields, and an
        // empty control is treated alike.
        if (effective.isEmpty() || effective == Smart()) {
            SetVisible(QUALITY, false, stmNo);
            SetVisible(CBR_LIST, false, stmNo);
            SetVisible(CBR_RANGE, false, stmNo);
        } else if (effective == Vbr()) {
            SetVisible(QUALITY, true, stmNo);
            SetVisible(CBR_LIST, false, stmNo);
            SetVisible(CBR_RANGE, false, stmNo);
        } else if (effective == Cbr()) {
            SetVisible(QUALITY, false, stmNo);
            // Exactly one of the two appears: the list when the rule engine has one, otherwise the
            // range field, even if the range capability is missing, which is then logged.
            SetVisible(CBR_LIST, listCap, stmNo);
            SetVisible(CBR_RANGE, !listCap, stmNo);
            if (!listCap && !engine->GetCbrRangeCap(stmNo))
                CMD_LOG(LOG_WARN, "Cbr range cap is false");
        } else {
            CMD_LOG(LOG_ERROR, "Unmatched bit rate type '%s'", qUtf8Printable(effective));
        }
        // Needs the original control, because the effective one no longer tells plain CBR from
        // smart with sub-control CBR. Only the latter shows the maximum and average bitrate.
        const bool smartWithSub = control == Smart() && !smart.isEmpty();
        SetVisible(MAX_BITRATE, smartWithSub, stmNo);
        SetVisible(AVG_BITRATE, smartWithSub, stmNo);
    }
}
