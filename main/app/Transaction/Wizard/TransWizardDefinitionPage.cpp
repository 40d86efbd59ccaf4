#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "main/app/Transaction/Device/TransInputStreamClient.h"
#include "main/app/Transaction/Device/TransPreviewHtml.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QString DefText(const char* key)
{
    return TranslateTextKey(key);
}

QWidget* Panel(QWidget* parent, const char* titleKey, QWidget* headerExtra, QLabel* body)
{
    auto* panel = new QWidget(parent);
    panel->setFixedWidth(365);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* header = new QWidget(panel);
    header->setObjectName(QStringLiteral("HeaderWidget"));
    header->setStyleSheet(QStringLiteral("#HeaderWidget{background-color: #D9DBDB;}"));
    header->setFixedHeight(37);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 4, 4, 4);
    row->setSpacing(3);
    row->addWidget(new QLabel(DefText(titleKey), header));
    row->addStretch();
    if (headerExtra)
        row->addWidget(headerExtra);
    auto* scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    auto* innerBox = new QVBoxLayout(inner);
    body->setParent(inner);
    body->setWordWrap(true);
    body->setTextFormat(Qt::RichText);
    innerBox->addWidget(body);
    innerBox->addStretch();
    scroll->setWidget(inner);
    box->addWidget(header);
    box->addWidget(scroll);
    return panel;
}
// A 24 x 24 picture button of the page: its four states are pictures of the app's buttons.
UlvoBaseButton* NewPictureButton(QWidget* parent, const char* picture)
{
    auto* button = new UlvoBaseButton(parent);
    button->setFixedSize(24, 24);
    const QString base = ScalePath(QStringLiteral(":/Transaction/images/%x/buttons/")) + QLatin1String(picture);
    button->setStyleSheet(QStringLiteral("UlvoBaseButton{background: transparent; border-image: url(%1_normal.png);}"
                                         "UlvoBaseButton:hover:!pressed{border-image: url(%1_hover.png);}"
                                         "UlvoBaseButton:pressed{border-image: url(%1_pressed.png);}"
                                         "UlvoBaseButton:disabled{border-image: url(%1_disabled.png);}")
                              .arg(base));
    return button;
}

// The arrow from the raw text to the filtered text, at the picture's logical size.
QLabel* NewFilterArrow(QWidget* parent)
{
    const QString path = ScalePath(QStringLiteral(":/Transaction/images/%x/Icon/icon_textfilter.png"));
    auto* arrow = new QLabel(parent);
    arrow->setStyleSheet(
        QStringLiteral("QLabel{border-image: url(%1); background-repeat: no-repeat; background-position: center;}")
            .arg(path));
    const QPixmap picture(path);
    if (!picture.isNull())
        arrow->setFixedSize(picture.size() / qMax(1, GetImageScale()));
    return arrow;
}
} // namespace

InputStreamButton::InputStreamButton(QWidget* parent) : SwitchButton(parent)
{
    SetOn(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        switch (m_state) {
        case 0:
            emit SigConnectClicked();
            break;
        case 1:
            emit SigPauseClicked();
            break;
        case 2:
            emit SigResumeClicked();
            break;
        default:
            break;
        }
    });
}

void InputStreamButton::SetState(int state)
{
    m_state = state;
    SetOn(state == 1);
}

TransWizardDefinitionPage::TransWizardDefinitionPage(QWidget* parent, int serverId)
    : QWidget(parent), m_serverId(serverId)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 6);

    auto* capture = new QWidget(this);
    capture->setObjectName(QStringLiteral("GridWidget"));
    capture->setStyleSheet(QStringLiteral("#GridWidget{background-color: #E3E6E8;}"));
    auto* captureBox = new QVBoxLayout(capture);
    captureBox->setContentsMargins(12, 8, 12, 0);
    captureBox->setSpacing(6);

    m_pRawLabel = new QLabel;
    m_pEncoding = new UlvoEditableComboBox(capture);
    m_pEncoding->setMinimumWidth(150);
    auto* encodingEdit = new UlvoLineEdit(m_pEncoding, 0, false);
    m_pEncoding->SetLineEdit(encodingEdit);
    m_pEncoding->SetRevertUnknownText(false);
    m_pEncoding->AddItem(QStringLiteral("UTF-8"), QStringLiteral("UTF-8"));
    m_pEncoding->AddItem(QStringLiteral("BIG-5") + GetLangSuffix(QStringLiteral("LANG_CHT")), QStringLiteral("BIG-5"));
    QWidget* rawPanel = Panel(capture, "transactions_text_rawdata", m_pEncoding, m_pRawLabel);

    m_pFilteredLabel = new QLabel;
    m_pFilteredLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* filteredTools = new QWidget(capture);
    auto* tools = new QHBoxLayout(filteredTools);
    tools->setContentsMargins(0, 0, 0, 0);
    m_pCounter = new QLabel(QStringLiteral("--/--"), filteredTools);
    m_pNext = NewPictureButton(filteredTools, "icon_btn_next");
    m_pPrevious = NewPictureButton(filteredTools, "icon_btn_previous");
    tools->addWidget(m_pCounter);
    tools->addWidget(m_pNext);
    tools->addWidget(m_pPrevious);
    QWidget* filteredPanel = Panel(capture, "transactions_text_result", filteredTools, m_pFilteredLabel);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 4);
    top->setSpacing(6);
    top->addWidget(new QLabel(DefText("transactions_collecting_start") + QLatin1Char(':'), capture));
    top->addSpacing(20);
    m_pSwitch = new InputStreamButton(capture);
    top->addWidget(m_pSwitch);
    top->addStretch();
    m_pClear = new QPushButton(DefText("transactions_collecting_clear"), capture);
    top->addWidget(m_pClear);
    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    panels->addWidget(rawPanel);
    panels->addWidget(NewFilterArrow(capture));
    panels->addWidget(filteredPanel);
    m_pExpand = new QPushButton(DefText("transactions_text_expand"), capture);
    m_pExpand->setCheckable(true);
    m_pExpand->setChecked(true);
    auto* expand = new QHBoxLayout;
    expand->setContentsMargins(0, 0, 0, 8);
    expand->addStretch();
    expand->addWidget(m_pExpand);
    expand->addStretch();
    captureBox->addLayout(top);
    captureBox->addLayout(panels);
    captureBox->addLayout(expand);
    captureBox->addSpacing(5);

    m_pRuleArea = new QWidget(this);
    m_pRuleArea->setObjectName(QStringLiteral("GridWidget"));
    m_pRuleArea->setStyleSheet(QStringLiteral("#GridWidget{background-color: #E3E6E8;}"));
    m_pRuleArea->setMaximumHeight(200);
    auto* ruleBox = new QVBoxLayout(m_pRuleArea);
    ruleBox->setContentsMargins(12, 12, 12, 12);
    ruleBox->setSpacing(0);
    auto* ruleHeader = new QHBoxLayout;
    ruleHeader->setContentsMargins(8, 4, 4, 4);
    ruleHeader->setSpacing(3);
    ruleHeader->addWidget(new QLabel(DefText("transactions_hint_textfilter"), m_pRuleArea));
    ruleHeader->addStretch();
    UlvoBaseButton* add = NewPictureButton(m_pRuleArea, "icon_btn_add");
    ruleHeader->addWidget(add);
    m_pRuleTable = new TextFilterTable(m_pRuleArea);
    ruleBox->addLayout(ruleHeader);
    ruleBox->addWidget(m_pRuleTable, 1);

    page->addWidget(capture, 1);
    page->addWidget(m_pRuleArea, 1);

    connect(m_pNext, &QAbstractButton::clicked, this, [this] { ShowTransaction(m_current + 1); });
    connect(m_pPrevious, &QAbstractButton::clicked, this, [this] { ShowTransaction(m_current - 1); });
    connect(m_pExpand, &QAbstractButton::clicked, this, &TransWizardDefinitionPage::SlotUpdateExpandBtn);
    connect(add, &QAbstractButton::clicked, this, &TransWizardDefinitionPage::SlotAddTextRule);
    connect(m_pRuleTable, &TextFilterTable::SigRuleChanged, this, [this] {
        SlotUpdateRawData(m_rawText, true);
        emit SigParsingRuleChanged(m_pRuleTable->GetParsingRule());
    });
    m_pRuleTable->SetRule(QString());

    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Transactions.Device"), QStringLiteral("GetEncodingList"), 1, m_serverId,
               Json::Value(Json::objectValue),
               MakeCustomCallback(this, &TransWizardDefinitionPage::GetEncodingListBack));
    ShowTransaction(0);
}

TransWizardDefinitionPage::~TransWizardDefinitionPage()
{
    // The encoding box ends its editing when it loses the focus while the page is torn down;
    // by then this is no longer a page, so the box must not reach its slot.
    if (m_pEncoding && m_pEncoding->lineEdit())
        disconnect(m_pEncoding->lineEdit(), nullptr, this, nullptr);
}

QString TransWizardDefinitionPage::GetLangSuffix(const QString& tag)
{
    static const QMap<QString, const char*> names{{QStringLiteral("LANG_JPN"), "watermark_LANG_JPN"},
                                                  {QStringLiteral("LANG_CHS"), "watermark_LANG_CHS"},
                                                  {QStringLiteral("LANG_CHT"), "watermark_LANG_CHT"},
                                                  {QStringLiteral("LANG_KRN"), "watermark_LANG_KRN"}};
    const auto it = names.constFind(tag);
    return it == names.constEnd() ? QString() : QStringLiteral(" (%1)").arg(TranslateTextKey(*it));
}

void TransWizardDefinitionPage::FillEncodingList(const Json::Value& list)
{
    if (!list.isArray())
        return;
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        const Json::Value& entry = list[Json::ArrayIndex(i)];
        if (!entry.isArray() || entry.size() < 1 || !entry[0].isString())
            continue;
        const QString name = QString::fromStdString(entry[0].asString());
        const QString tag =
            entry.size() > 1 && entry[1].isString() ? QString::fromStdString(entry[1].asString()) : QString();
        const QString text = name + GetLangSuffix(tag);
        const int existing = m_pEncoding->findData(name);
        if (existing >= 0) {
            m_pEncoding->removeItem(existing);
            m_encodingNames.remove(text);
        }
        m_pEncoding->insertItem(0, text, name);
        m_encodingNames.insert(text, name);
    }
}

void TransWizardDefinitionPage::GetEncodingListBack(bool ok, const Json::Value& data, const Json::Value&,
                                                    DestructiblePtr)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Get encoding list failed");
        return;
    }
    const QString current = m_pEncoding->currentText();
    {
        const QSignalBlocker block(m_pEncoding);
        m_pEncoding->clear();
        m_encodingNames.clear();
        FillEncodingList(data["encoding"]);
        const int index = m_pEncoding->findData(current);
        if (index >= 0)
            m_pEncoding->setCurrentIndex(index);
        else
            m_pEncoding->setCurrentText(current);
    }
    m_pEncoding->Commit();
    if (!m_blEncodingConnected) {
        m_blEncodingConnected = true;
        connect(m_pEncoding, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &TransWizardDefinitionPage::SlotUpdateEncode);
        if (m_pEncoding->lineEdit())
            connect(m_pEncoding->lineEdit(), &QLineEdit::editingFinished, this,
                    &TransWizardDefinitionPage::SlotUpdateEncode);
    }
    SlotUpdateEncode();
}

QString TransWizardDefinitionPage::GetEncodingName() const
{
    const QString text = m_pEncoding->currentText();
    const int index = m_pEncoding->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index < 0 ? text : m_pEncoding->itemData(index).toString();
}

void TransWizardDefinitionPage::SlotUpdateEncode()
{
    if (m_pClient)
        m_pClient->SlotSetEncode(GetEncodingName());
}

void TransWizardDefinitionPage::SetInputStreamClient(TransInputStreamClient* client)
{
    m_pClient = client;
    if (!client)
        return;
    connect(client, &TransInputStreamClient::SigConnected, m_pSwitch, [this] { m_pSwitch->SetState(1); });
    connect(client, &TransInputStreamClient::SigResumed, m_pSwitch, [this] { m_pSwitch->SetState(1); });
    connect(client, &TransInputStreamClient::SigPaused, m_pSwitch, [this] { m_pSwitch->SetState(2); });
    connect(client, &TransInputStreamClient::SigDisconnected, m_pSwitch, [this] { m_pSwitch->SetState(0); });
    SlotUpdateEncode();
    connect(m_pSwitch, &InputStreamButton::SigConnectClicked, this, &TransWizardDefinitionPage::SigConnectBtnClicked);
    connect(m_pSwitch, &InputStreamButton::SigPauseClicked, client, &TransInputStreamClient::SlotPause);
    connect(m_pSwitch, &InputStreamButton::SigResumeClicked, client, &TransInputStreamClient::SlotResume);
    connect(m_pClear, &QAbstractButton::clicked, client, &TransInputStreamClient::SlotClearAll);
    connect(client, &TransInputStreamClient::SigRawData, this,
            [this](const QString& text) { SlotUpdateRawData(text); });
    connect(client, &TransInputStreamClient::SigDataError, this, &TransWizardDefinitionPage::SlotHandleInputError);
    // A failed capture call is told, and the switch shows the state the capture is still in.
    connect(client, &TransInputStreamClient::SigExecuteFailed, this, [this](const QString&) {
        m_pSwitch->SetState(m_pSwitch->GetState());
        ShowMessage(DefText("common_error_system"));
    });
}

void TransWizardDefinitionPage::StartCollecting()
{
    m_pSwitch->SetOn(true);
    emit SigConnectBtnClicked();
}

void TransWizardDefinitionPage::StopCollecting()
{
    m_pSwitch->SetOn(false);
    if (m_pClient)
        m_pClient->SlotDisconnect();
}

void TransWizardDefinitionPage::LoadFromDevice(const QModelIndex& device)
{
    const QString encoding = device.data(POS_ROLE_ENCODING).toString();
    m_pEncoding->setCurrentText(encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding);
    m_pRuleTable->SetRule(device.data(POS_ROLE_PARSING_RULE).toString());
    Commit();
}

void TransWizardDefinitionPage::FillDevice(Json::Value& device) const
{
    device["encoding"] = GetEncodingName().toStdString();
    device["pos_parsing_rule"] = m_pRuleTable->GetRuleJson();
}

bool TransWizardDefinitionPage::ValidateRules()
{
    return m_pRuleTable->ValidateValue();
}

bool TransWizardDefinitionPage::IsDirty()
{
    return m_pEncoding->IsDirty() || m_pRuleTable->IsDirty();
}

void TransWizardDefinitionPage::Commit()
{
    m_pEncoding->Commit();
    m_pRuleTable->Commit();
}

void TransWizardDefinitionPage::SlotUpdateRawData(QString strData, bool blForceUpdate)
{
    if (strData == m_rawText && !blForceUpdate)
        return;
    m_rawText = strData;
    Resplit();
}

void TransWizardDefinitionPage::Resplit()
{
    m_transactions = m_pRuleTable->GetParsingRule().SplitByBegin(m_rawText);
    ShowTransaction(m_current);
}

void TransWizardDefinitionPage::ShowTransaction(int index)
{
    const int count = m_transactions.size();
    m_current = count == 0 ? 0 : qBound(0, index, count - 1);
    const TransParsingRule rule = m_pRuleTable->GetParsingRule();
    m_pCounter->setText(TransPreviewHtml::CounterText(m_current, count));
    if (count == 0) {
        m_pPrevious->setEnabled(false);
        m_pNext->setEnabled(false);
        m_pRawLabel->setText(TransPreviewHtml::RenderPlainRawView(m_rawText));
        m_pFilteredLabel->setText(TransPreviewHtml::FilteredHtml(m_rawText, rule));
        return;
    }
    m_pRawLabel->setText(TransPreviewHtml::RenderRawView(m_rawText, rule, m_current));
    m_pFilteredLabel->setText(TransPreviewHtml::FilteredHtml(m_transactions.at(m_current), rule));
    m_pPrevious->setEnabled(m_current > 0);
    m_pNext->setEnabled(m_current < count - 1);
}

void TransWizardDefinitionPage::SlotAddTextRule()
{
    m_pRuleTable->AddTextRule();
}

void TransWizardDefinitionPage::SlotUpdateExpandBtn(bool blChecked)
{
    m_pRuleTable->setVisible(blChecked);
    m_pExpand->setText(DefText(blChecked ? "transactions_text_expand" : "transactions_text_collapse"));
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->setStretchFactor(m_pRuleArea, blChecked ? 1 : 0);
}

void TransWizardDefinitionPage::ShowMessage(const QString& text)
{
    UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void TransWizardDefinitionPage::SlotHandleInputError(int ErrorCode, Json::Value SuggestedEncode)
{
    QStringList names;
    if (SuggestedEncode.isArray()) {
        for (const Json::Value& entry : SuggestedEncode) {
            if (entry.isArray() && entry.size() >= 1 && entry[0].isString())
                names << QString::fromStdString(entry[0].asString()) +
                             GetLangSuffix(entry.size() > 1 && entry[1].isString()
                                               ? QString::fromStdString(entry[1].asString())
                                               : QString());
        }
    }
    const QString listText =
        DefText("transactions_possible_encoding").replace(QLatin1String("{0}"), names.join(QStringLiteral(", ")));
    FillEncodingList(SuggestedEncode);
    switch (ErrorCode) {
    case 0:
        if (m_pClient)
            m_pClient->SlotDisconnect();
        ShowMessage(DefText("common_error_system"));
        break;
    case 1:
        if (m_pClient)
            m_pClient->SlotDisconnect();
        ShowMessage(DefText("transactions_unsupported_encoding") + listText);
        break;
    case 2:
        if (!names.isEmpty()) {
            UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, DefText("transactions_hint_auto_encoding"),
                                                           MSG_ICON_NONE, MSG_BUTTONS_YES_NO, true);
            if (box) {
                connect(box, &UlvoMsgWidget::SigYesClicked, this, [this] {
                    m_pEncoding->setCurrentIndex(0);
                    SlotUpdateEncode();
                    if (m_pClient)
                        m_pClient->SlotGetData();
                });
                connect(box, &UlvoMsgWidget::SigNoClicked, this, [this] {
                    MarkEncodingInvalid();
                    if (m_pClient)
                        m_pClient->SlotDisconnect();
                });
            }
        } else {
            ShowMessage(DefText("transactions_hint_encoding_failed"));
            if (m_pClient)
                m_pClient->SlotDisconnect();
            MarkEncodingInvalid();
        }
        break;
    default:
        break;
    }
}

void TransWizardDefinitionPage::MarkEncodingInvalid()
{
    m_pEncoding->AddIllegalValue(m_pEncoding->currentData(), true);
    const QString tip =
        m_pEncoding->currentIndex() < 0 ? DefText("extlang_fieldblank") : DefText("transactions_hint_encoding_failed");
    m_pEncoding->Validate();
    m_pEncoding->SlotLineEditValidated(m_pEncoding->IsLegal(), tip);
}
