/*
 * Holds the form of a module's connection fields and keeps it in step with capability records that
 * arrive asynchronously from a source shared with other windows. A choice of brand or model
 * refills the model list and asks for a record; the answer comes back through SigCapReady to
 * SlotHandleCapQueryDone. Three flags set before the query tell that slot what the answer means:
 * first load, a user's change, or a port that must stay. Programmatic selections block the combo
 * signals and then ask once by hand. The connection test serves both the button and the owner of
 * the form, and another flag decides who hears the result.
 */
#include "main/app/IOModule/IOModuleDeviceInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModuleNameValidator.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/app/IOModule/IOModuleSearchWindow.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

namespace {
constexpr int kDeviceFieldWidth = 220;
// Field types as passed to UlvoLineEdit; the account fields pass 0 instead.
constexpr int kNameType = 1;
constexpr int kHostType = 5;
constexpr int kPortType = 6;
constexpr int kUserMaxLength = 32;
constexpr int kPasswordMaxLength = 64;

UlvoEditableComboBox* NewChoice(QWidget* parent)
{
    auto* combo = new UlvoEditableComboBox(parent);
    auto* editor = new UlvoLineEdit(combo, 0, false, -1, false);
    editor->setFixedHeight(23);
    combo->SetLineEdit(editor);
    combo->setFixedWidth(kDeviceFieldWidth);
    return combo;
}

UlvoLineEdit* NewField(QWidget* parent, int type, bool blankAllowed, int maxLength)
{
    auto* edit = new UlvoLineEdit(parent, type, blankAllowed, maxLength);
    edit->setFixedWidth(kDeviceFieldWidth);
    return edit;
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}
} // namespace

// A module id of 0 means a new module, which fills itself in here. With another id the form stays
// empty until LoadFromListRow is called.
IOModuleDeviceInfo::IOModuleDeviceInfo(IOModuleGlobalInfo* capSource, int moduleId, QWidget* parent)
    : QWidget(parent), m_capSource(capSource), m_nModuleId(moduleId)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(5);
    grid->setColumnMinimumWidth(0, 180);
    // The empty column 2 and row 8 take the spare room, so the fields stay next to their labels at
    // the top.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(8, 1);
    auto addRow = [&](int row, const char* key, QWidget* field) {
        grid->addWidget(new QLabel(TranslateTextKey(key) + QLatin1Char(':'), this), row, 0);
        grid->addWidget(field, row, 1);
    };

    m_pName = NewField(this, kNameType, false, -1);
    m_pNameValidator = new IOModuleNameValidator(m_pName, capSource);
    m_pName->AddValidator(m_pNameValidator);
    addRow(0, "tq_common_common_name", m_pName);

    auto* ipRow = new QWidget(this);
    ipRow->setFixedWidth(kDeviceFieldWidth);
    auto* ipLayout = new QHBoxLayout(ipRow);
    ipLayout->setContentsMargins(0, 0, 0, 0);
    m_pIp = new UlvoLineEdit(ipRow, kHostType, false, -1);
    // The address field and the button share one field's width: 185 + 28 = 213 of 220 pixels, and
    // the stretch between them takes the remaining 7.
    m_pIp->setFixedWidth(185);
    auto* search = new UlvoShadowButton(ipRow);
    search->setFixedSize(28, 28);
    search->SetIconDelegate(new UlvoButtonIconDelegate(QStringLiteral(":/gui/images/%x/Filter/icon_search.png"),
                                                       Qt::AlignCenter, QStringLiteral("pressed"), {}));
    search->setToolTip(TranslateTextKey("camera_camera_search_btn"));
    m_pSearch = search;
    ipLayout->addWidget(m_pIp);
    ipLayout->addStretch();
    ipLayout->addWidget(m_pSearch);
    addRow(1, "camera_camera_attr_ip", ipRow);

    m_pPort = NewField(this, kPortType, false, -1);
    m_pPort->SetRange(1, 65535, true);
    addRow(2, "camera_camera_attr_port", m_pPort);
    m_pVendor = NewChoice(this);
    addRow(3, "camera_camera_attr_vendor", m_pVendor);
    m_pModel = NewChoice(this);
    addRow(4, "tq_common_hb_model", m_pModel);
    m_pUser = NewField(this, 0, true, kUserMaxLength);
    addRow(5, "camera_camera_attr_user", m_pUser);
    m_pPassword = NewField(this, 0, true, kPasswordMaxLength);
    m_pPassword->setEchoMode(QLineEdit::Password);
    addRow(6, "camera_camera_attr_password", m_pPassword);
    m_pTest = new UlvoTestConnWidget(this);
    grid->addWidget(m_pTest, 7, 1);

    FillVendors();

    connect(m_pSearch, &QAbstractButton::clicked, this, &IOModuleDeviceInfo::SlotShowSearchDlg);
    connect(m_pTest, &UlvoTestConnWidget::SigTestClicked, this, &IOModuleDeviceInfo::SlotTestConnByBtn);
    // An index of -1 gives an empty text, so losing the choice runs the slot with an empty brand.
    connect(m_pVendor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SlotVendorChanged(m_pVendor->itemText(index)); });
    connect(m_pModel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SlotModelChanged(m_pModel->itemText(index)); });
    // Only members registered here count for IsDirty and Commit of the whole form; a new input
    // field has to be added to this list as well.
    for (UlvoRevertable* member :
         std::initializer_list<UlvoRevertable*>{m_pVendor, m_pModel, m_pName, m_pPort, m_pUser, m_pPassword, m_pIp})
        AddRevertable(member);
    EnableTabFocus({m_pName, m_pIp, m_pSearch, m_pPort, m_pVendor, m_pModel, m_pUser, m_pPassword, m_pTest});

    if (capSource) {
        connect(capSource, &IOModuleGlobalInfo::SigVendorModelsReady, this, &IOModuleDeviceInfo::SlotVendorModelsReady);
        // Qt calls slots in the order they were connected. The account is therefore filled in
        // before SlotHandleCapQueryDone tells the owner that the form is ready. A stored module is
        // left out so that its own account is not replaced by the brand's defaults.
        if (m_nModuleId == 0)
            connect(capSource, &IOModuleGlobalInfo::SigCapReady, this, &IOModuleDeviceInfo::SlotUpdateAccPassUi);
        connect(capSource, &IOModuleGlobalInfo::SigCapReady, this, &IOModuleDeviceInfo::SlotHandleCapQueryDone);
    }
    // Has to come after the connects above: it relies on the brand combo's signal to fill the
    // model list.
    if (m_nModuleId == 0)
        InitNewModule();
}

void IOModuleDeviceInfo::FillVendors()
{
    QStringList vendors = m_capSource ? m_capSource->GetVendors() : QStringList();
    // Sorted without regard to case: "b", "A", "C" become "A", "b", "C", where a plain comparison
    // would put "b" last.
    std::stable_sort(vendors.begin(), vendors.end(),
                     [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    const QSignalBlocker blocker(m_pVendor);
    for (const QString& vendor : vendors)
        m_pVendor->AddItem(vendor);
    // QComboBox makes the first entry added to an empty list current, so the choice is taken back.
    // The blocker keeps all of this from starting capability queries.
    m_pVendor->setCurrentIndex(-1);
}

void IOModuleDeviceInfo::SlotVendorModelsReady()
{
    // Only a form opened before the server's list came (a slow server) has empty lists; it
    // now picks its brand and model and asks for their capability, which it was waiting for.
    if (m_pVendor->count() > 0)
        return;
    FillVendors();
    if (m_nModuleId == 0) {
        // With the signal blocked the model list has to be refilled by hand; in return the only
        // query is the one at the end, for the final brand and model.
        const QSignalBlocker vendorBlocker(m_pVendor);
        m_pVendor->SetCurrentByText(QStringLiteral("AXIS"), m_pVendor->currentIndex());
        RefillModels(GetVendor());
    } else {
        SelectRowBrand();
    }
    // The late choice becomes the base state. Otherwise it would look like a user's change, and
    // IsVendorOrModelChanged would report one.
    m_pVendor->Commit();
    m_pModel->Commit();
    QueryCurrentCap();
}

void IOModuleDeviceInfo::InitNewModule()
{
    // The signal is not blocked here: the selection runs SlotVendorChanged, which fills the model
    // list.
    m_pVendor->SetCurrentByText(QStringLiteral("AXIS"), m_pVendor->currentIndex());
    // Only a start value: m_blPreservePort is not set, so the capability answer replaces it with
    // the brand's default port.
    m_pPort->setText(QStringLiteral("80"));
    m_pNameValidator->SetModuleId(0);
    // A new module is checked against the modules of the server it goes to: the logged-in
    // one until the wizard names another.
    m_pNameValidator->SetOwnerServerId(0);
    // Set before the query, so that even an immediate answer is taken as the first load.
    m_blInitializing = true;
    QueryCurrentCap();
}

QString IOModuleDeviceInfo::GetName() const
{
    return m_pName->text();
}
QString IOModuleDeviceInfo::GetIp() const
{
    return m_pIp->text();
}
int IOModuleDeviceInfo::GetPort() const
{
    return m_pPort->text().toInt();
}
QString IOModuleDeviceInfo::GetVendor() const
{
    return m_pVendor->currentText();
}
QString IOModuleDeviceInfo::GetModel() const
{
    return m_pModel->currentText();
}
QString IOModuleDeviceInfo::GetUserName() const
{
    return m_pUser->text();
}
QString IOModuleDeviceInfo::GetPassword() const
{
    return m_pPassword->text();
}

void IOModuleDeviceInfo::SetOwnerServerId(int hbId)
{
    m_pNameValidator->SetOwnerServerId(hbId);
}

bool IOModuleDeviceInfo::HasInvalidField()
{
    // No early exit: each field's Validate runs, so all invalid ones are marked at once.
    bool invalid = false;
    for (UlvoLineEdit* edit : {m_pName, m_pIp, m_pPort})
        if (edit->Validate() != LINE_EDIT_OK)
            invalid = true;
    return invalid;
}

// Checks what a connection test needs, so the name is left out and the account is included. Brand
// and model must be entries of their lists; typed text with no current index is refused.
bool IOModuleDeviceInfo::IsTestInputValid()
{
    bool valid = true;
    for (UlvoLineEdit* edit : {m_pIp, m_pPort, m_pUser, m_pPassword})
        if (edit->Validate() != LINE_EDIT_OK)
            valid = false;
    for (UlvoEditableComboBox* combo : {m_pVendor, m_pModel}) {
        combo->Validate();
        if (!combo->IsLegal() || combo->currentIndex() < 0)
            valid = false;
    }
    return valid;
}

// Compares with the last Commit. This is not m_blVendorOrModelChanged, which only waits for the
// next capability answer and is then cleared.
bool IOModuleDeviceInfo::IsVendorOrModelChanged()
{
    return m_pVendor->IsDirty() || m_pModel->IsDirty();
}

void IOModuleDeviceInfo::RefillModels(const QString& vendor)
{
    // Clearing and refilling would otherwise run SlotModelChanged for interim choices. Callers
    // therefore have to ask for the capability themselves.
    const QSignalBlocker blocker(m_pModel);
    m_pModel->clear();
    if (m_capSource)
        for (const QString& model : m_capSource->GetModels(vendor))
            m_pModel->AddItem(model);
    m_pModel->setCurrentIndex(m_pModel->count() > 0 ? 0 : -1);
}

void IOModuleDeviceInfo::SelectRowBrand()
{
    // The row's model can be selected only once the list holds the models of the row's brand.
    RefillModels(m_rowVendor);
    const QSignalBlocker vendorBlocker(m_pVendor);
    const QSignalBlocker modelBlocker(m_pModel);
    m_pVendor->SetCurrentByText(m_rowVendor, -1);
    m_pModel->SetCurrentByText(m_rowModel, -1);
}

void IOModuleDeviceInfo::LoadFromListRow(const QModelIndex& item)
{
    m_rowVendor = item.data(IOM_ROLE_VENDOR).toString();
    m_rowModel = item.data(IOM_ROLE_MODEL).toString();
    SelectRowBrand();
    m_pName->setText(item.data(IOM_ROLE_NAME).toString());
    m_pIp->setText(item.data(IOM_ROLE_HOST).toString());
    m_pPort->setText(QString::number(item.data(IOM_ROLE_PORT).toInt()));
    m_pUser->setText(item.data(IOM_ROLE_USERNAME).toString());
    m_pPassword->setText(item.data(IOM_ROLE_PASSWORD).toString());
    // Makes the loaded values the base state, so that a form just opened is not dirty.
    Commit();
    m_blInitializing = true;
    // Keeps the stored port through the first answer: a module saved with 8080 keeps it even if
    // the brand's default is 80.
    m_blPreservePort = true;
    QueryCurrentCap();
    m_pNameValidator->SetModuleId(item.data(IOM_ROLE_ID).toInt());
    m_pNameValidator->SetOwnerServerId(item.data(IOM_ROLE_OWNER_HB_ID).toInt());
}

void IOModuleDeviceInfo::QueryCurrentCap()
{
    // The source is held by QPointer and turns null when it is destroyed; nothing is asked then.
    if (m_capSource)
        m_capSource->QueryCap(GetVendor(), GetModel());
}

bool IOModuleDeviceInfo::IsOwnCap(const Json::Value& cap) const
{
    // The key is built from the fields as they are now, so a late answer to this form's own
    // earlier choice is dropped too: pick model A, then B, and the record for A no longer matches.
    // A record without an id is accepted.
    const QString id = QString::fromStdString(GetJsonString(cap, "id", ""));
    return id.isEmpty() || id == CapKey(GetVendor(), GetModel());
}

void IOModuleDeviceInfo::SlotVendorChanged(const QString& strVendor)
{
    RefillModels(strVendor);
    // RefillModels is silent, so the change is passed on by hand. This gives one query, for the
    // new brand with the first model of its list.
    SlotModelChanged(GetModel());
}

void IOModuleDeviceInfo::SlotModelChanged(const QString&)
{
    // The argument is not needed, as the query reads both combos. The flag makes the matching
    // answer emit SigVendorOrModelChanged.
    m_blVendorOrModelChanged = true;
    QueryCurrentCap();
}

QString IOModuleDeviceInfo::GetDefaultPort(const QString& vendor) const
{
    // The record's "defPort" comes first, and the brand counts only when that is empty or there is
    // no record. The source's current record is used without an IsOwnCap check, which
    // SlotHandleCapQueryDone has made before it calls this.
    QString port =
        QString::fromStdString(GetJsonString(m_capSource ? m_capSource->GetCap() : Json::Value(), "defPort", ""));
    if (port.isEmpty())
        port = vendor == QLatin1String("Advantech") ? QStringLiteral("1025") : QStringLiteral("80");
    ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG, "Get default port, vendor = [%s], default port = [%s]",
             qPrintable(vendor), qPrintable(port));
    return port;
}

void IOModuleDeviceInfo::SlotHandleCapQueryDone()
{
    if (!m_capSource || !IsOwnCap(m_capSource->GetCap()))
        return;
    ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG,
             "Cap query done, initializing = [%d], vendor or model changed = [%d], preserve port = [%d]",
             int(m_blInitializing), int(m_blVendorOrModelChanged), int(m_blPreservePort));
    // One answer emits at most one signal, and the first load goes before a change. Slots
    // connected directly run before the port below is updated, so they still see the old port.
    if (m_blInitializing) {
        m_blInitializing = false;
        emit SigDeviceInfoReady();
    } else if (m_blVendorOrModelChanged) {
        m_blVendorOrModelChanged = false;
        emit SigVendorOrModelChanged();
    }
    // Valid for one answer only. After a module with port 8080 is loaded, the first answer leaves
    // 8080 alone; if the user then picks a brand with default 1025, the port becomes 1025.
    if (m_blPreservePort) {
        m_blPreservePort = false;
        return;
    }
    m_pPort->setText(GetDefaultPort(GetVendor()));
    m_pPort->Validate();
}

void IOModuleDeviceInfo::SlotUpdateAccPassUi()
{
    const Json::Value cap = m_capSource ? m_capSource->GetCap() : Json::Value();
    if (cap.isNull() || !IsOwnCap(cap))
        return;
    // Replaces what is in the account fields, also with empty text when the record names no
    // default. A null or foreign record leaves them untouched.
    m_pUser->setText(QString::fromStdString(GetJsonString(cap, "defUser", "")));
    m_pPassword->setText(QString::fromStdString(GetJsonString(cap, "defPass", "")));
}

void IOModuleDeviceInfo::SlotShowSearchDlg()
{
    auto* window = new IOModuleSearchWindow;
    if (UlvoBaseWindow* base = GetParentBaseWin(this)) {
        window->SetParentModalWin(base);
        // The search window belongs to the application window above this form's window, or to that
        // window itself when it has none above it.
        window->SetParentAppWin(base->GetParentAppWin() ? base->GetParentAppWin() : base);
    }
    // Qt drops this connection when the form is destroyed, so a result picked afterwards goes
    // nowhere.
    connect(window, &IOModuleSearchWindow::SigItemSelected, this, &IOModuleDeviceInfo::SlotFillSearchResult);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}

void IOModuleDeviceInfo::SlotFillSearchResult(const QVariantMap& InfoMap)
{
    const QString vendor = InfoMap.value(QStringLiteral("vendor")).toString();
    const QString model = InfoMap.value(QStringLiteral("model")).toString();
    const QString ip = InfoMap.value(QStringLiteral("ip")).toString();
    const QString port = InfoMap.value(QStringLiteral("port")).toString();
    ULVO_LOG(DebugLogger::IOMODULE, DebugLogger::LOG_DEBUG,
             "Apply search result, vendor = [%s], model = [%s], ip = [%s], port = [%s]", qPrintable(vendor),
             qPrintable(model), qPrintable(ip), qPrintable(port));
    {
        // Unblocked, choosing the brand would at once ask for the capability of its first model,
        // before the found model is selected.
        const QSignalBlocker vendorBlocker(m_pVendor);
        const QSignalBlocker modelBlocker(m_pModel);
        m_pVendor->SetCurrentByText(vendor, -1);
        RefillModels(vendor);
        m_pModel->SetCurrentByText(model, -1);
    }
    // The search result's port stands whatever the brand's default is.
    m_blPreservePort = true;
    m_pIp->setText(ip);
    m_pPort->setText(port);
    // Stands in for the blocked signals and starts the single query. It comes after
    // m_blPreservePort is set, so the answer cannot overwrite the port found.
    SlotModelChanged(GetModel());
    m_pPort->Validate();
}

void IOModuleDeviceInfo::SlotTestConnByBtn()
{
    if (!IsTestInputValid())
        return;
    // Tells TestConnCallback to show the result in this form; a test started directly through
    // StartTestConn reports by signal instead.
    m_blTestByButton = true;
    m_pTest->SetState(UlvoTestConnWidget::TESTING);
    StartTestConn();
}

void IOModuleDeviceInfo::StartTestConn()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("TestConn"), 1, 0, BuildTestConnParams(),
               MakeCustomCallback(this, &IOModuleDeviceInfo::TestConnCallback));
}

void IOModuleDeviceInfo::TestConnCallback(bool ok, const Json::Value& data)
{
    // The owner of the form gets only success or failure and shows its own message; the error data
    // is used for the button's test alone.
    if (!m_blTestByButton) {
        emit SigTestConnFinished(ok);
        return;
    }
    m_blTestByButton = false;
    if (ok) {
        m_pTest->SetState(UlvoTestConnWidget::DONE);
        return;
    }
    m_pTest->SetState(UlvoTestConnWidget::IDLE);
    ShowErrorMsgBox(this, data);
}

// Brand and model go as separate entries under capitalised keys, unlike in BuildTestConnParams.
// The editor uses this for its port reload and replaces "Id" there.
Json::Value IOModuleDeviceInfo::GetTestConnParams() const
{
    Json::Value params(Json::objectValue);
    params["Id"] = m_nModuleId;
    params["IP"] = Utf8(GetIp());
    params["Port"] = GetPort();
    params["User"] = Utf8(GetUserName());
    params["Pass"] = Utf8(GetPassword());
    params["Vendor"] = Utf8(GetVendor());
    params["Model"] = Utf8(GetModel());
    return params;
}

Json::Value IOModuleDeviceInfo::GetPairParams() const
{
    Json::Value params(Json::objectValue);
    params["Id"] = m_nModuleId;
    params["Vendor"] = Utf8(GetVendor());
    params["Model"] = Utf8(GetModel());
    return params;
}

Json::Value IOModuleDeviceInfo::BuildTestConnParams() const
{
    Json::Value params(Json::objectValue);
    params["id"] = m_nModuleId;
    params["ip"] = Utf8(GetIp());
    params["port"] = GetPort();
    params["userName"] = Utf8(GetUserName());
    params["passWord"] = Utf8(GetPassword());
    // The test takes brand and model as one text with a space between: brand "X" and model "Y"
    // give "X Y".
    params["model"] = Utf8(GetVendor() + QLatin1Char(' ') + GetModel());
    return params;
}
