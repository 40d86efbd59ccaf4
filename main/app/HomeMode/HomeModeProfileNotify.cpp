#include "main/app/HomeMode/HomeModeProfileNotify.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Widget/UlvoDisableMask.h"
#include "lib/Text/TextLookup.h"
#include "main/app/HomeMode/HomeModeRules.h"
#include "main/app/Notification/Text/NotifyEventText.h"
#include "main/app/Notification/Grid/NotifySettingsDelegate.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSet>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const int kRoleItemGroup = 922;
const int kRoleEventKey = 924;
const int kRoleEventType = 4667;
const int kRoleRowKind = 2568;
const int kRoleCheckCell = 3589;

QStandardItem* CheckCell(bool on)
{
    auto* item = new QStandardItem;
    item->setData(on, Qt::DisplayRole);
    item->setData(true, kRoleCheckCell);
    item->setEditable(false);
    return item;
}
} // namespace

std::optional<QList<NotifyFilterItem>> SortedNotifyEntries(const Json::Value& eventList)
{
    QList<NotifyFilterItem> entries;
    if (!eventList.isNull() && eventList.type() != Json::arrayValue)
        return std::nullopt;
    for (Json::ArrayIndex i = 0; !eventList.isNull() && i < eventList.size(); ++i) {
        NotifyFilterItem entry(NotifyFilterItem::KIND_EVENT);
        if (!entry.FromJson(eventList[i]))
            return std::nullopt;
        entries << entry;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const NotifyFilterItem& a, const NotifyFilterItem& b) { return a.GetGroup() < b.GetGroup(); });
    // The server keeps one filter per event type and the save names each type once: an event
    // type listed again (under another group) is the same setting, so only its first place in
    // the page's order counts. Two rows for one setting would disagree with each other, and the
    // page would call itself changed with nothing touched.
    QSet<QString> seen;
    for (auto it = entries.begin(); it != entries.end();) {
        if (seen.contains(it->GetKey())) {
            ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_WARN,
                     "The home-mode notification list repeats event type %s (group %s): the first one is used",
                     qPrintable(it->GetKey()), qPrintable(it->GetGroup()));
            it = entries.erase(it);
        } else {
            seen.insert(it->GetKey());
            ++it;
        }
    }
    return entries;
}

HomeModeProfileNotify::HomeModeProfileNotify(QWidget* parent) : HomeModeProfilePage(parent)
{
    m_pTable = CreateGridTable(this, false);
    m_pHeader = new UlvoCheckBoxHeaderView(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pDelegate = new NotifySettingsDelegate(m_pTable, m_pTable, false);
    m_pModel = new QStandardItemModel(0, 5, m_pTable);
    m_pProxy = new UlvoGroupFilterModel(m_pTable);
    m_pProxy->setSourceModel(m_pModel);
    m_pMask = new UlvoDisableMask(m_pTable);
    m_pTable->setMinimumSize(667, 390);
    m_pTable->setModel(m_pProxy);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pTable->SetAutoUnsetCursor(false);
    m_pTable->SetupHeaderResize(true, {});
    const int stretches[] = {344, 108, 108, 108};
    for (int column = 0; column < 4; ++column)
        m_pTable->SetColumnStretch(column, stretches[column]);
    m_pTable->setColumnHidden(4, true);
    for (int column = 1; column <= 3; ++column)
        UlvoCheckBoxHeaderView::SetCheckBoxColumn(column, m_pModel, Qt::DisplayRole, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTable);
    connect(m_pDelegate, &UlvoGridDelegate::SigGroupClicked, m_pProxy, &UlvoGroupFilterModel::SlotSetGroupExpand,
            Qt::QueuedConnection);
    Retranslate();
}

void HomeModeProfileNotify::Retranslate()
{
    m_pModel->setHeaderData(0, Qt::Horizontal, TranslateTextKey("tq_notification_event"), Qt::EditRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_pModel->setHeaderData(1, Qt::Horizontal, TranslateTextKey("tq_notification_email_notification"), Qt::EditRole);
    m_pModel->setHeaderData(2, Qt::Horizontal, TranslateTextKey("tq_notification_sms_notification"), Qt::EditRole);
    m_pModel->setHeaderData(3, Qt::Horizontal, TranslateTextKey("tq_pushservice_pushservice_mobile"), Qt::EditRole);
}

bool HomeModeProfileNotify::Refresh(const Json::Value& info)
{
    const std::optional<QList<NotifyFilterItem>> entries = SortedNotifyEntries(info["notify_event_list"]);
    if (!entries) {
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Cannot read the home-mode notification list");
        return false;
    }
    m_loaded = *entries;
    m_changed.clear();
    m_pTable->setUpdatesEnabled(false);
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_rows.clear();
    QString group;
    bool first = true;
    for (const NotifyFilterItem& entry : qAsConst(m_loaded)) {
        if (!entry.IsVisible())
            continue;
        if (first || entry.GetGroup() != group) {
            first = false;
            group = entry.GetGroup();
            QStandardItem* title = CreateGroupTitleItem(group, true);
            title->setText(EventGroupTypeText(group));
            m_pModel->appendRow(title);
        }
        auto* name = new QStandardItem(EventTypeText(entry.GetKey()));
        name->setToolTip(name->text());
        name->setData(group, kRoleItemGroup);
        name->setData(entry.GetKey(), kRoleEventKey);
        name->setData(entry.GetKey(), kRoleEventType);
        name->setData(0, kRoleRowKind);
        name->setEditable(false);
        RowCells cells{CheckCell(entry.GetMail()), CheckCell(entry.GetSms()), CheckCell(entry.GetMobile())};
        m_pModel->appendRow({name, cells.mail, cells.sms, cells.mobile, new QStandardItem});
        m_rows.insert(entry.GetKey(), cells);
    }
    if (m_pProxy->rowCount() > 1)
        m_pTable->selectRow(1);
    m_pTable->setUpdatesEnabled(true);
    m_pTable->setEnabled(CanEdit());
    return true;
}

bool HomeModeProfileNotify::IsDirty()
{
    m_changed.clear();
    for (const NotifyFilterItem& entry : qAsConst(m_loaded)) {
        const auto row = m_rows.constFind(entry.GetKey());
        if (row == m_rows.constEnd())
            continue;
        const bool mail = row->mail->data(Qt::DisplayRole).toBool();
        const bool sms = row->sms->data(Qt::DisplayRole).toBool();
        const bool mobile = row->mobile->data(Qt::DisplayRole).toBool();
        if (mail != entry.GetMail() || sms != entry.GetSms() || mobile != entry.GetMobile())
            m_changed << NotifyFilterItem(NotifyFilterItem::KIND_EVENT, entry.GetKey(), mail, sms, mobile, false);
    }
    return !m_changed.isEmpty();
}

void HomeModeProfileNotify::Revert()
{
    if (!IsDirty())
        return;
    int next = 0;
    for (const NotifyFilterItem& entry : qAsConst(m_loaded)) {
        if (next >= m_changed.size())
            break;
        if (entry.GetKey() != m_changed.at(next).GetKey())
            continue;
        const RowCells cells = m_rows.value(entry.GetKey());
        cells.mail->setData(entry.GetMail(), Qt::DisplayRole);
        cells.sms->setData(entry.GetSms(), Qt::DisplayRole);
        cells.mobile->setData(entry.GetMobile(), Qt::DisplayRole);
        ++next;
    }
    m_changed.clear();
}

Json::Value HomeModeProfileNotify::SaveParams()
{
    Json::Value params(Json::objectValue);
    for (const NotifyFilterItem& entry : qAsConst(m_loaded)) {
        Json::Value& member = params[entry.GetKey().toStdString()];
        entry.ToJson(member);
    }
    for (const NotifyFilterItem& entry : qAsConst(m_changed)) {
        Json::Value& member = params[entry.GetKey().toStdString()];
        entry.ToJson(member);
    }
    return params;
}
