#include "main/app/Log/LogServerMultiSelectForm.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Log/LogGroupRows.h"

#include <QButtonGroup>
#include <QPainter>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kServerNameColumn = 0;
constexpr int kServerApplyColumn = 1;
constexpr int kHintInfoIcon = 1;
} // namespace

LogServerMultiSelectDelegate::LogServerMultiSelectDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent), m_pCheckBox(new UlvoCheckBoxDelegateHelper)
{
    m_pCheckBox->setParent(this);
}

bool LogServerMultiSelectDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                               const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (index.data(LogServerMultiSelectForm::ROLE_IS_CHECK).toBool())
        m_pCheckBox->EditorEvent(event, model, option, index);
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

void LogServerMultiSelectDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter)
        return;
    if (index.data(LogServerMultiSelectForm::ROLE_IS_CHECK).toBool()) {
        m_pCheckBox->Paint(painter, rect, index);
        return;
    }
    DrawLogNameCell(painter, rect, index, 8);
}

void LogServerMultiSelectDelegate::SlotToggleEdit(bool blEdit)
{
    m_pCheckBox->SetPreviewMode(!blEdit);
}

bool LogServerKeywordFilter::Accept(const QModelIndex& index)
{
    if (m_keyword.isEmpty())
        return true;
    const QModelIndex name = index.sibling(index.row(), kServerNameColumn);
    return name.data(LogServerMultiSelectForm::ROLE_SEARCH).toString().contains(m_keyword, Qt::CaseInsensitive);
}

LogServerMultiSelectForm::LogServerMultiSelectForm(QWidget* parent) : QWidget(parent)
{
    SetupUi();
    SetupConnections();
    Retranslate();
}

void LogServerMultiSelectForm::SetupUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new UlvoButtonBar(this);
    m_pBar = bar;
    SetupButtonBar(bar);
    layout->addWidget(bar);
    m_pStack = new QStackedLayout;
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->setSpacing(0);
    m_pHint = new UlvoHintPanel(this);
    m_pStack->addWidget(m_pHint);
    SetupTable();
    m_pStack->addWidget(m_pTable);
    m_pStack->setCurrentIndex(1);
    layout->addLayout(m_pStack, 1);
}

void LogServerMultiSelectForm::SetupButtonBar(UlvoButtonBar* bar)
{
    m_pMenu = new UlvoMenuButton(bar);
    m_pSearch = new UlvoFilterTextBar(bar);
    m_pEditItem = MakeLogModeItem("tq_common_edit_mode", true, m_pMenu);
    m_pPreviewItem = MakeLogModeItem("tq_common_preview_mode", true, m_pMenu);
    m_pMenu->InitMenu({m_pEditItem, m_pPreviewItem});
    m_pMenu->SetButtonType(2);
    m_pMenu->SetItemList({0, 1});
    auto* group = new QButtonGroup(m_pMenu);
    group->setExclusive(true);
    group->addButton(m_pEditItem);
    group->addButton(m_pPreviewItem);
    m_pEditItem->setChecked(true);
    m_pMenu->SetCurrentIndex(0);
    bar->AddRight(m_pSearch);
    bar->AddRight(m_pMenu);
}

void LogServerMultiSelectForm::SetupTable()
{
    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHeaderData(kServerNameColumn, Qt::Horizontal, TranslateTextKey("tq_common_tarnwatch_server"));
    m_pModel->setHeaderData(kServerNameColumn, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    m_pModel->setHeaderData(kServerApplyColumn, Qt::Horizontal, TranslateTextKey("tq_common_common_apply"));
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(kServerApplyColumn, m_pModel, Qt::DisplayRole, false);
    m_pProxy = new UlvoGroupFilterModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pTable = CreateGridTable(this, false);
    m_pTable->SetRowHeight(28);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pProxy);
    m_pDelegate = new LogServerMultiSelectDelegate(m_pTable, m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pTable->SetupHeaderResize(true, {});
    m_pTable->SetColumnStretch(kServerNameColumn, 863);
    m_pTable->SetColumnStretch(kServerApplyColumn, 137);
}

void LogServerMultiSelectForm::SetupConnections()
{
    connect(m_pEditItem, &QPushButton::clicked, this, [this]() { SlotSetFormMode(0); });
    connect(m_pPreviewItem, &QPushButton::clicked, this, [this]() { SlotSetFormMode(1); });
    connect(m_pMenu, &UlvoMenuButton::SigToggled, this, &LogServerMultiSelectForm::SlotSetFormMode);
    connect(m_pSearch, &QLineEdit::textChanged, this, &LogServerMultiSelectForm::SlotUpdateFilterKeyword);
    connect(this, &LogServerMultiSelectForm::SigToggleEdit, m_pHeader, &UlvoCheckBoxHeaderView::SlotToggleEdit);
    connect(this, &LogServerMultiSelectForm::SigToggleEdit, m_pDelegate, &LogServerMultiSelectDelegate::SlotToggleEdit);
    connect(m_pProxy, &UlvoGroupFilterModel::SigFilterInvalidated, this,
            &LogServerMultiSelectForm::SlotCheckToShowEmptyStyle);
}

void LogServerMultiSelectForm::Retranslate()
{
    m_pHint->SetHint(TranslateTextKey("tq_common_no_items"), kHintInfoIcon);
    m_pBar->Retranslate();
}

void LogServerMultiSelectForm::AddServerRow(const QString& name, int id)
{
    auto* nameItem = new QStandardItem(name);
    nameItem->setToolTip(name);
    nameItem->setData(name, ROLE_SEARCH);
    auto* applyItem = new QStandardItem;
    applyItem->setData(false, Qt::DisplayRole);
    applyItem->setData(id, ROLE_ID);
    applyItem->setData(true, ROLE_IS_CHECK);
    for (QStandardItem* cell : {nameItem, applyItem})
        cell->setEditable(false);
    m_pModel->appendRow({nameItem, applyItem});
}

void LogServerMultiSelectForm::FillServerList()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    AddServerRow(TranslateTextKey("tq_common_local_host"), 0);
    if (UlvoSrcList* sources = GlobalStore::GetSrcList())
        for (const RecServerSrc& server : sources->GetAllRecServerSrcs())
            AddServerRow(server.name, server.hbId > 0 ? server.hbId : server.id);
    SlotSetFormMode(m_nMode);
    SlotCheckToShowEmptyStyle();
}

QString LogServerMultiSelectForm::GetSelectedServerIds() const
{
    QStringList ids;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex apply = m_pModel->index(row, kServerApplyColumn);
        if (apply.data().toBool())
            ids << QString::number(apply.data(ROLE_ID).toInt());
    }
    return ids.join(QLatin1Char(','));
}

bool LogServerMultiSelectForm::IsHintShown() const
{
    return m_pStack->currentIndex() == 0;
}

void LogServerMultiSelectForm::SlotSetFormMode(int Mode)
{
    m_nMode = Mode == 1 ? 1 : 0;
    emit SigToggleEdit(m_nMode == 0);
    m_pMenu->SetCurrentIndex(m_nMode);
    (m_nMode == 0 ? m_pEditItem : m_pPreviewItem)->setChecked(true);
    m_pTable->viewport()->update();
}

void LogServerMultiSelectForm::SlotUpdateFilterKeyword(const QString& strKeyword)
{
    if (!m_filter)
        m_filter = QSharedPointer<LogServerKeywordFilter>::create();
    m_filter->SetKeyword(strKeyword);
    m_pProxy->AddFilter(m_filter);
}

void LogServerMultiSelectForm::SlotCheckToShowEmptyStyle()
{
    m_pStack->setCurrentIndex(m_pProxy->rowCount() > 0 ? 1 : 0);
}
