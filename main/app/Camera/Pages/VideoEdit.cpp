/*
 * Builds and runs the video tab of a camera editor: a scroll area with a general set, a stream
 * allocation set and one profile set per stream. The constructor makes just the frame; InitUI
 * fills it, at the latest on first show or export, and until then lookups return null and state
 * calls do nothing. Fields are reached by editor index, the combos of the two upper sets through
 * the rows hash and the stream fields through the profiles list. SaveState reads the widgets into
 * a hash of texts, and IsDirty compares such a snapshot with the one SaveOriginalState took.
 */
#include "main/app/Camera/Pages/VideoEdit.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Pages/StmProfileEdit.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#define VIDEO_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
using Edit = AbstractCameraEdit;
// Both the number of profile sets InitUI builds and the highest stream number ChkValidStmNo
// accepts.
const int kStreamCount = 4;
// These must be spelled as in SaveState. A key missing from both snapshots reads as two empty
// texts, which compare equal, so its field would never count as changed.
const char* const kTopKeys[] = {"camVideoType",   "camAudioType",    "camFov",
                                "camRecStreamNo", "camLiveStreamNo", "camMobileStreamNo"};
// Indexed by the row numbers of StmProfileEdit in SaveState, so the order must follow its rows and
// there must be a key for each row below ROW_COUNT.
const char* const kStreamKeys[] = {"camReso",    "camFps",      "camBitRateCtrl", "camVbrQuality",
                                   "camCbrList", "camCbrRange", "camMaxBitrate",  "camAverageBitrate"};
} // namespace

VideoEdit::VideoEdit(AbstractCameraEdit* owner, QWidget* parent) : CamEditTab(parent), ownerEditor(owner)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new UlvoScrollArea(this);
    scroll->setWidgetResizable(true);
    content = new QWidget(scroll);
    content->setMinimumSize(300, 0);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 8);
    contentLayout->setSpacing(8);
    // The layout is set on the content before the scroll area takes it over; a widget given its
    // layout later may not show up in the area.
    scroll->setWidget(content);
    page->addWidget(scroll);
    VIDEO_LOG(LOG_DEBUG2, "VideoEdit CONSTRUCT");
}

VideoEdit::~VideoEdit()
{
    VIDEO_LOG(LOG_DEBUG2, "VideoEdit DESTRUCT");
}

// Returns the set and, through the reference, the grid of its content widget. InitUI reuses one
// grid variable, so rows added after a call land in the set made last.
UlvoFieldSet* VideoEdit::MakeFieldSet(const char* titleKey, QGridLayout*& grid)
{
    auto* set = new UlvoFieldSet(content);
    auto* widget = new QWidget(set);
    grid = new QGridLayout(widget);
    SetupFieldGrid(widget, grid);
    set->SetContentWidget(widget);
    set->SetTitle(TranslateTextKey(titleKey));
    return set;
}

// Label and combo become children of the grid's widget and are recorded under the editor index,
// from which GetEditor and SetEditorVisible find them again.
UlvoComboBox* VideoEdit::AddComboRow(QGridLayout* grid, int row, const char* labelKey, int index)
{
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(QStringLiteral("%1:").arg(TranslateTextKey(labelKey)), parent);
    auto* combo = new UlvoComboBox(parent);
    combo->setFixedWidth(280);
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1);
    rows.insert(index, {label, combo});
    return combo;
}

void VideoEdit::InitUI()
{
    // Show, export and outside callers may each ask for the build; a second run would add every
    // set again.
    if (uiInited)
        return;
    QGridLayout* grid = nullptr;
    general = MakeFieldSet("tq_common_general", grid);
    AddComboRow(grid, 0, "camera_camera_attr_video_type", Edit::EDITOR_VIDEO_TYPE);
    AddComboRow(grid, 1, "camera_camera_audio_format", Edit::EDITOR_AUDIO_TYPE);
    AddComboRow(grid, 2, "camera_field_of_view", Edit::EDITOR_FOV);

    allocation = MakeFieldSet("camera_stream_allocation", grid);
    allocation->SetInfoTip(TranslateTextKey("camera_stream_profile_info"));
    AddComboRow(grid, 0, "camera_profile_high_quality", Edit::EDITOR_REC_STREAM);
    AddComboRow(grid, 1, "camera_profile_balanced", Edit::EDITOR_LIVE_STREAM);
    AddComboRow(grid, 2, "camera_profile_low_bandwidth", Edit::EDITOR_MOBILE_STREAM);
    // Rows 1 and 2, balanced and low bandwidth, get a hint icon in the third column; the high
    // quality row has none.
    for (int row : {1, 2}) {
        auto* icon = new UlvoInfoIcon(grid->parentWidget());
        // The tag makes Qt treat the tip as rich text, which it wraps instead of showing as one
        // long line.
        icon->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey("camera_stream_profile_cmb_hint")));
        grid->addWidget(icon, row, 2, Qt::AlignLeft);
    }
    // The combos must be in the rows hash by now, as the connection takes them from there.
    for (int index : {int(Edit::EDITOR_REC_STREAM), int(Edit::EDITOR_LIVE_STREAM), int(Edit::EDITOR_MOBILE_STREAM)})
        connect(rows.value(index).second, qOverload<const QString&>(&QComboBox::currentIndexChanged), this,
                &VideoEdit::SlotStmAllocChanged);
    contentLayout->addWidget(general);
    contentLayout->addWidget(allocation);

    // Stream numbers start at 1 and list positions at 0, so stream 3 is at position 2. The sets
    // start hidden and appear when SetEditorVisible is called with index 22 for their stream.
    for (int stmNo = 1; stmNo <= kStreamCount; ++stmNo) {
        auto* profile = new StmProfileEdit(content);
        profile->SetContentWidget(profile->GetGridWidget());
        profile->SetStmNo(stmNo);
        profile->SetTitle(TranslateTextKey("camera_stream_no").replace(QLatin1String("{0}"), QString::number(stmNo)));
        profile->hide();
        contentLayout->addWidget(profile);
        profiles.append(profile);
        connect(profile, &StmProfileEdit::SigProfileChanged, this, &VideoEdit::OnStmProfileChanged);
    }
    contentLayout->addStretch(1);
    content->adjustSize();
    // The flag is set before the signal, so that a slot answering it can already use GetEditor and
    // SaveState, which do nothing while the flag is false.
    uiInited = true;
    emit SigUIInited();
}

void VideoEdit::showEvent(QShowEvent* event)
{
    if (!uiInited) {
        // The loading text goes out before the build, which runs in this same call, and is cleared
        // after it.
        emit SigSetStatusWidget(0, TranslateTextKey("tq_common_common_loading"), 1, 0);
        InitUI();
        emit SigSetStatusWidget(3, QString(), 2, 0);
    }
    CamEditTab::showEvent(event);
}

bool VideoEdit::ChkValidStmNo(int stmNo)
{
    if (stmNo >= 1 && stmNo <= kStreamCount)
        return true;
    VIDEO_LOG(LOG_ERROR, "Stream no %d is out of valid range", stmNo);
    return false;
}

// Takes the stream number from the first option. An empty list fails without a log entry; the text
// "3" passes as 3, and "7" fails the range.
bool VideoEdit::ChkValidStmNo(const QVariantList& options)
{
    if (options.isEmpty())
        return false;
    bool ok = false;
    const int stmNo = options.first().toInt(&ok);
    // A text that is no number reads as 0 and fails the range; other values are no int at all.
    if (!ok && options.first().type() != QVariant::String) {
        VIDEO_LOG(LOG_ERROR, "Stream no in argument %d is not int", 0);
        return false;
    }
    return ChkValidStmNo(stmNo);
}

StmProfileEdit* VideoEdit::GetStmProfile(int stmNo)
{
    if (profiles.isEmpty())
        return nullptr;
    // A bad number falls back to the first stream, so after InitUI callers get a set they can use
    // without a null check.
    if (!ChkValidStmNo(stmNo)) {
        VIDEO_LOG(LOG_ERROR, "Invalid steram number '%d', get stream profile abort", stmNo);
        return profiles.first();
    }
    return profiles.at(stmNo - 1);
}

StmProfileEdit* VideoEdit::GetStmProfile(const QVariantList& options)
{
    if (profiles.isEmpty())
        return nullptr;
    // The same fallback for options: without a stream number, the call acts on stream 1.
    if (!ChkValidStmNo(options)) {
        VIDEO_LOG(LOG_INFO, "Invalid stream number in option, get stream profile abort");
        return profiles.first();
    }
    return profiles.at(options.first().toInt() - 1);
}

QWidget* VideoEdit::GetEditor(int index, const QVariantList& options)
{
    if (!uiInited)
        return nullptr;
    switch (index) {
    case Edit::EDITOR_VIDEO_TYPE:
    case Edit::EDITOR_AUDIO_TYPE:
    case Edit::EDITOR_FOV:
    case Edit::EDITOR_REC_STREAM:
    case Edit::EDITOR_LIVE_STREAM:
    case Edit::EDITOR_MOBILE_STREAM:
        return rows.value(index).second;
    case 16:
        return general;
    case 18:
        return allocation;
    case 22:
        return GetStmProfile(options);
    default:
        // Past 22 the index names a field inside a stream set. Its row is the distance from
        // EDITOR_RESOLUTION, so that index itself gives row 0 and the next one row 1.
        if (index > 22 && index <= Edit::EDITOR_AVG_BITRATE_EDIT)
            return GetStmProfile(options)->GetField(index - Edit::EDITOR_RESOLUTION);
        VIDEO_LOG(LOG_ERROR, "Unhandled editor index %d", index);
        return nullptr;
    }
}

void VideoEdit::SetEditorVisible(int index, bool visible, const QVariantList& options)
{
    if (!uiInited)
        return;
    if (rows.contains(index)) {
        const auto row = rows.value(index);
        row.first->setVisible(visible);
        row.second->setVisible(visible);
        // Relies on the enum order: the rows up to EDITOR_FOV belong to the general set, the three
        // stream rows after it to the allocation set.
        UlvoFieldSet* set = index <= Edit::EDITOR_FOV ? general : allocation;
        // The content has to shrink or grow to its visible rows first; the set then follows the
        // new size.
        set->GetContentWidget()->adjustSize();
        set->UpdateContentGeometry();
        return;
    }
    if (index == 16 || index == 18) {
        (index == 16 ? general : allocation)->setVisible(visible);
        return;
    }
    // The stream set as a whole. The page content is resized afterwards so that the scroll range
    // follows.
    if (index == 22) {
        GetStmProfile(options)->setVisible(visible);
        content->adjustSize();
        return;
    }
    if (index > 22 && index <= Edit::EDITOR_AVG_BITRATE_EDIT) {
        StmProfileEdit* profile = GetStmProfile(options);
        const int row = index - Edit::EDITOR_RESOLUTION;
        profile->GetLabel(row)->setVisible(visible);
        profile->GetField(row)->setVisible(visible);
        profile->GetGridWidget()->adjustSize();
        profile->UpdateContentGeometry();
        return;
    }
    VIDEO_LOG(LOG_ERROR, "Unhandled editor index %d", index);
}

// Writes into the given hash and replaces the values of an earlier call. Before the build it
// leaves the hash as it was.
void VideoEdit::SaveState(QVariantHash& state)
{
    if (!uiInited)
        return;
    state.insert(QStringLiteral("camVideoType"), rows.value(Edit::EDITOR_VIDEO_TYPE).second->currentText());
    state.insert(QStringLiteral("camAudioType"), rows.value(Edit::EDITOR_AUDIO_TYPE).second->currentText());
    state.insert(QStringLiteral("camFov"), rows.value(Edit::EDITOR_FOV).second->currentText());
    state.insert(QStringLiteral("camRecStreamNo"), rows.value(Edit::EDITOR_REC_STREAM).second->currentText());
    state.insert(QStringLiteral("camLiveStreamNo"), rows.value(Edit::EDITOR_LIVE_STREAM).second->currentText());
    state.insert(QStringLiteral("camMobileStreamNo"), rows.value(Edit::EDITOR_MOBILE_STREAM).second->currentText());
    QVariantList list;
    for (StmProfileEdit* profile : profiles) {
        QVariantHash stream;
        for (int row = 0; row < StmProfileEdit::ROW_COUNT; ++row) {
            QString value;
            // A row holds either a combo or a text line; a null combo means the line has the
            // value.
            if (UlvoComboBox* combo = profile->GetCombo(row))
                value = combo->currentText();
            else
                value = profile->GetLine(row)->text();
            // The quality is stored as its level, the first character of "5 (Highest)".
            if (row == StmProfileEdit::ROW_QUALITY)
                value = value.left(1);
            stream.insert(QLatin1String(kStreamKeys[row]), value);
        }
        list.append(stream);
    }
    state.insert(QStringLiteral("camStmProfileList"), list);
}

bool VideoEdit::CompareStateString(const QString& key)
{
    const QString original = originalState.value(key).toString();
    const QString current = currentState.value(key).toString();
    if (original == current)
        return false;
    VIDEO_LOG(LOG_DEBUG3, "State '%s' is different, (ori, cur) = ('%s', '%s')", qUtf8Printable(key),
              qUtf8Printable(original), qUtf8Printable(current));
    return true;
}

// The index counts from 0, so stream 1 is index 0. If either snapshot has no entry there, as when
// no original was saved yet, the result is "not different".
bool VideoEdit::CompareStmProfileStateString(const QString& key, int index)
{
    const QVariantList original = originalState.value(QStringLiteral("camStmProfileList")).toList();
    const QVariantList current = currentState.value(QStringLiteral("camStmProfileList")).toList();
    if (index < 0 || index >= original.size() || index >= current.size()) {
        VIDEO_LOG(LOG_ERROR, "Comparing stream profile with invalid index '%d'", index);
        return false;
    }
    const QString before = original.at(index).toHash().value(key).toString();
    const QString now = current.at(index).toHash().value(key).toString();
    if (before == now)
        return false;
    VIDEO_LOG(LOG_DEBUG3, "Stream profile index '%d' state '%s' is different, (ori, cur) = ('%s', '%s')", index,
              qUtf8Printable(key), qUtf8Printable(before), qUtf8Printable(now));
    return true;
}

bool VideoEdit::IsDirty()
{
    if (!uiInited)
        return false;
    // Refreshes the current snapshot as a side effect, so GetCurrentState returns the values of
    // the last check, save or export.
    SaveState(currentState);
    bool dirty = false;
    // The comparison stands before the "or" on purpose of the log: with dirty first, the first
    // difference would short-circuit the rest and the later ones would go unlogged.
    for (const char* key : kTopKeys)
        dirty = CompareStateString(QLatin1String(key)) || dirty;
    for (int index = 0; index < kStreamCount; ++index)
        for (const char* key : kStreamKeys)
            dirty = CompareStmProfileStateString(QLatin1String(key), index) || dirty;
    return dirty;
}

void VideoEdit::SaveOriginalState()
{
    SaveState(originalState);
    // Both snapshots come from the same widgets one after the other, so a difference here means
    // that reading them is not repeatable. The check also fills the current snapshot.
    const bool dirty = IsDirty();
    if (dirty)
        VIDEO_LOG(LOG_ERROR, "Is dirty is true right after data initialized");
    VIDEO_LOG(LOG_DEBUG3, "Dirty value after data init: '%d'", int(dirty));
}

QVariantHash VideoEdit::ExportState()
{
    // A tab that was never shown has no widgets, and SaveState would leave the hash empty;
    // building first lets the save get its values.
    InitUI();
    SaveState(currentState);
    return currentState;
}

// Signals only when the answer differs from the remembered one, which starts as true. Several
// changes that leave the two equal, or leave them unequal, therefore cause no signal.
void VideoEdit::CheckLiveMobileEqual()
{
    if (!ownerEditor)
        return;
    const bool equal = ownerEditor->IsLiveMobileEqual();
    if (equal == liveMobileEqual)
        return;
    liveMobileEqual = equal;
    emit SigLiveMobileEqualChanged();
}

void VideoEdit::OnStmProfileChanged(int Action, int StmNo)
{
    // The change itself is announced first, so directly connected slots have handled it before the
    // live and mobile streams are compared.
    emit SigStmProfileChanged(Action, StmNo);
    CheckLiveMobileEqual();
}

void VideoEdit::SlotStmAllocChanged(const QString& strNo)
{
    emit SigStmAllocChanged(strNo);
    CheckLiveMobileEqual();
}

// Opens the collapsed sets and clears the error mark of the CBR range lines; the field values stay
// as they are.
void VideoEdit::ResetToDefault()
{
    if (!uiInited)
        return;
    general->SetCollapsed(false);
    allocation->SetCollapsed(false);
    for (int stmNo = 1; stmNo <= kStreamCount; ++stmNo) {
        StmProfileEdit* profile = GetStmProfile(stmNo);
        profile->GetLine(StmProfileEdit::ROW_CBR_RANGE)->SetLegalWithToolTip(true, QString(), true);
        profile->SetCollapsed(false);
    }
}

// Validates the stream sets in use and tells whether their bitrate fields hold legal values. An
// unbuilt tab gives false, so IsLocked reports it as locked.
bool VideoEdit::IsAllLegal()
{
    if (!uiInited)
        return false;
    // The earlier update state is kept and restored, as a caller may have switched updates off
    // itself.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    // isHidden is true just for sets hidden on their own account. isVisible would also be false
    // while another tab is in front, and the check would then skip streams in use.
    for (StmProfileEdit* profile : profiles)
        if (!profile->isHidden())
            profile->ValidateBitrateFields();
    setFocus();
    setUpdatesEnabled(updates);
    // A second pass, so that every set in use has been validated before the first illegal one ends
    // the search.
    for (StmProfileEdit* profile : profiles)
        if (!profile->isHidden() && !profile->AreBitrateFieldsLegal())
            return false;
    return true;
}
