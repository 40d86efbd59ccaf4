/*
 * Builds the form for one server's connection data, moves that data between the fields and a JSON
 * object, and runs the connection test. LoadData fills the fields and the values that have no
 * field, and ExportData writes both back, for the test request here or for the manager's save.
 * SendTest remembers what a test was asked for, and TestCallback uses that to update the test
 * widget, signal the next-page result or carry on to the save through the manager. The pending
 * request's id is shared by these methods and the destructor, so a new test replaces the one
 * before it.
 */
#include "main/app/CMS/Pages/CMSPageInfo.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/Wizard/CMSSearchWin.h"
#include "main/app/CMS/Pages/CMSServerNameValidator.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {
const char* kWizardApiInfo = "ULVO.Tarnwatch.CMS.SlavehbWizard";
// A remote account that asks for a 2-step verification code.
constexpr int kLoginNeedsOtp = 403;

// Gives empty text when the member is missing. Decoding as UTF-8 matches toStdString() in
// ExportData, so names outside ASCII survive a load followed by an export.
QString JsonText(const Json::Value& data, const char* key)
{
    return QString::fromUtf8(GetJsonString(data, key, "").c_str());
}
} // namespace

CMSPageInfo::CMSPageInfo(QWidget* parent, CMSPageMgr* pageMgr) : QWidget(parent), m_pPageMgr(pageMgr)
{
    // A click on the empty part of the page takes the focus away from a line edit, which makes it
    // emit editingFinished and so runs the address check.
    setFocusPolicy(Qt::ClickFocus);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnMinimumWidth(1, 260);
    grid->setColumnMinimumWidth(2, 10);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(3);
    // Row 9 is empty and column 3 holds only the tail of the two spanning rows. They take the
    // spare space, so the form stays at the top left when the page grows.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);

    const auto label = [this](const char* key) {
        return new UlvoLabel(TranslateTextKey(key) + QLatin1Char(':'), this);
    };

    m_pConnType = new UlvoComboBox(this);
    // The item data, not the index, travels as connectType: 0 for address and port, 1 for a
    // Hopwire ID. LoadData and SlotConnTypeChanged depend on these values.
    m_pConnType->addItem(TranslateTextKey("tq_centralized_single_join_ip_or_fqdn"), 0);
    m_pConnType->addItem(TranslateTextKey("tq_centralized_single_join_hopwire"), 1);
    m_pConnType->setCurrentIndex(0);
    m_pHttps = new UlvoCheckBox(QStringLiteral("HTTPS"), this);
    m_pHttps->setFocusPolicy(Qt::NoFocus);
    m_pSearch = new UlvoShadowButton(this);
    m_pSearch->setFixedSize(28, 28);
    m_pSearch->SetIconDelegate(new UlvoButtonIconDelegate(QStringLiteral(":/gui/images/%x/Filter/icon_search.png"),
                                                          Qt::AlignCenter, QStringLiteral("pressed"), {}));
    m_pSearch->setToolTip(TranslateTextKey("tq_common_common_search"));
    m_pSearch->setFocusPolicy(Qt::TabFocus);

    m_pUser = new UlvoLineEdit(this, 0, false, 64);
    // The user name and port set here are starting values that stay until LoadData replaces them.
    m_pUser->setText(QStringLiteral("admin"));
    m_pAddress = new UlvoLineEdit(this, 5, false, 255);
    m_pName = new UlvoLineEdit(this, 1, false, 32);
    // The edited server's id is read once, here, so the manager must already hold it when it
    // creates the page. Without a manager the id is 0, as for a new server.
    m_pName->AddValidator(new CMSServerNameValidator(this, pageMgr ? pageMgr->GetEditServerId() : 0));
    m_pOtp = new UlvoLineEdit(this, 0, true);
    m_pPort = new UlvoLineEdit(this, 6, false);
    m_pPort->setText(QStringLiteral("5000"));
    m_pPassword = new UlvoLineEdit(this, 0, true);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pHopwire = new UlvoLineEdit(this, 5, false, 64);
    m_pName->setObjectName(QStringLiteral("CmsInfoName"));
    m_pAddress->setObjectName(QStringLiteral("CmsInfoAddress"));
    m_pPort->setObjectName(QStringLiteral("CmsInfoPort"));
    m_pPassword->setObjectName(QStringLiteral("CmsInfoPassword"));

    m_pTestButton = new UlvoButton(TranslateTextKey("tq_centralized_test_slave_hb"), this);
    m_pTestWidget = new UlvoSyncingWidget(this, m_pTestButton);
    m_pTestWidget->Clear();

    m_pAddressLabel = label("camera_camera_attr_ip");
    m_pPortLabel = label("camera_camera_attr_port");
    m_pHopwireLabel = new UlvoLabel(QStringLiteral("Hopwire ID"), this);
    m_pOtpLabel = new UlvoLabel(TranslateTextKey("login_enter_otp_desc"), this);

    grid->addWidget(label("camera_camera_attr_name"), 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(label("tq_centralized_single_join_type"), 1, 0);
    grid->addWidget(m_pConnType, 1, 1);
    grid->addWidget(m_pAddressLabel, 2, 0);
    grid->addWidget(m_pAddress, 2, 1);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(m_pSearch);
    searchRow->addStretch(1);
    grid->addLayout(searchRow, 2, 2, 1, 2);
    grid->addWidget(m_pPortLabel, 3, 0);
    grid->addWidget(m_pPort, 3, 1);
    auto* httpsRow = new QHBoxLayout;
    httpsRow->setContentsMargins(0, 0, 0, 0);
    httpsRow->addWidget(m_pHttps);
    httpsRow->addStretch(1);
    grid->addLayout(httpsRow, 3, 2, 1, 2);
    grid->addWidget(m_pHopwireLabel, 4, 0);
    grid->addWidget(m_pHopwire, 4, 1);
    grid->addWidget(label("tq_common_username"), 5, 0);
    grid->addWidget(m_pUser, 5, 1);
    grid->addWidget(label("tq_common_password"), 6, 0);
    grid->addWidget(m_pPassword, 6, 1);
    grid->addWidget(m_pOtpLabel, 7, 0);
    grid->addWidget(m_pOtp, 7, 1);
    grid->addWidget(m_pTestWidget, 8, 1);

    // Fields in this list take part in the group's Commit() and IsDirty(), which the manager
    // calls. A new input has to be added here, or editing it will not count as a change.
    for (UlvoRevertable* member : std::initializer_list<UlvoRevertable*>{
             m_pName, m_pConnType, m_pHopwire, m_pAddress, m_pPort, m_pHttps, m_pUser, m_pPassword, m_pOtp})
        AddRevertable(member);

    // editingFinished comes when the user leaves the field or presses Return, not from setText(),
    // so LoadData does not start this check.
    connect(m_pAddress, &QLineEdit::editingFinished, this, &CMSPageInfo::SlotValidateIpPort);
    connect(m_pPort, &QLineEdit::editingFinished, this, &CMSPageInfo::SlotValidateIpPort);
    connect(m_pSearch, &QPushButton::clicked, this, &CMSPageInfo::SlotSearch);
    connect(m_pConnType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CMSPageInfo::SlotConnTypeChanged);
    connect(m_pTestButton, &QPushButton::clicked, this, &CMSPageInfo::SlotTestConn);
    // Called by hand because the index was set before the signal was connected. Without it the
    // address rows and the Hopwire row would all show at first.
    SlotConnTypeChanged();
    m_pOtpLabel->hide();
    m_pOtp->hide();
}

CMSPageInfo::~CMSPageInfo()
{
    // An id above 0 marks a test still under way. Its callback is bound to this page, so it is
    // aborted before the page goes.
    if (m_nTestReqId > 0)
        AbortReq(m_nTestReqId);
}

QList<UlvoLineEdit*> CMSPageInfo::LineEdits() const
{
    return {m_pUser, m_pAddress, m_pName, m_pOtp, m_pPort, m_pPassword, m_pHopwire};
}

void CMSPageInfo::ValidateAll()
{
    for (UlvoLineEdit* edit : LineEdits())
        edit->Validate();
}

// Missing members become empty text, 0 or false instead of leaving the old content, so an empty
// object resets the form: port "0", server id "0", HTTPS off. The one-time code field is left
// alone.
void CMSPageInfo::LoadData(const Json::Value& data)
{
    // An unknown connectType makes findData() return -1, which clears the selection.
    // currentData().toInt() then gives 0, so the page acts as for address and port.
    m_pConnType->setCurrentIndex(m_pConnType->findData(GetJsonIntInRange(data, "connectType", 0)));
    m_pName->setText(JsonText(data, "slavehbName"));
    m_strModel = JsonText(data, "slavehbModel");
    m_pPort->setText(QString::number(GetJsonIntInRange(data, "slavehbPort", 0)));
    m_strVersion = JsonText(data, "slavehbVersion");
    m_strServerId = QString::number(GetJsonIntInRange(data, "slavehbId", 0));
    m_pAddress->setText(JsonText(data, "slavehbIP"));
    m_strEnable = JsonText(data, "slavehbEnable");
    m_strCamCount = QString::number(GetJsonIntInRange(data, "slavehbCamCnt", 0));
    m_pUser->setText(JsonText(data, "adminUsername"));
    m_pPassword->setText(JsonText(data, "adminPasswd"));
    m_pHopwire->setText(JsonText(data, "hopwireId"));
    m_pHttps->setChecked(GetJsonBool(data, "useHttps", false));
    // currentIndexChanged is emitted only when the index really changes, so the visible rows are
    // brought in line here in either case.
    SlotConnTypeChanged();
    ValidateAll();
}

// Adds members without clearing data, which lets SendTest set its own first and the manager merge
// both pages into one object. Fields hidden by the connection type are written too. Port, id and
// camera count go out as text, for example "5000", though LoadData reads them as integers.
void CMSPageInfo::ExportData(Json::Value& data) const
{
    data["slavehbName"] = m_pName->text().toStdString();
    data["slavehbModel"] = m_strModel.toStdString();
    data["slavehbPort"] = m_pPort->text().toStdString();
    data["slavehbVersion"] = m_strVersion.toStdString();
    data["slavehbId"] = m_strServerId.toStdString();
    data["slavehbIP"] = m_pAddress->text().toStdString();
    data["slavehbEnable"] = m_strEnable.toStdString();
    data["slavehbCamCnt"] = m_strCamCount.toStdString();
    data["adminUsername"] = m_pUser->text().toStdString();
    data["adminPasswd"] = m_pPassword->text().toStdString();
    data["otpCode"] = m_pOtp->text().toStdString();
    data["hopwireId"] = m_pHopwire->text().toStdString();
    data["connectType"] = m_pConnType->currentData().toInt();
    data["useHttps"] = m_pHttps->isChecked();
}

bool CMSPageInfo::IsValid() const
{
    // isHidden() reports only an explicit hide, as done by SlotConnTypeChanged. isVisible() would
    // also be false while the whole page is not on screen, and the address check would then be
    // skipped.
    return m_pName->IsLegal() && m_pPort->IsLegal() && m_pUser->IsLegal() && m_pPassword->IsLegal() &&
           m_pOtp->IsLegal() && (m_pAddress->isHidden() || m_pAddress->IsLegal()) &&
           (m_pHopwire->isHidden() || m_pHopwire->IsLegal());
}

void CMSPageInfo::SlotConnTypeChanged()
{
    const bool direct = m_pConnType->currentData().toInt() != 1;
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pAddressLabel, m_pAddress, m_pSearch, m_pPortLabel, m_pPort, m_pHttps})
        w->setVisible(direct);
    m_pHopwireLabel->setVisible(!direct);
    m_pHopwire->setVisible(!direct);
}

void CMSPageInfo::SlotValidateIpPort()
{
    const bool taken = GlobalStore::GetServerList()->HasServerWithAddress(m_strServerId.toInt(), m_pAddress->text(),
                                                                          m_pPort->text().toInt());
    const QString tip = taken ? TranslateTextKey("camera_camera_ip_port_repetition") : QString();
    // Both fields get the same verdict, because it is the pair that clashes and changing either
    // one can resolve it.
    m_pAddress->SetLegalWithToolTip(!taken, tip, false);
    m_pPort->SetLegalWithToolTip(!taken, tip, false);
}

void CMSPageInfo::SlotSearch()
{
    if (m_pPageMgr)
        OpenDesktopWin(new CMSSearchWin(m_pPageMgr, 1), this);
}

void CMSPageInfo::SlotTestConn()
{
    // Validating first makes IsLegal() answer for the text as it stands now, including fields the
    // user never entered.
    ValidateAll();
    if (!m_pName->IsLegal() || !m_pAddress->IsLegal())
        return;
    m_pTestWidget->ShowSyncing();
    SendTest(TEST_CONNECTION);
}

// Sends this page's data for a test; the advanced page's values are not part of it. An edited
// server is told from a new one by an id other than 0.
void CMSPageInfo::SendTest(int kind)
{
    Json::Value params(Json::objectValue);
    params["slaveMode"] = m_pPageMgr ? m_pPageMgr->GetSlaveMode() : 0;
    params["blIsEditServer"] = m_pPageMgr && m_pPageMgr->GetEditServerId() != 0;
    ExportData(params);
    // Only one kind is remembered, so a reply to an older test would be handled as if it belonged
    // to the new one. The older request is therefore dropped first.
    if (m_nTestReqId > 0)
        AbortReq(m_nTestReqId);
    m_nTestKind = kind;
    m_nTestReqId = SendWebApi(QString::fromLatin1(kWizardApiInfo), QStringLiteral("Test"), 1, 0, params,
                              MakeCustomCallback(this, &CMSPageInfo::TestCallback));
}

// An empty message means the test passed. A reply with status 0 leaves it empty, any other status
// fills it with that status's detail, and a failed request names the server in a connection error.
void CMSPageInfo::TestCallback(bool blSuccess, const Json::Value& data)
{
    // Cleared first, so that neither a later SendTest nor the destructor aborts a request that has
    // already ended.
    m_nTestReqId = 0;
    QString message;
    if (blSuccess) {
        const int status = GetJsonIntInRange(data, "status", 0);
        if (status != 0)
            message = GetServerStatusDetail(status);
    } else {
        message = TranslateTextKey("tq_common_sever_conn_failed").replace(QStringLiteral("{0}"), m_pName->text());
    }
    // A request for a code shows that the server was reached, so the first two kinds accept it
    // even with a message set. With loginCode 403 and a nonzero status, for example, the next page
    // still opens.
    const bool needsOtp = GetJsonIntInRange(data, "loginCode", 0) == kLoginNeedsOtp;
    const auto showMessage = [this, &message] { ShowMsgBox(this, message, MSG_ICON_NONE, MSG_BUTTONS_OK, true); };
    switch (m_nTestKind) {
    case TEST_CONNECTION:
        if (message.isEmpty() || needsOtp) {
            m_pTestWidget->ShowSaved();
        } else {
            showMessage();
            m_pTestWidget->Clear();
        }
        break;
    case TEST_NEXT_PAGE:
        if (!message.isEmpty() && !needsOtp) {
            showMessage();
            emit SigTestGoNextDone(false);
        } else {
            emit SigTestGoNextDone(true);
        }
        break;
    // TEST_SAVE lands here. The outcome belongs to the manager: save at once, ask for the code
    // first, or report failure.
    default:
        if (!m_pPageMgr)
            break;
        if (message.isEmpty()) {
            m_pPageMgr->SendSave();
        } else if (needsOtp) {
            emit m_pPageMgr->SigUnMaskParentWidget();
            m_pPageMgr->ShowOtpWindow();
        } else {
            showMessage();
            // The text stays empty because the user has just seen the message in the box above.
            emit m_pPageMgr->SigSaveDone(false, QString());
        }
        break;
    }
}
