/*
 * Lays out the recording options as three groups in a scroll area and copies their values into a
 * keyed state, from which unsaved changes are detected. InitUI builds the page once; before that
 * the lookup, visibility, validity and state methods return null, false or nothing. Callers then
 * reach a widget by index through GetEditor, while SetEditorVisible shows or hides whole rows and
 * refits the group around them. SaveOriginalState snapshots the widgets as the reference, and
 * IsDirty snapshots them again and compares, so the reference has to be taken after the widgets
 * were filled.
 */
#include "main/app/Camera/Pages/RecordEdit.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Fields/EdgeStorageMenus.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#define RECORD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const int kRecordFieldWidth = 280;
const int kShortWidth = 85;

QString Colon(int textId)
{
    return QStringLiteral("%1:").arg(GetText(textId));
}

// Also makes content the group's body, so callers add rows to the returned grid afterwards. With
// zero horizontal spacing the column widths set by the callers add up exactly, which the three
// groups rely on to line up.
QGridLayout* InitFieldLayout(UlvoFieldSet* fieldSet, QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    content->setMinimumSize(660, 0);
    fieldSet->SetContentWidget(content);
    return grid;
}
} // namespace

// A parent of another type, or none, leaves editor null; the tab still builds, and EditorMode then
// answers MODE_EDIT.
RecordEdit::RecordEdit(QWidget* parent) : CamEditTab(parent), editor(dynamic_cast<AbstractCameraEdit*>(parent))
{
    RECORD_LOG(LOG_DEBUG, "RecordEdit CONSTRUCT");
    if (!editor)
        RECORD_LOG(LOG_ERROR, "parent camera edit is null");
    // The selectors match object names, so they must stay equal to the names given to
    // estimateLabel and pathLabel.
    setStyleSheet(
        QStringLiteral("QLabel#StoragePathLabel{font-weight: bold;}QLabel#SpaceEstimateLabel{color: #0079BC;}"));
}

RecordEdit::~RecordEdit()
{
    RECORD_LOG(LOG_DEBUG, "RecordEdit DESTRUCT");
}

int RecordEdit::EditorMode() const
{
    return editor ? editor->GetMode() : AbstractCameraEdit::MODE_EDIT;
}

void RecordEdit::InitUI()
{
    if (blInited)
        return;
    auto* scroll = new UlvoScrollArea(this, true);
    scroll->setWidgetResizable(true);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
    content = new QWidget(scroll);
    content->setMinimumSize(300, 0);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);

    // These three calls parent their groups to content, which therefore has to exist, and create
    // the widgets that Retranslate then writes to without null checks.
    InitRecordField();
    InitStorageField();
    InitEdgeStorageField();
    RegSignal();
    Retranslate();

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(8);
    column->addWidget(recordSet);
    column->addWidget(storageSet);
    column->addWidget(edgeSet);
    column->addStretch();
    content->adjustSize();
    // QScrollArea expects the widget to have its layout before it is handed over, as a layout
    // added later may leave it invisible; it also takes ownership of content.
    scroll->setWidget(content);
    // Set last, so GetEditor returns null while the page is half built, but before the signal, so
    // its receivers can already use the editors.
    blInited = true;
    emit SigUIInited();
}

void RecordEdit::InitRecordField()
{
    recordSet = new UlvoFieldSet(content);
    recordContent = new QWidget(recordSet);
    QGridLayout* grid = InitFieldLayout(recordSet, recordContent);
    grid->setColumnMinimumWidth(0, 348);
    grid->setColumnMinimumWidth(1, kShortWidth);
    grid->setColumnStretch(2, 1);
    recTimeLabel = new QLabel(recordContent);
    preRecLabel = new QLabel(recordContent);
    postRecLabel = new QLabel(recordContent);
    recTime = new UlvoComboBox(recordContent);
    preRec = new UlvoComboBox(recordContent);
    postRec = new UlvoComboBox(recordContent);
    rotateByDate = new UlvoCheckBox(recordContent);
    rotateDays = new UlvoLineEdit(recordContent, 7);
    rotateBySpace = new UlvoCheckBox(recordContent);
    rotateSize = new UlvoLineEdit(recordContent, 7);
    for (QWidget* field : std::initializer_list<QWidget*>{recTime, preRec, postRec, rotateDays, rotateSize})
        field->setFixedWidth(kShortWidth);
    rotateDays->SetRange(1, 1825, true);
    grid->addWidget(recTimeLabel, 0, 0);
    grid->addWidget(recTime, 0, 1);
    grid->addWidget(preRecLabel, 1, 0);
    grid->addWidget(preRec, 1, 1);
    grid->addWidget(postRecLabel, 2, 0);
    grid->addWidget(postRec, 2, 1);
    grid->addWidget(rotateByDate, 3, 0);
    grid->addWidget(rotateDays, 3, 1);
    grid->addWidget(rotateBySpace, 4, 0);
    grid->addWidget(rotateSize, 4, 1);

    // Created in each mode, so that Retranslate and the getters find them, but placed in the grid
    // in edit mode only. Outside a layout they would appear at the corner of recordContent, over
    // other fields, so the other modes hide them.
    estimateButton = new UlvoButton(recordContent);
    estimateSyncing = new UlvoSyncingWidget(recordContent);
    estimateLabel = new QLabel(recordContent);
    estimateLabel->setObjectName(QStringLiteral("SpaceEstimateLabel"));
    estimateLabel->hide();
    if (EditorMode() == AbstractCameraEdit::MODE_EDIT) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 6, 0, 0);
        row->setSpacing(10);
        row->addWidget(estimateButton);
        row->addWidget(estimateSyncing);
        row->addWidget(estimateLabel);
        row->addStretch();
        grid->addLayout(row, 5, 0, 1, 3);
    } else {
        estimateButton->hide();
        estimateSyncing->hide();
    }
    rotateDays->setEnabled(false);
    rotateSize->setEnabled(false);
}

void RecordEdit::InitStorageField()
{
    storageSet = new UlvoFieldSet(content);
    storageContent = new QWidget(storageSet);
    QGridLayout* grid = InitFieldLayout(storageSet, storageContent);
    grid->setColumnMinimumWidth(0, 348);
    grid->setColumnMinimumWidth(1, kRecordFieldWidth);
    grid->setColumnStretch(2, 1);
    customFolder = new UlvoCheckBox(storageContent);
    folder = new UlvoLineEdit(storageContent, 1, false);
    customPrefix = new UlvoCheckBox(storageContent);
    prefix = new UlvoLineEdit(storageContent, 1, false);
    shareLabel = new QLabel(storageContent);
    share = new UlvoComboBox(storageContent);
    share->setPlaceholderText(QString());
    for (QWidget* field : std::initializer_list<QWidget*>{folder, prefix, share})
        field->setFixedWidth(kRecordFieldWidth);
    grid->addWidget(customFolder, 0, 0);
    grid->addWidget(folder, 0, 1);
    grid->addWidget(customPrefix, 1, 0);
    grid->addWidget(prefix, 1, 1);
    grid->addWidget(shareLabel, 2, 0);
    grid->addWidget(share, 2, 1);

    // Three labels side by side form one sentence: Retranslate fills the first and last, and the
    // bold one between them holds the path.
    pathLine = new QWidget(storageContent);
    pathLine->setFixedWidth(660);
    auto* line = new QHBoxLayout(pathLine);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    pathBefore = new QLabel(pathLine);
    pathLabel = new UlvoElideLabel(pathLine);
    pathLabel->setObjectName(QStringLiteral("StoragePathLabel"));
    pathAfter = new QLabel(pathLine);
    for (QLabel* label : std::initializer_list<QLabel*>{pathBefore, pathLabel, pathAfter}) {
        label->setFixedHeight(28);
        line->addWidget(label);
    }
    line->addStretch();
    grid->addWidget(pathLine, 3, 0, 1, 3);
}

void RecordEdit::InitEdgeStorageField()
{
    edgeSet = new UlvoFieldSet(content);
    edgeContent = new QWidget(edgeSet);
    QGridLayout* grid = InitFieldLayout(edgeSet, edgeContent);
    // Indents the rows under the enable checkbox by 28; 28 + 320 = 348, the first column's width
    // in the other two groups, so the fields of all three groups start at the same horizontal
    // position.
    grid->setColumnMinimumWidth(0, 28);
    grid->setColumnMinimumWidth(1, 320);
    grid->setColumnMinimumWidth(2, kRecordFieldWidth);
    grid->setColumnStretch(3, 1);
    edgeEnable = new UlvoCheckBox(edgeContent);
    modeLabel = new QLabel(edgeContent);
    modeButton = new UlvoTriggerButton(edgeContent);
    daysLabel = new QLabel(edgeContent);
    daysButton = new UlvoTriggerButton(edgeContent);
    timeLabel = new QLabel(edgeContent);
    timeBox = new QWidget(edgeContent);
    startTime = new UlvoPairTimeField(timeBox);
    stopTime = new UlvoPairTimeField(timeBox);
    retrieveLabel = new QLabel(edgeContent);
    retrieve = new UlvoComboBox(edgeContent);
    for (QWidget* field : std::initializer_list<QWidget*>{modeButton, daysButton, timeBox, retrieve})
        field->setFixedWidth(kRecordFieldWidth);
    modeButton->setCheckable(true);
    daysButton->setCheckable(true);
    // The menus belong to the tab, not to the scrolled content, so the scroll area's viewport does
    // not clip them. They hold the selections that SaveState exports.
    modeMenu = new EdgeModeMenu(this);
    dayMenu = new EdgeDayMenu(this);
    modeMenu->SetTriggerButton(modeButton);
    dayMenu->SetTriggerButton(daysButton);

    auto* times = new QHBoxLayout(timeBox);
    times->setContentsMargins(0, 0, 0, 0);
    times->setSpacing(8);
    times->addWidget(startTime);
    times->addWidget(new QLabel(QStringLiteral("-"), timeBox));
    times->addWidget(stopTime);
    UlvoPairTimeField::MakeTimePair(startTime, stopTime);

    grid->addWidget(edgeEnable, 0, 0, 1, 4);
    const QList<QPair<QLabel*, QWidget*>> rows = {
        {modeLabel, modeButton}, {daysLabel, daysButton}, {timeLabel, timeBox}, {retrieveLabel, retrieve}};
    // Row 0 holds the checkbox, so i = 0 goes to row 1 and i = 3 to row 4; the card row follows at
    // a fixed 5 and has to move if a pair is added.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows.at(i).first, i + 1, 1);
        grid->addWidget(rows.at(i).second, i + 1, 2);
    }
    InitCardRow(edgeContent);
    grid->addWidget(cardRow, 5, 0, 1, 4);

    // The group stays out of sight until SetEditorVisible is called with INDEX_EDGE_FIELDSET and
    // true.
    edgeSet->SetCollapsed(true);
    edgeSet->hide();
    for (QWidget* field : std::initializer_list<QWidget*>{modeButton, daysButton, startTime, stopTime, retrieve})
        field->setEnabled(false);
    cardLabel->hide();
}

void RecordEdit::InitCardRow(QWidget* parent)
{
    cardRow = new QWidget(parent);
    formatButton = new UlvoButton(cardRow);
    checkButton = new UlvoButton(cardRow);
    cardSyncing = new UlvoSyncingWidget(cardRow);
    cardLabel = new QLabel(cardRow);
    auto* grid = new QGridLayout(cardRow);
    grid->setContentsMargins(0, 7, 0, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    formatButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    checkButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    // The texts are measured directly because the buttons get theirs later, in Retranslate; the
    // ids 1339 and 1322 must stay the same there. Both are measured in the format button's font.
    const QFontMetrics metrics(formatButton->font());
    const int formatWidth = metrics.horizontalAdvance(GetText(1339));
    // One line needs the two texts together to be narrower than 334: 150 + 120 + 326 = 596 fits,
    // 200 + 140 + 326 = 666 does not, and exactly 660 counts as too wide. The choice is made once,
    // when the row is built.
    blCardRowOneLine = formatWidth + metrics.horizontalAdvance(GetText(1322)) + 326 < 660;
    if (blCardRowOneLine) {
        grid->addWidget(formatButton, 0, 0);
        grid->addWidget(checkButton, 0, 1);
        grid->addWidget(cardLabel, 0, 2);
        grid->addWidget(cardSyncing, 0, 3);
        grid->setColumnStretch(4, 1);
        grid->setRowStretch(1, 1);
    } else {
        // The width is fixed to the text plus 30, so a text of 200 gives a button of 230. Spanning
        // three columns, it does not force the check button below to the same width.
        formatButton->setFixedWidth(formatWidth + 30);
        grid->addWidget(formatButton, 0, 0, 1, 3, Qt::AlignLeft);
        grid->addWidget(checkButton, 1, 0);
        // The label and the syncing widget share one cell here, so they would overlap if both were
        // visible; in the one-line layout each has a cell of its own. A span of -1 runs to the
        // last column.
        grid->addWidget(cardLabel, 1, 1, 1, -1);
        grid->addWidget(cardSyncing, 1, 1, 1, -1);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(2, 1);
    }
}

// Needs the widgets of all three groups. It sets texts only, so the card row keeps the line layout
// chosen at build time.
void RecordEdit::Retranslate()
{
    recordSet->SetTitle(GetText(997));
    storageSet->SetTitle(GetText(861));
    edgeSet->SetTitle(GetText(1335));
    recTimeLabel->setText(Colon(1189));
    preRecLabel->setText(Colon(846));
    postRecLabel->setText(Colon(845));
    // Passing both texts to one arg call replaces the markers in a single pass, so a percent
    // marker inside the first text is not filled by the second.
    rotateByDate->setText(QStringLiteral("%1 (%2)").arg(GetText(863), GetText(865)));
    rotateBySpace->setText(QStringLiteral("%1 (%2)").arg(GetText(864), GetText(3661)));
    estimateButton->setText(GetText(1206));
    customFolder->setText(GetText(786));
    customPrefix->setText(GetText(794));
    shareLabel->setText(Colon(1133));
    // A text such as "Saved in {0} on the server" gives "Saved in " and " on the server". Without
    // the marker the whole text goes to the front label, and value(1) yields an empty string
    // instead of failing.
    const QStringList parts = GetText(1157).split(QStringLiteral("{0}"));
    pathBefore->setText(parts.value(0));
    pathAfter->setText(parts.value(1));
    edgeEnable->setText(GetText(1321));
    modeLabel->setText(Colon(1577));
    daysLabel->setText(Colon(1325));
    timeLabel->setText(Colon(3692));
    retrieveLabel->setText(Colon(1354));
    formatButton->setText(GetText(1339));
    checkButton->setText(GetText(1322));
}

QWidget* RecordEdit::GetEditor(int index, const QVariantList&)
{
    if (!blInited)
        return nullptr;
    switch (index) {
    case INDEX_EDGE_FIELDSET:
        return edgeSet;
    case INDEX_EDGE_ENABLE:
        return edgeEnable;
    case INDEX_EDGE_MODE:
        // For modes and days the menu is returned, not its button, since the menu carries the
        // value; GetModeButton and GetDaysButton give the buttons.
        return modeMenu;
    case INDEX_EDGE_DAYS:
        return dayMenu;
    case INDEX_EDGE_START:
        return startTime;
    case INDEX_EDGE_STOP:
        return stopTime;
    case INDEX_EDGE_RETRIEVE:
        return retrieve;
    case INDEX_FORMAT:
        return formatButton;
    case INDEX_CHECK:
        return checkButton;
    case INDEX_REC_TIME:
        return recTime;
    case INDEX_PRE_REC:
        return preRec;
    case INDEX_POST_REC:
        return postRec;
    case INDEX_FOLDER:
        return folder;
    case INDEX_PREFIX:
        return prefix;
    case INDEX_CUSTOM_FOLDER:
        return customFolder;
    case INDEX_CUSTOM_PREFIX:
        return customPrefix;
    case INDEX_SHARE:
        return share;
    case INDEX_STORAGE_PATH:
        return pathLabel;
    case INDEX_ROTATE_BY_DATE:
        return rotateByDate;
    case INDEX_ROTATE_DAYS:
        return rotateDays;
    case INDEX_ROTATE_BY_SPACE:
        return rotateBySpace;
    case INDEX_ROTATE_SIZE:
        return rotateSize;
    default:
        RECORD_LOG(LOG_ERROR, "request index '%d' unhandled in record edit", index);
        return nullptr;
    }
}

// A set other than recordSet and storageSet is treated as the edge group. The body is resized
// first, so that the outer layout, told of the change by updateGeometry, works with the new
// height.
void RecordEdit::RelayFieldSet(UlvoFieldSet* fieldSet)
{
    if (QWidget* inner = fieldSet == recordSet ? recordContent : fieldSet == storageSet ? storageContent : edgeContent)
        inner->adjustSize();
    fieldSet->updateGeometry();
}

void RecordEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    if (!blInited)
        return;
    QList<QWidget*> row;
    UlvoFieldSet* fieldSet = edgeSet;
    switch (index) {
    case INDEX_EDGE_FIELDSET:
        edgeSet->setVisible(visible);
        return;
    case INDEX_EDGE_ENABLE:
        row = {edgeEnable};
        break;
    case INDEX_EDGE_MODE:
        row = {modeLabel, modeButton};
        break;
    case INDEX_EDGE_DAYS:
        row = {daysLabel, daysButton};
        break;
    // Start and stop share one row, so the later of two calls decides for both fields.
    case INDEX_EDGE_START:
    case INDEX_EDGE_STOP:
        row = {timeLabel, timeBox};
        break;
    case INDEX_EDGE_RETRIEVE:
        row = {retrieveLabel, retrieve};
        break;
    case INDEX_FORMAT:
    // Both buttons sit in cardRow: showing the format button and then hiding the check button
    // leaves neither visible.
    case INDEX_CHECK:
        row = {cardRow};
        break;
    case INDEX_REC_TIME:
        row = {recTimeLabel, recTime};
        fieldSet = recordSet;
        break;
    case INDEX_PRE_REC:
        row = {preRecLabel, preRec};
        fieldSet = recordSet;
        break;
    case INDEX_POST_REC:
        row = {postRecLabel, postRec};
        fieldSet = recordSet;
        break;
    case INDEX_FOLDER:
        row = {customFolder, folder};
        fieldSet = storageSet;
        break;
    case INDEX_PREFIX:
        row = {customPrefix, prefix};
        fieldSet = storageSet;
        break;
    case INDEX_SHARE:
        row = {shareLabel, share, pathLine};
        fieldSet = storageSet;
        break;
    case INDEX_ROTATE_BY_DATE:
    case INDEX_ROTATE_DAYS:
        row = {rotateByDate, rotateDays};
        fieldSet = recordSet;
        break;
    case INDEX_ROTATE_BY_SPACE:
    case INDEX_ROTATE_SIZE:
        row = {rotateBySpace, rotateSize};
        fieldSet = recordSet;
        break;
    default:
        RECORD_LOG(LOG_ERROR, "request index '%d' unhandled in record edit", index);
        return;
    }
    for (QWidget* widget : row)
        widget->setVisible(visible);
    RelayFieldSet(fieldSet);
}

void RecordEdit::SaveState(QVariantHash& state)
{
    if (!blInited)
        return;
    state.insert(QStringLiteral("edgeStgEnabled"), edgeEnable->isChecked());
    state.insert(QStringLiteral("edgeStgRecMode"), modeMenu->Export());
    state.insert(QStringLiteral("edgeStgRecDays"), dayMenu->Export());
    state.insert(QStringLiteral("edgeStgRecStartTime"), startTime->currentText());
    state.insert(QStringLiteral("edgeStgRecStopTime"), stopTime->currentText());
    state.insert(QStringLiteral("edgeStgRetrieve"), retrieve->currentText());
    state.insert(QStringLiteral("camRecTime"), recTime->currentText());
    state.insert(QStringLiteral("camPreRecTime"), preRec->currentText());
    state.insert(QStringLiteral("camPostRecTime"), postRec->currentText());
    // The item's user data is stored, not the shown text; no selection becomes an empty string.
    state.insert(QStringLiteral("camRecSharePath"),
                 share->currentIndex() < 0 ? QString() : share->currentData(Qt::UserRole).toString());
    state.insert(QStringLiteral("camIsSetRecFolder"), customFolder->isChecked());
    state.insert(QStringLiteral("camIsSetEvtPrefix"), customPrefix->isChecked());
    state.insert(QStringLiteral("camFolder"), folder->text());
    state.insert(QStringLiteral("camPrefix"), prefix->text());
    state.insert(QStringLiteral("camIsRotByDate"), rotateByDate->isChecked());
    state.insert(QStringLiteral("camRotByDate"), rotateDays->text());
    state.insert(QStringLiteral("camIsRotBySpace"), rotateBySpace->isChecked());
    state.insert(QStringLiteral("camRotBySpace"), rotateSize->text());
}

bool RecordEdit::IsDirty()
{
    if (!blInited)
        return false;
    SaveState(currentState);
    bool dirty = false;
    // Each key written by SaveState stands in one of the three lists, by the type it is compared
    // as: 5 + 2 + 11 = 18. A key added there but not here would not count as a change. The
    // comparison is left of || so that it runs for each key.
    for (const char* key :
         {"edgeStgEnabled", "camIsSetRecFolder", "camIsSetEvtPrefix", "camIsRotByDate", "camIsRotBySpace"})
        dirty = CompareStateBool(QLatin1String(key)) || dirty;
    for (const char* key : {"edgeStgRecMode", "edgeStgRecDays"})
        dirty = CompareStateInt(QLatin1String(key)) || dirty;
    for (const char* key :
         {"edgeStgRecStartTime", "edgeStgRecStopTime", "edgeStgRetrieve", "camRecTime", "camPreRecTime",
          "camPostRecTime", "camRecSharePath", "camFolder", "camPrefix", "camRotByDate", "camRotBySpace"})
        dirty = CompareStateString(QLatin1String(key)) || dirty;
    return dirty;
}

// A page not yet built counts as invalid, and since IsLocked negates this, it also reports locked
// until InitUI has run.
bool RecordEdit::IsValid()
{
    if (!blInited)
        return false;
    return folder->IsLegal() && prefix->IsLegal() && rotateDays->IsLegal() && rotateSize->IsLegal() && share->IsLegal();
}

// Call this once the widgets hold the loaded values, as they become the reference for IsDirty.
void RecordEdit::SaveOriginalState()
{
    if (!blInited)
        return;
    SaveState(originalState);
    SaveState(currentState);
    if (IsDirty())
        RECORD_LOG(LOG_ERROR, "is dirty is true right after data initialized");
}

void RecordEdit::HandleOutsidePress(QObject* watched, QEvent* event)
{
    if (!blInited)
        return;
    modeMenu->HandleOutsidePress(watched, event);
    dayMenu->HandleOutsidePress(watched, event);
}
