/*
 * Builds and drives the settings page for transaction log retention and archiving, one server at a
 * time. Picking a server leads through SwitchServer to SlotConfirmUpdateCateg, which starts three
 * requests in a row: share usage, the server's share list, then its archive settings, with each
 * reply handler sending the next. Only when the last reply is readable are the fields filled,
 * committed as the baseline for later edits and marked by m_blLoaded, which SlotSetConf demands
 * before it sends anything. A save that changed the storage share starts a poll that keeps the
 * storage box disabled while the server reports a migration.
 */
#include "main/app/Transaction/Archive/TransArchivePage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Window/UlvoDirDialog.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {
const char* const kTransApi = "ULVO.Tarnwatch.Transactions.Transaction";
const char* const kShareApi = "ULVO.Tarnwatch.Share";

QString ArchText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

// Returns a writable reference to one function-local static, so SetPlainVolumeModel and
// GetVolumeLabel share a single value across all pages, and it is built on first use.
QString& PlainVolumeModel()
{
    static QString model;
    return model;
}

// Also serves the size limit field, not just days. The lower end is 1, so "no limit" cannot be
// typed as 0; it is expressed by the limit box instead.
UlvoLineEdit* NewDaysField(QWidget* parent, int max)
{
    auto* field = new UlvoLineEdit(parent, 7, false);
    field->SetRange(1, max, true);
    field->setFixedWidth(200);
    return field;
}
} // namespace

bool UpperBoundValidator::Validate(const QString& input, QString& errorText)
{
    bool number = false;
    const int value = input.trimmed().toInt(&number);
    // Only a parsed number can fail here: with a bound of 30, "30" passes and "31" does not. Empty
    // text, letters or a number too big for an int make toInt report failure and pass, so this
    // check alone does not make a field legal.
    if (number && value > m_nBound) {
        errorText = ArchText("liveview_alert_rec_rot_larger_warning");
        return false;
    }
    return true;
}

void TransArchivePage::SetPlainVolumeModel(const QString& model)
{
    PlainVolumeModel() = model;
}

// Turns a volume path into display text. The plain model is tested first, so on such a server even
// a remote mount keeps its raw text.
QString TransArchivePage::GetVolumeLabel(const QString& volume, int mountType, int serverId)
{
    RecServerInfo server;
    if (UlvoServerList* servers = GlobalStore::GetServerList())
        servers->GetServer(serverId, server);
    // The isEmpty test matters: without it, an unset plain model would match a server whose model
    // is empty and its raw path would be shown.
    if (!PlainVolumeModel().isEmpty() && server.hb_model == PlainVolumeModel())
        return volume;
    if (mountType != 0)
        return ArchText("share_folder_remote_folder");
    // Skips the six letters of "volume": for "/volume2" the match is at 1, mid(7) gives "2", and
    // the label ends in " 2". Text without that word is appended whole.
    const int at = volume.indexOf(QLatin1String("volume"));
    const QString number = at >= 0 ? volume.mid(at + 6) : volume;
    return ArchText("camera_recording_volume") + QLatin1Char(' ') + number;
}

TransArchivePage::TransArchivePage(QWidget* parent) : QWidget(parent)
{
    const bool cmsHost = GetStoreAccess()->IsCmsHost();
    m_pCategory = new UlvoCategory(this);
    m_pCategoryPage = new UlvoCategoryPage(m_pCategory, false, false);
    m_pPanel = new ScrollAreaButtonPanel(m_pCategoryPage, cmsHost ? 0 : 12);
    auto* rules = new UlvoFieldSet(m_pPanel->GetContentWidget());
    rules->SetTitle(ArchText("tq_log_arch_rules"));
    rules->SetContentWidget(BuildRules(rules));
    auto* destination = new UlvoFieldSet(m_pPanel->GetContentWidget());
    destination->SetTitle(ArchText("tq_log_arch_storage_dest"));
    destination->SetContentWidget(BuildDestination(destination));
    m_pPanel->AddWidget(rules);
    m_pPanel->AddWidget(destination);
    m_pPanel->AddStretch(1);
    m_pCategoryPage->AddContentWidget(m_pPanel);

    // These fields are created in BuildRules and BuildDestination, so the loop has to come after
    // both calls. A new setting must be added here too, or the group's dirty check and commit will
    // not cover it.
    for (UlvoRevertable* member :
         std::initializer_list<UlvoRevertable*>{m_pLogDays, m_pVideoDays, m_pLimitBox, m_pSizeLimit, m_pArchiveBox,
                                                m_pArchivePath, m_pTextFormatBox, m_pCompressBox, m_pStorage})
        AddRevertable(member);

    SetUpServerCategory(m_pCategory, m_pCategoryPage, QLatin1String(kTransApi), QStringLiteral("GetArchiveConf"), 1);
    m_pCategory->SetLockOwner(this);
    connect(this, &TransArchivePage::SigLocalDataCategoryReady, m_pCategory, &UlvoCategory::SlotLocalDataCategoryReady);

    connect(m_pPanel, &ScrollAreaButtonPanel::SigSaveClicked, this, &TransArchivePage::SlotSetConf);
    connect(m_pPanel, &ScrollAreaButtonPanel::SigCloseClicked, this, [this] {
        emit SigCloseClicked();
        if (UlvoAppWindow* app = GetParentAppWin(this))
            emit app->SigCloseClicked();
    });
    connect(m_pStorage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TransArchivePage::SlotUpdateFullPath);
    // A string-based connect is resolved at run time: renaming either the signal or the slot still
    // compiles, but the mask would no longer appear.
    if (UlvoAppWindow* window = GetParentAppWin(this))
        connect(this, SIGNAL(SigShowMask(bool)), window, SLOT(SlotUpdateMask(bool)));

    m_pMigrationTimer = new QTimer(this);
    // Single shot, so each further poll has to be armed by MigratingStatusBack after a reply; a
    // slow server does not get requests piled up by the timer.
    m_pMigrationTimer->setSingleShot(true);
    m_pMigrationTimer->setInterval(kMigrationPollMs);
    connect(m_pMigrationTimer, &QTimer::timeout, this, &TransArchivePage::SlotGetMigratingStatus);

    // One callback object per kind of request, kept as a member and reused for every send. They
    // must exist before the first server is selected.
    m_usageCallback.reset(new UlvoCustomCallback<TransArchivePage>(this, &TransArchivePage::LoadShareUsageBack));
    m_shareCallback.reset(new UlvoCustomCallback<TransArchivePage>(this, &TransArchivePage::ListRecShareBack));
    m_getCallback.reset(new UlvoCustomCallback<TransArchivePage>(this, &TransArchivePage::GetConfback));
    m_setCallback.reset(new UlvoCustomCallback<TransArchivePage>(this, &TransArchivePage::SetConfback));
    m_migrationCallback.reset(new UlvoCustomCallback<TransArchivePage>(this, &TransArchivePage::MigratingStatusBack));
    // The archive box starts unchecked and toggled fires only on a change, so the dependent
    // widgets are disabled by hand. The commit that follows makes this initial state the baseline.
    SlotChkDestChanged(false);
    Commit();
}

TransArchivePage::~TransArchivePage()
{
    // As a child widget the category would otherwise be destroyed in the QWidget base destructor,
    // after this class's members are gone. Deleting it here lets it go while the page it was given
    // as lock owner is still whole.
    delete m_pCategory;
    m_pCategory = nullptr;
}

QWidget* TransArchivePage::BuildRules(QWidget* parent)
{
    auto* content = new QWidget(parent);
    m_pLogDays = NewDaysField(content, 1000);
    m_pVideoDays = NewDaysField(content, 1000);
    // Until a load or an edit of the log days sets a bound, the validator's own default of 2048
    // applies, which lies above this field's maximum of 1000.
    m_pVideoValidator = new UpperBoundValidator(m_pVideoDays);
    m_pVideoDays->AddValidator(m_pVideoValidator);
    m_pLimitBox = new UlvoCheckBox(QStringLiteral("%1 (%2)").arg(ArchText("transactions_arch_kept_log_video_size_gb"),
                                                                 ArchText("tq_common_size_gb")),
                                   content);
    m_pSizeLimit = NewDaysField(content, 2048);
    // Matches the unchecked limit box; the connection below only acts when the box changes state.
    m_pSizeLimit->setEnabled(false);
    connect(m_pLimitBox, &QCheckBox::toggled, m_pSizeLimit, &QWidget::setEnabled);
    m_pStorage = new UlvoComboBox(content);
    m_pStorage->setFixedWidth(200);
    m_pStorage->SetPlaceholderText(QString());
    m_pMigration = new QWidget(content);
    auto* migrationLayout = new QHBoxLayout(m_pMigration);
    migrationLayout->setContentsMargins(8, 0, 0, 0);
    auto* syncing = new UlvoSyncingWidget(m_pMigration);
    syncing->ShowSyncing();
    auto* migrating = new QLabel(ArchText("camera_migrating"), m_pMigration);
    migrating->setStyleSheet(QStringLiteral("QLabel{color: #0079BC;}"));
    migrationLayout->addWidget(syncing);
    migrationLayout->addWidget(migrating);
    m_pMigration->hide();
    m_pFullPath = new QLabel(content);
    // 544 is the sum of the first three column widths below, 24 + 320 + 200, which this label
    // spans with no horizontal spacing.
    m_pFullPath->setFixedWidth(544);
    // Rich text is needed for the bold path, so whatever is put into this label has to be escaped
    // first, as SlotUpdateFullPath does.
    m_pFullPath->setTextFormat(Qt::RichText);
    m_pFullPath->hide();
    // The video clips may not outlive their logs: the bound follows the log days.
    connect(m_pLogDays, &QLineEdit::editingFinished, this, [this] {
        // The clip days are validated again because their verdict can change while their text does
        // not: with 60 clip days, lowering the log days from 90 to 30 makes the 60 too large. Log
        // text that is no number gives a bound of 0, which every clip value from 1 up exceeds.
        m_pVideoValidator->SetBound(m_pLogDays->text().toInt());
        m_pVideoDays->Validate();
    });

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    const int widths[] = {24, 320, 200};
    for (int column = 0; column < 3; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);
    grid->addWidget(
        new QLabel(QStringLiteral("%1 (%2):").arg(ArchText("tq_log_arch_kept_days"), ArchText("camera_days")), content),
        0, 0, 1, 2);
    grid->addWidget(m_pLogDays, 0, 2);
    grid->addWidget(
        new QLabel(
            QStringLiteral("%1 (%2):").arg(ArchText("transactions_arch_video_kept_days"), ArchText("camera_days")),
            content),
        1, 0, 1, 2);
    grid->addWidget(m_pVideoDays, 1, 2);
    grid->addWidget(m_pLimitBox, 2, 0, 1, 2);
    grid->addWidget(m_pSizeLimit, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("%1:").arg(ArchText("camera_recording_storage")), content), 3, 0);
    grid->addWidget(m_pStorage, 3, 2);
    grid->addWidget(m_pMigration, 3, 3);
    grid->addWidget(m_pFullPath, 4, 0, 1, 3);
    grid->setRowMinimumHeight(4, 32);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(4, 1);
    return content;
}

QWidget* TransArchivePage::BuildDestination(QWidget* parent)
{
    auto* content = new QWidget(parent);
    auto* description = new QLabel(ArchText("transactions_log_desc"), content);
    description->setWordWrap(true);
    m_pArchiveBox =
        new UlvoCheckBox(QStringLiteral("%1:").arg(ArchText("transactions_log_archive_destination")), content);
    m_pArchivePath = new UlvoLineEdit(content, 0, false);
    // Not typed by hand: the text comes from the directory dialog through SlotDirSelected, or from
    // a load.
    m_pArchivePath->setReadOnly(true);
    m_pArchivePath->setFixedHeight(28);
    m_pBrowse = new UlvoButton(ArchText("tq_common_upload_browse"), content);
    m_pTextFormatBox = new UlvoCheckBox(ArchText("tq_log_arch_fmt_txt"), content);
    m_pCompressBox = new UlvoCheckBox(ArchText("tq_log_arch_compress"), content);
    connect(m_pArchiveBox, &QCheckBox::toggled, this, &TransArchivePage::SlotChkDestChanged);
    connect(m_pBrowse, &QPushButton::clicked, this, &TransArchivePage::OpenDirDialog);

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    const int widths[] = {24, 320, 200, 8, 75};
    for (int column = 0; column < 5; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);
    grid->addWidget(description, 0, 0, 1, 6);
    grid->addWidget(m_pArchiveBox, 1, 0, 1, 2);
    grid->addWidget(m_pArchivePath, 1, 2);
    grid->addWidget(m_pBrowse, 1, 4);
    // The two format options start in column 1, which indents them by the 24 pixels of column 0
    // beneath the archive box.
    grid->addWidget(m_pTextFormatBox, 2, 1, 1, 2);
    grid->addWidget(m_pCompressBox, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(5, 1);
    return content;
}

void TransArchivePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The category is not in a layout, so it follows the page's size only through this call.
    m_pCategory->setGeometry(rect());
}

// ---- category of servers ----

void TransArchivePage::LoadLocalData(const Json::Value& params)
{
    std::vector<int> listed;
    // Without a server list the signal is still emitted, with no servers in it, so the category
    // gets an answer either way.
    if (UlvoServerList* servers = GlobalStore::GetServerList()) {
        std::vector<int> ids;
        servers->GetServerIds(ids, true, 0);
        for (int id : ids) {
            RecServerInfo info;
            servers->GetServer(id, info);
            // Only status 0 is listed here, while SwitchServer also lets status 14 through for a
            // server whose status changed after the list was built.
            if (info.enable && info.transactionsEnabled && info.failoverStatus != 1 && info.status == 0)
                listed.push_back(id);
        }
    }
    const Json::Value data = ServerCategoryData(listed);
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(data)), JsonValuePtr(new Json::Value(params)));
}

void TransArchivePage::OnEntrySelected(const Json::Value& entry)
{
    // Selecting the server already shown is ignored. This keeps its unsaved edits when
    // SwitchServer or SlotDenyUpdateCateg puts the selection back on it.
    if (FilterServerId(entry) != m_nServerId)
        SwitchServer();
}

void TransArchivePage::Refresh()
{
    m_pCategory->LoadCategory(false, false);
}

// Decides whether the newly selected server may be loaded. m_nServerId still names the old server
// throughout and changes only in SlotConfirmUpdateCateg, which is what allows the selection to be
// put back.
void TransArchivePage::SwitchServer()
{
    if (IsLocked())
        return;
    const int selected = EntryServerId(m_pCategory->GetSelectedEntryJson());
    // Id 0 skips the status lookup and counts as reachable.
    const int status = selected == 0 ? 0 : GetRecServerStatus(selected);
    if (status != 0 && status != 14) {
        m_pCategory->ApplyKeyword(QString::number(m_nServerId));
        ShowMsgBox(this, ArchText("tq_centralized_msg_connect_failed"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    if (IsDirty()) {
        // The answer arrives later through the box's signals, so this method returns with the old
        // server and its edits in place; Yes loads the new server and drops them, No restores the
        // selection.
        if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1)) {
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &TransArchivePage::SlotConfirmUpdateCateg);
            connect(box, &UlvoMsgWidget::SigNoClicked, this, &TransArchivePage::SlotDenyUpdateCateg);
        }
        return;
    }
    SlotConfirmUpdateCateg();
}

void TransArchivePage::SlotDenyUpdateCateg()
{
    m_pCategory->ApplyKeyword(QString::number(m_nServerId));
}

bool TransArchivePage::IsValid()
{
    // No share chosen is illegal once the server's shares are known.
    const bool storageLegal = !m_blLoaded || m_pStorage->currentIndex() >= 0 || !m_pStorage->isEnabled();
    // The size limit has to be legal even when its box is unchecked, since SlotSetConf sends the
    // number in either case.
    bool valid = m_pLogDays->IsLegal() && m_pVideoDays->IsLegal() && m_pSizeLimit->IsLegal() && storageLegal;
    // The archive path counts only while archiving is on; otherwise an empty path is fine and is
    // what gets saved.
    if (valid && m_pArchiveBox->isChecked())
        valid = m_pArchivePath->Validate() == 0;
    return valid;
}

bool TransArchivePage::IsLocked()
{
    // Besides an invalid form, this holds the user on the page when a share was picked on a server
    // that had none selected at the last commit: that first choice has to be saved before leaving.
    return !IsValid() || (m_pStorage->IsDirty() && m_nCommittedStorage == -1);
}

void TransArchivePage::Commit()
{
    UlvoRevertableGroup::Commit();
    // Has to be noted at every commit, because IsLocked compares against the index of that moment,
    // not the current one.
    m_nCommittedStorage = m_pStorage->currentIndex();
}

// ---- loading ----

void TransArchivePage::SlotConfirmUpdateCateg()
{
    // The selection is read again rather than passed in, since this slot may run later, from the
    // Yes of the message box.
    m_nServerId = EntryServerId(m_pCategory->GetSelectedEntryJson());
    // Cleared before the first request: saving is refused during the load, and IsValid does not
    // demand a share while the list is being emptied and refilled.
    m_blLoaded = false;
    emit SigShowMask(true);
    m_pPanel->ShowStatusByCode(STATUS_LOADING);
    LoadShareUsage();
}

// Undoes the mask and loading status set by SlotConfirmUpdateCateg. Every way out of the request
// chain, success or failure, has to pass through here, or the page stays masked.
void TransArchivePage::EndLoad()
{
    emit SigShowMask(false);
    m_pPanel->ClearStatusAfter(0);
}

void TransArchivePage::LoadShareUsage()
{
    Json::Value params(Json::objectValue);
    params["shareId"] = -1;
    // Share usage is known to the logged-in server for the whole site.
    SendWebApi(QLatin1String(kShareApi), QStringLiteral("ListShareUsage"), 1, 0, params, m_usageCallback);
}

void TransArchivePage::LoadShareUsageBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        EndLoad();
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_DEBUG, "Failed to get transaction shared folder.");
        return;
    }
    QList<int> missing;
    const Json::Value usage = data.isObject() ? data["usage"] : Json::Value();
    if (usage.isArray())
        for (const Json::Value& share : usage)
            if (GetJsonString(share, "name", "") == "@Transactions" && GetJsonIntInRange(share, "share_id", -1) == -1)
                missing << GetJsonIntInRange(share, "hbId", 0);
    // A server lacking its "@Transactions" share takes precedence. If only server 3 lacks it and 5
    // was selected, the load of 5 stops and the category is pointed at 3; if both lack it, 5 loads
    // normally. After such a stop m_blLoaded is still false, so nothing can be saved for 5.
    if (missing.isEmpty() || missing.contains(m_nServerId)) {
        ListRecShare();
        return;
    }
    EndLoad();
    m_pCategory->ApplyKeyword(QString::number(missing.first()));
}

void TransArchivePage::ListRecShare()
{
    Json::Value params(Json::objectValue);
    params["shareId"] = -1;
    params["blIncldMigrating"] = true;
    params["blIncldEncUnmount"] = true;
    params["blIncldRemoteAbnormal"] = true;
    SendWebApi(QLatin1String(kShareApi), QStringLiteral("ListRecShare"), 1, m_nServerId, params, m_shareCallback);
}

void TransArchivePage::ListRecShareBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Failed to get shared folder list");
        EndLoad();
        return;
    }
    // The list and the path map are rebuilt together, as both belong to one server and ids from
    // another would give wrong paths.
    m_pStorage->clear();
    m_sharePaths.clear();
    const Json::Value shares = data.isObject() ? data["sharelist"] : Json::Value();
    if (shares.isArray()) {
        for (const Json::Value& share : shares) {
            const QString name = QString::fromStdString(GetJsonString(share, "shareName", ""));
            const int id = GetJsonIntInRange(share, "shareId", -1);
            const QString label = GetVolumeLabel(QString::fromStdString(GetJsonString(share, "shareVolume", "")),
                                                 GetJsonIntInRange(share, "mountType", 0), m_nServerId);
            // The share id is stored as item data; GetConfback finds the item by it and
            // SlotSetConf sends it back. A share with id -1 is shown by name alone, without a
            // volume label.
            m_pStorage->AddItem(id == -1 ? name : QStringLiteral("%1 (%2)").arg(name, label), id);
            m_sharePaths.insert(id, QString::fromStdString(GetJsonString(share, "sharePath", "")));
        }
    }
    GetArchiveConf();
}

void TransArchivePage::GetArchiveConf()
{
    SendWebApi(QLatin1String(kTransApi), QStringLiteral("GetArchiveConf"), 1, m_nServerId, Json::Value(),
               m_getCallback);
}

void TransArchivePage::GetConfback(bool ok, const Json::Value& data)
{
    if (!ok) {
        // The fields keep what they showed: defaults committed here would later be saved over
        // the server's own settings. Nothing is saved until a load succeeds.
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Get archive config failed");
        EndLoad();
        m_blLoaded = false;
        m_pPanel->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->setEnabled(false);
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    const Json::Value cfg = data.isObject() ? data["log_archive_cfg"] : Json::Value();
    // Every setting goes back with a save: one that cannot be read (of another kind, wider
    // than an int, or missing) would go back as the field's default, so such a reply is
    // neither shown nor saved over.
    UlvoMemberReader read(cfg);
    // The defaults passed to the reads below never reach the fields: if, say, size_limit_gb is
    // missing, 256 is returned but IsReadable fails and the method leaves before anything is
    // shown.
    read.Require({"log_kept_days", "video_kept_days", "size_limit_gb", "limit_by_size", "archive", "archive_in_text",
                  "compress_archive", "shareId"});
    const int logDays = read.Int("log_kept_days", 90);
    const int videoDays = read.Int("video_kept_days", 90);
    const int sizeLimit = read.Int("size_limit_gb", 256);
    const bool limitBySize = read.BoolOrNumber("limit_by_size", false);
    const bool archive = read.BoolOrNumber("archive", false);
    // The path is demanded only when archiving is on, so a reply with archiving off may omit it.
    if (archive)
        read.Require({"archive_path"});
    const QString archivePath = read.Text("archive_path", false);
    const bool textFormat = read.BoolOrNumber("archive_in_text", false);
    const bool compress = read.BoolOrNumber("compress_archive", false);
    m_nLoadedShareId = read.Int("shareId", -1);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::TRANSACTION, "transaction archive settings", read);
        EndLoad();
        m_blLoaded = false;
        m_pPanel->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->setEnabled(false);
        m_pPanel->GetBottomBar()->ShowWarningStatus(ArchText("tq_common_error_system"), 0);
        return;
    }
    // An earlier failed load may have disabled the button, so a good one has to enable it again.
    m_pPanel->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->setEnabled(true);
    m_pLogDays->setText(QString::number(logDays));
    // setText does not emit editingFinished, so the bound is set here. It comes before the clip
    // days so they are not judged against the previous server's bound.
    m_pVideoValidator->SetBound(logDays);
    m_pVideoDays->setText(QString::number(videoDays));
    m_pSizeLimit->setText(QString::number(sizeLimit));
    m_pLimitBox->setChecked(limitBySize);
    // toggled is not emitted when the box already had this state, so the dependent widgets are set
    // directly, here and for the archive box below.
    m_pSizeLimit->setEnabled(m_pLimitBox->isChecked());
    m_pArchiveBox->setChecked(archive);
    SlotChkDestChanged(archive);
    m_pArchivePath->setText(archive ? archivePath : QString());
    m_pTextFormatBox->setChecked(textFormat);
    m_pCompressBox->setChecked(compress);
    // findData gives -1 for a share that is not in the list, which leaves the box without a
    // choice; m_nLoadedShareId still remembers the id.
    m_pStorage->setCurrentIndex(m_pStorage->findData(m_nLoadedShareId));
    // Called directly because an unchanged index emits no signal, although the path behind the
    // same index may now belong to another server.
    SlotUpdateFullPath();
    // Commits after the last field is filled, so the loaded values are not taken for edits.
    // m_blLoaded follows before SigUpdateValid, so a listener that asks IsValid gets the answer
    // for a loaded page.
    Commit();
    m_blLoaded = true;
    EndLoad();
    emit SigUpdateValid();
}

// ---- saving ----

void TransArchivePage::SlotSetConf()
{
    if (!m_blLoaded) {
        // What the fields hold did not come from this server.
        m_pPanel->GetBottomBar()->ShowWarningStatus(ArchText("tq_common_error_system"), 0);
        return;
    }
    // Checked before validity, so an untouched form reports that nothing changed even if it is
    // invalid.
    if (!IsDirty()) {
        m_pPanel->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    if (!IsValid()) {
        m_pPanel->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    const bool archive = m_pArchiveBox->isChecked();
    Json::Value cfg(Json::objectValue);
    cfg["log_kept_days"] = m_pLogDays->text().toInt();
    cfg["video_kept_days"] = m_pVideoDays->text().toInt();
    cfg["limit_by_size"] = m_pLimitBox->isChecked();
    cfg["size_limit_gb"] = m_pSizeLimit->text().toInt();
    cfg["archive"] = archive;
    cfg["archive_path"] = archive ? m_pArchivePath->text().toStdString() : std::string();
    cfg["archive_in_text"] = m_pTextFormatBox->isChecked();
    cfg["compress_archive"] = m_pCompressBox->isChecked();
    // A share the list does not offer stays the server's while the box is untouched.
    cfg["shareId"] = m_pStorage->currentIndex() >= 0 ? m_pStorage->currentData().toInt()
                     : m_pStorage->IsDirty()         ? 0
                                                     : m_nLoadedShareId;
    Json::Value params(Json::objectValue);
    params["log_archive_cfg"] = cfg;
    emit SigShowMask(true);
    m_pPanel->ShowStatusByCode(STATUS_SAVING);
    SendWebApi(QLatin1String(kTransApi), QStringLiteral("SetArchiveConf"), 1, m_nServerId, params, m_setCallback);
}

void TransArchivePage::SetConfback(bool ok, const Json::Value& data)
{
    emit SigShowMask(false);
    if (!ok) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Set archive config failed");
        m_pPanel->ClearStatusAfter(0);
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Must run before Commit, which makes the new share the baseline; afterwards the box would no
    // longer be dirty and the migration would not be followed.
    if (m_pStorage->IsDirty())
        SlotGetMigratingStatus();
    Commit();
    m_pPanel->ShowStatusByCode(STATUS_APPLIED);
}

void TransArchivePage::SlotGetMigratingStatus()
{
    SendWebApi(QLatin1String(kTransApi), QStringLiteral("MigratingStatus"), 2, m_nServerId, Json::Value(),
               m_migrationCallback);
}

void TransArchivePage::MigratingStatusBack(bool ok, const Json::Value& data)
{
    // A failed request counts as not migrating: the storage box is enabled again, the indicator
    // hidden and the polling ends.
    const bool migrating = ok && GetJsonBool(data, "blMigrating", false);
    m_pStorage->setEnabled(!migrating);
    m_pMigration->setVisible(migrating);
    if (migrating)
        m_pMigrationTimer->start();
}

// ---- fields ----

void TransArchivePage::SlotUpdateFullPath()
{
    // With no choice the id is -1, and QMap::value returns an empty string for an unknown id, so
    // the label is hidden instead of showing a stale path.
    const int id = m_pStorage->currentIndex() >= 0 ? m_pStorage->currentData().toInt() : -1;
    const QString path = m_sharePaths.value(id);
    if (path.isEmpty()) {
        m_pFullPath->hide();
        return;
    }
    // The path is the server's text: shown as text, never read as markup.
    m_pFullPath->setText(ArchText("camera_share_location")
                             .replace(QLatin1String("{0}"), QStringLiteral("<b>%1</b>").arg(path.toHtmlEscaped())));
    m_pFullPath->show();
}

// Affects only what can be edited. The two format boxes keep their state while disabled, and
// SlotSetConf sends it even with archiving off.
void TransArchivePage::SlotChkDestChanged(bool checked)
{
    m_pArchivePath->setEnabled(checked);
    m_pBrowse->setEnabled(checked);
    m_pTextFormatBox->setEnabled(checked);
    m_pCompressBox->setEnabled(checked);
}

void TransArchivePage::SlotDirSelected(QString, QString strDirRealPath)
{
    // Only the real path is shown and saved; the dialog's first argument is ignored. The read-only
    // field gets no typing, so it is validated explicitly.
    m_pArchivePath->setText(strDirRealPath);
    m_pArchivePath->Validate();
}

void TransArchivePage::OpenDirDialog()
{
    auto* dialog = new UlvoDirDialog(m_nServerId);
    // The dialog is created without a parent here, so it frees itself on closing. If the page is
    // destroyed first, Qt drops the connection.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &UlvoDirDialog::SigDirSelected, this, &TransArchivePage::SlotDirSelected);
    OpenDesktopWinOver(dialog, this);
}
