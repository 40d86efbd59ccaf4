/*
 * Builds the three settings panels, loads them from a variant map or from a list row, and turns
 * their state into request parameters. The DHCP and manual buttons steer the rest: they enable the
 * address fields, and they decide whether IsLocked, IsDirty and Commit look at those fields. Time
 * zones are taken from the controller once, in the constructor, so a list that arrives later does
 * not reach the box. For that case, and for a zone or language the boxes lack, the values loaded
 * from the row are kept aside for FillParams.
 */
#include "main/app/Viewdeck/ViewdeckSystemForm.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoLangComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoButtonGroup.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/Viewdeck/Data/VdFormRules.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckRows.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
UlvoLabel* NewLabel(QWidget* parent, const char* key)
{
    auto* label = new UlvoLabel(parent);
    label->SetElidedText(QStringLiteral("%1:").arg(GetTextByKey(QLatin1String(key))));
    return label;
}
} // namespace

ViewdeckSystemForm::ViewdeckSystemForm(QWidget* parent, ViewdeckController* controller)
    : QWidget(parent), m_pController(controller)
{
    m_pNetworkContent = new QWidget(this);
    auto* network = new QGridLayout(m_pNetworkContent);
    network->setColumnMinimumWidth(0, 28);
    network->setColumnMinimumWidth(1, 180);
    network->setColumnMinimumWidth(2, 150);
    network->setColumnStretch(6, 1);
    m_pDhcp = new UlvoRadioButton(GetTextByKey(QStringLiteral("viewdeck_tcpip_dhcp")), m_pNetworkContent);
    m_pManual = new UlvoRadioButton(GetTextByKey(QStringLiteral("viewdeck_tcpip_manual")), m_pNetworkContent);
    m_pIpEdit = new UlvoLineEdit(m_pNetworkContent, 3, false);
    m_pMaskEdit = new UlvoLineEdit(m_pNetworkContent, 4, false);
    m_pGatewayEdit = new UlvoLineEdit(m_pNetworkContent, 3, false);
    m_pDnsEdit = new UlvoLineEdit(m_pNetworkContent, 3, true);
    // These two validators read other fields besides the one they are attached to, so a change of
    // mask can alter the verdict on the address or gateway. IsLocked therefore validates all the
    // fields again instead of relying on earlier results.
    auto* broadcast = new BroadcastAddrValidator(m_pIpEdit);
    broadcast->SetNetmaskField(m_pMaskEdit);
    m_pIpEdit->AddValidator(broadcast);
    auto* gateway = new GatewayAddrValidator(m_pGatewayEdit);
    gateway->SetReferenceFields(m_pIpEdit, m_pMaskEdit);
    m_pGatewayEdit->AddValidator(gateway);
    m_pDnsLabel = NewLabel(m_pNetworkContent, "localdisplay_DNS_server");
    network->addWidget(m_pDhcp, 0, 0, 1, 4);
    network->addWidget(m_pManual, 1, 0, 1, 4);
    network->addWidget(NewLabel(m_pNetworkContent, "viewdeck_tcpip_ipaddr"), 2, 1);
    network->addWidget(m_pIpEdit, 2, 2);
    network->addWidget(NewLabel(m_pNetworkContent, "viewdeck_tcpip_mask"), 3, 1);
    network->addWidget(m_pMaskEdit, 3, 2);
    network->addWidget(NewLabel(m_pNetworkContent, "viewdeck_tcpip_gateway"), 4, 1);
    network->addWidget(m_pGatewayEdit, 4, 2);
    network->addWidget(m_pDnsLabel, 5, 1);
    network->addWidget(m_pDnsEdit, 5, 2);

    m_pModeGroup = new UlvoRadioButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    m_pModeGroup->addButton(m_pDhcp);
    m_pModeGroup->addButton(m_pManual);
    m_pModeGroup->SetDefaultButton(m_pDhcp);
    // DHCP is the starting state and is committed as the baseline for IsDirty. The toggle signal
    // is connected only further down, so the address fields must be disabled by hand here.
    m_pDhcp->setChecked(true);
    m_pModeGroup->Commit();
    EnableNetworkFields(false);
    connect(m_pModeGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &ViewdeckSystemForm::SlotUpdateNetworkRdoGrp);

    auto* zoneContent = new QWidget(this);
    auto* zoneGrid = new QGridLayout(zoneContent);
    zoneGrid->setColumnMinimumWidth(0, 180);
    zoneGrid->setColumnStretch(2, 1);
    m_pTimezoneBox = new UlvoComboBox(zoneContent);
    m_pTimezoneBox->setFixedWidth(300);
    zoneGrid->addWidget(NewLabel(zoneContent, "viewdeck_time_zone"), 0, 0);
    zoneGrid->addWidget(m_pTimezoneBox, 0, 1);

    auto* languageContent = new QWidget(this);
    auto* languageGrid = new QGridLayout(languageContent);
    languageGrid->setColumnMinimumWidth(0, 180);
    languageGrid->setColumnStretch(2, 1);
    m_pLanguageBox = new UlvoLangComboBox(languageContent, false);
    m_pLanguageBox->setFixedWidth(300);
    languageGrid->addWidget(NewLabel(languageContent, "viewdeck_lang_display"), 0, 0);
    languageGrid->addWidget(m_pLanguageBox, 0, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(CreateFieldSetPanel(this, "viewdeck_network_setting", m_pNetworkContent));
    column->addWidget(CreateFieldSetPanel(this, "viewdeck_time_zone_title", zoneContent));
    column->addWidget(CreateFieldSetPanel(this, "viewdeck_lang_display_title", languageContent));
    column->addStretch(1);

    // Without a controller the form still works, with an empty time zone box. The -1 goes with
    // FillParams, which takes an index below 0 to mean that no offered zone is selected.
    if (m_pController) {
        for (const auto& zone : m_pController->GetTimezoneList())
            m_pTimezoneBox->AddItem(zone.first, zone.second);
        m_pTimezoneBox->SetCurrentByStringData(m_pController->GetCurrentTimezone(), -1);
    }
    // Committed after filling, so that the preselected zone and language do not count as the
    // user's changes.
    m_pTimezoneBox->Commit();
    m_pLanguageBox->Commit();
}

// The content must already have its layout when it comes here, since the margins and spacing are
// set on that layout, and only if it is a grid. The minimum width is the width the parent's parent
// has at this moment; it does not follow later resizing.
QWidget* ViewdeckSystemForm::CreateFieldSetPanel(QWidget* parent, const char* titleKey, QWidget* content)
{
    auto* panel = new UlvoFieldSet(parent);
    panel->SetTitle(GetTextByKey(QLatin1String(titleKey)));
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    if (parent->parentWidget())
        content->setMinimumWidth(parent->parentWidget()->width());
    if (auto* grid = qobject_cast<QGridLayout*>(content->layout())) {
        grid->setContentsMargins(4, 8, 4, 8);
        grid->setVerticalSpacing(4);
        grid->setHorizontalSpacing(0);
    }
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    panel->SetContentWidget(content);
    return panel;
}

QList<UlvoLineEdit*> ViewdeckSystemForm::AddressFields() const
{
    return {m_pIpEdit, m_pMaskEdit, m_pGatewayEdit, m_pDnsEdit};
}

void ViewdeckSystemForm::SlotUpdateNetworkRdoGrp(QAbstractButton* pBtn, bool)
{
    // The group is exclusive, so one switch toggles both buttons: first the old one goes off, then
    // the new one comes on. The flag is ignored and the last call decides. Going from manual to
    // DHCP, the call for the manual button enables the fields and the call for the DHCP button
    // then disables them.
    EnableNetworkFields(pBtn == m_pManual);
}

void ViewdeckSystemForm::EnableNetworkFields(bool enabled)
{
    for (UlvoLineEdit* field : AddressFields()) {
        field->setEnabled(enabled);
        // A field that can no longer be edited must not keep showing an error, so its mark and
        // tooltip are cleared.
        if (!enabled)
            field->SetLegalWithToolTip(true, QString(), false);
    }
}

bool ViewdeckSystemForm::IsDnsRowShown() const
{
    // Asks for the field's own hidden flag. isVisible() would also be false while the form or one
    // of its parents is not on screen yet.
    return !m_pDnsEdit->isHidden();
}

void ViewdeckSystemForm::UpdateDnsVisibility(const QString& version)
{
    // Only the visibility changes: the DNS text stays in the field, and FillParams still reads it.
    const bool shown = IsVdDnsRowShown(GetServerVersionWithBuild(true), version);
    m_pDnsLabel->setVisible(shown);
    m_pDnsEdit->setVisible(shown);
    // The content is resized to the rows now shown, then its parent is told to ask for the new
    // size; otherwise the panel could keep the old height.
    m_pNetworkContent->adjustSize();
    if (QWidget* panel = m_pNetworkContent->parentWidget())
        panel->updateGeometry();
}

void ViewdeckSystemForm::FillParams(Json::Value& request)
{
    VdSystemValues values;
    values.dhcp = m_pDhcp->isChecked();
    values.ip = m_pIpEdit->text();
    values.subnet = m_pMaskEdit->text();
    values.gateway = m_pGatewayEdit->text();
    values.dns = m_pDnsEdit->text();
    // A zone the box does not offer (its list not come yet, or without the decoder's zone)
    // stays the decoder's: nobody chose another.
    values.timezone =
        m_pTimezoneBox->currentIndex() < 0 ? m_strLoadedTimezone : m_pTimezoneBox->GetCurrentData(QString()).toString();
    // A language the box does not offer stays the decoder's, as the zone does.
    values.language =
        m_pLanguageBox->currentIndex() < 0 ? m_strLoadedLanguage : m_pLanguageBox->GetCurrentData(QString()).toString();
    const Json::Value params = VdSystemFormParams(values);
    // Merged member by member: the request keeps whatever else the caller has put in, and members
    // of the same name are overwritten.
    for (const std::string& key : params.getMemberNames())
        request[key] = params[key];
}

// For a decoder described by a map. A key that is missing reads as empty text or false, so a map
// without "dhcp" selects the manual button. The time zone stays as the constructor chose it and
// the language starts from that of the user interface. Nothing is committed here, unlike in
// LoadFromIndex, so the radio buttons and boxes are still compared with the state the constructor
// committed.
void ViewdeckSystemForm::LoadFromInfo(const QVariantMap& info)
{
    (info.value(QStringLiteral("dhcp")).toBool() ? m_pDhcp : m_pManual)->setChecked(true);
    m_pIpEdit->setText(info.value(QStringLiteral("ip")).toString());
    m_pMaskEdit->setText(info.value(QStringLiteral("mask")).toString());
    m_pGatewayEdit->setText(info.value(QStringLiteral("gateway")).toString());
    m_pDnsEdit->setText(info.value(QStringLiteral("dns")).toString());
    m_pLanguageBox->SetCurrentLanguage(GetUiLanguage(), 0);
    UpdateDnsVisibility(info.value(QStringLiteral("version")).toString());
}

void ViewdeckSystemForm::LoadFromIndex(const QModelIndex& row)
{
    (row.data(VD_ROLE_DHCP).toBool() ? m_pDhcp : m_pManual)->setChecked(true);
    m_pIpEdit->setText(row.data(VD_ROLE_IP).toString());
    m_pMaskEdit->setText(row.data(VD_ROLE_MASK).toString());
    m_pGatewayEdit->setText(row.data(VD_ROLE_GATEWAY).toString());
    m_pDnsEdit->setText(row.data(VD_ROLE_DNS).toString());
    // Kept besides the box, because the box cannot hold a zone it does not offer; FillParams falls
    // back on this text so that saving leaves such a zone unchanged.
    m_strLoadedTimezone = row.data(VD_ROLE_TIMEZONE).toString();
    m_pTimezoneBox->SetCurrentByStringData(m_strLoadedTimezone, -1);
    m_strLoadedLanguage = row.data(VD_ROLE_LANGUAGE).toString();
    m_pLanguageBox->SetCurrentLanguage(m_strLoadedLanguage, -1);
    // The loaded values become the baseline, so IsDirty reports only later edits. The address
    // fields are committed even for a DHCP decoder, so that switching it to manual does not make
    // untouched fields look edited.
    m_pModeGroup->Commit();
    for (UlvoLineEdit* field : AddressFields())
        field->Commit();
    m_pTimezoneBox->Commit();
    m_pLanguageBox->Commit();
    UpdateDnsVisibility(row.data(VD_ROLE_VERSION).toString());
}

bool ViewdeckSystemForm::IsLocked()
{
    // With DHCP the address fields are not in use, so wrong text in them must not block saving.
    if (!m_pManual->isChecked())
        return false;
    bool locked = false;
    // Validate() stands before the ||, so it runs for every field even after one has failed. With
    // a bad address and a bad gateway both are checked; the other way round, the loop would stop
    // validating after the address.
    for (UlvoLineEdit* field : AddressFields())
        locked = field->Validate() != LINE_EDIT_OK || locked;
    return locked;
}

bool ViewdeckSystemForm::IsDirty()
{
    if (m_pModeGroup->IsDirty() || m_pTimezoneBox->IsDirty() || m_pLanguageBox->IsDirty())
        return true;
    // Address text edited and then abandoned by going back to DHCP is no change: a decoder loaded
    // with DHCP is clean again after such a round trip.
    if (!m_pManual->isChecked())
        return false;
    for (UlvoLineEdit* field : AddressFields())
        if (field->IsDirty())
            return true;
    return false;
}

void ViewdeckSystemForm::Commit()
{
    m_pModeGroup->Commit();
    m_pTimezoneBox->Commit();
    m_pLanguageBox->Commit();
    // The same condition as in IsDirty: with DHCP the address fields keep their old baseline, and
    // text typed there earlier still counts as an edit once manual is chosen.
    if (m_pManual->isChecked())
        for (UlvoLineEdit* field : AddressFields())
            field->Commit();
}
