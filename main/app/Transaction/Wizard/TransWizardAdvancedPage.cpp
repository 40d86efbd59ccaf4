#include "main/app/Transaction/Wizard/TransWizardAdvancedPage.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
constexpr int kOmitStart = 1;
constexpr int kOmitEnd = 2;
constexpr int kOmitCancel = 4;
constexpr int kTriggerInstruction = 2;

int AdvTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

QGridLayout* FieldGrid(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(0, 230);
    grid->setColumnMinimumWidth(1, 300);
    return grid;
}

UlvoElideLabel* AdvLabel(QWidget* parent, const char* key)
{
    return new UlvoElideLabel(TranslateTextKey(key) + QLatin1Char(':'), parent);
}
} // namespace

TransWizardAdvancedPage::TransWizardAdvancedPage(QWidget* parent) : QWidget(parent)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);

    m_pTransactionSet = new UlvoFieldSet(this);
    m_pTransactionSet->SetTitle(TranslateTextKey("transactions_transaction_settings"));
    auto* transaction = new QWidget(m_pTransactionSet);
    QGridLayout* tGrid = FieldGrid(transaction);
    m_pOmit = new UlvoMultiSelectField(transaction);
    // A clear entry and the three parts; with no select-all entry the field never shows an
    // "all selected" text and never ticks everything by itself.
    m_pOmit->AddClearAll(AdvTextId("tq_common_common_none"), AdvTextId("tq_common_common_none"));
    m_pOmit->AddSeparator();
    m_pOmit->AddOptionById(kOmitStart, AdvTextId("transactions_start"), AdvTextId("transactions_start"));
    m_pOmit->AddOptionById(kOmitEnd, AdvTextId("transactions_stop"), AdvTextId("transactions_stop"));
    m_pOmit->AddOptionById(kOmitCancel, AdvTextId("transactions_cancel"), AdvTextId("transactions_cancel"));
    m_pOmit->EndAddOptions();
    m_pNoteIcon = new UlvoInfoIcon(transaction);
    m_pNoteIcon->setToolTip(TranslateTextKey("transactions_omit_text_hint"));
    tGrid->addWidget(AdvLabel(transaction, "transactions_omit_text"), 0, 0);
    tGrid->addWidget(m_pOmit, 0, 1);
    tGrid->addWidget(m_pNoteIcon, 0, 2);
    tGrid->setRowStretch(1, 1);
    tGrid->setColumnStretch(3, 1);
    m_pTransactionSet->SetContentWidget(transaction);

    m_pDisplaySet = new UlvoFieldSet(this);
    m_pDisplaySet->SetTitle(TranslateTextKey("transactions_liveview_osd"));
    auto* display = new QWidget(m_pDisplaySet);
    QGridLayout* dGrid = FieldGrid(display);
    m_pKeep = new UlvoLineEdit(display, 7, false);
    m_pKeep->SetRange(1, 600, true);
    m_pKeep->setText(QStringLiteral("10"));
    m_pTrigger = new UlvoComboBox(display);
    m_pTrigger->AddItem(TranslateTextKey("transactions_clean_none"), 0);
    m_pTrigger->AddItem(TranslateTextKey("transactions_clean_next_transaction"), 1);
    m_pTrigger->AddItem(TranslateTextKey("transactions_clean_receive_instruction"), kTriggerInstruction);
    m_pTrigger->setCurrentIndex(0);
    m_pTriggerText = new UlvoLineEdit(display, 0, false, 32);
    dGrid->addWidget(AdvLabel(display, "transactions_stay_time"), 0, 0);
    dGrid->addWidget(m_pKeep, 0, 1);
    dGrid->addWidget(AdvLabel(display, "transactions_clean_method"), 1, 0);
    dGrid->addWidget(m_pTrigger, 1, 1);
    dGrid->addWidget(m_pTriggerText, 2, 1);
    for (int row = 0; row < 3; ++row)
        dGrid->setRowMinimumHeight(row, 32);
    dGrid->setRowStretch(3, 1);
    dGrid->setColumnStretch(2, 1);
    m_pDisplaySet->SetContentWidget(display);

    page->addWidget(m_pTransactionSet);
    page->addWidget(m_pDisplaySet);
    page->addStretch();
    SlotUpdateInstruction();
    SlotUpdateNote(m_rule);

    connect(m_pTrigger, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TransWizardAdvancedPage::SlotUpdateInstruction);
    connect(m_pOmit, &UlvoMultiSelectField::SigActivated, this, [this] { SlotUpdateNote(m_rule); });
}

int TransWizardAdvancedPage::GetOmitBits() const
{
    int bits = 0;
    for (int id : m_pOmit->GetSelectedIds())
        bits |= id;
    return bits;
}

void TransWizardAdvancedPage::LoadFromDevice(const QModelIndex& index)
{
    const int bits = index.data(POS_ROLE_OMIT_SEGMENTS).toString().toInt(nullptr, 10);
    QList<int> ids;
    for (int id : {kOmitStart, kOmitEnd, kOmitCancel})
        if (bits & id)
            ids << id;
    m_pOmit->SetSelectedIds(ids);
    m_pKeep->setText(index.data(POS_ROLE_OSD_KEEP_SECONDS).toString());
    m_pTriggerText->setText(index.data(POS_ROLE_OSD_CLEAR_TRIGGER_TEXT).toString());
    m_pTrigger->setCurrentIndex(m_pTrigger->findData(index.data(POS_ROLE_OSD_CLEAR_TRIGGER).toInt()));
    SlotUpdateTransSetting(POS_CONNECTOR(index.data(POS_ROLE_CONNECTOR).toInt()));
    SlotUpdateNote(TransParsingRule(index.data(POS_ROLE_PARSING_RULE).toString()));
    Commit();
}

void TransWizardAdvancedPage::FillDevice(Json::Value& device) const
{
    device["omit_segments"] = QString::number(GetOmitBits()).toStdString();
    device["osd_keep_seconds"] = m_pKeep->text().toInt(nullptr, 10);
    device["osd_clear_trigger"] = m_pTrigger->GetCurrentData(0).toInt();
    device["osd_clear_trigger_text"] = m_pTriggerText->text().toStdString();
}

bool TransWizardAdvancedPage::Validate()
{
    m_pKeep->Validate();
    bool valid = m_pKeep->IsLegal();
    if (m_pTrigger->GetCurrentData(0).toInt() == kTriggerInstruction) {
        m_pTriggerText->Validate();
        valid = valid && m_pTriggerText->IsLegal();
    }
    return valid;
}

void TransWizardAdvancedPage::Revert()
{
    m_pOmit->Revert();
    m_pTrigger->Revert();
    m_pKeep->Revert();
    m_pTriggerText->Revert();
}

bool TransWizardAdvancedPage::IsDirty()
{
    if (m_pOmit->IsDirty() || m_pTrigger->IsDirty() || m_pKeep->IsDirty())
        return true;
    return m_pTrigger->GetCurrentData(0).toInt() == kTriggerInstruction && m_pTriggerText->IsDirty();
}

void TransWizardAdvancedPage::Commit()
{
    m_pOmit->Commit();
    m_pTrigger->Commit();
    m_pKeep->Commit();
    m_pTriggerText->Commit();
}

void TransWizardAdvancedPage::SlotUpdateTransSetting(POS_CONNECTOR Connector)
{
    m_pTransactionSet->setVisible(Connector != POS_CONNECTOR_WEBAPI);
}

void TransWizardAdvancedPage::SlotUpdateNote(TransParsingRule ParsingRule)
{
    m_rule = ParsingRule;
    const int bits = GetOmitBits();
    const bool regex = ((bits & kOmitStart) && m_rule.GetBegin().isRegExp) ||
                       ((bits & kOmitEnd) && m_rule.GetComplete().isRegExp) ||
                       ((bits & kOmitCancel) && m_rule.GetCancel().isRegExp);
    m_pNoteIcon->setVisible(regex);
}

void TransWizardAdvancedPage::SlotUpdateInstruction()
{
    m_pTriggerText->setVisible(m_pTrigger->GetCurrentData(0).toInt() == kTriggerInstruction);
}
