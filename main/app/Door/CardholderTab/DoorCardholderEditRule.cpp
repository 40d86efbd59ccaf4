#include "main/app/Door/CardholderTab/DoorCardholderEditRule.h"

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
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QButtonGroup>
#include <QMargins>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const int kRuleIdRole = 257;
const int kRuleNameRole = 258;

QString RuleText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

DoorCardholderEditRule::DoorCardholderEditRule(QWidget* parent) : QWidget(parent)
{
    m_pBar = new UlvoButtonBar(this);
    m_pMode = new UlvoMenuButton(m_pBar);
    m_pEditEntry = new UlvoTickButton(m_pMode);
    m_pPreviewEntry = new UlvoTickButton(m_pMode);
    m_pEditEntry->setText(RuleText("tq_common_edit_mode"));
    m_pPreviewEntry->setText(RuleText("tq_common_preview_mode"));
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
    m_pKeyword = new UlvoFilterTextBar(m_pBar);
    m_pBar->AddRight(m_pKeyword);
    m_pBar->AddRight(m_pMode);

    m_pModel = new QStandardItemModel(0, 2, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, RuleText("axis_access_controller_access_rule"), Qt::DisplayRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, RuleText("tq_common_common_apply"), Qt::DisplayRole);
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
    m_pHint->SetHint(RuleText("smartsearch_no_item_list"), 1);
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
    connect(m_pEditEntry, &QAbstractButton::toggled, this, &DoorCardholderEditRule::SlotToggleEdit);
    connect(m_pKeyword, &QLineEdit::textChanged, m_pProxy, &UlvoProxyModel::SetFilterText);
    connect(m_pKeyword, &QLineEdit::textChanged, m_pProxy, &QSortFilterProxyModel::invalidate);
    connect(m_pProxy, &QAbstractItemModel::layoutChanged, this, &DoorCardholderEditRule::ShowTableOrHint);
    connect(m_pProxy, &QAbstractItemModel::rowsInserted, this, &DoorCardholderEditRule::ShowTableOrHint);
    connect(m_pProxy, &QAbstractItemModel::rowsRemoved, this, &DoorCardholderEditRule::ShowTableOrHint);
}

QList<int> DoorCardholderEditRule::ParseIds(const QString& text)
{
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(',')))
        ids << part.toInt();
    return ids;
}

void DoorCardholderEditRule::SetData(const QMap<int, QVariant>& record)
{
    const QString ids = record.value(DoorCardholder::ROLE_ACSRULE_IDS).toString();
    m_recordIds = ParseIds(ids);
    m_recordNames = record.value(DoorCardholder::ROLE_ACSRULE_NAME_LIST).toString().split(QLatin1Char(','));
    m_committed = QSet<int>(m_recordIds.begin(), m_recordIds.end());
    m_blLoaded = false;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("EnumAccessRule"), 1,
               GetHbIdByWidget(this), Json::Value(),
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderEditRule>(this, &DoorCardholderEditRule::EnumAccessRuleBack)));
}

void DoorCardholderEditRule::EnumAccessRuleBack(bool ok, const Json::Value& data)
{
    const Json::Value& rules = ok && data.isObject() ? data["data"] : Json::Value();
    if (!ok || !rules.isArray()) {
        // Read as "no rules", a failed list would untick every rule and the next save would
        // take them all from the cardholder: the page keeps out of the save instead.
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Failed to list the access rules of a cardholder");
        UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        ShowTableOrHint();
        return;
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    QSet<int> listed;
    for (const Json::Value& rule : rules) {
        const DoorAccessRule::Getter getter = DoorAccessRule::MakeGetter(rule);
        const int id = getter(DoorAccessRule::ROLE_ID).toInt();
        const QString name = getter(DoorAccessRule::ROLE_NAME).toString();
        listed.insert(id);
        auto* nameItem = new QStandardItem(name);
        nameItem->setData(id, kRuleIdRole);
        nameItem->setData(name, kRuleNameRole);
        nameItem->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        nameItem->setData(QVariant::fromValue(QMargins(4, 0, 0, 0)), ROLE_CELL_MARGINS);
        nameItem->setEditable(false);
        auto* apply = new QStandardItem;
        apply->setData(m_committed.contains(id), Qt::DisplayRole);
        apply->setData(id, kRuleIdRole);
        apply->setData(name, kRuleNameRole);
        apply->setEditable(false);
        m_pModel->appendRow({nameItem, apply});
    }
    m_unlisted.clear();
    const bool namesMatch = m_recordNames.size() == m_recordIds.size();
    for (int i = 0; i < m_recordIds.size(); ++i) {
        const int id = m_recordIds.at(i);
        // An empty part of the id text is no rule.
        if (id > 0 && !listed.contains(id))
            m_unlisted.append(qMakePair(id, namesMatch ? m_recordNames.at(i) : QString()));
    }
    m_blLoaded = true;
    Commit();
    ShowTableOrHint();
}

QList<int> DoorCardholderEditRule::GetTickedIds() const
{
    QList<int> ids;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex cell = m_pModel->index(row, 1);
        if (cell.data(Qt::DisplayRole).toBool())
            ids << cell.data(kRuleIdRole).toInt();
    }
    return ids;
}

QStringList DoorCardholderEditRule::GetTickedNames() const
{
    QStringList names;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex cell = m_pModel->index(row, 1);
        if (cell.data(Qt::DisplayRole).toBool())
            names << cell.data(kRuleNameRole).toString();
    }
    return names;
}

QSet<int> DoorCardholderEditRule::SelectedIds() const
{
    const QList<int> ticked = GetTickedIds();
    QSet<int> ids(ticked.begin(), ticked.end());
    for (const auto& rule : m_unlisted)
        ids.insert(rule.first);
    return ids;
}

QList<QPair<std::string, QVariant>> DoorCardholderEditRule::GetValues() const
{
    if (!m_blLoaded)
        return {};
    QStringList ids;
    for (int id : GetTickedIds())
        ids << QString::number(id);
    QStringList names = GetTickedNames();
    for (const auto& rule : m_unlisted) {
        ids << QString::number(rule.first);
        names << rule.second;
    }
    const RoleKeyMap& keys = DoorCardholderRoleKeys();
    return {{keys.at(DoorCardholder::ROLE_ACSRULE_IDS), ids.join(QLatin1Char(','))},
            {keys.at(DoorCardholder::ROLE_ACSRULE_NAME_LIST), names.join(QLatin1Char(','))}};
}

bool DoorCardholderEditRule::IsDirty()
{
    return m_blLoaded && SelectedIds() != m_committed;
}

bool DoorCardholderEditRule::IsDefault()
{
    return GetTickedIds().isEmpty();
}

void DoorCardholderEditRule::Commit()
{
    m_committed = SelectedIds();
}

bool DoorCardholderEditRule::Validate()
{
    if (!GetTickedIds().isEmpty())
        return true;
    UlvoMsgWidget::ShowMsgBox(this, RuleText("tq_common_select_one"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    return false;
}

void DoorCardholderEditRule::SlotToggleEdit(bool blEdit)
{
    {
        const QSignalBlocker blocker(m_pEditEntry);
        m_pEditEntry->setChecked(blEdit);
        m_pPreviewEntry->setChecked(!blEdit);
    }
    m_pHeader->SlotToggleEdit(blEdit);
    m_pDelegate->SetCheckBoxPreview(!blEdit);
    m_pTable->viewport()->update();
}

void DoorCardholderEditRule::ShowTableOrHint()
{
    m_pStack->setCurrentIndex(m_pProxy->rowCount() > 0 ? 1 : 0);
}

bool DoorCardholderEditRule::IsHintShown() const
{
    return m_pStack->currentIndex() == 0;
}
