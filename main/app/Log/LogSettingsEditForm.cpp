#include "main/app/Log/LogSettingsEditForm.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Log/LogGroupRows.h"
#include "main/app/Log/LogListRules.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kBatchRoleKey = 256;
constexpr int kBatchRoleIsCheck = 257;
constexpr int kBatchRoleGreyed = 258;
constexpr int kBatchRoleRowNumber = 924;
constexpr int kBatchRoleCheckDisabled = 3144;

bool IsBatchGroupIndex(const QModelIndex& index)
{
    return index.sibling(index.row(), 0).data(ROLE_ROW_TYPE).toInt() == ROW_TYPE_GROUP;
}
} // namespace

LogSettingsEditFormDelegate::LogSettingsEditFormDelegate(QTableView* view, QObject* parent)
    : UlvoGridDelegate(view, parent), m_pCheckBox(new UlvoCheckBoxDelegateHelper)
{
    m_pCheckBox->setParent(this);
}

bool LogSettingsEditFormDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!IsBatchGroupIndex(index) && index.data(kBatchRoleIsCheck).toBool())
        m_pCheckBox->EditorEvent(event, model, option, index);
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

void LogSettingsEditFormDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || IsBatchGroupIndex(index))
        return;
    if (index.data(kBatchRoleIsCheck).toBool()) {
        m_pCheckBox->Paint(painter, rect, index);
        return;
    }
    painter->save();
    painter->setPen(QColor(index.data(kBatchRoleGreyed).toBool() ? "#A8ABAD" : "#36434D"));
    DrawLogNameCell(painter, rect, index, 8);
    painter->restore();
}

void LogSettingsEditFormDelegate::SlotToggleEdit(bool blEdit)
{
    m_pCheckBox->SetPreviewMode(!blEdit);
}

LogSettingsEditForm::LogSettingsEditForm(QWidget* parent) : QWidget(parent)
{
    m_pPage = qobject_cast<UlvoWizardPage*>(parent);
    SetupUi();
    SetupConnections();
    Retranslate();
}

void LogSettingsEditForm::SetupUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBar = new UlvoButtonBar(this);
    SetupButtonBar();
    layout->addWidget(m_pBar);
    SetupTable();
    layout->addWidget(m_pTable, 1);
    layout->addSpacing(10);
    m_pTip = new QLabel(this);
    m_pTip->setStyleSheet(QStringLiteral("QLabel {color: #575D61;}"));
    m_pTip->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_pTip->setWordWrap(true);
    layout->addWidget(m_pTip);
    layout->addSpacing(6);
}

void LogSettingsEditForm::SetupButtonBar()
{
    m_pMenu = new UlvoMenuButton(m_pBar);
    m_pFilter = new UlvoComboBox(m_pBar);
    m_pFilter->setMinimumWidth(210);
    m_pEditItem = MakeLogModeItem("tq_common_edit_mode", true, m_pMenu);
    m_pPreviewItem = MakeLogModeItem("tq_common_preview_mode", true, m_pMenu);
    m_pCollapseItem = MakeLogModeItem("tq_common_collapse_all", false, m_pMenu);
    m_pExpandItem = MakeLogModeItem("tq_common_expand_all", false, m_pMenu);
    m_pMenu->InitMenu({m_pEditItem, m_pPreviewItem, nullptr, m_pCollapseItem, m_pExpandItem});
    m_pMenu->SetButtonType(2);
    m_pMenu->SetItemList({0, 1});
    auto* group = new QButtonGroup(m_pMenu);
    group->setExclusive(true);
    group->addButton(m_pEditItem);
    group->addButton(m_pPreviewItem);
    m_pEditItem->setChecked(true);
    m_pMenu->SetCurrentIndex(0);
    m_pBar->AddRight(m_pFilter);
    m_pBar->AddRight(m_pMenu);
}

void LogSettingsEditForm::SetupTable()
{
    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHeaderData(COLUMN_NAME, Qt::Horizontal, 129, Qt::TextAlignmentRole);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(COLUMN_APPLY, m_pModel, Qt::DisplayRole, false);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(COLUMN_ENABLE, m_pModel, Qt::DisplayRole, false);
    m_pProxy = new UlvoGroupFilterModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pTable = CreateGridTable(this, false);
    m_pTable->SetRowHeight(28);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pProxy);
    m_pDelegate = new LogSettingsEditFormDelegate(m_pTable, m_pTable);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pTable->SetColumnStretch(COLUMN_NAME, 441);
    m_pTable->SetColumnStretch(COLUMN_APPLY, 108);
    m_pTable->SetColumnStretch(COLUMN_ENABLE, 108);
    m_pTable->SetupHeaderResize(true, {});
}

void LogSettingsEditForm::SetupConnections()
{
    connect(m_pEditItem, &QPushButton::clicked, this, [this]() { SlotSetFormMode(0); });
    connect(m_pPreviewItem, &QPushButton::clicked, this, [this]() { SlotSetFormMode(1); });
    connect(m_pMenu, &UlvoMenuButton::SigToggled, this, &LogSettingsEditForm::SlotSetFormMode);
    connect(m_pCollapseItem, &QPushButton::clicked, this, &LogSettingsEditForm::SlotCollapseAll);
    connect(m_pExpandItem, &QPushButton::clicked, this, &LogSettingsEditForm::SlotExpandAll);
    connect(m_pFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogSettingsEditForm::SlotFilterIndexChanged);
    connect(this, &LogSettingsEditForm::SigToggleEdit, m_pHeader, &UlvoCheckBoxHeaderView::SlotToggleEdit);
    connect(this, &LogSettingsEditForm::SigToggleEdit, m_pDelegate, &LogSettingsEditFormDelegate::SlotToggleEdit);
    connect(m_pHeader, &UlvoCheckBoxHeaderView::SigToggled, this, &LogSettingsEditForm::SlotApplyAll);
    connect(m_pDelegate->GetCheckBox(), &UlvoCheckBoxDelegateHelper::SigToggled, this,
            &LogSettingsEditForm::SlotApplyEvent);
    connect(m_pDelegate, &UlvoGridDelegate::SigGroupClicked, m_pProxy, &UlvoGroupFilterModel::SlotSetGroupExpand,
            Qt::QueuedConnection);
}

void LogSettingsEditForm::Retranslate()
{
    m_pBar->Retranslate();
    m_pTip->setText(QStringLiteral("*") + TranslateTextKey("tq_log_batch_setting_tip"));
    m_pModel->setHeaderData(COLUMN_NAME, Qt::Horizontal, TranslateTextKey("tq_log_log_desc"));
    m_pModel->setHeaderData(COLUMN_APPLY, Qt::Horizontal, TranslateTextKey("tq_common_common_apply"));
    m_pModel->setHeaderData(COLUMN_ENABLE, Qt::Horizontal, TranslateTextKey("tq_common_common_enable"));
}

void LogSettingsEditForm::FillLogTypes(const LogTypeMap* source)
{
    if (!source)
        return;
    if (m_pPage)
        m_pPage->Mask(true);
    m_settings = *source;
    m_groupRows.clear();
    {
        const QSignalBlocker quiet(m_pFilter);
        m_pFilter->clear();
        m_pFilter->AddItem(TranslateTextKey("tq_common_common_all"), QStringLiteral("0"));
        m_pFilter->ResetToDefault();
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    const QSignalBlocker quiet(m_pFilter);
    for (const auto& entry : m_settings) {
        const int group = LogItemGroup(entry.second);
        const QString name = LogItemName(entry.second);
        EnsureLogGroupRow(m_pModel, m_pFilter, m_groupRows, group);
        auto* nameItem = new QStandardItem(name);
        nameItem->setToolTip(name);
        nameItem->setData(QString::number(group), ROLE_ITEM_GROUP);
        nameItem->setData(m_pModel->rowCount(), kBatchRoleRowNumber);
        nameItem->setData(true, kBatchRoleGreyed);
        auto* applyItem = new QStandardItem;
        applyItem->setData(false, Qt::DisplayRole);
        applyItem->setData(true, kBatchRoleIsCheck);
        applyItem->setData(entry.first, kBatchRoleKey);
        auto* enableItem = new QStandardItem;
        enableItem->setData(false, Qt::DisplayRole);
        enableItem->setData(true, kBatchRoleCheckDisabled);
        enableItem->setData(true, kBatchRoleIsCheck);
        enableItem->setData(entry.first, kBatchRoleKey);
        for (QStandardItem* cell : {nameItem, applyItem, enableItem}) {
            cell->setEditable(false);
            cell->setData(QString::number(group), ROLE_ITEM_GROUP);
        }
        m_pModel->insertRow(m_pModel->rowCount(), {nameItem, applyItem, enableItem});
    }
    ResetGroupExpandStates();
    SlotSetFormMode(m_nMode);
    if (m_pPage)
        m_pPage->Unmask();
}

void LogSettingsEditForm::ResetGroupExpandStates()
{
    ResetLogGroupExpandStates(m_groupRows, m_pProxy);
}

int LogSettingsEditForm::FindKeyRow(const QString& key) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (m_pModel->index(row, COLUMN_APPLY).data(kBatchRoleKey).toString() == key)
            return row;
    return -1;
}

void LogSettingsEditForm::SetApplied(int row, bool applied)
{
    m_pModel->setData(m_pModel->index(row, COLUMN_NAME), !applied, kBatchRoleGreyed);
    const QModelIndex enable = m_pModel->index(row, COLUMN_ENABLE);
    m_pModel->setData(enable, !applied, kBatchRoleCheckDisabled);
    m_pModel->setData(enable, false, Qt::DisplayRole);
}

void LogSettingsEditForm::SlotApplyEvent(QModelIndex Index)
{
    const QModelIndex source = Index.model() == m_pProxy ? m_pProxy->mapToSource(Index) : Index;
    if (!source.isValid() || source.column() != COLUMN_APPLY)
        return;
    SetApplied(source.row(), source.data().toBool());
}

void LogSettingsEditForm::SlotApplyAll(int LogicalIndex)
{
    if (LogicalIndex != COLUMN_APPLY)
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex apply = m_pModel->index(row, COLUMN_APPLY);
        if (!IsBatchGroupIndex(apply))
            SetApplied(row, apply.data().toBool());
    }
}

Json::Value LogSettingsEditForm::BuildBatchData() const
{
    Json::Value data(Json::arrayValue);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex apply = m_pModel->index(row, COLUMN_APPLY);
        if (IsBatchGroupIndex(apply) || !apply.data().toBool())
            continue;
        const QModelIndex enable = m_pModel->index(row, COLUMN_ENABLE);
        const auto item = m_settings.find(enable.data(kBatchRoleKey).toString());
        const int type = item == m_settings.end() ? -1 : LogJsonInt(item->second["TQLogType"], -1);
        if (type == -1)
            continue;
        Json::Value entry(Json::objectValue);
        entry["TQLogType"] = type;
        entry["enable"] = enable.data().toBool() ? 1 : 0;
        data.append(entry);
    }
    return data;
}

void LogSettingsEditForm::SlotFilterIndexChanged()
{
    if (m_pFilter->currentIndex() < 0 || !m_pFilter->IsDirty())
        return;
    m_pFilter->Commit();
    if (m_pFilter->currentIndex() == 0) {
        m_pProxy->ShowAllGroups();
        return;
    }
    const QString group = m_pFilter->GetCurrentData().toString();
    m_pProxy->SetGroupExpandStates({{group, true}});
    QMap<QString, bool> shown;
    for (auto it = m_groupRows.constBegin(); it != m_groupRows.constEnd(); ++it)
        shown.insert(QString::number(it.key()), QString::number(it.key()) == group);
    m_pProxy->SetGroupsShown(shown);
}

void LogSettingsEditForm::SetAllGroupsExpanded(bool expanded)
{
    QMap<QString, bool> states;
    for (QStandardItem* row : m_groupRows)
        states.insert(row->data(ROLE_GROUP_NAME).toString(), expanded);
    m_pProxy->SetGroupExpandStates(states);
}

void LogSettingsEditForm::SlotCollapseAll()
{
    SetAllGroupsExpanded(false);
}

void LogSettingsEditForm::SlotExpandAll()
{
    SetAllGroupsExpanded(true);
}

void LogSettingsEditForm::SlotSetFormMode(int Mode)
{
    m_nMode = Mode == 1 ? 1 : 0;
    emit SigToggleEdit(m_nMode == 0);
    m_pMenu->SetCurrentIndex(m_nMode);
    (m_nMode == 0 ? m_pEditItem : m_pPreviewItem)->setChecked(true);
    m_pTable->viewport()->update();
}
