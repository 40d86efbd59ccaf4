/*
 * Builds the account page of the options window, fills it from a server reply and sends the edits
 * back. ShowUserInfo puts placeholder texts into the two password fields, and the later steps
 * depend on them: SlotValidatePwd leaves the pair alone while both are still there, and
 * SetUserInfo uses them to choose what it sends as the password. Painting is off from the
 * constructor on, so the page shows only once ShowUserInfo has run. A save is asynchronous:
 * SetUserInfo sends it, then SetUserInfoCallback stores the outcome and emits SigSetUserInfoDone.
 */
#include "main/desktop/Options/AccountTab.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Password/PasswordValidator.h"
#include "main/desktop/Options/OptionsFields.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

const QString AccountTab::kPwdPlaceholder = QStringLiteral("\tUlvo01\t");
const QString AccountTab::kConfirmPlaceholder = QStringLiteral("\tUlvo02\t");
const QString AccountTab::kPwdUnchanged = QStringLiteral("37914628");
const QString AccountTab::kConfirmUnchanged = QStringLiteral("82641937");

namespace {
const int kFreeText = 0;
const int kDescMax = 64;
const int kPwdMax = 127;
const int kFieldWidth = 260;

UlvoLineEdit* MakeField(QWidget* parent, int maxLength)
{
    auto* edit = new UlvoLineEdit(parent, kFreeText, true, maxLength);
    edit->setFixedWidth(kFieldWidth);
    return edit;
}
} // namespace

AccountTab::AccountTab(QWidget* parent) : QWidget(parent)
{
    // Nothing is painted until the account data is in.
    setUpdatesEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(4);

    m_pNameLabel = new QLabel(this);
    m_pDescLabel = new QLabel(this);
    m_pDescEdit = MakeField(this, kDescMax);
    m_pPwdEdit = MakeField(this, kPwdMax);
    m_pPwdEdit->setEchoMode(QLineEdit::Password);
    m_pConfirmEdit = MakeField(this, kPwdMax);
    m_pConfirmEdit->setEchoMode(QLineEdit::Password);

    // The validator gets the name label and the description field themselves, not their texts,
    // because both are still empty here and are filled later by ShowUserInfo.
    m_pValidator = new PasswordValidator(m_pPwdEdit, 1);
    m_pValidator->SetUserNameLabel(m_pNameLabel);
    m_pValidator->SetDescriptionEdit(m_pDescEdit);
    m_pPwdEdit->AddValidator(m_pValidator);
    // The pair is judged together when either field is left.
    m_pPwdEdit->SetValidateManually(true);
    m_pConfirmEdit->SetValidateManually(true);
    connect(m_pPwdEdit, &QLineEdit::editingFinished, this, &AccountTab::SlotValidatePwd);
    connect(m_pConfirmEdit, &QLineEdit::editingFinished, this, &AccountTab::SlotValidatePwd);

    auto* descValue = new QWidget(this);
    auto* descLayout = new QHBoxLayout(descValue);
    descLayout->setContentsMargins(0, 0, 0, 0);
    descLayout->addWidget(m_pDescEdit);
    descLayout->addWidget(m_pDescLabel);
    descLayout->addStretch();

    AddRow(QStringLiteral("tq_common_common_name"), m_pNameLabel);
    AddRow(QStringLiteral("tq_common_common_description"), descValue);
    // The two password rows are kept as members because ShowUserInfo hides them whole, caption
    // included, when a link takes their place.
    m_pPwdRow = AddRow(QStringLiteral("tq_common_password"), m_pPwdEdit);
    m_pConfirmRow = AddRow(QStringLiteral("tq_common_confirm_pwd"), m_pConfirmEdit);

    m_pLinkLabel = new QLabel(this);
    m_pLinkLabel->setTextFormat(Qt::RichText);
    m_pLinkLabel->setOpenExternalLinks(true);
    m_pLinkLabel->setWordWrap(true);
    m_pLinkLabel->hide();
    layout->addWidget(m_pLinkLabel);
    layout->addStretch();
}

// Needs the tab's layout to exist already, and the order of the calls is the order of the rows on
// the page. The value widget moves from the tab into the row, so hiding the returned row hides
// caption and field together.
QWidget* AccountTab::AddRow(const QString& labelKey, QWidget* value)
{
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    auto* label = new QLabel(GetTextByKey(labelKey) + QLatin1Char(':'), row);
    label->setFixedSize(220, 28);
    rowLayout->addWidget(label);
    value->setParent(row);
    rowLayout->addWidget(value);
    rowLayout->addStretch();
    layout()->addWidget(row);
    return row;
}

bool AccountTab::ShowUserInfo(const Json::Value& data)
{
    // A save names the account and sends its description back: neither may be a default.
    UlvoMemberReader read(data);
    read.Require({"username", "fullname"});
    const QString userName = read.Text("username", false);
    const QString fullName = read.Text("fullname", false);
    const bool disallowChange = read.BoolOrNumber("disallowchpasswd", false);
    const bool editable = read.BoolOrNumber("editable", false);
    const QString pageUrl = read.Text("pageUrl", false);
    const QString serverAddr = read.Text("serverAddr", false);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::TASKBAR, "account options", read);
        // Painting is switched back on along this exit too; without it the tab would stay blank
        // after a bad reply.
        setUpdatesEnabled(true);
        return false;
    }
    // Looking up a member by name needs a JSON object, so the type is tested first. A reply
    // without the rules leaves the validator's policy as it was.
    if (data.isObject() && data.isMember("passwdRules") && data["passwdRules"].isObject())
        m_pValidator->SetPolicy(data["passwdRules"]["strong_password"]);

    const int userType = GlobalStore::GetUserInfo()->GetUserType();
    m_pNameLabel->setText(userName);
    // Kept beyond this call: SetUserInfo and IsDescriptionLegal use it to tell whether the
    // description is the operator's to change.
    m_blDescEditable = userType == USER_TYPE_LOCAL;
    if (m_blDescEditable) {
        m_pDescEdit->setText(fullName);
        m_pDescEdit->show();
        m_pDescLabel->hide();
    } else {
        m_pDescLabel->setText(fullName);
        m_pDescLabel->show();
        m_pDescEdit->hide();
    }
    m_pPwdEdit->setText(kPwdPlaceholder);
    m_pConfirmEdit->setText(kConfirmPlaceholder);

    // An account that is not editable has all three fields locked, while disallowchpasswd on an
    // editable one locks only the password pair and leaves the description open.
    if (editable) {
        m_pPwdEdit->setEnabled(!disallowChange);
        m_pConfirmEdit->setEnabled(!disallowChange);
    } else {
        m_pDescEdit->setEnabled(false);
        m_pPwdEdit->setEnabled(false);
        m_pConfirmEdit->setEnabled(false);
    }

    // Both conditions are needed: an LDAP account without a page address keeps its password rows.
    // Every {0} in the address is replaced by the server's address, and an address without the
    // marker is used unchanged.
    if (userType == USER_TYPE_LDAP && !pageUrl.isEmpty()) {
        m_pPwdRow->hide();
        m_pConfirmRow->hide();
        QString address = pageUrl;
        address.replace(QStringLiteral("{0}"), serverAddr, Qt::CaseSensitive);
        m_pLinkLabel->setText(MakeChangePasswordLink(address));
        m_pLinkLabel->show();
    }
    setUpdatesEnabled(true);
    return true;
}

QString AccountTab::MakeChangePasswordLink(const QString& pageUrl)
{
    // Both values go into one arg call, which fills the markers in a single pass. With chained
    // calls, an escape such as %1F inside the address would be taken for marker %1 and overwritten
    // by the link text.
    const QString anchor =
        QStringLiteral("<a style=\"color: #0079BC; font-weight: bold; text-decoration: none;\" href=\"%1\"> %2 </a>")
            .arg(pageUrl, GetTextByKey(QStringLiteral("tq_common_common_here")));
    QString text = GetTextByKey(QStringLiteral("options_change_password_desc"));
    // A translation without the marker still gets its link.
    if (!text.contains(QStringLiteral("{0}")))
        return text + QLatin1Char(' ') + anchor;
    text.replace(QStringLiteral("{0}"), anchor);
    return text;
}

void AccountTab::SlotValidatePwd()
{
    // The two placeholders differ from each other, so an untouched pair would fail the equality
    // test below and be marked as wrong without this exit.
    if (m_pPwdEdit->text() == kPwdPlaceholder && m_pConfirmEdit->text() == kConfirmPlaceholder)
        return;
    // The field validates only on request, so this call has to come before IsLegal. The confirm
    // field then carries the verdict on both: a password that breaks the rules marks it even when
    // the two texts match.
    m_pPwdEdit->Validate();
    const bool good = m_pPwdEdit->IsLegal() && m_pPwdEdit->text() == m_pConfirmEdit->text();
    m_pConfirmEdit->SetLegalWithToolTip(good, good ? QString() : GetTextByKey(QStringLiteral("tq_common_error_repswd")),
                                        true);
}

// Returns the verdict left by the last SlotValidatePwd and does not look at the texts again,
// whereas IsDescriptionLegal validates on the spot.
bool AccountTab::IsConfirmLegal() const
{
    return m_pConfirmEdit->IsLegal();
}

bool AccountTab::IsDescriptionLegal() const
{
    return !m_blDescEditable || m_pDescEdit->Validate() == LINE_EDIT_OK;
}

void AccountTab::SetUserInfo()
{
    Json::Value params(Json::objectValue);
    params["userName"] = m_pNameLabel->text().toStdString();
    params["userDesc"] = m_blDescEditable ? m_pDescEdit->text().toStdString() : std::string();
    // Three outcomes: an untouched password field sends the fixed "unchanged" pair, a field marked
    // dirty while both placeholders are still in place sends no password members, and otherwise
    // the typed texts go out.
    if (m_pPwdEdit->IsDirty()) {
        if (!(m_pPwdEdit->text() == kPwdPlaceholder && m_pConfirmEdit->text() == kConfirmPlaceholder)) {
            params["userPwd"] = m_pPwdEdit->text().toStdString();
            params["userConfirmPwd"] = m_pConfirmEdit->text().toStdString();
        }
    } else {
        params["userPwd"] = kPwdUnchanged.toStdString();
        params["userConfirmPwd"] = kConfirmUnchanged.toStdString();
    }
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("SaveOptions"), 1, 0, params,
               DestructiblePtr(), MakeCustomCallback(this, &AccountTab::SetUserInfoCallback));
    // IsDone reports false from here on; the callback turns it back to true whether the save
    // succeeded or failed.
    m_blDone = false;
}

void AccountTab::SetUserInfoCallback(bool blSuccess, const Json::Value& data, DestructiblePtr)
{
    // The results are stored before the signal goes out, because directly connected slots run
    // inside the emit and may read IsDone, IsLastSaveOk and GetLastSaveReply. A success also
    // clears the reply of an earlier failure.
    m_blDone = true;
    m_blLastSaveOk = blSuccess;
    m_lastSaveReply = blSuccess ? Json::Value() : data;
    if (!blSuccess)
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Set user info failed.");
    emit SigSetUserInfoDone();
}

bool AccountTab::IsDirty()
{
    return m_pDescEdit->IsDirty() || m_pPwdEdit->IsDirty() || m_pConfirmEdit->IsDirty();
}

void AccountTab::Commit()
{
    m_pDescEdit->Commit();
    m_pPwdEdit->Commit();
    m_pConfirmEdit->Commit();
}
