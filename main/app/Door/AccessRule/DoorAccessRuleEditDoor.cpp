#include "main/app/Door/AccessRule/DoorAccessRuleEditDoor.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QButtonGroup>
#include <QMargins>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const int kMarginsRole = ROLE_CELL_MARGINS;
const int kDoorIdRole = 257;
} // namespace

DoorAccessRuleEditDoor::DoorAccessRuleEditDoor(QWidget* parent) : QWidget(parent)
{
    m_pBar = new UlvoButtonBar(this);
    m_pMode = new UlvoMenuButton(m_pBar);
    m_pEditEntry = new UlvoTickButton(m_pMode);
    m_pPreviewEntry = new UlvoTickButton(m_pMode);
    m_pEditEntry->setText(GetText(3490));
    m_pPreviewEntry->setText(GetText(3631));
    m_pFilter = new UlvoFilterTextBar(m_pBar);
    m_pMode->InitMenu({m_pEditEntry, m_pPreviewEntry});
    m_pMode->SetButtonType(2);
    m_pMode->SetItemList({0, 1});
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (UlvoTickButton* entry : {m_pEditEntry, m_pPreviewEntry}) {
        entry->setCheckable(true);
        group->addButton(entry);
    }
    m_pEditEntry->setChecked(true);
    m_pBar->AddRight(m_pFilter);
    m_pBar->AddRight(m_pMode);

    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, GetText(393), Qt::DisplayRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, GetText(3376), Qt::DisplayRole);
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
    m_pHint->SetHint(GetText(485), 1);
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
    connect(m_pEditEntry, &QAbstractButton::toggled, this, &DoorAccessRuleEditDoor::SlotToggleEdit);
    connect(m_pFilter, &QLineEdit::textChanged, m_pProxy, &UlvoProxyModel::SetFilterText);
    connect(m_pFilter, &QLineEdit::textChanged, m_pProxy, &QSortFilterProxyModel::invalidate);
    connect(m_pProxy, &QAbstractItemModel::layoutChanged, this, &DoorAccessRuleEditDoor::ShowTableOrHint);
    connect(m_pProxy, &QAbstractItemModel::rowsInserted, this, &DoorAccessRuleEditDoor::ShowTableOrHint);
    connect(m_pProxy, &QAbstractItemModel::rowsRemoved, this, &DoorAccessRuleEditDoor::ShowTableOrHint);
}

void DoorAccessRuleEditDoor::SetData(const DoorAccessRuleData& data)
{
    m_committed.clear();
    for (const QString& part : data.value(263).toString().split(QLatin1Char(',')))
        m_committed.insert(part.toInt());
    m_committed.remove(0);
    m_unlisted = m_committed;
    m_blListing = true;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("ListDoor"), 1, GetHbIdByWidget(this),
               Json::Value(),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorAccessRuleEditDoor>(this, &DoorAccessRuleEditDoor::ListDoorCallback)));
}

void DoorAccessRuleEditDoor::ListDoorCallback(bool ok, const Json::Value& data)
{
    m_blListing = false;
    // A failed list keeps the rule's doors (and the rows shown) and says so: read as "no
    // doors" it would drop every door from the rule at the next save.
    if (!ok || !data.isArray() || data.isNull()) {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to list the doors of access rules");
        UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        ShowTableOrHint();
        emit SigListDone(false, GetErrorMsg(data));
        return;
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    QSet<int> listed;
    for (const Json::Value& door : data) {
        const auto getter = DoorController::Door::MakeGetter(door);
        const int id = getter(DoorController::Door::ROLE_ID).toInt();
        listed.insert(id);
        auto* name = new QStandardItem(getter(DoorController::Door::ROLE_NAME).toString());
        name->setData(id, kDoorIdRole);
        name->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        name->setData(QVariant::fromValue(QMargins(4, 0, 0, 0)), kMarginsRole);
        name->setEditable(false);
        auto* apply = new QStandardItem;
        apply->setData(m_committed.contains(id), Qt::DisplayRole);
        apply->setData(id, kDoorIdRole);
        apply->setEditable(false);
        m_pModel->appendRow({name, apply});
    }
    m_unlisted = m_committed - listed;
    Commit();
    ShowTableOrHint();
    emit SigListDone(true, QString());
}

QSet<int> DoorAccessRuleEditDoor::GetCheckedDoorIds() const
{
    QSet<int> ids;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex cell = m_pModel->index(row, 1);
        if (cell.data(Qt::DisplayRole).toBool())
            ids.insert(cell.data(kDoorIdRole).toInt());
    }
    return ids;
}

QSet<int> DoorAccessRuleEditDoor::RuleDoorIds() const
{
    return GetCheckedDoorIds() | m_unlisted;
}

DoorAccessRulePageData DoorAccessRuleEditDoor::GetData() const
{
    QList<int> ids = RuleDoorIds().values();
    std::sort(ids.begin(), ids.end());
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return {{263, parts.join(QLatin1Char(','))}};
}

bool DoorAccessRuleEditDoor::Validate()
{
    if (!RuleDoorIds().isEmpty())
        return true;
    UlvoMsgWidget::ShowMsgBox(this, GetText(3647), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    return false;
}

bool DoorAccessRuleEditDoor::IsDirty()
{
    return RuleDoorIds() != m_committed;
}

bool DoorAccessRuleEditDoor::IsDefault()
{
    return RuleDoorIds().isEmpty();
}

void DoorAccessRuleEditDoor::Commit()
{
    m_committed = RuleDoorIds();
}

void DoorAccessRuleEditDoor::SlotToggleEdit(bool blEdit)
{
    {
        const QSignalBlocker blocker(m_pEditEntry);
        m_pEditEntry->setChecked(blEdit);
        m_pPreviewEntry->setChecked(!blEdit);
    }
    m_pHeader->SlotToggleEdit(blEdit);
    m_pDelegate->SetCheckBoxPreview(!blEdit);
    m_pProxy->SetShowCheckedOnly(!blEdit);
    m_pProxy->invalidate();
    ShowTableOrHint();
    m_pTable->viewport()->update();
}

void DoorAccessRuleEditDoor::ShowTableOrHint()
{
    m_pStack->setCurrentIndex(m_pProxy->rowCount() > 0 ? 1 : 0);
}

bool DoorAccessRuleEditDoor::IsHintShown() const
{
    return m_pStack->currentIndex() == 0;
}
