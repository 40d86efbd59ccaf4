#include "main/app/Camera/Intercom/IntercomArchWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
const QString kArchApi = QStringLiteral("ULVO.Tarnwatch.Camera.Intercom");
constexpr int kDigitsInput = 7;
constexpr int kFieldWidth = 300;
constexpr int kLabelWidth = 360;

struct NumCap
{
    int value;
    const char* key;
};
const NumCap kNumCaps[] = {{10000, "tq_log_arch_cnt_10_thousand"},
                           {100000, "tq_log_arch_cnt_100_thousand"},
                           {10000000, "tq_log_arch_cnt_10_mil"}};
} // namespace

IntercomArchWidget::IntercomArchWidget(QWidget* parent) : QWidget(parent) {}

void IntercomArchWidget::SetCamera(int serverId, int cameraId)
{
    m_nServerId = serverId;
    m_nCameraId = cameraId;
}

void IntercomArchWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blBuilt)
        return;
    SetupContent();
    LoadArchSetting();
    Retranslate();
}

void IntercomArchWidget::SetupContent()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBottomBar = new UlvoBottomBar(this);
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QPushButton::clicked, this, &IntercomArchWidget::SlotSave);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QPushButton::clicked, this,
            &IntercomArchWidget::SlotCheckClose);
    SetupFieldSet(layout);
    layout->addStretch(1);
    layout->addWidget(m_pBottomBar);
    m_blBuilt = true;
}

void IntercomArchWidget::SetupFieldSet(QLayout* outer)
{
    m_pFieldSet = new UlvoFieldSet(this);
    auto* content = new QWidget(m_pFieldSet);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    const int widths[] = {24, 360, 300, 100};
    for (int column = 0; column < 4; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);

    m_pDaysLabel = new UlvoElideLabel(content);
    m_pDaysLabel->setWordWrap(true);
    m_pDaysLabel->setFixedWidth(kLabelWidth);
    m_pDaysEdit = new UlvoLineEdit(content, kDigitsInput, false, 9, true);
    m_pDaysEdit->setFixedWidth(kFieldWidth);
    m_pDaysEdit->SetRange(1, 1000, false);
    grid->addWidget(m_pDaysLabel, 0, 0, 1, 2);
    grid->addWidget(m_pDaysEdit, 0, 2);

    m_pLimitBox = new UlvoCheckBox(content);
    m_pLimitCombo = new UlvoComboBox(content);
    m_pLimitCombo->setFixedWidth(kFieldWidth);
    for (const NumCap& cap : kNumCaps)
        m_pLimitCombo->AddItem(TranslateTextKey(cap.key), cap.value);
    m_pLimitCombo->setEnabled(false);
    m_pLimitBox->setChecked(false);
    connect(m_pLimitBox, &QAbstractButton::toggled, m_pLimitCombo, &QWidget::setEnabled);
    grid->addWidget(m_pLimitBox, 1, 0, 1, 2);
    grid->addWidget(m_pLimitCombo, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(4, 1);

    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    if (parentWidget())
        content->setMinimumWidth(parentWidget()->width());
    m_pFieldSet->SetContentWidget(content);
    outer->addWidget(m_pFieldSet);
    if (auto* box = qobject_cast<QBoxLayout*>(outer))
        box->addSpacing(8);
}

void IntercomArchWidget::Retranslate()
{
    if (!m_blBuilt)
        return;
    m_pFieldSet->SetTitle(TranslateTextKey("tq_log_arch_rules"));
    m_pDaysLabel->setText(
        QStringLiteral("%1 (%2):").arg(TranslateTextKey("tq_log_arch_kept_days"), TranslateTextKey("camera_days")));
    m_pLimitBox->SetElidedText(TranslateTextKey("tq_log_arch_kept_rec_num"));
}

void IntercomArchWidget::LoadArchSetting()
{
    m_load.SetPending(PAGE_SETTINGS);
    Json::Value params(Json::objectValue);
    params["cameraId"] = m_nCameraId;
    SendWebApi(kArchApi, QStringLiteral("GetArchSetting"), 1, m_nServerId, params,
               MakeCustomCallback(this, &IntercomArchWidget::LoadArchSettingDone));
}

void IntercomArchWidget::CommitFields()
{
    m_pDaysEdit->Commit();
    m_pLimitBox->Commit();
    m_pLimitCombo->Commit();
}

void IntercomArchWidget::LoadArchSettingDone(bool success, const Json::Value& data)
{
    if (!success) {
        m_load.SetFailed(PAGE_SETTINGS, GetErrorMsg(data));
        m_load.UpdateBar(m_pBottomBar, BOTTOM_BAR_SAVE);
        ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // A save sends all three: one that cannot be read would go back as the field's default.
    // The server leaves out what it keeps at its default, which the fields then show.
    UlvoMemberReader read(data);
    const int days = read.Int("kept_days", kDefaultKeptDays);
    const bool limitByNum = read.BoolOrNumber("limit_by_num", false);
    m_nLoadedNumLimit = read.Int("num_limit", kDefaultNumLimit);
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::CAMERA, "intercom archive settings", read);
        m_load.SetFailed(PAGE_SETTINGS);
        m_load.UpdateBar(m_pBottomBar, BOTTOM_BAR_SAVE);
        return;
    }
    m_pDaysEdit->setText(QString::number(days));
    m_pLimitBox->setChecked(limitByNum);
    m_pLimitCombo->setCurrentIndex(m_pLimitCombo->findData(m_nLoadedNumLimit));
    CommitFields();
    m_load.SetLoaded(PAGE_SETTINGS);
    m_load.UpdateBar(m_pBottomBar, BOTTOM_BAR_SAVE);
}

void IntercomArchWidget::Revert()
{
    if (!m_blBuilt)
        return;
    m_pDaysEdit->Revert();
    m_pLimitBox->Revert();
    m_pLimitCombo->Revert();
}

bool IntercomArchWidget::IsDirty()
{
    if (!m_blBuilt)
        return false;
    return m_pDaysEdit->IsDirty() || m_pLimitBox->IsDirty() || (m_pLimitBox->isChecked() && m_pLimitCombo->IsDirty());
}

void IntercomArchWidget::SlotSave()
{
    if (m_load.RefuseSave(m_pBottomBar, 0))
        return;
    if (!IsDirty()) {
        m_pBottomBar->ShowStatusByCode(257);
        return;
    }
    // A count typed and saved without leaving the field is checked all the same.
    m_pDaysEdit->Validate();
    if (!m_pDaysEdit->IsLegal()) {
        m_pBottomBar->ShowStatusByCode(259);
        return;
    }
    if (!m_pLimitBox->isChecked())
        m_pLimitCombo->Revert();
    Json::Value params(Json::objectValue);
    params["cameraId"] = m_nCameraId;
    // The server reads the day count as text.
    params["kept_days"] = m_pDaysEdit->text().toStdString();
    params["limit_by_num"] = m_pLimitBox->isChecked();
    // A limit the list does not offer stays the server's while the box is untouched.
    params["num_limit"] = m_pLimitCombo->currentIndex() >= 0 ? m_pLimitCombo->CurrentDataToInt()
                          : m_pLimitCombo->IsDirty()         ? 0
                                                             : m_nLoadedNumLimit;
    emit SigMaskAll(false);
    m_pBottomBar->ShowStatusByCode(514);
    SendWebApi(kArchApi, QStringLiteral("SetArchSetting"), 1, m_nServerId, params,
               MakeCustomCallback(this, &IntercomArchWidget::SaveArchSettingDone));
}

void IntercomArchWidget::SaveArchSettingDone(bool success, const Json::Value& data)
{
    emit SigUnmaskAll();
    m_pBottomBar->ClearStatusAfter(0);
    if (success) {
        m_pBottomBar->ShowStatusByCode(1025);
        CommitFields();
        return;
    }
    ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

void IntercomArchWidget::SlotCheckClose()
{
    if (!IsDirty()) {
        emit SigCloseClicked();
        return;
    }
    if (UlvoMsgWidget* box = ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &IntercomArchWidget::SigCloseClicked);
}
