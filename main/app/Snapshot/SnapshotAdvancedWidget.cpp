/*
 * Shows and edits one server's snapshot settings. The page is built on its first show and then
 * asks for the settings; the reply is read into m_values, the copy that Revert restores and
 * IsDirty compares with. SlotSave gathers the controls into m_pendingValues, and a successful
 * reply to the save turns these into m_values and hands the client-wide ones to SnapshotSetting. A
 * migration check follows, which may lock the share box for five seconds. The share folder list
 * loads separately, so either reply may come first.
 */
#include "main/app/Snapshot/SnapshotAdvancedWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/SnapshotSetting.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {
QString SettingText(const char* key)
{
    return TranslateTextKey(key);
}

QString ShareLocationText(const QString& path)
{
    // The path comes from the server: it is shown as text inside the rich-text label.
    return SettingText("snapshot_share_location")
        .replace(QStringLiteral("{0}"),
                 QStringLiteral("<span style='font-weight: bold;'>%1</span>").arg(path.toHtmlEscaped()));
}

// The item data, 0 for snapshot time and 1 for video time, is the number that sortInfo and
// namingRule carry in the record. It has to stay with its text if the items are ever reordered.
UlvoComboBox* NewRuleBox(QWidget* parent)
{
    auto* box = new UlvoComboBox(parent);
    box->setFixedWidth(200);
    box->AddItem(SettingText("snapshot_snapshot_time"), 0);
    box->AddItem(SettingText("snapshot_video_time"), 1);
    box->setItemData(0, GetTextIdByKey(QStringLiteral("snapshot_snapshot_time")), TextIdRole);
    box->setItemData(1, GetTextIdByKey(QStringLiteral("snapshot_video_time")), TextIdRole);
    return box;
}

// The minimum label width lines up the fields of several rows, and the stretch at the end keeps
// each field next to its label on a wide page.
QHBoxLayout* LabelledRow(QLabel* label, QWidget* field, int labelWidth)
{
    auto* row = new QHBoxLayout;
    label->setMinimumWidth(labelWidth);
    row->addWidget(label);
    row->addWidget(field);
    row->addStretch(1);
    return row;
}

// Empty or non-numeric text reads as 0, so a cleared field differs from any held number but 0.
int FieldNumber(const UlvoLineEdit* field)
{
    return field->text().toInt();
}
} // namespace

// Reads the whole record or nothing: if the reader finds it unreadable, the caller gets nullopt
// and no half-read set can reach m_values. The numbers given here, such as 1000 MB and 30 days,
// are the reader's fallbacks.
std::optional<SnapshotSettingValues> SnapshotSettingValues::FromRecord(const Json::Value& record)
{
    UlvoMemberReader read(record);
    SnapshotSettingValues v;
    v.addTimestamp = read.BoolOrNumber("addTimestamp", false);
    // The position is read as a plain int, which takes a bool too.
    v.timestampPosition = record.isObject() && record["timestampPosition"].isBool()
                              ? int(record["timestampPosition"].asBool())
                              : read.Int("timestampPosition", 0);
    v.limitTotalSize = read.BoolOrNumber("limitTotalSize", false);
    v.limitSizeInMB = read.Int("limitSizeInMB", 1000);
    v.limitByTime = read.BoolOrNumber("limitByTime", false);
    v.limitTimeInDate = read.Int("limitTimeInDate", 30);
    v.storagePath = read.Text("storagePath", false);
    v.sortInfo = read.Int("sortInfo", 0);
    v.namingRule = read.Int("namingRule", 0);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::GENERAL, "snapshot settings", read);
        return std::nullopt;
    }
    return v;
}

// Writes the same member names that FromRecord reads; a new setting has to be added to both.
Json::Value SnapshotSettingValues::ToRecord() const
{
    Json::Value record(Json::objectValue);
    record["addTimestamp"] = addTimestamp;
    record["timestampPosition"] = timestampPosition;
    record["limitTotalSize"] = limitTotalSize;
    record["limitSizeInMB"] = limitSizeInMB;
    record["limitByTime"] = limitByTime;
    record["limitTimeInDate"] = limitTimeInDate;
    record["storagePath"] = storagePath.toStdString();
    record["sortInfo"] = sortInfo;
    record["namingRule"] = namingRule;
    return record;
}

// Turns the volume size in GB into the highest size limit in MB: 500 gives 512000. A missing, zero
// or negative size counts as 1 GB, so the maximum stays at 1024 or more, above the field's minimum
// of 10.
int SnapshotSizeLimitMax(const Json::Value& setting)
{
    int gb = GetJsonIntInRange(setting, "volSpaceGB", 1);
    if (gb <= 0)
        gb = 1;
    // Past 2^20 GB the result stays at 2^30, the value 2^20 x 1024 gives as well. Without the cap
    // the product would overflow an int from 2^21 GB on.
    return gb > (1 << 20) ? (1 << 30) : gb * 1024;
}

// Creates no controls; these wait for the first show. Until then the methods that can be called
// early have to check m_blBuilt or a pointer.
SnapshotAdvancedWidget::SnapshotAdvancedWidget(QWidget* parent) : QWidget(parent)
{
    m_pShares = new ShareFolderInfo(this);
    m_migrationTimer.setSingleShot(true);
    m_migrationTimer.setInterval(5000);
    connect(&m_migrationTimer, &QTimer::timeout, this, &SnapshotAdvancedWidget::SlotHideSyncWidget);
}

// Looked up from the widget at each call, not stored. The cast is needed because the lookup takes
// a non-const widget.
int SnapshotAdvancedWidget::ServerId() const
{
    return GetHbIdByWidget(const_cast<SnapshotAdvancedWidget*>(this));
}

// Runs once, from the first showEvent. Painting is switched off while the controls are added, so
// they appear together.
void SnapshotAdvancedWidget::Build()
{
    setUpdatesEnabled(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pPanel = new ScrollAreaButtonPanel(this, ScrollAreaButtonPanel::kPageLeftMargin);
    outer->addWidget(m_pPanel);

    m_pGeneral = new UlvoFieldSet(m_pPanel);
    auto* general = new QWidget(m_pGeneral);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->setContentsMargins(4, 8, 4, 8);
    generalLayout->setSpacing(4);
    m_pSortLabel = new QLabel(general);
    m_pSortBox = NewRuleBox(general);
    m_pNamingLabel = new QLabel(general);
    m_pNamingBox = NewRuleBox(general);
    m_pTimestampCheck = new UlvoCheckBox(general);
    m_pPositionLabel = new QLabel(general);
    m_pPositionBox = new UlvoComboBox(general);
    m_pPositionBox->setFixedWidth(200);
    m_pPositionBox->AddItem(SettingText("camera_cam_param_top"));
    m_pPositionBox->AddItem(SettingText("camera_cam_param_bottom"));
    // toggled fires on a change only, so the box must start out disabled to match the unticked
    // check box.
    m_pPositionBox->setEnabled(false);
    connect(m_pTimestampCheck, &QAbstractButton::toggled, m_pPositionBox, &QWidget::setEnabled);
    generalLayout->addLayout(LabelledRow(m_pSortLabel, m_pSortBox, 360));
    generalLayout->addLayout(LabelledRow(m_pNamingLabel, m_pNamingBox, 360));
    generalLayout->addWidget(m_pTimestampCheck);
    QHBoxLayout* positionRow = LabelledRow(m_pPositionLabel, m_pPositionBox, 330);
    // The indent of 30 and the label width of 330 add up to the 360 of the rows above, which keeps
    // the boxes in one column.
    positionRow->insertSpacing(0, 30);
    auto* positionHolder = new QWidget(general);
    positionHolder->setMinimumHeight(32);
    positionHolder->setLayout(positionRow);
    positionRow->setContentsMargins(0, 0, 0, 0);
    generalLayout->addWidget(positionHolder);
    m_pGeneral->SetContentWidget(general);

    m_pStorage = new UlvoFieldSet(m_pPanel);
    m_pStorageContent = new QWidget(m_pStorage);
    m_pStorageContent->setMinimumWidth(940 - 24);
    auto* grid = new QGridLayout(m_pStorageContent);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(0, 360);
    for (int row = 0; row < 4; ++row)
        grid->setRowMinimumHeight(row, 32);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
    m_pSizeCheck = new UlvoCheckBox(m_pStorageContent);
    m_pSizeField = new UlvoLineEdit(m_pStorageContent, 7, false);
    m_pSizeField->setFixedWidth(200);
    m_pDaysCheck = new UlvoCheckBox(m_pStorageContent);
    m_pDaysField = new UlvoLineEdit(m_pStorageContent, 7, false);
    m_pDaysField->setFixedWidth(200);
    m_pShareLabel = new QLabel(m_pStorageContent);
    m_pShareLabel->setFixedWidth(360);
    m_pShareBox = new UlvoComboBox(m_pStorageContent);
    m_pShareBox->setFixedWidth(200);
    m_pShareBox->SetPlaceholderText(QString());
    m_pSyncIcon = new QLabel(m_pStorageContent);
    m_pSyncIcon->setFixedWidth(24);
    m_pSyncMovie =
        new QMovie(ScalePath(QStringLiteral(":/gui/images/%x/Connection/icon_syncing.gif")), QByteArray(), this);
    m_pSyncIcon->setMovie(m_pSyncMovie);
    m_pSyncIcon->hide();
    m_pMigrating = new QLabel(m_pStorageContent);
    m_pMigrating->setStyleSheet(QStringLiteral("QLabel{color: #0079BC;}"));
    m_pMigrating->hide();
    m_pLocation = new QLabel(m_pStorageContent);
    // The location text holds a span around the path, so the format is set here and not left to
    // detection from the text.
    m_pLocation->setTextFormat(Qt::RichText);
    grid->addWidget(m_pSizeCheck, 0, 0);
    grid->addWidget(m_pSizeField, 0, 1);
    grid->addWidget(m_pDaysCheck, 1, 0);
    grid->addWidget(m_pDaysField, 1, 1);
    grid->addWidget(m_pShareLabel, 2, 0);
    grid->addWidget(m_pShareBox, 2, 1);
    grid->addWidget(m_pSyncIcon, 2, 2);
    grid->addWidget(m_pMigrating, 2, 3);
    grid->addWidget(m_pLocation, 3, 0, 1, 4);
    // Both limits start unticked, and their fields start disabled for the same reason as the
    // position box.
    m_pSizeField->setEnabled(false);
    m_pDaysField->setEnabled(false);
    m_pStorage->SetContentWidget(m_pStorageContent);
    // From here on each setChecked that changes a limit's box, in Revert too, also enables or
    // disables its number field and checks or clears it.
    connect(m_pSizeCheck, &QAbstractButton::toggled, this, &SnapshotAdvancedWidget::SlotChkArchiveChecked);
    connect(m_pDaysCheck, &QAbstractButton::toggled, this, &SnapshotAdvancedWidget::SlotChkLimitByDayChecked);
    connect(m_pShares, &ShareFolderInfo::SigRefresh, this, &SnapshotAdvancedWidget::SlotUpdateCmbShareFolder);
    connect(m_pShareBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SnapshotAdvancedWidget::SlotCmbShareFolderChanged);

    m_pPanel->AddWidget(m_pGeneral);
    m_pPanel->AddWidget(m_pStorage);
    m_pPanel->AddStretch(1);
    connect(m_pPanel, &ScrollAreaButtonPanel::SigSaveClicked, this, &SnapshotAdvancedWidget::SlotSave);
    connect(m_pPanel, &ScrollAreaButtonPanel::SigCloseClicked, this, &SnapshotAdvancedWidget::SigCloseClicked);
    // A refresh sent before the page is built is not received, and none is lost by it, since the
    // first show loads the settings anyway.
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateSnapShotSetting, this,
            &SnapshotAdvancedWidget::SlotRefresh);
    // Set once all controls exist, because the methods that test this flag use them without
    // checking the pointers.
    m_blBuilt = true;
    setUpdatesEnabled(true);
    // Built from the first show, after the page's own layout pass: the panel is shown and laid
    // over the whole page now, not left at its first small size until the window is resized.
    m_pPanel->show();
    outer->activate();
    // The fixed width replaces the minimum of 916 set above. With no parent window that minimum
    // stays in force.
    if (UlvoBaseWindow* window = GetParentBaseWin(this))
        m_pStorageContent->setFixedWidth(std::max(0, window->width() - 24));
    m_pStorage->UpdateContentGeometry();
}

// The first show builds and loads. Later shows load again only if a refresh came while the page
// was hidden, so unsaved edits otherwise survive switching away and back.
void SnapshotAdvancedWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_blBuilt) {
        Build();
        LoadSettings();
    } else if (m_blRefreshPending) {
        m_blRefreshPending = false;
        LoadSettings();
    }
    // Comes after Build, so that the share box and its SigRefresh connection exist when the folder
    // list arrives.
    m_pShares->SetHbId(ServerId());
    RetranslateUi();
}

void SnapshotAdvancedWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can come before the first show, when there is no content to fit yet.
    if (!m_blBuilt)
        return;
    if (UlvoBaseWindow* window = GetParentBaseWin(this))
        m_pStorageContent->setFixedWidth(std::max(0, window->width() - 24));
    m_pStorage->UpdateContentGeometry();
}

void SnapshotAdvancedWidget::RetranslateUi()
{
    if (!m_blBuilt)
        return;
    const QString colon = QStringLiteral(":");
    m_pGeneral->SetTitle(SettingText("watermark_setting"));
    m_pStorage->SetTitle(SettingText("snapshot_archive"));
    m_pSortLabel->setText(SettingText("snapshot_snapshot_sort_rule") + colon);
    m_pNamingLabel->setText(SettingText("snapshot_naming_rule") + colon);
    m_pPositionLabel->setText(SettingText("camera_cam_param_position") + colon);
    m_pShareLabel->setText(SettingText("snapshot_recording_storage") + colon);
    m_pTimestampCheck->SetElidedText(SettingText("snapshot_append_timestamp"));
    m_pSizeCheck->SetElidedText(SettingText("snapshot_filesize_limit") + QStringLiteral(" (") +
                                SettingText("tq_common_size_mb") + QStringLiteral(")"));
    m_pDaysCheck->SetElidedText(SettingText("camera_camera_rotate_by_date") + QStringLiteral(" (") +
                                SettingText("camera_camera_rotate_days") + QStringLiteral(")"));
    m_pMigrating->setText(SettingText("camera_migrating"));
    // The location is built from a translated pattern and the selected path, so it is made anew
    // here along with the labels.
    SlotCmbShareFolderChanged(m_pShareBox->currentIndex());
    SlotChkArchiveChecked(m_pSizeCheck->isChecked());
}

// The mask and the loading status set here are both taken back in GetCallback, whatever the
// outcome.
void SnapshotAdvancedWidget::LoadSettings()
{
    emit SigMaskAll(false);
    if (m_pPanel)
        m_pPanel->ShowStatusByCode(0x201);
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("GetSetting"), 1, ServerId(), Json::Value(),
               MakeCustomCallback(this, &SnapshotAdvancedWidget::GetCallback));
}

// There are three outcomes. Readable settings replace the held ones and the controls; a failed
// request is just logged; a reply that arrives but cannot be read brings up a message box. In the
// last two cases m_values is not touched.
void SnapshotAdvancedWidget::GetCallback(bool ok, const Json::Value& data)
{
    const Json::Value setting = ok && data.isObject() ? data["setting"] : Json::Value();
    const std::optional<SnapshotSettingValues> read = ok ? SnapshotSettingValues::FromRecord(setting) : std::nullopt;
    if (read) {
        m_values = *read;
        // SlotSave refuses to run until this is set, so that the defaults of a page that was not
        // loaded cannot overwrite the server's settings.
        m_blLoaded = true;
        SnapshotSetting::Instance()->SetStoragePath(m_values.storagePath);
        SnapshotSetting::Instance()->SetSortInfo(m_values.sortInfo);
        if (m_blBuilt) {
            // The upper limit depends on the server's volume. It is set before Revert, whose
            // setChecked may validate the field against it.
            m_pSizeField->SetRange(10, SnapshotSizeLimitMax(setting), true);
            m_pDaysField->SetRange(1, 1000, true);
            Revert();
            // Revert fills the check boxes and number fields from m_values, but the combo boxes go
            // back to their own committed entry. The loaded values are therefore selected here and
            // committed, so that they do not count as edits.
            m_pSortBox->SetCurrentByData(m_values.sortInfo, 0);
            m_pSortBox->Commit();
            m_pNamingBox->SetCurrentByData(m_values.namingRule, 0);
            m_pNamingBox->Commit();
            // Without a matching entry, for example because the folder list has not arrived yet,
            // -1 is passed as the fallback; SlotUpdateCmbShareFolder selects the held path again
            // once the list is there.
            m_pShareBox->SetCurrentByStringData(m_values.storagePath, -1);
            m_pShareBox->Commit();
        }
    } else if (!ok) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "GetCallback: WebApi error.");
    }
    emit SigUnmaskAll();
    // Code 0 names no status: the "Loading..." of the request is cleared, not replaced.
    if (m_pPanel)
        m_pPanel->ClearStatusAfter(0);
    // Settings that could not be read are not shown as the server's; the held ones stay.
    if (ok && !read)
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
}

// Throws away edits without asking the server again.
void SnapshotAdvancedWidget::Revert()
{
    if (!m_blBuilt)
        return;
    m_pSortBox->Revert();
    m_pNamingBox->Revert();
    m_pTimestampCheck->setChecked(m_values.addTimestamp);
    m_pPositionBox->setCurrentIndex(m_values.timestampPosition);
    // The numbers go in before the check boxes change, because ticking a box validates its field
    // at once and would otherwise test the text typed earlier.
    m_pSizeField->setText(QString::number(m_values.limitSizeInMB));
    m_pDaysField->setText(QString::number(m_values.limitTimeInDate));
    m_pSizeCheck->setChecked(m_values.limitTotalSize);
    m_pDaysCheck->setChecked(m_values.limitByTime);
    m_pShareBox->Revert();
}

// A number or position counts only while its check box is ticked. Changing 1000 to 500 and then
// unticking a limit that was off before leaves the page unchanged.
bool SnapshotAdvancedWidget::IsDirty()
{
    if (!m_blBuilt)
        return false;
    if (m_pTimestampCheck->isChecked() != m_values.addTimestamp ||
        m_pSizeCheck->isChecked() != m_values.limitTotalSize || m_pDaysCheck->isChecked() != m_values.limitByTime)
        return true;
    if (m_pTimestampCheck->isChecked() && m_pPositionBox->currentIndex() != m_values.timestampPosition)
        return true;
    if (m_pSizeCheck->isChecked() && FieldNumber(m_pSizeField) != m_values.limitSizeInMB)
        return true;
    if (m_pShareBox->IsDirty() || m_pSortBox->IsDirty() || m_pNamingBox->IsDirty())
        return true;
    return m_pDaysCheck->isChecked() && FieldNumber(m_pDaysField) != m_values.limitTimeInDate;
}

// Judged by the held path, not by an unsaved choice in the box. Before the page is built there is
// no share box, and the path decides alone.
bool SnapshotAdvancedWidget::IsLocked()
{
    return m_values.storagePath.isEmpty() || (m_pShareBox && !m_pShareBox->IsLegal());
}

// A result of 0 from Validate means the field is in order. A limit that is switched off is not
// checked, so leftover text in its field cannot block a save.
bool SnapshotAdvancedWidget::FieldsValid()
{
    if (!m_pShareBox->IsLegal())
        return false;
    if (m_pSizeCheck->isChecked() && m_pSizeField->Validate() != 0)
        return false;
    return !(m_pDaysCheck->isChecked() && m_pDaysField->Validate() != 0);
}

void SnapshotAdvancedWidget::SlotChkArchiveChecked(bool on)
{
    m_pSizeField->setEnabled(on);
    if (on)
        m_pSizeField->Validate();
    else
        m_pSizeField->SetLegalWithToolTip(true, QString(), false);
}

void SnapshotAdvancedWidget::SlotChkLimitByDayChecked(bool on)
{
    m_pDaysField->setEnabled(on);
    if (on)
        m_pDaysField->Validate();
    else
        m_pDaysField->SetLegalWithToolTip(true, QString(), false);
}

void SnapshotAdvancedWidget::SlotSave()
{
    if (!m_blBuilt)
        return;
    if (!m_blLoaded) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    // Checked apart from IsDirty because a held limit can fall outside the range without an edit:
    // 5000 MB held on a volume that now allows 1024 must reach the error status below, not end as
    // unchanged.
    const bool sizeValid = !m_pSizeCheck->isChecked() || m_pSizeField->Validate() == 0;
    if (!IsDirty() && sizeValid && m_pShareBox->IsLegal()) {
        m_pPanel->ShowStatusByCode(0x101);
        return;
    }
    if (!FieldsValid()) {
        m_pPanel->ShowStatusByCode(0x103);
        return;
    }
    SnapshotSettingValues v = m_values;
    v.addTimestamp = m_pTimestampCheck->isChecked();
    v.limitTotalSize = m_pSizeCheck->isChecked();
    v.limitByTime = m_pDaysCheck->isChecked();
    // A limit that is off is sent with its held number. If 1000 is held and 5 was typed before the
    // box was unticked, the field goes back to 1000 and 1000 is sent.
    if (!v.limitTotalSize)
        m_pSizeField->setText(QString::number(m_values.limitSizeInMB));
    if (!v.limitByTime)
        m_pDaysField->setText(QString::number(m_values.limitTimeInDate));
    v.limitSizeInMB = FieldNumber(m_pSizeField);
    v.limitTimeInDate = FieldNumber(m_pDaysField);
    // The server keeps a position of 0 or 1: the box's index goes out even while the
    // timestamp is off, so a never-loaded -1 is not sent.
    v.timestampPosition = std::max(0, m_pPositionBox->currentIndex());
    v.storagePath = m_pShareBox->GetCurrentData(QString()).toString();
    v.sortInfo = m_pSortBox->GetCurrentData(0).toInt();
    v.namingRule = m_pNamingBox->GetCurrentData(0).toInt();
    // Kept apart from m_values until the server accepts it, so that a failed save leaves Revert
    // and IsDirty with the values last loaded or saved.
    m_pendingValues = v;
    SaveSettings();
}

void SnapshotAdvancedWidget::SaveSettings()
{
    // SaveCallback takes back the mask and this status before it looks at the result.
    emit SigMaskAll(false);
    m_pPanel->ShowStatusByCode(0x202);
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("SaveSetting"), 1, ServerId(), m_pendingValues.ToRecord(),
               MakeCustomCallback(this, &SnapshotAdvancedWidget::SaveCallback));
}

void SnapshotAdvancedWidget::SaveCallback(bool ok, const Json::Value& data)
{
    emit SigUnmaskAll();
    m_pPanel->ClearStatusAfter(0);
    if (!ok) {
        // Nothing was stored: the held values and the client-wide ones stay as loaded, the
        // controls keep what the operator typed.
        ShowErrorMsgBox(this, data);
        return;
    }
    // The check boxes and number fields are compared with m_values and need nothing more; the
    // three combo boxes compare with their own committed entry and must be committed as well.
    m_values = m_pendingValues;
    m_pShareBox->Commit();
    m_pSortBox->Commit();
    m_pNamingBox->Commit();
    SnapshotSetting::Instance()->SetStoragePath(m_values.storagePath);
    SnapshotSetting::Instance()->SetSortInfo(m_values.sortInfo);
    SnapshotSetting::Instance()->SetNamingRule(m_values.namingRule);
    m_pPanel->ShowStatusByCode(0x401);
    // Asked after each successful save, whether or not the share folder was changed.
    CheckMigrating();
}

void SnapshotAdvancedWidget::CheckMigrating()
{
    SendWebApi(QLatin1String(kSnapshotApi), QStringLiteral("MigratingStatus"), 1, ServerId(), Json::Value(),
               MakeCustomCallback(this, &SnapshotAdvancedWidget::MigratingCallback));
}

void SnapshotAdvancedWidget::MigratingCallback(bool ok, const Json::Value& data)
{
    // A failed request or a reply without the member counts as not migrating, so the share box is
    // not left locked by it.
    const bool migrating = ok && GetJsonBool(data, "blMigrating", false);
    SetMigrating(migrating);
    // After five seconds the timer ends the display without asking the server again. Starting it
    // while it runs begins the five seconds anew.
    if (migrating)
        m_migrationTimer.start();
}

// Shows or hides the progress icon and text together and locks the share box meanwhile, so that no
// other folder can be chosen. The animation runs only while it is on show.
void SnapshotAdvancedWidget::SetMigrating(bool on)
{
    if (!m_blBuilt)
        return;
    if (on)
        m_pSyncMovie->start();
    else
        m_pSyncMovie->stop();
    m_pSyncIcon->setVisible(on);
    m_pShareBox->setEnabled(!on);
    m_pMigrating->setVisible(on);
}

void SnapshotAdvancedWidget::SlotHideSyncWidget()
{
    SetMigrating(false);
}

// Rebuilds the box from the server's folder list and selects the held path again, so a folder
// chosen but not yet saved is dropped.
void SnapshotAdvancedWidget::SlotUpdateCmbShareFolder()
{
    // Clearing and filling the box changes its current index several times. With signals blocked,
    // the location label does not follow these steps; it is updated once by hand at the end.
    m_pShareBox->blockSignals(true);
    m_pShareBox->clear();
    const QStringList names = m_pShares->GetShareDisplayList();
    const QStringList paths = m_pShares->GetSharePathList();
    for (int i = 0; i < names.size() && i < paths.size(); ++i)
        m_pShareBox->AddItem(names[i], paths[i]);
    // A path that is not in the list gives -1, which leaves the box without a selection.
    m_pShareBox->setCurrentIndex(paths.indexOf(m_values.storagePath));
    m_pShareBox->blockSignals(false);
    m_pShareBox->Commit();
    SlotCmbShareFolderChanged(m_pShareBox->currentIndex());
}

// The index is ignored and the path is read from the box, so the slot can also be called directly
// after a rebuild or a change of language.
void SnapshotAdvancedWidget::SlotCmbShareFolderChanged(int)
{
    const QString path = m_pShareBox->GetCurrentData(QString()).toString();
    m_pLocation->setVisible(!path.isEmpty());
    if (!path.isEmpty())
        m_pLocation->setText(ShareLocationText(path));
}

// A hidden page just notes the refresh for its next show. A visible one loads at once, and a
// readable reply replaces unsaved edits.
void SnapshotAdvancedWidget::SlotRefresh()
{
    if (!isVisible()) {
        m_blRefreshPending = true;
        return;
    }
    m_pShares->SetHbId(ServerId());
    LoadSettings();
}
