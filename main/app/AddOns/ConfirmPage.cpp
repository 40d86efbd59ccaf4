#include "main/app/AddOns/ConfirmPage.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Widget/UlvoLabels.h"
#include "lib/Text/TextLookup.h"
#include "main/app/AddOns/AddOnsServiceInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QVBoxLayout>

bool HasPackageFields(const UlvoWizardPage* page)
{
    const UlvoWizard* wizard = page ? page->GetWizard() : nullptr;
    return wizard && (wizard->HasField(QStringLiteral("version")) || wizard->HasField(QStringLiteral("maintainer")) ||
                      wizard->HasField(QStringLiteral("filePath")));
}

ConfirmPage::ConfirmPage()
{
    SetTitle(TranslateTextKey("rigbook_confirm_settings"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 0, 8, 0);
    m_pDesc = new UlvoElideLabel(QStringLiteral("--"), content);
    layout->addWidget(m_pDesc);
    m_pTable = new UlvoTable(content);
    layout->addWidget(m_pTable);
    InitTable();
    SetPageContent(content);
}

void ConfirmPage::InitTable()
{
    m_pModel = new QStandardItemModel(0, 2, m_pTable);
    m_pModel->setHorizontalHeaderLabels({TranslateTextKey("rigbook_item"), TranslateTextKey("rigbook_value")});
    for (int column = 0; column < 2; ++column)
        m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pTable->setModel(m_pModel);
    m_pTable->horizontalHeader()->show();
    m_pTable->SetItemDelegate(new UlvoTableDelegate(m_pTable));
    m_pTable->SetupHeaderResize(false, {});
    m_pTable->SetColumnStretch(0, 100);
    m_pTable->SetColumnStretch(1, 220);
}

void ConfirmPage::InitializePage()
{
    const int service = Field(QStringLiteral("service")).toInt();
    if (service == ADDONS_RIGBOOK)
        m_pDesc->setText(TranslateTextKey("rigbook_ready_update"));
    else if (service == ADDONS_LOCAL_DISPLAY)
        m_pDesc->setText(TranslateTextKey("localdisplay_ready_update"));
    else
        ULVO_LOG(DebugLogger::ADDONS, DebugLogger::LOG_ERROR, "Unhandle service id: [%d]", service);
    m_pModel->removeRows(0, m_pModel->rowCount());
    const QList<QPair<QString, QString>> rows{
        {TranslateTextKey("tq_common_version"), Field(QStringLiteral("version")).toString()},
        {TranslateTextKey("rigbook_rb_maintainer"), Field(QStringLiteral("maintainer")).toString()}};
    for (const auto& row : rows) {
        QList<QStandardItem*> items{new QStandardItem(row.first), new QStandardItem(row.second)};
        for (QStandardItem* item : items) {
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            item->setData(QVariant::fromValue(QMargins(8, 0, 0, 0)), ROLE_CELL_MARGINS);
        }
        m_pModel->appendRow(items);
    }
}

void ConfirmPage::ValidatePage(int* result)
{
    if (HasPackageFields(this)) {
        *result = VALID;
        return;
    }
    ShowMsgBox(GetWizard() ? static_cast<QObject*>(GetWizard()) : this, TranslateTextKey("tq_common_error_invalid"),
               MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    *result = HANDLED;
}
