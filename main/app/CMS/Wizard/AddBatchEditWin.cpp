#include "main/app/CMS/Wizard/AddBatchEditWin.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const char* kBatchWizardApi = "ULVO.Tarnwatch.CMS.SlavehbWizard";
constexpr int kRuleFoundName = -1;
constexpr int kRuleModel = 0;
constexpr int kRulePrefix = 1;
// Characters a server name may not hold.
const QString kNameRejects = QStringLiteral("\\{}|^[]?=:+/*()$!.\"#%&',;<>@`~");

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

void ShowErrorOf(QObject* parent, const Json::Value& reply)
{
    ShowMsgBox(parent, GetText(GetReplyErrorTextId(reply)), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

QStringList GetSlaveHbNames(const Json::Value& listData)
{
    QStringList names;
    if (listData.isObject() && listData.isMember("slavehb") && listData["slavehb"].isArray())
        for (const Json::Value& server : listData["slavehb"])
            names << QString::fromUtf8(GetJsonString(server, "name", "").c_str());
    return names;
}

QString MakeBatchNameStem(int rule, const QString& model, const QString& prefix)
{
    if (rule == kRuleModel) {
        QString stem = model + QLatin1Char('-');
        for (QChar& c : stem)
            if (kNameRejects.contains(c))
                c = QLatin1Char('p');
        return stem;
    }
    if (rule == kRulePrefix)
        return prefix + QLatin1Char('-');
    return QString();
}

QString AppendSerialNumber(const QString& stem, QStringList& namesInUse, bool record)
{
    QString candidate;
    for (int n = 1;; ++n) {
        candidate = stem + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        if (!namesInUse.contains(candidate, Qt::CaseInsensitive))
            break;
    }
    if (record)
        namesInUse << candidate;
    return candidate;
}

void ApplyHbVerifyReply(HbRecord& record, const Json::Value& data, const QString& user, const QString& password)
{
    record.verifyStatus = MapVerifyStatus(GetJsonIntInRange(data, "status", -1));
    record.adminUser = user;
    record.adminPassword = password;
    if (data.isObject() && data.isMember("name") && data["name"].isString())
        record.name = QString::fromUtf8(data["name"].asString().c_str());
}

AddBatchEditPage::AddBatchEditPage(QWidget* parent, const QList<HbRecord>& records, const QStringList& namesInUse,
                                   int mode)
    : QWidget(parent), m_nMode(mode), m_records(records), m_namesInUse(namesInUse)
{
    for (const HbRecord& record : records)
        m_namesInUse << record.name;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* verifySet = new UlvoFieldSet(this);
    verifySet->SetTitle(TranslateTextKey("tq_centralized_verification"));
    auto* verify = new QWidget(verifySet);
    auto* grid = new QGridLayout(verify);
    grid->setColumnMinimumWidth(0, 274);
    grid->setColumnMinimumWidth(1, 300);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(3);
    grid->setColumnStretch(2, 1);
    m_pUser = new UlvoLineEdit(verify, 0, false, 64);
    m_pUser->setText(QStringLiteral("admin"));
    m_pPassword = new UlvoLineEdit(verify, 0, true, 127);
    m_pPassword->setEchoMode(QLineEdit::Password);
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_common_username") + QLatin1Char(':'), verify), 0, 0);
    grid->addWidget(m_pUser, 0, 1);
    grid->addWidget(new UlvoLabel(TranslateTextKey("tq_common_password") + QLatin1Char(':'), verify), 1, 0);
    grid->addWidget(m_pPassword, 1, 1);
    verifySet->SetContentWidget(verify);

    auto* nameSet = new UlvoFieldSet(this);
    nameSet->SetTitle(TranslateTextKey("tq_common_server_name"));
    auto* naming = new QWidget(nameSet);
    auto* rules = new QGridLayout(naming);
    rules->setColumnMinimumWidth(0, 24);
    rules->setColumnMinimumWidth(1, 250);
    rules->setColumnMinimumWidth(2, 300);
    rules->setContentsMargins(4, 8, 4, 8);
    rules->setVerticalSpacing(4);
    rules->setHorizontalSpacing(3);
    rules->setColumnStretch(3, 1);
    m_pRuleRadio = new UlvoRadioButton(TranslateTextKey("tq_centralized_apply_naming_rule"), naming);
    m_pCustomRadio = new UlvoRadioButton(TranslateTextKey("tq_centralized_custom_name"), naming);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_pRuleRadio);
    group->addButton(m_pCustomRadio);
    m_pRuleRadio->setChecked(true);
    m_pRuleCombo = new UlvoComboBox(naming);
    m_pRuleCombo->addItem(TranslateTextKey("tq_centralized_default_hb_name"), kRuleFoundName);
    m_pRuleCombo->addItem(TranslateTextKey("camera_batch_naming_rule_model"), kRuleModel);
    m_pRuleCombo->addItem(TranslateTextKey("camera_batch_naming_rule_prefix"), kRulePrefix);
    m_pPrefix = new UlvoLineEdit(naming, 1, true, 20);
    m_pPrefix->setText(QStringLiteral("prefix"));
    m_pPrefix->setEnabled(false);
    m_pCustomName = new UlvoLineEdit(naming, 1, true, 32);
    m_pCustomName->setEnabled(false);
    m_pCustomName->SetExistingNames(m_namesInUse);
    auto* ruleLabel = new UlvoLabel(TranslateTextKey("tq_centralized_naming_rule") + QLatin1Char(':'), naming);
    auto* prefixLabel = new UlvoLabel(TranslateTextKey("camera_batch_naming_prefix") + QLatin1Char(':'), naming);
    if (mode == 1) {
        rules->addWidget(m_pRuleRadio, 0, 0, 1, 4);
        rules->addWidget(ruleLabel, 1, 1);
        rules->addWidget(m_pRuleCombo, 1, 2);
        rules->addWidget(prefixLabel, 2, 1);
        rules->addWidget(m_pPrefix, 2, 2);
        rules->addWidget(m_pCustomRadio, 3, 0, 1, 2);
        rules->addWidget(m_pCustomName, 3, 2);
    } else {
        m_pRuleRadio->hide();
        m_pCustomRadio->hide();
        m_pCustomName->hide();
        rules->addWidget(ruleLabel, 0, 0, 1, 2);
        rules->addWidget(m_pRuleCombo, 0, 2);
        rules->addWidget(prefixLabel, 1, 0, 1, 2);
        rules->addWidget(m_pPrefix, 1, 2);
    }
    nameSet->SetContentWidget(naming);
    column->addWidget(verifySet);
    column->addWidget(nameSet);
    column->addStretch(1);

    connect(m_pRuleRadio, &QAbstractButton::toggled, this, &AddBatchEditPage::SlotRdoRuledNameToggled);
    connect(m_pRuleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddBatchEditPage::SlotUpdateCustomPrefix);
    connect(m_pPrefix, &QLineEdit::textChanged, this, &AddBatchEditPage::SlotUpdateCustomName);
    SlotUpdateCustomPrefix();
    m_pRuleCombo->setEnabled(true);
    m_pCustomName->setEnabled(false);
}

QString AddBatchEditPage::GetUserName() const
{
    return m_pUser->text();
}

QString AddBatchEditPage::GetPassword() const
{
    return m_pPassword->text();
}

QString AddBatchEditPage::GetCustomName() const
{
    return m_pCustomName->text();
}

QString AddBatchEditPage::GetRuleName(const QString& foundName, const QString& model, bool record)
{
    const int rule = m_pRuleCombo->currentIndex() >= 0 ? m_pRuleCombo->currentData().toInt() : kRuleFoundName;
    if (rule == kRuleFoundName)
        return foundName;
    if (rule != kRuleModel && rule != kRulePrefix)
        return QString();
    return AppendSerialNumber(MakeBatchNameStem(rule, model, m_pPrefix->text()), m_namesInUse, record);
}

void AddBatchEditPage::SlotUpdateCustomPrefix()
{
    m_pPrefix->setText(QStringLiteral("prefix"));
    const int rule = m_pRuleCombo->currentData().toInt();
    m_pPrefix->setEnabled(rule == kRulePrefix);
    SlotUpdateCustomName();
}

void AddBatchEditPage::SlotUpdateCustomName()
{
    if (!m_records.isEmpty())
        m_pCustomName->setText(GetRuleName(m_records.first().foundName, m_records.first().model, false));
}

void AddBatchEditPage::SlotRdoRuledNameToggled(bool blRuledName)
{
    SlotUpdateCustomPrefix();
    m_pRuleCombo->setEnabled(blRuledName);
    m_pCustomName->setEnabled(!blRuledName);
    if (m_pRuleCombo->currentData().toInt() == kRulePrefix)
        m_pPrefix->setEnabled(blRuledName);
}

AddBatchEditWin::AddBatchEditWin(int slaveMode, const HbRecord& record, const Json::Value& listData)
    : UlvoWindow(Json::Value()), m_nSlaveMode(slaveMode), m_record(record)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(670, 485);
    SetTitle(TranslateTextKey("tq_common_common_edit"));
    m_pPage = new AddBatchEditPage(this, {record}, GetSlaveHbNames(listData), 1);
    AddContentWidget(m_pPage);
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, &AddBatchEditWin::SlotVerify);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
}

AddBatchEditWin::~AddBatchEditWin()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
}

void AddBatchEditWin::SlotVerify()
{
    GetBottomBar()->ShowLoadingStatus(TranslateTextKey("tq_common_common_saving"), 0);
    SlotMask(false);
    m_strUser = m_pPage->GetUserName();
    m_strPassword = m_pPage->GetPassword();
    Json::Value params(Json::objectValue);
    params["adminUsername"] = Utf8(m_strUser);
    params["adminPasswd"] = Utf8(m_strPassword);
    params["slavehbIP"] = Utf8(m_record.address);
    params["slavehbPort"] = m_record.port;
    params["slaveMode"] = m_nSlaveMode;
    params["slavehbName"] = Utf8(m_pPage->GetCustomName());
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = SendWebApi(QString::fromLatin1(kBatchWizardApi), QStringLiteral("Test"), 1, 0, params, DestructiblePtr(),
                          MakeCustomCallback(this, &AddBatchEditWin::VerifyBack));
}

void AddBatchEditWin::VerifyBack(bool blSuccess, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nReqId = 0;
    GetBottomBar()->ClearStatusAfter(0);
    SlotUnmask();
    if (!blSuccess) {
        ULVO_LOG(DebugLogger::CMS, DebugLogger::LOG_DEBUG, "Failed to send enable webapi");
        ShowErrorOf(this, data);
        return;
    }
    ApplyHbVerifyReply(m_record, data, m_strUser, m_strPassword);
    emit SigVerifyDone(m_record);
    close();
}

AddBatchListPage::AddBatchListPage(QWidget* parent, const QList<HbRecord>& records)
    : QWidget(parent), m_records(records)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new UlvoButtonBar(this);
    auto* filter = new UlvoFilterTextBar(bar);
    bar->AddRight(filter);
    column->addWidget(bar);
    m_pTable = CreateGridTable(this, false);
    m_pModel = new QStandardItemModel(0, 4, m_pTable);
    m_pModel->setHorizontalHeaderLabels({QString(), TranslateTextKey("tq_common_ip_address_header"),
                                         TranslateTextKey("tq_common_hb_model"),
                                         TranslateTextKey("tq_common_common_name")});
    for (const HbRecord& record : records) {
        QList<QStandardItem*> row;
        auto* check = new QStandardItem;
        check->setData(record.checked, Qt::DisplayRole);
        row << check;
        const auto cell = [](const QString& text, const QString& sort) {
            auto* item = new QStandardItem(text);
            item->setData(sort, Qt::UserRole);
            item->setData(int(Qt::AlignCenter), Qt::TextAlignmentRole);
            item->setEditable(false);
            return item;
        };
        row << cell(record.address, PadIpv4Address(record.address)) << cell(record.model, record.model)
            << cell(record.name, record.name);
        m_pModel->appendRow(row);
    }
    m_pTable->SetItemDelegate(new UlvoTableDelegate(m_pTable));
    m_pTable->setModel(m_pModel);
    auto* header = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_pTable->setHorizontalHeader(header);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(0, m_pModel, Qt::DisplayRole, false);
    m_pTable->SetUnsortableColumns({0});
    m_pTable->SetupHeaderResizeOne(true, 0);
    m_pTable->SetRowHeight(30);
    const int stretches[] = {50, 200, 200, 200};
    for (int c = 0; c < 4; ++c)
        m_pTable->SetColumnStretch(c, stretches[c]);
    m_pTable->SetSortingEnabled(true, Qt::UserRole);
    m_pTable->SetDynamicSortFilter(false);
    m_pTable->SetFilterTextBar(filter);
    column->addWidget(m_pTable, 1);
}

QList<HbRecord> AddBatchListPage::GetCheckedRecords() const
{
    QList<HbRecord> checked;
    for (int row = 0; row < m_pModel->rowCount() && row < m_records.size(); ++row)
        if (m_pModel->index(row, 0).data(Qt::DisplayRole).toBool())
            checked << m_records.at(row);
    return checked;
}

AddBatchListWizardPage::AddBatchListWizardPage(const QList<HbRecord>& records)
{
    m_pContent = new AddBatchListPage(this, records);
    SetPageContent(m_pContent);
}

AddBatchEditWizardPage::AddBatchEditWizardPage(const QList<HbRecord>& records, const QStringList& namesInUse)
{
    m_pContent = new AddBatchEditPage(this, records, namesInUse, 0);
    SetPageContent(m_pContent);
}

AddBatchEditWizard::AddBatchEditWizard(int slaveMode, const QList<HbRecord>& records, const Json::Value& listData)
    : m_nSlaveMode(slaveMode), m_records(records), m_listData(listData)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(670, 485);
    SetWizardTitle(TranslateTextKey("tq_common_batch_edit"));
    m_pListPage = new AddBatchListWizardPage(records);
    m_pEditPage = new AddBatchEditWizardPage(records, GetSlaveHbNames(listData));
    SetPage(0, m_pListPage);
    SetPage(1, m_pEditPage);
    SetStartId(0);
}

void AddBatchEditWizard::DoFinish()
{
    SlotMask(true);
    AddBatchEditPage* page = m_pEditPage->GetContent();
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotBatchVerifyDone()));
    m_blFailed = false;
    for (const HbRecord& record : m_pListPage->GetContent()->GetCheckedRecords()) {
        Json::Value params(Json::objectValue);
        params["slavehbName"] = Utf8(page->GetRuleName(record.foundName, record.model, true));
        params["mac"] = Utf8(record.mac);
        params["slavehbIP"] = Utf8(record.address);
        params["slavehbPort"] = record.port;
        params["adminUsername"] = Utf8(page->GetUserName());
        params["adminPasswd"] = Utf8(page->GetPassword());
        params["slavehbVersion"] = Utf8(record.version);
        params["slavehbModel"] = Utf8(record.model);
        params["camCnt"] = record.camCount;
        params["slaveMode"] = m_nSlaveMode;
        group->AddReq(SendWebApi(QString::fromLatin1(kBatchWizardApi), QStringLiteral("Test"), 1, 0, params,
                                 DestructiblePtr(), MakeCustomCallback(this, &AddBatchEditWizard::SlotVerifyOneDone)));
    }
}

void AddBatchEditWizard::SlotVerifyOneDone(bool blSuccess, const Json::Value& jsonResp, const Json::Value&,
                                           DestructiblePtr)
{
    if (!blSuccess) {
        ShowErrorOf(this, jsonResp);
        m_blFailed = true;
        return;
    }
    const QString mac = QString::fromUtf8(GetJsonString(jsonResp, "mac", "").c_str());
    const bool withColons = mac.contains(QLatin1Char(':'));
    // An answer that matches no server must not land on the table's first row.
    HbRecord found;
    found.tableRow = -1;
    for (const HbRecord& record : m_records) {
        QString own = record.mac;
        if (!withColons)
            own.remove(QLatin1Char(':'));
        if (own.compare(mac, Qt::CaseInsensitive) == 0) {
            found = record;
            break;
        }
    }
    ApplyHbVerifyReply(found, jsonResp, m_pEditPage->GetContent()->GetUserName(),
                       m_pEditPage->GetContent()->GetPassword());
    emit SigVerifyOne(found);
}

void AddBatchEditWizard::SlotBatchVerifyDone()
{
    SlotUnmask();
    if (!m_blFailed)
        SlotClose();
}
