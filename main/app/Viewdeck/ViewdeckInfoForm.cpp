/*
 * Holds a decoder's name, address and model, together with a map of details the operator does not
 * type, such as the MAC address and version. The map starts from defaults and takes its details
 * from a picked search result, a successful connection test or a row of the decoder list.
 * GetInfoMap lays the current address and model over it, while FillParams hands the fields and the
 * map to VdInfoFormParams. A connection test is one asynchronous request tracked by m_nTestReqId,
 * where 0 means that none is running.
 */
#include "main/app/Viewdeck/ViewdeckInfoForm.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Viewdeck/Data/VdFormRules.h"
#include "main/app/Viewdeck/VdSearchWindow.h"
#include "main/app/Viewdeck/VdValidators.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckRows.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QString Label(const char* key)
{
    return QStringLiteral("%1:").arg(GetTextByKey(QLatin1String(key)));
}

QVariantMap InitialInfo()
{
    // Gives these keys a default of the right type, so that a reader finds them before any search
    // or test has run. The texts start empty, the numbers at 0, and lock and dhcp as true.
    return {{QStringLiteral("name"), QString()},     {QStringLiteral("id"), 0},
            {QStringLiteral("mac"), QString()},      {QStringLiteral("version"), QString()},
            {QStringLiteral("platform"), QString()}, {QStringLiteral("maxch"), 0},
            {QStringLiteral("capFlags"), 0},         {QStringLiteral("lock"), true},
            {QStringLiteral("dhcp"), true},          {QStringLiteral("ip"), QString()},
            {QStringLiteral("mask"), QString()},     {QStringLiteral("gateway"), QString()},
            {QStringLiteral("dns"), QString()},      {QStringLiteral("tqMinVer"), QString()}};
}
} // namespace

ViewdeckInfoForm::ViewdeckInfoForm(QWidget* parent, ViewdeckController* controller)
    : QWidget(parent), m_pController(controller), m_info(InitialInfo())
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);

    m_pNameEdit = new UlvoLineEdit(this, 1, false, -1, true);
    m_pIpLabel = new QLabel(Label("camera_camera_attr_ip"), this);
    m_pIpEdit = new UlvoLineEdit(this, 3, false, -1, true);
    m_pSearchButton = new UlvoShadowButton(this);
    m_pSearchButton->setFixedSize(28, 28);
    m_pSearchButton->setFocusPolicy(Qt::TabFocus);
    m_pSearchButton->setToolTip(GetTextByKey(QStringLiteral("camera_camera_search_btn")));
    m_pSearchButton->setIcon(QIcon(ScalePath(QStringLiteral(":/gui/images/%x/Filter/icon_search.png"))));
    m_pModelBox = new UlvoComboBox(this);
    m_pModelBox->SetPlaceholderText(QStringLiteral("--"));
    for (const char* model : {"RK410", "RK620"})
        m_pModelBox->AddItem(QLatin1String(model), QLatin1String(model));
    // Starts with neither model selected, so that one is not taken merely because it comes first
    // in the list.
    m_pModelBox->ClearSelection();
    m_pTestConn = new UlvoTestConnWidget(this);

    grid->addWidget(new QLabel(Label("tq_common_common_name"), this), 0, 0);
    grid->addWidget(m_pNameEdit, 0, 1);
    grid->addWidget(m_pIpLabel, 1, 0);
    grid->addWidget(m_pIpEdit, 1, 1);
    grid->addWidget(m_pSearchButton, 1, 2);
    grid->addWidget(new QLabel(Label("viewdeck_vd_model"), this), 2, 0);
    grid->addWidget(m_pModelBox, 2, 1);
    grid->addWidget(m_pTestConn, 3, 1, 1, 3);

    auto* note = new UlvoNoteLabel(this);
    SetNoteLabelText(note, GetTextByKey(QStringLiteral("viewdeck_wizard_compatiibility_note")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(grid);
    column->addStretch(1);
    column->addWidget(note);

    AddRevertable(m_pNameEdit);
    AddRevertable(m_pIpEdit);
    AddRevertable(m_pModelBox);
    m_pNameValidator = new VdNameValidator(m_pNameEdit, controller);
    m_pIpValidator = new VdIpValidator(m_pIpEdit, controller);
    m_pNameEdit->AddValidator(m_pNameValidator);
    m_pIpEdit->AddValidator(m_pIpValidator);
    // Has to follow the creation of the validators, because Commit writes through
    // m_pNameValidator. It makes the empty fields the baseline for later change checks.
    Commit();

    connect(m_pSearchButton, &QPushButton::clicked, this, &ViewdeckInfoForm::SlotVdSearch);
    connect(m_pTestConn, &UlvoTestConnWidget::SigTestClicked, this, &ViewdeckInfoForm::SlotTestConnect);
}

ViewdeckInfoForm::~ViewdeckInfoForm()
{
    // A positive id means a test is still under way; it is aborted rather than left to answer a
    // form that is gone.
    if (m_nTestReqId > 0)
        AbortReq(m_nTestReqId);
}

int ViewdeckInfoForm::ServerId() const
{
    return m_pController ? m_pController->GetHbId() : 0;
}

QString ViewdeckInfoForm::ModelText() const
{
    return m_pModelBox->GetCurrentData(QString()).toString();
}

QString ViewdeckInfoForm::GetName() const
{
    return m_pNameEdit->text();
}

// Returns the live map, not a copy, after refreshing the address and model from the widgets. A
// decoder found as RK410 and then switched to RK620 in the box is reported with platform RK620.
// The map's name entry is not refreshed here; FillParams reads the name from its edit.
QVariantMap& ViewdeckInfoForm::GetInfoMap()
{
    m_info.insert(QStringLiteral("ip"), m_pIpEdit->text());
    m_info.insert(QStringLiteral("platform"), ModelText());
    return m_info;
}

void ViewdeckInfoForm::FillParams(Json::Value& request)
{
    const Json::Value params = VdInfoFormParams(m_pNameEdit->text(), m_pIpEdit->text(), ModelText(), m_info);
    // Copied member by member, so that what other forms have already put into the request
    // survives; only members of the same name are replaced.
    for (const std::string& key : params.getMemberNames())
        request[key] = params[key];
}

bool ViewdeckInfoForm::IsLocked()
{
    // Both fields are validated, so that each shows its own mark.
    const bool nameOk = m_pNameEdit->Validate() == LINE_EDIT_OK;
    const bool ipOk = m_pIpEdit->Validate() == LINE_EDIT_OK;
    // True means the form cannot be accepted: a good name with a refused address gives !(false),
    // which is true. The address counts even when its field is hidden.
    return !(nameOk && ipOk && m_pModelBox->IsLegal());
}

void ViewdeckInfoForm::Commit()
{
    UlvoRevertableGroup::Commit();
    // The committed name becomes the one the validator lets through, so a decoder just renamed is
    // not refused as a duplicate of itself. The address original is set in LoadFromIndex instead.
    m_pNameValidator->SetOriginalValue(m_pNameEdit->text());
}

void ViewdeckInfoForm::SlotFillVdInfo(const VD_INFO& InfoVd)
{
    // The map is replaced as a whole, so details of a decoder picked or tested earlier cannot mix
    // with those of the new one.
    m_info = InfoVd;
    m_pNameEdit->setText(InfoVd.value(QStringLiteral("name")).toString());
    m_pIpEdit->setText(InfoVd.value(QStringLiteral("ip")).toString());
    m_pModelBox->SetCurrentByStringData(InfoVd.value(QStringLiteral("platform")).toString(), -1);
}

void ViewdeckInfoForm::SlotVdSearch()
{
    // A new window is made for each click and no pointer is kept, since the window deletes itself
    // when closed; the choice comes back through the signal.
    auto* search = new VdSearchWindow(m_pController);
    connect(search, &VdSearchWindow::SigVdSelected, this, &ViewdeckInfoForm::SlotFillVdInfo);
    UlvoBaseWindow* window = GetParentBaseWin(this);
    search->SetParentAppWin(window ? window->GetParentAppWin() : nullptr);
    search->SetParentModalWin(window);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(search);
    else
        search->show();
}

void ViewdeckInfoForm::SlotTestConnect()
{
    // Only the address matters for the test, so it can run while the name and model are still
    // missing.
    if (m_pIpEdit->Validate() != LINE_EDIT_OK)
        return;
    Json::Value params(Json::objectValue);
    params["ip"] = m_pIpEdit->text().toStdString();
    m_pTestConn->SetState(UlvoTestConnWidget::TESTING);
    // An earlier test is dropped first, so that its late answer cannot overwrite the details
    // fetched by the new one.
    if (m_nTestReqId > 0)
        AbortReq(m_nTestReqId);
    m_nTestReqId = 0;
    m_nTestReqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Viewdeck.Search"), QStringLiteral("SearchIP"), 1,
                              ServerId(), params, MakeCustomCallback(this, &ViewdeckInfoForm::TestConnectDone));
}

void ViewdeckInfoForm::TestConnectDone(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nTestReqId = 0;
    // The request can succeed and still report that the test did not, so both ok and the "success"
    // member have to be true. Otherwise the map keeps the details it had.
    if (!ok || !VdBool(data, "success")) {
        m_pTestConn->SetState(UlvoTestConnWidget::IDLE);
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("viewdeck_conn_err_msg")), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return;
    }
    const Json::Value vdInfo = data.isObject() ? data["vdInfo"] : Json::Value();
    const QString version = VdText(vdInfo, "version");
    m_info.insert(QStringLiteral("ip"), VdText(vdInfo, "ip"));
    m_info.insert(QStringLiteral("platform"), VdText(vdInfo, "platform"));
    m_info.insert(QStringLiteral("mac"), VdText(vdInfo, "macAddr"));
    m_info.insert(QStringLiteral("version"), version);
    m_info.insert(QStringLiteral("maxch"), VdInt(vdInfo, "maxch"));
    m_info.insert(QStringLiteral("dhcp"), VdBool(vdInfo, "dhcp"));
    m_info.insert(QStringLiteral("mask"), VdText(vdInfo, "mask"));
    m_info.insert(QStringLiteral("gateway"), VdText(vdInfo, "gateway"));
    // For a version that KeepsVdDns rejects, an empty text is stored instead of skipping the key,
    // which also clears a value left by an earlier result.
    m_info.insert(QStringLiteral("dns"), KeepsVdDns(version) ? VdText(vdInfo, "dns") : QString());
    m_info.insert(QStringLiteral("capFlags"), VdInt(vdInfo, "capFlags"));
    m_pTestConn->SetState(UlvoTestConnWidget::DONE);
}

void ViewdeckInfoForm::LoadFromIndex(const QModelIndex& row)
{
    const QString name = row.data(VD_ROLE_NAME).toString();
    const QString ip = row.data(VD_ROLE_IP).toString();
    // The decoder being edited is itself registered, so its own name and address would count as
    // taken. Without the address original, IsLocked would refuse the form because of a field the
    // operator cannot see.
    m_pNameValidator->SetOriginalValue(name);
    m_pIpValidator->SetOriginalValue(ip);
    m_pNameEdit->setText(name);
    m_pIpEdit->setText(ip);
    m_pModelBox->SetCurrentByStringData(row.data(VD_ROLE_PLATFORM).toString(), -1);
    m_pModelBox->setEnabled(false);
    m_info.insert(QStringLiteral("id"), row.data(VD_ROLE_ID).toInt());
    m_info.insert(QStringLiteral("mac"), row.data(VD_ROLE_MAC).toString());
    m_info.insert(QStringLiteral("version"), row.data(VD_ROLE_VERSION).toString());
    m_info.insert(QStringLiteral("maxch"), row.data(VD_ROLE_MAXCH).toInt());
    m_info.insert(QStringLiteral("capFlags"), row.data(VD_ROLE_CAP_FLAGS).toInt());
    m_pIpLabel->hide();
    // Hidden but still in use: FillParams, GetInfoMap and the connection test go on reading the
    // address from this edit.
    m_pIpEdit->hide();
    m_pSearchButton->hide();
    // The loaded values become the baseline, so a freshly opened editor has no changes to save and
    // closes without a question.
    m_pNameEdit->Commit();
    m_pIpEdit->Commit();
    m_pModelBox->Commit();
}
