#include "main/app/Door/DoorApplyPicker.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"

#include <QButtonGroup>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

DoorApplyPicker::DoorApplyPicker(const Texts& texts, QWidget* parent) : QWidget(parent)
{
    m_pBar = new UlvoButtonBar(this);
    m_pMode = new UlvoMenuButton(m_pBar);
    m_pEditEntry = new UlvoTickButton(m_pMode);
    m_pPreviewEntry = new UlvoTickButton(m_pMode);
    m_pEditEntry->setText(texts.editMode);
    m_pPreviewEntry->setText(texts.previewMode);
    m_pMode->SetButtonType(2);
    m_pMode->InitMenu({m_pEditEntry, m_pPreviewEntry});
    m_pMode->SetItemList({0, 1});
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (UlvoTickButton* entry : {m_pEditEntry, m_pPreviewEntry}) {
        entry->setCheckable(true);
        group->addButton(entry);
    }
    m_pEditEntry->setChecked(true);
    m_pFilter = new UlvoFilterTextBar(m_pBar);
    m_pBar->AddRight(m_pFilter);
    m_pBar->AddRight(m_pMode);

    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, texts.nameColumn, Qt::DisplayRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, texts.applyColumn, Qt::DisplayRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, int(Qt::AlignHCenter | Qt::AlignVCenter), Qt::TextAlignmentRole);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(1, m_pModel, Qt::DisplayRole, false);
    m_pProxy = new UlvoProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterKeyColumn(0);
    m_pTable = new UlvoTable(this);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pProxy);
    m_pDelegate = new UlvoTableDelegate(m_pTable);
    m_pTable->SetItemDelegate(m_pDelegate);
    m_pTable->SetColumnStretch(0, 4);
    m_pTable->SetColumnStretch(1, 1);

    m_pHint = new UlvoHintPanel(this);
    m_pHint->SetHint(texts.hint, 1);
    auto* stackHost = new QWidget(this);
    m_pStack = new QStackedLayout(stackHost);
    m_pStack->addWidget(m_pHint);
    m_pStack->addWidget(m_pTable);
    m_pStack->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    layout->addWidget(stackHost, 1);

    connect(m_pMode, &UlvoMenuButton::SigToggled, this, [this](int index) { SlotToggleEdit(index == 0); });
    connect(m_pEditEntry, &QAbstractButton::toggled, this, &DoorApplyPicker::SlotToggleEdit);
    connect(m_pFilter, &QLineEdit::textChanged, m_pProxy, &UlvoProxyModel::SetFilterText);
    connect(m_pFilter, &QLineEdit::textChanged, m_pProxy, &QSortFilterProxyModel::invalidate);
    connect(m_pProxy, &QAbstractItemModel::layoutChanged, this, &DoorApplyPicker::ShowTableOrHint);
    connect(m_pProxy, &QAbstractItemModel::rowsInserted, this, &DoorApplyPicker::ShowTableOrHint);
    connect(m_pProxy, &QAbstractItemModel::rowsRemoved, this, &DoorApplyPicker::ShowTableOrHint);
}

void DoorApplyPicker::SlotToggleEdit(bool blEdit)
{
    {
        const QSignalBlocker blocker(m_pEditEntry);
        m_pEditEntry->setChecked(blEdit);
        m_pPreviewEntry->setChecked(!blEdit);
    }
    m_pHeader->SlotToggleEdit(blEdit);
    m_pDelegate->SetCheckBoxPreview(!blEdit);
    if (m_blPreviewTickedOnly) {
        m_pProxy->SetShowCheckedOnly(!blEdit);
        m_pProxy->invalidate();
        ShowTableOrHint();
    }
    m_pTable->viewport()->update();
}

void DoorApplyPicker::ShowTableOrHint()
{
    m_pStack->setCurrentIndex(m_pProxy->rowCount() > 0 ? 1 : 0);
}

bool DoorApplyPicker::IsHintShown() const
{
    return m_pStack->currentIndex() == 0;
}
