/*
 * Builds the connection form of a door controller, fills it from a list row and tests whether the
 * typed values reach the device. The input widgets are registered with the revertable group, so
 * changes are tracked against the last Commit(). Discovery writes its pick back through
 * SlotSetControllerInfo. A test starts from the form's own button or from TestConnection(), goes
 * through SlotTestConnection, and ends in TestConnectionCallback, which serves a waiting callback
 * first and then updates the test row.
 */
#include "main/app/Door/ControllerTab/DoorControllerEditInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/ControllerTab/DoorDiscoverWidget.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFormLayout>
#include <QHBoxLayout>

// LoadFromIndex puts this text in the password field and GetPassword returns it like typed text.
// It must stay equal to what the server recognises, or an untouched field would be taken for a new
// password.
const char* const DoorControllerEditInfo::kPasswordPlaceholder = "k7_Xm-4_";

namespace {
QString Label(int textId)
{
    return GetText(textId) + QStringLiteral(":");
}
} // namespace

QString DoorControllerErrorText(const Json::Value& reply)
{
    // A failed reply arrives whole, so the error information sits under its "error" member.
    const Json::Value& errinfo = reply["error"]["errors"]["errinfo"];
    const QString sec = QString::fromStdString(GetJsonString(errinfo, "sec", ""));
    const QString key = QString::fromStdString(GetJsonString(errinfo, "key", ""));
    // Both halves are needed to form the text key: "sec" = "a" with "key" = "b" looks up "a_b". If
    // one is missing, the general failure text is used instead of a half key.
    if (sec.isEmpty() || key.isEmpty())
        return GetText(3499);
    return GetTextByKey(sec + QStringLiteral("_") + key);
}

DoorControllerEditInfo::DoorControllerEditInfo(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(405);
    m_pName = new UlvoLineEdit(this, 1, false, 32);
    m_pHost = new UlvoLineEdit(this, 2, false, -1);
    m_pSearch = new UlvoButton(this);
    m_pSearch->setFixedSize(28, 26);
    m_pSearch->setToolTip(GetText(3449));
    m_pSearch->SetIconDelegate(new UlvoButtonIconDelegate(QStringLiteral(":/gui/images/%x/Filter/icon_search.png"),
                                                          Qt::AlignCenter, QStringLiteral("pressed"), {}));
    m_pPort = new UlvoLineEdit(this, 6, false, -1);
    // Port 0 is left out because it cannot be connected to; 65535 is the largest TCP port.
    m_pPort->SetRange(1, 65535, true);
    // The default HTTP port. LoadFromIndex and SlotSetControllerInfo replace it.
    m_pPort->setText(QStringLiteral("80"));
    m_pModel = new UlvoComboBox(this);
    m_pModel->AddItem(QStringLiteral("A1001"));
    m_pUser = new UlvoLineEdit(this, 1, true, 32);
    m_pPassword = new UlvoLineEdit(this, 0, true, 24);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pTest = new UlvoTestConnWidget(this);
    m_pTest->SetButtonText(GetTextByKey(QStringLiteral("camera_camera_test")));

    auto* layout = new QFormLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* hostRow = new QWidget(this);
    auto* hostLayout = new QHBoxLayout(hostRow);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->addWidget(m_pHost);
    hostLayout->addWidget(m_pSearch);
    layout->addRow(Label(3431), m_pName);
    layout->addRow(Label(3533), hostRow);
    layout->addRow(Label(3628), m_pPort);
    layout->addRow(Label(3581), m_pModel);
    layout->addRow(Label(3328), m_pUser);
    layout->addRow(Label(3619), m_pPassword);
    auto* gap = new QWidget(this);
    gap->setFixedWidth(185);
    layout->addRow(gap, m_pTest);

    // Fields left out of this list would not count when the form is asked whether it changed. The
    // search button and the test row hold no value to save, so they stay out.
    for (UlvoRevertable* member :
         std::initializer_list<UlvoRevertable*>{m_pName, m_pHost, m_pPort, m_pModel, m_pUser, m_pPassword})
        AddRevertable(member);
    // Runs after the port and model are preset, so these defaults belong to the committed state
    // and a fresh form does not count as changed.
    Commit();
    connect(m_pSearch, &QPushButton::clicked, this, &DoorControllerEditInfo::SlotSearch);
    connect(m_pTest, &UlvoTestConnWidget::SigTestClicked, this, &DoorControllerEditInfo::SlotTestConnection);
}

// Does not commit: the caller follows with Commit(), otherwise the loaded values count as edits.
// The model box is left alone, since it has a single entry.
void DoorControllerEditInfo::LoadFromIndex(const QModelIndex& index)
{
    m_nCtrlerId = DoorController::GetId(index);
    m_pName->setText(DoorController::GetName(index));
    m_pHost->setText(DoorController::GetHost(index));
    m_pPort->setText(QString::number(DoorController::GetPort(index)));
    m_pUser->setText(DoorController::GetUsername(index));
    m_pPassword->setText(QLatin1String(kPasswordPlaceholder));
}

QString DoorControllerEditInfo::GetName() const
{
    return m_pName->text();
}

QString DoorControllerEditInfo::GetHost() const
{
    return m_pHost->text();
}

int DoorControllerEditInfo::GetPort() const
{
    // Text that is not a number gives 0, which lies outside the field's range, so Validate() comes
    // before any use of this value.
    return m_pPort->text().toInt();
}

QString DoorControllerEditInfo::GetUserName() const
{
    return m_pUser->text();
}

QString DoorControllerEditInfo::GetPassword() const
{
    return m_pPassword->text();
}

bool DoorControllerEditInfo::Validate()
{
    bool legal = true;
    for (UlvoLineEdit* field : {m_pName, m_pHost, m_pPort, m_pUser, m_pPassword})
        legal = field->Validate() == LINE_EDIT_OK && legal;
    return legal;
}

void DoorControllerEditInfo::SlotSearch()
{
    auto* discover = new DoorDiscoverWidget;
    OpenDesktopWinOver(discover, this);
    // The discovery window is tied to the application window behind this form, or to the form's
    // own window when that has no parent application window.
    if (UlvoBaseWindow* base = GetParentBaseWin(this))
        discover->SetParentAppWin(base->GetParentAppWin() ? base->GetParentAppWin() : base);
    // Connected before the search starts, so a selection cannot be missed.
    connect(discover, &DoorDiscoverWidget::SigSelectedController, this, &DoorControllerEditInfo::SlotSetControllerInfo);
    discover->SlotSearch();
}

// Replaces a user name already typed; the controller name and the password stay as they are.
void DoorControllerEditInfo::SlotSetControllerInfo(QString strIp, int Port)
{
    m_pHost->setText(strIp);
    m_pPort->setText(QString::number(Port));
    m_pUser->setText(QStringLiteral("root"));
}

// The form has to be valid beforehand. An illegal host, port, user or password ends
// SlotTestConnection before a request is sent, and then no reply arrives to call onDone.
void DoorControllerEditInfo::TestConnection(std::function<void(bool)> onDone)
{
    m_onDone = std::move(onDone);
    SlotTestConnection();
}

void DoorControllerEditInfo::SlotTestConnection()
{
    bool legal = true;
    // The controller's name plays no part in the connection, so it may still be empty here.
    for (UlvoLineEdit* field : {m_pHost, m_pPort, m_pUser, m_pPassword})
        legal = field->Validate() == LINE_EDIT_OK && legal;
    if (!legal)
        return;
    Json::Value params(Json::objectValue);
    // 0 while no controller was loaded. For a loaded one the id goes along with the password
    // placeholder, which by itself does not tell the server whose password is meant.
    params["ctrlerId"] = m_nCtrlerId;
    params["ip"] = GetHost().toStdString();
    params["port"] = GetPort();
    params["userName"] = GetUserName().toStdString();
    params["password"] = GetPassword().toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("TestConnect"), 1, GetHbIdByWidget(this),
               params,
               UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorControllerEditInfo>(
                   this, &DoorControllerEditInfo::TestConnectionCallback)));
    m_pTest->SetState(UlvoTestConnWidget::TESTING);
}

void DoorControllerEditInfo::TestConnectionCallback(bool ok, const Json::Value& data)
{
    if (m_onDone) {
        // The callback is moved out and the member cleared before the call, so onDone may start
        // another test without its new callback being wiped afterwards. The explicit nullptr is
        // needed because a moved-from std::function has no guaranteed state.
        const std::function<void(bool)> onDone = std::move(m_onDone);
        m_onDone = nullptr;
        onDone(ok);
    }
    if (ok) {
        m_pTest->SetState(UlvoTestConnWidget::DONE);
        return;
    }
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_NOTICE, "Controller connection test failed");
    UlvoMsgWidget::ShowMsgBox(this, DoorControllerErrorText(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    m_pTest->SetState(UlvoTestConnWidget::IDLE);
}
