#include "main/app/User/List/UserDeletePromptWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoWidgetHbId.h"
#include "main/app/User/UserWindowOpen.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QSize kPromptSize(420, 167);
const QSize kAcknowledgeSize(420, 198);
} // namespace

UserDeletePromptWidget::UserDeletePromptWidget(QWidget* owner)
    : UlvoWindow(Json::Value()), m_pOwner(owner), m_nServerId(owner ? GetWidgetHbId(owner) : 0)
{
    setFixedSize(kPromptSize);
    SetTitle(GetTextByKey(QStringLiteral("tq_common_common_delete")));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);

    auto* content = new QWidget(this);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->setAlignment(Qt::AlignTop);
    m_pTarnwatch = new UlvoRadioButton(GetTextByKey(QStringLiteral("tq_privilege_disable_user_privilege")), content);
    m_pTarnwatch->setChecked(true);
    m_pTarnwatch->setFixedHeight(22);
    m_pTarnwatch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->addWidget(m_pTarnwatch);
    box->addSpacing(3);
    auto* hollexRow = new QHBoxLayout;
    m_pHollex = new UlvoRadioButton(GetTextByKey(QStringLiteral("tq_privilege_delete_from_hollex")), content);
    m_pHollex->setFixedHeight(22);
    m_pHollex->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hollexRow->addWidget(m_pHollex);
    hollexRow->addSpacing(4);
    auto* info = new UlvoInfoIcon(content);
    info->setToolTip(GetTextByKey(QStringLiteral("tq_privilege_delete_from_hollex_info")));
    hollexRow->addWidget(info);
    hollexRow->addStretch();
    box->addLayout(hollexRow);
    box->addSpacing(5);
    auto* namesRow = new QHBoxLayout;
    namesRow->addSpacing(30);
    auto* namesBox = new QWidget(content);
    namesBox->setFixedSize(350, 25);
    auto* namesLayout = new QHBoxLayout(namesBox);
    namesLayout->setContentsMargins(0, 0, 0, 0);
    m_pNames = new UlvoElideLabel(namesBox);
    m_pNames->setObjectName(QStringLiteral("DeleteUserLabel"));
    namesLayout->addWidget(m_pNames);
    namesRow->addWidget(namesBox);
    namesRow->addStretch();
    box->addLayout(namesRow);
    m_pAcknowledgeRow = new QHBoxLayout;
    m_pAcknowledgeRow->addSpacing(30);
    m_pAcknowledge = new UlvoCheckBox(GetTextByKey(QStringLiteral("tq_privilege_user_delete_confirm")), content);
    m_pAcknowledge->hide();
    m_pAcknowledgeRow->addWidget(m_pAcknowledge);
    m_pAcknowledgeRow->addStretch();
    box->addLayout(m_pAcknowledgeRow);
    box->addStretch();
    AddContentWidget(content);
    content->adjustSize();
    if (QWidget* body = GetContentWidget())
        if (body->layout())
            body->layout()->setContentsMargins(20, 0, 20, 0);

    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);
    connect(GetButton(BOTTOM_BAR_OK), &QPushButton::clicked, this, [this](bool) {
        SlotSendDeleteSignal();
        close();
    });
    connect(GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &QWidget::close);
    // OK deletes: Return refuses, and the deletion takes a click.
    UlvoDialogKeys::Of(this)->SetDefaultButton(GetButton(BOTTOM_BAR_CANCEL));
    connect(m_pTarnwatch, &QAbstractButton::toggled, this, &UserDeletePromptWidget::SlotSwitchStyle);
    connect(m_pAcknowledge, &QAbstractButton::toggled, this, &UserDeletePromptWidget::SlotDisableOkButton);
}

UserDeletePromptWidget::~UserDeletePromptWidget() = default;

void UserDeletePromptWidget::SetUsers(const QStringList& localNames, const QStringList& directoryNames)
{
    m_localNames = localNames;
    m_directoryNames = directoryNames;
    m_pHollex->setEnabled(!m_localNames.isEmpty());
    UpdateNamesLabel();
}

void UserDeletePromptWidget::CheckHomeEnable()
{
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.UserPrivilege"), QStringLiteral("CheckHomeEnable"), 1, m_nServerId,
               Json::Value(Json::objectValue),
               MakeCustomCallback(this, &UserDeletePromptWidget::CheckHomeEnableCallback));
}

void UserDeletePromptWidget::CheckHomeEnableCallback(bool ok, const Json::Value& data)
{
    if (ok) {
        m_blHomeEnabled = GetJsonBool(data, "blHollexHomeEnable", false);
    } else {
        // Without an answer the home folders may well be on: the Hollex choice then asks
        // for the acknowledgement rather than remove them unawares.
        ULVO_LOG(DebugLogger::USER, DebugLogger::LOG_NOTICE, "Home folder check failed; asking to acknowledge");
        m_blHomeEnabled = true;
    }
    if (!m_pOwner) {
        deleteLater();
        return;
    }
    OpenUserAppWindow(m_pOwner, this);
}

void UserDeletePromptWidget::UpdateNamesLabel()
{
    m_pNames->setText(NamesToDelete().join(QStringLiteral(", ")));
}

QStringList UserDeletePromptWidget::NamesToDelete() const
{
    QStringList names = m_localNames;
    if (m_pTarnwatch->isChecked())
        names += m_directoryNames;
    return names;
}

void UserDeletePromptWidget::SlotSwitchStyle(bool blServiceOnly)
{
    if (!blServiceOnly && m_blHomeEnabled) {
        m_pAcknowledgeRow->setContentsMargins(0, 9, 0, 0);
        m_pAcknowledge->setChecked(false);
        m_pAcknowledge->show();
        GetButton(BOTTOM_BAR_OK)->setEnabled(false);
        setFixedSize(kAcknowledgeSize);
    } else {
        m_pAcknowledgeRow->setContentsMargins(0, 0, 0, 0);
        m_pAcknowledge->hide();
        GetButton(BOTTOM_BAR_OK)->setEnabled(true);
        setFixedSize(kPromptSize);
    }
    UpdateNamesLabel();
}

void UserDeletePromptWidget::SlotDisableOkButton()
{
    GetButton(BOTTOM_BAR_OK)->setEnabled(m_pAcknowledge->isHidden() || m_pAcknowledge->isChecked());
}

void UserDeletePromptWidget::SlotSendDeleteSignal()
{
    emit SigDeleteConfirmed(m_pHollex->isChecked(), NamesToDelete());
}
