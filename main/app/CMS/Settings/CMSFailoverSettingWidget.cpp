/*
 * Builds the failover page from three groups of fields and moves the settings between them and the
 * host with two requests, LoadSetting and SaveSetting. The load starts once the event loop runs;
 * its callback fills the fields only from a fully readable reply, commits them as the unedited
 * state and records the load in m_load. SaveSetting asks m_load, the disconnect time and IsDirty,
 * in this order, before it sends anything. Revert, IsDirty and Commit reach the inputs through
 * Fields(). Both requests mask the app window until their callback unmasks it.
 */
#include "main/app/CMS/Settings/CMSFailoverSettingWidget.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>

namespace {
const char* kFailoverSettingApi = "ULVO.Tarnwatch.CMS.Failover";
// Digits only, at most 9 characters.
constexpr int kNumberInputType = 7;
} // namespace

CMSFailoverSettingWidget::CMSFailoverSettingWidget(QWidget* parent) : QWidget(parent)
{
    m_pPanel = new ScrollAreaButtonPanel(this, 12);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_pPanel);
    QWidget* host = m_pPanel->GetContentWidget();

    m_pTriggerSet = new UlvoFieldSet(host);
    m_pTriggerSet->SetTitle(TranslateTextKey("failover_failover_condition"));
    m_pTriggerSet->SetInfoTip(TranslateTextKey("failover_failover_condition_info"));
    auto* trigger = new QWidget(m_pTriggerSet);
    auto* grid = new QGridLayout(trigger);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    const int widths[] = {24, 280, 125, 125};
    for (int c = 0; c < 4; ++c)
        grid->setColumnMinimumWidth(c, widths[c]);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(5, 1);
    m_pAutoFailover = new UlvoCheckBox(trigger);
    m_pAutoFailover->SetElidedText(TranslateTextKey("failover_enable_auto_failover"));
    grid->addWidget(m_pAutoFailover, 0, 0, 1, -1);
    m_pDisconnectLabel =
        new UlvoLabel(TranslateTextKey("tq_common_server_disconnect_time") + QLatin1Char(':'), trigger);
    m_pDisconnect = new UlvoLineEdit(trigger, kNumberInputType, false, 9);
    m_pDisconnect->SetRange(1, 60, true);
    m_pDisconnect->setObjectName(QStringLiteral("CmsDisconnectTime"));
    m_pUnit = new UlvoComboBox(trigger);
    // Minutes are the sole unit, which is why loading divides by 60 and saving multiplies by 60
    // without reading this field.
    m_pUnit->AddItem(TranslateTextKey("system_status_minute"), 0);
    grid->addWidget(m_pDisconnectLabel, 1, 1);
    grid->addWidget(m_pDisconnect, 1, 2);
    grid->addWidget(m_pUnit, 1, 3);
    m_pStorageCheck = new UlvoCheckBox(trigger);
    m_pStorageCheck->SetElidedText(TranslateTextKey("failover_storage_condition"));
    m_pStorageCond = new UlvoComboBox(trigger);
    m_pStorageCond->AddItem(TranslateTextKey("tq_common_volume_crash"), 0);
    m_pStorageCond->AddItem(TranslateTextKey("tq_common_volume_degrade"), 1);
    grid->addWidget(m_pStorageCheck, 2, 1);
    grid->addWidget(m_pStorageCond, 2, 2, 1, 2);
    m_pPackageCheck = new UlvoCheckBox(trigger);
    m_pPackageCheck->SetElidedText(TranslateTextKey("tq_common_pkg_status"));
    m_pPackageCond = new UlvoMultiSelectField(trigger);
    const int allId = GetTextIdByKey(QStringLiteral("tq_common_all_abnormal_statuses"));
    m_pPackageCond->AddSelectAll(allId, allId);
    m_pPackageCond->AddSeparator();
    // Ids 0 and 1 are this page's own: LoadSettingCallback builds them from checkTQUninstall and
    // checkTQDisable, and BuildSaveParams turns them back, so all three places must change
    // together.
    m_pPackageCond->AddOption(0, TranslateTextKey("tq_common_uninstalled"), QStringLiteral("tq_common_uninstalled"));
    m_pPackageCond->AddOption(1, TranslateTextKey("tq_common_disabled"), QStringLiteral("tq_common_disabled"));
    m_pPackageCond->EndAddOptions();
    grid->addWidget(m_pPackageCheck, 3, 1);
    grid->addWidget(m_pPackageCond, 3, 2, 1, 2);
    auto* restoreRow = new QHBoxLayout;
    restoreRow->setContentsMargins(0, 0, 0, 0);
    restoreRow->setSpacing(4);
    m_pAutoRestore = new UlvoCheckBox(trigger);
    m_pAutoRestore->SetElidedText(TranslateTextKey("failover_enable_auto_restore"));
    m_pAutoRestoreInfo = new UlvoInfoIcon(trigger);
    // The tag makes Qt take the tooltip for rich text, which it wraps instead of showing as one
    // long line.
    m_pAutoRestoreInfo->setToolTip(
        QStringLiteral("<a>%1</a>").arg(TranslateTextKey("failover_enable_auto_restore_info")));
    restoreRow->addWidget(m_pAutoRestore);
    restoreRow->addWidget(m_pAutoRestoreInfo);
    restoreRow->addStretch(1);
    grid->addLayout(restoreRow, 4, 1, 1, -1);
    m_pTriggerSet->SetContentWidget(trigger);

    m_pRangeSet = new UlvoFieldSet(host);
    m_pRangeSet->SetTitle(TranslateTextKey("failover_failover_info"));
    auto* range = new QWidget(m_pRangeSet);
    auto* rangeRow = new QHBoxLayout(range);
    rangeRow->setContentsMargins(4, 8, 4, 8);
    m_pFunctionLabel = new UlvoLabel(TranslateTextKey("failover_failover_functionality") + QLatin1Char(':'), range);
    m_pFunctionLabel->setMinimumWidth(304);
    m_pFunction = new UlvoComboBox(range);
    m_pFunction->setMinimumWidth(262);
    m_pFunction->AddItem(TranslateTextKey("tq_common_full_function"), 0);
    m_pFunction->AddItem(TranslateTextKey("failover_function_stop_recording"), 1);
    rangeRow->addWidget(m_pFunctionLabel);
    rangeRow->addWidget(m_pFunction);
    rangeRow->addStretch(1);
    m_pRangeSet->SetContentWidget(range);

    m_pFailbackSet = new UlvoFieldSet(host);
    m_pFailbackSet->SetTitle(TranslateTextKey("failover_after_server_restore"));
    m_pFailbackSet->SetInfoTip(TranslateTextKey("failover_after_restore_notice"));
    auto* failback = new QWidget(m_pFailbackSet);
    auto* failbackRow = new QHBoxLayout(failback);
    failbackRow->setContentsMargins(4, 8, 4, 8);
    m_pFailback = new UlvoCheckBox(failback);
    m_pFailback->SetElidedText(TranslateTextKey("failover_sync_recording"));
    failbackRow->addWidget(WrapWithInfoIcon(m_pFailback, TranslateTextKey("failover_sync_recording_info"), true));
    m_pFailbackSet->SetContentWidget(failback);

    m_pPanel->AddWidget(m_pTriggerSet);
    m_pPanel->AddWidget(m_pRangeSet);
    m_pPanel->AddWidget(m_pFailbackSet);
    m_pPanel->AddStretch(1);

    // A condition field is usable only while its own check box and the automatic failover box are
    // both ticked; each of the three handlers tests the pair from its side. With storage ticked
    // and automatic failover off, the storage condition stays disabled.
    connect(m_pAutoFailover, &QCheckBox::toggled, this, [this](bool on) { UpdateTriggerEnabled(on); });
    connect(m_pStorageCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_pStorageCond->setEnabled(on && m_pAutoFailover->isChecked()); });
    connect(m_pPackageCheck, &QCheckBox::toggled, this,
            [this](bool on) { m_pPackageCond->setEnabled(on && m_pAutoFailover->isChecked()); });
    connect(m_pPanel, &ScrollAreaButtonPanel::SigSaveClicked, this, [this] { SaveSetting(); });
    connect(m_pPanel, &ScrollAreaButtonPanel::SigCloseClicked, this, [this] { CloseClicked(); });
    if (UlvoAppWindow* app = GetParentAppWin(parent)) {
        connect(this, &CMSFailoverSettingWidget::SigMaskAll, app, &UlvoBaseWindow::SlotMask);
        connect(this, &CMSFailoverSettingWidget::SigUnmaskAll, app, &UlvoBaseWindow::SlotUnmask);
    }
    // A zero timer fires only when control is back in the event loop, so the load starts after the
    // constructor has returned. With the page as context, it is dropped if the page is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { LoadSetting(); });
}

// The inputs that Revert, IsDirty and Commit walk. An input left out of this list could be edited
// without SaveSetting noticing, and Revert would not put it back.
QList<UlvoRevertable*> CMSFailoverSettingWidget::Fields() const
{
    return {m_pAutoFailover, m_pDisconnect,  m_pUnit,        m_pStorageCheck, m_pStorageCond,
            m_pPackageCheck, m_pPackageCond, m_pAutoRestore, m_pFunction,     m_pFailback};
}

void CMSFailoverSettingWidget::Revert()
{
    for (UlvoRevertable* field : Fields())
        field->Revert();
}

bool CMSFailoverSettingWidget::IsDirty()
{
    for (UlvoRevertable* field : Fields())
        if (field->IsDirty())
            return true;
    return false;
}

void CMSFailoverSettingWidget::Commit()
{
    for (UlvoRevertable* field : Fields())
        field->Commit();
}

// Runs on each toggle of automatic failover and once after a load. The two condition fields also
// need their own check box, so turning failover on does not enable a condition whose box is clear.
void CMSFailoverSettingWidget::UpdateTriggerEnabled(bool on)
{
    m_pDisconnect->setEnabled(on);
    m_pUnit->setEnabled(on);
    m_pStorageCheck->setEnabled(on);
    m_pPackageCheck->setEnabled(on);
    m_pStorageCond->setEnabled(on && m_pStorageCheck->isChecked());
    m_pPackageCond->setEnabled(on && m_pPackageCheck->isChecked());
}

void CMSFailoverSettingWidget::LoadSetting()
{
    m_load.SetPending(PAGE_SETTINGS);
    emit SigMaskAll(false);
    m_pPanel->ShowStatusByCode(STATUS_LOADING);
    SendWebApi(QString::fromLatin1(kFailoverSettingApi), QStringLiteral("LoadSetting"), 1, 0, Json::Value(),
               MakeCustomCallback(this, &CMSFailoverSettingWidget::LoadSettingCallback));
}

// Has three outcomes: a failed request, whose reason goes to a message box and to m_load; a reply
// with a missing or unreadable member, which is logged and marked failed; and a readable one,
// which fills the page. Unmasking comes first so that each way out frees the window.
void CMSFailoverSettingWidget::LoadSettingCallback(bool blSuccess, const Json::Value& data)
{
    emit SigUnmaskAll();
    m_pPanel->ClearStatusAfter(0);
    if (!blSuccess) {
        const QString reason = GetText(GetReplyErrorTextId(data));
        m_load.SetFailed(PAGE_SETTINGS, reason);
        m_load.UpdateBar(m_pPanel->GetBottomBar(), BOTTOM_BAR_SAVE);
        ShowMsgBox(this, reason, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Every member goes back with each save: one that cannot be read would go back as the
    // field's default, so the page shows and saves nothing of such a reply.
    UlvoMemberReader read(data);
    read.Require({"blEnableAutoFailover", "disconTm", "checkStorageErr", "storageErrCond", "checkTQPkgSts",
                  "checkTQUninstall", "checkTQDisable", "blEnableAutoRestore", "camCap", "synRecording"});
    const bool uninstall = read.BoolOrNumber("checkTQUninstall", false);
    const bool disable = read.BoolOrNumber("checkTQDisable", false);
    const bool autoFailover = read.BoolOrNumber("blEnableAutoFailover", false);
    const int disconnect = read.Int("disconTm", 0);
    const bool storage = read.BoolOrNumber("checkStorageErr", false);
    const int storageCond = read.Int("storageErrCond", 0);
    const bool package = read.BoolOrNumber("checkTQPkgSts", false);
    const bool autoRestore = read.BoolOrNumber("blEnableAutoRestore", false);
    const int function = read.Int("camCap", 0);
    const bool failback = read.BoolOrNumber("synRecording", false);
    // The members have been read into locals and no field is set yet, so a reply refused here
    // leaves the fields and m_loaded as they were.
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::CMS, "failover settings", read);
        m_load.SetFailed(PAGE_SETTINGS);
        m_load.UpdateBar(m_pPanel->GetBottomBar(), BOTTOM_BAR_SAVE);
        return;
    }
    // The raw reply is kept because the fields cannot hold every value: a number without a
    // matching item would otherwise be lost.
    m_loaded = data;
    QList<int> packageIds;
    if (uninstall)
        packageIds << 0;
    if (disable)
        packageIds << 1;
    m_pAutoFailover->setChecked(autoFailover);
    // Whole-number division drops the rest: 200 s shows as 3 minutes.
    m_pDisconnect->setText(QString::number(disconnect / 60));
    m_pStorageCheck->setChecked(storage);
    // findData gives -1 for a number that matches no item, which leaves the box without a
    // selection; BuildSaveParams looks for that index.
    m_pStorageCond->setCurrentIndex(m_pStorageCond->findData(storageCond));
    m_pPackageCheck->setChecked(package);
    m_pPackageCond->SetSelectedIds(packageIds);
    m_pAutoRestore->setChecked(autoRestore);
    m_pFunction->setCurrentIndex(m_pFunction->findData(function));
    m_pFailback->setChecked(failback);
    // setChecked emits toggled only when the state changes. If the reply says off and the box is
    // already clear, no handler runs, and without this call the dependent fields would stay
    // enabled.
    UpdateTriggerEnabled(m_pAutoFailover->isChecked());
    // The loaded values become the unedited state; without this, filling the fields would count as
    // an edit.
    Commit();
    m_load.SetLoaded(PAGE_SETTINGS);
    m_load.UpdateBar(m_pPanel->GetBottomBar(), BOTTOM_BAR_SAVE);
}

Json::Value CMSFailoverSettingWidget::BuildSaveParams()
{
    const QList<int> packageIds = m_pPackageCond->GetSelectedIds();
    Json::Value params(Json::objectValue);
    params["blEnableAutoFailover"] = m_pAutoFailover->isChecked();
    // The field shows whole minutes; while it is untouched the loaded seconds go back as
    // they came, so 150 s stays 150 s instead of becoming 120 s.
    if (!m_pDisconnect->IsDirty() && m_loaded.isMember("disconTm") && m_loaded["disconTm"].isInt())
        params["disconTm"] = m_loaded["disconTm"];
    else
        params["disconTm"] = m_pDisconnect->text().toInt() * 60;
    params["checkStorageErr"] = m_pStorageCheck->isChecked();
    // The items carry 0 and 1. A loaded 5 selects nothing, so the index is -1, and while the field
    // is untouched 5 is sent again; with no selection and no loaded integer, 0 is sent. camCap
    // below follows the same rule.
    if (!m_pStorageCond->IsDirty() && m_pStorageCond->currentIndex() < 0 && m_loaded["storageErrCond"].isInt())
        params["storageErrCond"] = m_loaded["storageErrCond"];
    else
        params["storageErrCond"] = m_pStorageCond->currentIndex() < 0 ? 0 : m_pStorageCond->currentData().toInt();
    params["checkTQPkgSts"] = m_pPackageCheck->isChecked();
    params["blEnableAutoRestore"] = m_pAutoRestore->isChecked();
    if (!m_pFunction->IsDirty() && m_pFunction->currentIndex() < 0 && m_loaded["camCap"].isInt())
        params["camCap"] = m_loaded["camCap"];
    else
        params["camCap"] = m_pFunction->currentIndex() < 0 ? 0 : m_pFunction->currentData().toInt();
    params["synRecording"] = m_pFailback->isChecked();
    // These two come from the selection alone, whatever checkTQPkgSts says, so clearing that check
    // box does not by itself turn them to false.
    params["checkTQUninstall"] = packageIds.contains(0);
    params["checkTQDisable"] = packageIds.contains(1);
    return params;
}

// Stops at the first of three checks: settings not loaded, an illegal disconnect time, nothing
// edited. The parameters carry all the settings, not just the edited ones, hence the need for a
// complete load before a save.
void CMSFailoverSettingWidget::SaveSetting()
{
    if (m_load.RefuseSave(m_pPanel->GetBottomBar(), 0))
        return;
    if (!m_pDisconnect->IsLegal()) {
        m_pPanel->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    if (!IsDirty()) {
        m_pPanel->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return;
    }
    // From here the window is masked until SaveSettingCallback, which unmasks it for success and
    // failure alike.
    emit SigMaskAll(false);
    m_pPanel->ShowStatusByCode(STATUS_SAVING);
    SendWebApi(QString::fromLatin1(kFailoverSettingApi), QStringLiteral("SaveSetting"), 1, 0, BuildSaveParams(),
               MakeCustomCallback(this, &CMSFailoverSettingWidget::SaveSettingCallback));
}

// Only a success commits. After a failure the fields still count as edited, so pressing Save again
// sends them once more instead of reporting that nothing changed.
void CMSFailoverSettingWidget::SaveSettingCallback(bool blSuccess, const Json::Value& data)
{
    emit SigUnmaskAll();
    if (blSuccess) {
        Commit();
        m_pPanel->ShowStatusByCode(STATUS_APPLIED);
        return;
    }
    ShowMsgBox(this, GetText(GetReplyErrorTextId(data)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    m_pPanel->ClearStatusAfter(0);
}

// Signals a forced close at once when the app window as a whole, not just this page, has no
// unsaved change; otherwise it asks first, and only Yes closes. With no app window nothing
// happens.
void CMSFailoverSettingWidget::CloseClicked()
{
    UlvoAppWindow* app = GetParentAppWin(this);
    if (!app)
        return;
    if (!app->IsDirty()) {
        emit app->SigForceClose();
        return;
    }
    if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, app, &UlvoAppWindow::SigForceClose);
}
