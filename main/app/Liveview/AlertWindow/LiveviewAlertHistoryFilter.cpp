/*
 * Lets the user choose source, devices, alert types, viewed state and lock state, and turns the
 * choice into JSON request parameters. SetSourceList fills the source combo, and
 * SlotUpdateCamTable rebuilds the device list from the source picked there. Commit runs the base
 * class's commit and then BuildFilterParam, which reads the fields and replaces m_filterParam as a
 * whole. Between commits the fields may change freely while GetFilterParam goes on returning the
 * last result.
 */
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryFilter.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStandardItemModel>
#include <QStringList>
#include <vector>

namespace {
const int kDeviceCamera = 1;
const int kDeviceIoModule = 16;
const int kDevicePos = 256;
const int kAnalyticsOption = 16;
// BuildFilterParam puts these bits in place of the single option id 16, so one menu entry asks for
// the general analytics bit and its eight kinds.
const int kAnalyticsBits = 0x1FF0; // every analytics kind, 16 to 4096
const int kAppEventOption = 0x1000000;
const int kAppEventBits = 0x7F000000; // every application event bit, 0x1000000 to 0x40000000

// Stores the text id beside the placeholder, so the item can be given its text in the current
// language. The index is taken after the add, as the new item is the last one.
void AddTextItem(UlvoComboBox* combo, const char* placeholder, int value, int textId, bool conditionText)
{
    combo->AddItem(QString::fromLatin1(placeholder), value);
    const int index = combo->count() - 1;
    combo->setItemData(index, textId, TextIdRole);
    if (conditionText)
        combo->setItemData(index, textId, ConditionTextIdRole);
}

// Resets first, so that it is the default choice that gets committed.
void ResetAndCommit(UlvoComboBox* combo)
{
    combo->ResetToDefault();
    combo->Commit();
}
} // namespace

LiveviewAlertHistoryFilter::LiveviewAlertHistoryFilter(QWidget* parent) : UlvoFilterWidget(parent, false)
{
    setUpdatesEnabled(false);
    m_pSourceCombo = new UlvoComboBox(this);
    // The slot uses m_pDeviceList, which is built last. The combo has no items until
    // SetSourceList, so its index must not be made to change inside this constructor.
    connect(m_pSourceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LiveviewAlertHistoryFilter::SlotUpdateCamTable);
    AddFilterItem(0, 3210, m_pSourceCombo, false, 0);

    m_pTypeField = new UlvoMultiSelectField(this);
    m_pTypeField->AddSelectAll(3353, 3353);
    m_pTypeField->AddSeparator();
    // The first number is the option's id and also its reason bits, apart from the two constants
    // that are widened later. 0xe30000 joins 0x10000, 0x20000, 0x200000, 0x400000 and 0x800000;
    // 0xc0000 joins 0x40000 and 0x80000.
    const QList<QPair<int, int>> options = {{1, 3713},
                                            {2, 3706},
                                            {4, 3716},
                                            {0x4000, 3714},
                                            {8, 3708},
                                            {kAppEventOption, 1537},
                                            {kAnalyticsOption, 3421},
                                            {0xe30000, 3416},
                                            {0xc0000, 4939}};
    for (const auto& option : options)
        m_pTypeField->AddOptionById(option.first, option.second, option.second);
    m_pTypeField->EndAddOptions();
    AddFilterItem(0, 3457, m_pTypeField, true, 0);

    m_pViewedCombo = new UlvoComboBox(this);
    AddTextItem(m_pViewedCombo, "NO", 1, 2255, false);
    AddTextItem(m_pViewedCombo, "YES", 2, 2256, false);
    ResetAndCommit(m_pViewedCombo);
    AddFilterItem(0, 1612, m_pViewedCombo, true, 0);

    m_pLockCombo = new UlvoComboBox(this);
    AddTextItem(m_pLockCombo, "YES", 2, 1497, true);
    AddTextItem(m_pLockCombo, "NO", 1, 1490, true);
    ResetAndCommit(m_pLockCombo);
    AddFilterItem(0, 1572, m_pLockCombo, true, 0);

    m_pDeviceList = new FilterCamList(this, FilterCamList::ModeDevice);
    AddFilterItem(1, 2803, m_pDeviceList, true, 1);
    setUpdatesEnabled(true);
    RetranslateFilter();
}

void LiveviewAlertHistoryFilter::SetSourceList(const QList<RecServerSrc>& sources)
{
    // Without the blocker, clearing and filling the combo would run SlotUpdateCamTable for index
    // changes along the way. That is why the slot is called by hand for index 0 below.
    const QSignalBlocker quiet(m_pSourceCombo);
    m_pSourceCombo->clear();
    for (const RecServerSrc& source : sources)
        m_pSourceCombo->AddItem(source.name, QVariant::fromValue(source));
    // With no source the device list is emptied and committed. m_filterParam keeps its value here,
    // as it does for a filled list, until the next Commit.
    if (sources.isEmpty()) {
        m_pDeviceList->SetCameras({});
        m_pDeviceList->Commit();
        return;
    }
    m_pSourceCombo->setCurrentIndex(0);
    m_pSourceCombo->Commit();
    SlotUpdateCamTable(0);
    m_pDeviceList->Commit();
}

void LiveviewAlertHistoryFilter::SlotUpdateCamTable(int Index)
{
    // An index without data, such as -1 for an empty combo, yields a default-constructed source.
    const RecServerSrc source = m_pSourceCombo->itemData(Index).value<RecServerSrc>();
    std::vector<FilterCamList::CamRow> rows;
    const auto add = [&rows](int id, int type, const QString& name, const char* format) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, format, id, name.toUtf8().constData());
        // In device mode the second role carries the device type.
        rows.push_back(FilterCamList::CamRow{id, type, name, true});
    };
    for (const SrcItemInfo& cam : source.cameras)
        add(cam.id, kDeviceCamera, cam.name, "Add too filter device model, id = [%d], name = [%s]");
    for (const SrcItemInfo& module : source.ioModules)
        add(module.id, kDeviceIoModule, module.name, "Add too filter device model, id = [%d], name = [%s]");
    for (const PosDeviceInfo& pos : source.posDevices)
        add(pos.id, kDevicePos, pos.name, "Add to filter device model, id = [%d], name = [%s]");
    // Painting is held back while the rows are replaced, so the list is drawn once with its new
    // content.
    m_pDeviceList->setUpdatesEnabled(false);
    m_pDeviceList->SetCameras(rows);
    m_pDeviceList->setUpdatesEnabled(true);
}

void LiveviewAlertHistoryFilter::RetranslateFilter()
{
    UlvoFilterWidget::RetranslateFilter();
    if (!m_pDeviceList)
        return; // the base retranslates while it is built, before the entries exist
    m_pViewedCombo->RetranslateItems();
    m_pLockCombo->RetranslateItems();
    m_pTypeField->RetranslateMenu();
    m_pDeviceList->UpdateHeaderText();
}

void LiveviewAlertHistoryFilter::Commit()
{
    // The base goes first, so the parameters are read from the fields as its commit leaves them.
    UlvoFilterWidget::Commit();
    BuildFilterParam();
}

void LiveviewAlertHistoryFilter::ResetToDefault()
{
    UlvoFilterWidget::ResetToDefault();
    // Commits through the override above, so m_filterParam is rebuilt from the defaults at once.
    Commit();
}

bool LiveviewAlertHistoryFilter::IsEntryOn(QWidget* field) const
{
    // A field that has no check box counts as switched off.
    const UlvoCheckBox* check = GetItemCheckBox(field);
    return check && check->isChecked();
}

void LiveviewAlertHistoryFilter::BuildFilterParam()
{
    const bool devicesFiltered = IsEntryOn(m_pDeviceList);
    const QStandardItemModel* model = m_pDeviceList->GetSourceModel();
    QStringList camIds, moduleIds;
    Json::Value devices(Json::arrayValue);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The display role of column 0 holds the row's tick as a bool. With the device entry
        // switched off the ticks are ignored and every device of the source is listed.
        if (devicesFiltered && !index.data(Qt::DisplayRole).toBool())
            continue;
        const int id = index.data(FilterCamList::CamIdRole).toInt();
        // In this list the server id role holds the device type that SlotUpdateCamTable put there.
        // Cameras 3 and 7 with module 2 give camIdList "3,7" and ioModuleIdList "2".
        switch (index.data(FilterCamList::ServerIdRole).toInt()) {
        case kDeviceCamera:
            camIds.append(QString::number(id));
            break;
        case kDeviceIoModule:
            moduleIds.append(QString::number(id));
            break;
        case kDevicePos: {
            Json::Value device;
            device["deviceType"] = kDevicePos;
            device["idOnHost"] = id;
            devices.append(device);
            break;
        }
        default:
            break;
        }
    }
    Json::Value param(Json::objectValue);
    // The three device keys are present even when they are empty; type, viewed and lock appear
    // only when their entry is switched on.
    param["deviceList"] = devices;
    param["camIdList"] = camIds.join(QLatin1Char(',')).toStdString();
    param["ioModuleIdList"] = moduleIds.join(QLatin1Char(',')).toStdString();
    if (IsEntryOn(m_pTypeField)) {
        int mask = 0;
        for (int id : m_pTypeField->GetSelectedIds()) {
            // Two option ids stand for whole ranges of bits, the others go in as they are. Options
            // 1 and 16 give 0x1 | 0x1FF0 = 0x1FF1; an empty selection sends 0.
            if (id == kAnalyticsOption)
                mask |= kAnalyticsBits;
            else if (id == kAppEventOption)
                mask |= kAppEventBits;
            else
                mask |= id;
        }
        param["type"] = mask;
    }
    if (IsEntryOn(m_pViewedCombo))
        param["viewed"] = m_pViewedCombo->currentData().toInt();
    if (IsEntryOn(m_pLockCombo))
        param["lock"] = m_pLockCombo->currentData().toInt();
    m_filterParam = param;
}
