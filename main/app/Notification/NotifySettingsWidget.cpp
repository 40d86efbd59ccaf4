#include "main/app/Notification/NotifySettingsWidget.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Notification/NotifySettingsBatchEdit.h"

#include <QPushButton>
#include <QVBoxLayout>

NotifySettingsWidget::NotifySettingsWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    m_pBatch = new QPushButton(this);
    m_pBatch->setObjectName(QStringLiteral("NotifyBatchEditButton"));
    m_pBatch->setEnabled(false);
    layout->addWidget(m_pBatch, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    connect(m_pBatch, &QPushButton::clicked, this, &NotifySettingsWidget::SlotShowBatchEditWizard);
    Retranslate();
}

NotifySettingsWidget::~NotifySettingsWidget()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

void NotifySettingsWidget::Retranslate()
{
    m_pBatch->setText(TranslateTextKey("tq_notification_schedule_batch_edit"));
}

int NotifySettingsWidget::ServerId() const
{
    return GetHbIdByWidget(const_cast<NotifySettingsWidget*>(this));
}

void NotifySettingsWidget::SlotLoad()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    emit SigMask(true);
    m_nRequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Notification.Filter"), QStringLiteral("Get"), 1,
                              ServerId(), Json::Value(), MakeCustomCallback(this, &NotifySettingsWidget::LoadBack));
}

void NotifySettingsWidget::LoadBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nRequestId = 0;
    emit SigUnmask();
    const std::optional<QList<NotifyFilterItem>> entries = ok ? ReadNotifyEventFilters(data) : std::nullopt;
    if (!entries) {
        UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK,
                                  true);
        return;
    }
    m_entries = *entries;
    m_pBatch->setEnabled(true);
}

void NotifySettingsWidget::SlotShowBatchEditWizard()
{
    auto* wizard = new NotifySettingsBatchEdit(m_entries, ServerId());
    m_pWizard = wizard;
    OpenDesktopWinOver(wizard, this);
}
