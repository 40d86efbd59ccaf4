/*
 * Lets the user pick a server in a category list, loads that server's log archive settings, and
 * sends the edited values back. A selection passes through OnEntrySelected, which may refuse it or
 * ask about unsaved edits, and then SlotConfirmUpdateCateg stores the server id and SlotLoad sends
 * the request. LoadBack fills the widgets and commits them as the baseline that IsDirty compares
 * with. SlotSave checks and sends, and SaveBack commits once the server has accepted. m_nServerId
 * names the server for loading, saving and browsing, and stays -1 until a selection is confirmed.
 */
#include "gui/Category/ArchiveSettingPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/LogArchiveFieldSet.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoDirDialog.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>

namespace {
QString PageText(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}
} // namespace

// The order matters. m_pDestination must exist before BuildDestination, which uses it as a parent,
// and BuildDestination must run before the connections and Commit, which use the widgets it
// creates. LoadCategory comes last, so the connections and the baseline are in place before the
// list is loaded.
ArchiveSettingPage::ArchiveSettingPage(QWidget* parent, const QString& api, int version, const QString& getMethod,
                                       const QString& setMethod)
    : QWidget(parent), m_strApi(api), m_nVersion(version), m_strGetMethod(getMethod), m_strSetMethod(setMethod)
{
    UlvoStoreAccess* stores = GetStoreAccess();
    const bool cmsHost = stores->IsCmsHost();
    m_pCategory = new UlvoCategory(this);
    m_pCategoryPage = new UlvoCategoryPage(m_pCategory, false, false);
    m_pPanel = new ScrollAreaButtonPanel(m_pCategoryPage, cmsHost ? 0 : 12);
    m_pFieldSet = new LogArchiveFieldSet(m_pPanel->GetContentWidget(), 2);
    m_pDestination = new UlvoFieldSet(m_pPanel->GetContentWidget());
    m_pDestination->SetTitle(PageText("tq_log_arch_storage_dest"));
    m_pDestination->SetContentWidget(BuildDestination());
    m_pPanel->AddWidget(m_pFieldSet);
    m_pPanel->AddWidget(m_pDestination);
    m_pPanel->AddStretch(1);
    m_pCategoryPage->AddContentWidget(m_pPanel);

    // The archive box switches these four widgets through its toggled signal, so LoadBack only has
    // to set the box.
    for (QWidget* widget : {static_cast<QWidget*>(m_pFolderEdit), static_cast<QWidget*>(m_pBrowseButton),
                            static_cast<QWidget*>(m_pTextFormatBox), static_cast<QWidget*>(m_pCompressBox)})
        connect(m_pArchiveBox, &QCheckBox::toggled, widget, &QWidget::setEnabled);
    connect(m_pBrowseButton, &QPushButton::clicked, this, &ArchiveSettingPage::OpenDirDialog);
    connect(m_pPanel, &ScrollAreaButtonPanel::SigSaveClicked, this, &ArchiveSettingPage::SlotSave);
    connect(m_pPanel, &ScrollAreaButtonPanel::SigCloseClicked, this, [this]() {
        if (UlvoAppWindow* app = GetParentAppWin(this))
            emit app->SigCloseClicked();
    });
    connect(this, &ArchiveSettingPage::SigLocalDataCategoryReady, m_pCategory,
            &UlvoCategory::SlotLocalDataCategoryReady);

    SetUpServerCategory(m_pCategory, m_pCategoryPage, api, getMethod, version);

    // QCheckBox emits toggled only when its state changes. The box starts unticked, so no signal
    // would disable these widgets and it is done by hand.
    m_pFolderEdit->setEnabled(false);
    m_pBrowseButton->setEnabled(false);
    m_pTextFormatBox->setEnabled(false);
    m_pCompressBox->setEnabled(false);
    Commit();

    if (stores->IsAdminUser())
        m_pCategory->LoadCategory(false, false);
}

// Builds the destination widgets and returns them in one content widget for the caller to place.
// It fills the member pointers that the constructor connects and that Revertables lists.
QWidget* ArchiveSettingPage::BuildDestination()
{
    auto* content = new QWidget(m_pDestination);
    m_pArchiveBox = new UlvoCheckBox(PageText("tq_log_arch_dest"), content);
    m_pFolderEdit = new UlvoLineEdit(content, 0, false, 127);
    // The path cannot be typed: it comes from a loaded reply or from the folder dialog.
    m_pFolderEdit->setReadOnly(true);
    m_pFolderEdit->setCursor(Qt::ArrowCursor);
    m_pBrowseButton = new UlvoButton(PageText("tq_common_upload_browse"), content);
    m_pBrowseButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_pTextFormatBox = new UlvoCheckBox(PageText("tq_log_arch_fmt_txt"), content);
    m_pCompressBox = new UlvoCheckBox(PageText("tq_log_arch_compress"), content);

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    // The archive box spans columns 0 and 1, 27 + 283 = 310 pixels, and the folder edit takes the
    // next 250. These are the two column widths of LogArchiveFieldSet, so the editors of both
    // groups line up. The two lower boxes start in column 1 and are thus indented by 27 under the
    // archive box.
    const int widths[] = {27, 283, 250, 8, 120};
    for (int column = 0; column < 5; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);
    grid->addWidget(m_pArchiveBox, 0, 0, 1, 2);
    grid->addWidget(m_pFolderEdit, 0, 2);
    grid->addWidget(m_pBrowseButton, 0, 4);
    grid->addWidget(m_pTextFormatBox, 1, 1, 1, -1);
    grid->addWidget(m_pCompressBox, 2, 1, 1, -1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return content;
}

void ArchiveSettingPage::LoadLocalData(const Json::Value& params)
{
    const Json::Value data = ServerCategoryData(GetStoreAccess()->GetServerIds(false, -1));
    // Each pointer gets its own heap copy, because data ends with this call and params belongs to
    // the caller.
    emit SigLocalDataCategoryReady(JsonValuePtr(new Json::Value(data)), JsonValuePtr(new Json::Value(params)));
}

// Decides whether a newly selected entry may become the page's server. m_nServerId keeps the old
// id until SlotConfirmUpdateCateg runs, so a refused or denied choice can be put back from it.
// Example: with server 0 loaded and edited, selecting 5 only opens the question. Yes sets the id
// to 5 and loads, while No applies the keyword "0" again.
void ArchiveSettingPage::OnEntrySelected(const Json::Value& filter)
{
    // Selecting the current server does nothing, so edits are kept, no reload starts, and putting
    // the old entry back after a refusal asks no second question.
    if (FilterServerId(filter) == m_nServerId)
        return;
    const int selected = EntryServerId(m_pCategory->GetSelectedEntryJson());
    // The logged-in server itself (0) answers whenever this page can ask anything.
    if (selected != 0 && !GetStoreAccess()->IsServerOnline(selected)) {
        m_pCategory->ApplyKeyword(QString::number(m_nServerId));
        UlvoMsgWidget::ShowMsgBox(this, PageText("tq_centralized_msg_connect_failed"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    if (IsDirty()) {
        UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1);
        if (box) {
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &ArchiveSettingPage::SlotConfirmUpdateCateg);
            connect(box, &UlvoMsgWidget::SigNoClicked, this, &ArchiveSettingPage::SlotDenyUpdateCateg);
        }
        return;
    }
    SlotConfirmUpdateCateg();
}

void ArchiveSettingPage::SlotConfirmUpdateCateg()
{
    // The id is read from the list at this point, not remembered from when the question was
    // opened. It must be set before SlotLoad, which sends its request to m_nServerId.
    m_nServerId = EntryServerId(m_pCategory->GetSelectedEntryJson());
    SlotLoad();
}

void ArchiveSettingPage::SlotDenyUpdateCateg()
{
    m_pCategory->ApplyKeyword(QString::number(m_nServerId));
}

// Asks the current server for its settings. The mask signal sent here is paired with SigUnmaskAll
// in LoadBack, which is emitted there before the reply is examined, so a failed load lifts the
// mask too.
void ArchiveSettingPage::SlotLoad()
{
    m_load.SetPending(PAGE_SETTINGS);
    emit SigMaskAll(false);
    m_pPanel->ShowStatusByCode(STATUS_LOADING);
    SendWebApi(m_strApi, m_strGetMethod, m_nVersion, m_nServerId, Json::Value(), DestructiblePtr(),
               MakeCustomCallback(this, &ArchiveSettingPage::LoadBack));
}

// Takes the reply to SlotLoad. The widgets are written only after the whole reply has passed the
// checks. Each earlier return marks the load as failed, and SlotSave consults that state before
// sending.
void ArchiveSettingPage::LoadBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    emit SigUnmaskAll();
    m_pPanel->ClearStatusAfter(0);
    if (!ok || !data.isObject() || !data.isMember("log_archive_cfg")) {
        // A call can succeed and still lack log_archive_cfg. Then data holds no error to quote, so
        // the failure is recorded with an empty text.
        m_load.SetFailed(PAGE_SETTINGS, ok ? QString() : GetErrorMsg(data));
        m_load.UpdateBar(m_pPanel->GetBottomBar(), BOTTOM_BAR_SAVE);
        ShowErrorMsgBox(this, data);
        return;
    }
    const Json::Value& settings = data["log_archive_cfg"];
    // Every setting goes back with a save: one that cannot be read would go back as the
    // field's default, so nothing of such a reply is shown or saved.
    UlvoMemberReader read(settings);
    // These nine names are the ones SlotSave writes back. archive_path_valid is left out: it is
    // only read, to mark the folder edit, and is not sent.
    read.Require({"archive", "archive_path", "archive_in_text", "compress_archive", "kept_days", "limit_by_size",
                  "size_limit_mb", "limit_by_num", "num_limit"});
    for (const char* name :
         {"archive", "archive_in_text", "compress_archive", "archive_path_valid", "limit_by_size", "limit_by_num"})
        read.BoolOrNumber(name, false);
    for (const char* name : {"kept_days", "size_limit_mb", "num_limit"})
        read.Int(name, 0);
    read.Text("archive_path", false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::UI, "archive settings", read);
        m_load.SetFailed(PAGE_SETTINGS);
        m_load.UpdateBar(m_pPanel->GetBottomBar(), BOTTOM_BAR_SAVE);
        return;
    }
    m_load.SetLoaded(PAGE_SETTINGS);
    m_load.UpdateBar(m_pPanel->GetBottomBar(), BOTTOM_BAR_SAVE);
    m_pFieldSet->SetSettingsJson(settings);
    m_pArchiveBox->setChecked(GetJsonBool(settings, "archive", false));
    m_pFolderEdit->setText(QString::fromStdString(GetJsonString(settings, "archive_path", "")));
    m_pTextFormatBox->setChecked(GetJsonBool(settings, "archive_in_text", false));
    m_pCompressBox->setChecked(GetJsonBool(settings, "compress_archive", false));
    // The server's verdict on the stored path is shown on the edit. A path marked illegal here
    // makes SlotSave refuse while archiving is ticked, until another folder is chosen. With
    // archiving off it does not block the save.
    if (GetJsonBool(settings, "archive_path_valid", false))
        m_pFolderEdit->SetLegalWithToolTip(true, QString(), false);
    else
        m_pFolderEdit->SetLegalWithToolTip(false, PageText("tq_common_invalid_feed"), false);
    // Makes the loaded values the baseline, so the page is not dirty straight after a load.
    Commit();
}

// Runs its checks from the broadest to the narrowest: a server is chosen, the load allows saving,
// the input is valid, something has changed. The mask and the request come only after all of them,
// so a refused save leaves nothing to unmask.
void ArchiveSettingPage::SlotSave()
{
    if (m_nServerId < 0) {
        // Nothing was loaded: there is no server to write to.
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "No server chosen, archive settings not saved");
        return;
    }
    if (m_load.RefuseSave(m_pPanel->GetBottomBar(), 0))
        return;
    const bool archive = m_pArchiveBox->isChecked();
    // An empty folder matters only when archiving is on. It is validated here so that IsLegal
    // below answers for the present text.
    if (archive && m_pFolderEdit->text().isEmpty())
        m_pFolderEdit->Validate();
    if (!m_pFieldSet->IsValid() || (archive && !m_pFolderEdit->IsLegal())) {
        m_pPanel->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    if (!IsDirty()) {
        m_pPanel->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    emit SigMaskAll(false);
    m_pPanel->ShowStatusByCode(STATUS_SAVING);
    Json::Value params = m_pFieldSet->GetSettingsJson();
    // The field set returns its five values under log_archive_cfg, the root for type 2, which the
    // constructor passed. This reference points into params, so the four destination values join
    // the same object and one request carries all nine.
    Json::Value& settings = params["log_archive_cfg"];
    settings["archive"] = archive;
    settings["archive_path"] = m_pFolderEdit->text().toStdString();
    settings["archive_in_text"] = m_pTextFormatBox->isChecked();
    settings["compress_archive"] = m_pCompressBox->isChecked();
    SendWebApi(m_strApi, m_strSetMethod, m_nVersion, m_nServerId, params, DestructiblePtr(),
               MakeCustomCallback(this, &ArchiveSettingPage::SaveBack));
}

void ArchiveSettingPage::SaveBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    emit SigUnmaskAll();
    if (ok) {
        // Only an accepted save moves the baseline. After a failure the edits stay dirty, so
        // pressing Save again sends them instead of reporting that nothing changed.
        Commit();
        m_pPanel->ShowStatusByCode(STATUS_APPLIED);
        return;
    }
    m_pPanel->ClearStatusAfter(0);
    ShowErrorMsgBox(this, data);
}

void ArchiveSettingPage::SlotDirSelected(QString, QString strDirRealPath)
{
    // The mark that LoadBack set belongs to the old path, so it is lifted before the new path is
    // entered and validated.
    if (m_pFolderEdit->GetErrorCode() == LINE_EDIT_OWNER_ILLEGAL)
        m_pFolderEdit->SetLegalWithToolTip(true, QString(), false);
    m_pFolderEdit->setText(strDirRealPath);
    m_pFolderEdit->Validate();
}

void ArchiveSettingPage::OpenDirDialog()
{
    // The dialog browses the server being edited, not the one logged in to. It has no parent here
    // and deletes itself on close.
    auto* dialog = new UlvoDirDialog(m_nServerId);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &UlvoDirDialog::SigDirSelected, this, &ArchiveSettingPage::SlotDirSelected);
    OpenDesktopWinOver(dialog, this);
}

// The single list behind Revert, IsDirty and Commit. An editable widget left out of it would not
// count as a change, and Save would then report nothing to do. The pointers must be set, so none
// of the three may run before BuildDestination.
QList<UlvoRevertable*> ArchiveSettingPage::Revertables() const
{
    return {m_pFieldSet, m_pArchiveBox, m_pFolderEdit, m_pTextFormatBox, m_pCompressBox};
}

void ArchiveSettingPage::Revert()
{
    for (UlvoRevertable* member : Revertables())
        member->Revert();
}

bool ArchiveSettingPage::IsDirty()
{
    bool dirty = false;
    // The call stands left of ||, so each member is asked even after one has reported a change.
    // With the operands swapped, the loop would skip the rest.
    for (UlvoRevertable* member : Revertables())
        dirty = member->IsDirty() || dirty;
    return dirty;
}

void ArchiveSettingPage::Commit()
{
    for (UlvoRevertable* member : Revertables())
        member->Commit();
}

void ArchiveSettingPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The category panel is in no layout of this page, so its size has to follow the page by hand.
    m_pCategory->setGeometry(rect());
}
