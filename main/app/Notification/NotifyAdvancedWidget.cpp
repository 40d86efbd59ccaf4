/*
 * Shows the server-wide notification options and loads and saves them. SlotLoad fetches the
 * settings; LoadDone fills the controls, commits them as the unchanged state and only then allows
 * saving. SlotSave checks and sends the form, and SaveDone commits it once the server has accepted
 * it. Loading and saving share one request id, so starting either aborts the other. Mask, status
 * and the new option values are passed on by signals.
 */
#include "main/app/Notification/NotifyAdvancedWidget.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/NotifyAdvancedRules.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kNotifyApi = QStringLiteral("ULVO.Tarnwatch.Notification");
constexpr int kNumberInput = 7;
// The codes sent with SigShowStatus; whoever shows the status must know the same numbers.
constexpr int kStatusNoChange = 257;
constexpr int kStatusInvalid = 259;
constexpr int kStatusLoading = 513;
constexpr int kStatusSaving = 514;
constexpr int kStatusApplied = 1025;

QLabel* NotifyPlainLabel(QWidget* parent, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}
} // namespace

NotifyAdvancedWidget::NotifyAdvancedWidget(QWidget* parent) : QWidget(parent)
{
    // Marks the settings as not loaded yet, so SlotSave has a reason to refuse until LoadDone
    // reports success.
    m_load.SetPending(PAGE_SETTINGS);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(8);

    m_pSyncPanel = new UlvoFieldSet(this);
    auto* sync = new QWidget(m_pSyncPanel);
    auto* syncRows = new QVBoxLayout(sync);
    m_pSyncText = NotifyPlainLabel(sync, true);
    m_pSync = new UlvoCheckBox(sync);
    syncRows->addWidget(m_pSyncText);
    syncRows->addWidget(m_pSync);
    m_pSyncPanel->SetContentWidget(sync);
    layout->addWidget(m_pSyncPanel);

    m_pCompactPanel = new UlvoFieldSet(this);
    auto* compact = new QWidget(m_pCompactPanel);
    auto* compactRows = new QGridLayout(compact);
    m_pCompactText = NotifyPlainLabel(compact, true);
    m_pCompact = new UlvoCheckBox(compact);
    m_pCompact->setFixedHeight(28);
    m_pIntervalLabel = NotifyPlainLabel(compact, false);
    m_pIntervalLabel->setFixedWidth(223);
    m_pInterval = new UlvoLineEdit(compact, kNumberInput, false, 5);
    // The limits are in minutes, while the server's value is in seconds.
    m_pInterval->SetRange(1, 10000, true);
    m_pInterval->setFixedWidth(200);
    compactRows->addWidget(m_pCompactText, 0, 0, 1, -1);
    compactRows->addWidget(m_pCompact, 1, 0, 1, -1);
    compactRows->addWidget(m_pIntervalLabel, 2, 0);
    compactRows->addWidget(m_pInterval, 2, 1);
    compactRows->setColumnStretch(2, 1);
    m_pCompactPanel->SetContentWidget(compact);
    layout->addWidget(m_pCompactPanel);

    m_pVariablePanel = new UlvoFieldSet(this);
    auto* variables = new QWidget(m_pVariablePanel);
    auto* variableRows = new QGridLayout(variables);
    m_pPackageLabel = NotifyPlainLabel(variables, false);
    m_pPackageLabel->setFixedWidth(223);
    m_pPackage = new UlvoLineEdit(variables, 0, false);
    m_pPackage->setFixedWidth(200);
    m_pCompanyLabel = NotifyPlainLabel(variables, false);
    m_pCompanyLabel->setFixedWidth(223);
    m_pCompany = new UlvoLineEdit(variables, 0, false);
    m_pCompany->setFixedWidth(200);
    variableRows->addWidget(m_pPackageLabel, 0, 0);
    variableRows->addWidget(m_pPackage, 0, 1);
    variableRows->addWidget(m_pCompanyLabel, 1, 0);
    variableRows->addWidget(m_pCompany, 1, 1);
    variableRows->setColumnStretch(2, 1);
    m_pVariablePanel->SetContentWidget(variables);
    layout->addWidget(m_pVariablePanel);
    layout->addStretch(1);

    m_pSync->setText(TranslateTextKey("tq_notification_show_hollex_notification"));
    m_pSync->setToolTip(TranslateTextKey("tq_notification_hollex_notification_info"));
    m_pIntervalLabel->setText(
        QStringLiteral("%1 (%2):")
            .arg(TranslateTextKey("tq_common_time_interval"), TranslateTextKey("tq_common_common_minute")));
    m_pIntervalLabel->setToolTip(TranslateTextKey("tq_notification_compact_msg_interval_info"));
    // The toggled signal comes only when the tick changes, so the starting state needs the direct
    // call that follows.
    connect(m_pCompact, &QAbstractButton::toggled, this, &NotifyAdvancedWidget::UpdateIntervalEnabled);
    UpdateIntervalEnabled();
    Retranslate();
}

NotifyAdvancedWidget::~NotifyAdvancedWidget()
{
    // A request still under way would otherwise outlive the widget its callback is meant for.
    AbortRequest();
}

void NotifyAdvancedWidget::AbortRequest()
{
    // An id of 0 or less means that nothing is running. Both callbacks set it to 0 first, so a
    // finished request is never aborted, and calling this twice does no harm.
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    m_nRequestId = 0;
}

void NotifyAdvancedWidget::Retranslate()
{
    m_pSyncPanel->SetTitle(TranslateTextKey("tq_notification_hollex_notification"));
    m_pCompactPanel->SetTitle(TranslateTextKey("tq_notification_compact_msg_setting"));
    m_pVariablePanel->SetTitle(TranslateTextKey("tq_notification_notification_variable"));
    m_pCompact->setText(TranslateTextKey("tq_notification_compact_msg_interval_text"));
    m_pCompact->setToolTip(TranslateTextKey("tq_notification_compact_msg_setting_info"));
    m_pSyncText->setText(TranslateTextKey("tq_notification_hollex_notification_text"));
    m_pCompactText->setText(TranslateTextKey("tq_notification_compact_msg_setting_text"));
    // These are the names of the variables as they are written in messages, so they are the same
    // in every language.
    m_pPackageLabel->setText(QStringLiteral("%TQ_PKG_NAME%:"));
    m_pCompanyLabel->setText(QStringLiteral("%COMPANY_NAME%:"));
}

void NotifyAdvancedWidget::UpdateIntervalEnabled()
{
    m_pInterval->setEnabled(m_pCompact->isChecked());
}

// ---- load and save ----

void NotifyAdvancedWidget::SlotLoad()
{
    emit SigMask(false);
    emit SigShowStatus(kStatusLoading);
    // Drops an earlier request first, so its late reply cannot overwrite what this one brings.
    AbortRequest();
    m_nRequestId =
        SendWebApi(kNotifyApi, QStringLiteral("GetAdvSetting"), 4, GetHbIdByWidget(this),
                   Json::Value(Json::objectValue), MakeCustomCallback(this, &NotifyAdvancedWidget::LoadDone));
}

void NotifyAdvancedWidget::LoadDone(bool ok, const Json::Value& data)
{
    m_nRequestId = 0;
    emit SigUnmask();
    emit SigClearStatus();
    // A failed request and an unreadable reply end the same way: the controls keep their values
    // and saving is blocked, so values that were never loaded cannot replace those on the server.
    const std::optional<NotifyAdvancedSettings> read = ok ? ReadNotifyAdvancedSettings(data) : std::nullopt;
    if (!read) {
        // Must come before the message box, whose text is the reason recorded here.
        SetSaveAllowed(false);
        UlvoMsgWidget::ShowMsgBox(this, m_load.WhyNoSave(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    const NotifyAdvancedSettings& settings = *read;
    m_pSync->setChecked(settings.syncHollex);
    m_pCompact->setChecked(settings.compactMsg);
    m_pPackage->setText(settings.packageName);
    m_pCompany->setText(settings.companyName);
    // Whole minutes: 300 seconds are shown as 5.
    m_pInterval->setText(QString::number(settings.intervalSeconds / 60));
    // If the tick already had the loaded value, no toggled signal came, so the field is brought in
    // line here.
    UpdateIntervalEnabled();
    // Comes after all the controls are filled, so that the loaded values count as unchanged and
    // IsDirty starts out false.
    Commit();
    emit SigUpdateSyncHollex(settings.syncHollex);
    emit SigUpdateCompactMsg(settings.compactMsg);
    emit SigUpdateHollexJoinCms(settings.hollexJoinCms);
    // Has to precede the question below, as answering Yes saves at once and SlotSave would refuse.
    SetSaveAllowed(true);
    // Only Yes is connected; any other answer leaves the form as it was loaded.
    if (settings.firstOpen) {
        UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_notification_enable_sync_hollex_tip"),
                                                       MSG_ICON_NONE, MSG_BUTTONS_YES_NO, true);
        if (box)
            connect(box, &UlvoMsgWidget::SigYesClicked, this, &NotifyAdvancedWidget::SlotEnableSyncHollex);
    }
}

void NotifyAdvancedWidget::SlotEnableSyncHollex()
{
    // If the box was ticked already, the form is not dirty and SlotSave merely reports that
    // nothing changed.
    m_pSync->setChecked(true);
    SlotSave();
}

void NotifyAdvancedWidget::SetSaveAllowed(bool allowed)
{
    // Listeners hear of it only when SetDone returns true, not on every load.
    if (m_load.SetDone(PAGE_SETTINGS, allowed, TranslateTextKey("tq_common_error_system")))
        emit SigSaveAllowedChanged(allowed);
}

void NotifyAdvancedWidget::SlotSave()
{
    // The order matters: a form that was not loaded is refused before its contents are looked at,
    // and an unchanged one is reported before its fields are validated.
    if (m_load.RefuseSaveInBox(this))
        return;
    if (!IsDirty()) {
        emit SigShowStatus(kStatusNoChange);
        return;
    }
    bool legal = true;
    if (m_pInterval->isEnabled())
        legal = m_pInterval->Validate() == LINE_EDIT_OK && legal;
    legal = m_pCompany->Validate() == LINE_EDIT_OK && legal;
    legal = m_pPackage->Validate() == LINE_EDIT_OK && legal;
    if (!legal) {
        emit SigShowStatus(kStatusInvalid);
        return;
    }
    emit SigMask(false);
    emit SigShowStatus(kStatusSaving);
    // The interval goes out with every save, whether or not combining is ticked.
    const Json::Value params = NotifyAdvancedParams(m_pSync->isChecked(), m_pCompact->isChecked(), m_pPackage->text(),
                                                    m_pCompany->text(), m_pInterval->text().toInt());
    AbortRequest();
    m_nRequestId = SendWebApi(kNotifyApi, QStringLiteral("SetAdvSetting"), 4, GetHbIdByWidget(this), params,
                              MakeCustomCallback(this, &NotifyAdvancedWidget::SaveDone));
}

void NotifyAdvancedWidget::SaveDone(bool ok, const Json::Value&)
{
    m_nRequestId = 0;
    emit SigUnmask();
    // Without a commit the form stays dirty, so the user can save again without editing anything.
    if (!ok) {
        emit SigClearStatus();
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    // Makes the saved values the ones that Revert returns to.
    Commit();
    emit SigShowStatus(kStatusApplied);
    // The CMS option is not announced here, since this form cannot change it.
    emit SigUpdateSyncHollex(m_pSync->isChecked());
    emit SigUpdateCompactMsg(m_pCompact->isChecked());
}

// ---- revertable ----

bool NotifyAdvancedWidget::IsDirty()
{
    // An interval that cannot be edited does not count. With combining off at load, ticking it,
    // changing 5 to 10 and unticking it again leaves the form clean.
    return m_pSync->IsDirty() || m_pCompact->IsDirty() || m_pPackage->IsDirty() || m_pCompany->IsDirty() ||
           (m_pInterval->isEnabled() && m_pInterval->IsDirty());
}

bool NotifyAdvancedWidget::IsDefault()
{
    // Follows the same rule as IsDirty: a disabled interval cannot keep the form from counting as
    // default.
    return m_pSync->IsDefault() && m_pCompact->IsDefault() && m_pPackage->IsDefault() && m_pCompany->IsDefault() &&
           (!m_pInterval->isEnabled() || m_pInterval->IsDefault());
}

void NotifyAdvancedWidget::Revert()
{
    // The interval is included even while disabled, so an edit that IsDirty passes over is undone
    // too. The list names its element type because the controls are of different classes and share
    // only this base.
    for (UlvoRevertable* control :
         std::initializer_list<UlvoRevertable*>{m_pSync, m_pCompact, m_pPackage, m_pCompany, m_pInterval})
        control->Revert();
    // The tick may have changed back, and the field must follow it.
    UpdateIntervalEnabled();
}

void NotifyAdvancedWidget::Commit()
{
    // Leaves the tick as it is, so the interval field needs no update here.
    for (UlvoRevertable* control :
         std::initializer_list<UlvoRevertable*>{m_pSync, m_pCompact, m_pPackage, m_pCompany, m_pInterval})
        control->Commit();
}

void NotifyAdvancedWidget::ResetToDefault()
{
    // Comes first, since the reply to a load still under way would replace the defaults. Nothing
    // is committed, so the defaults reach the server only through a save.
    AbortRequest();
    for (UlvoRevertable* control :
         std::initializer_list<UlvoRevertable*>{m_pSync, m_pCompact, m_pPackage, m_pCompany, m_pInterval})
        control->ResetToDefault();
    UpdateIntervalEnabled();
}
