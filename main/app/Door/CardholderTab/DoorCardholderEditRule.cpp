#include "main/app/Door/CardholderTab/DoorCardholderEditRule.h"

#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorApplyPicker.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMargins>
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
    m_pPicker = new DoorApplyPicker({RuleText("tq_common_edit_mode"), RuleText("tq_common_preview_mode"),
                                     RuleText("axis_access_controller_access_rule"), RuleText("tq_common_common_apply"),
                                     RuleText("smartsearch_no_item_list")},
                                    this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPicker);
}

QStandardItemModel* DoorCardholderEditRule::GetModel() const
{
    return m_pPicker->GetModel();
}

UlvoProxyModel* DoorCardholderEditRule::GetProxy() const
{
    return m_pPicker->GetProxy();
}

UlvoFilterTextBar* DoorCardholderEditRule::GetKeywordBox() const
{
    return m_pPicker->GetFilterBox();
}

UlvoTableDelegate* DoorCardholderEditRule::GetDelegate() const
{
    return m_pPicker->GetDelegate();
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
        m_pPicker->ShowTableOrHint();
        return;
    }
    GetModel()->removeRows(0, GetModel()->rowCount());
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
        GetModel()->appendRow({nameItem, apply});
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
    m_pPicker->ShowTableOrHint();
}

QList<int> DoorCardholderEditRule::GetTickedIds() const
{
    QList<int> ids;
    for (int row = 0; row < GetModel()->rowCount(); ++row) {
        const QModelIndex cell = GetModel()->index(row, 1);
        if (cell.data(Qt::DisplayRole).toBool())
            ids << cell.data(kRuleIdRole).toInt();
    }
    return ids;
}

QStringList DoorCardholderEditRule::GetTickedNames() const
{
    QStringList names;
    for (int row = 0; row < GetModel()->rowCount(); ++row) {
        const QModelIndex cell = GetModel()->index(row, 1);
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
    m_pPicker->SlotToggleEdit(blEdit);
}

bool DoorCardholderEditRule::IsHintShown() const
{
    return m_pPicker->IsHintShown();
}
