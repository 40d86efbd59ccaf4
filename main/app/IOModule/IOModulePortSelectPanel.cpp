/*
 * Offers the modules of the selected server and a list of port numbers to filter by. Changes flow
 * one way: the source combo rebuilds the device list, which rebuilds the port list, while a change
 * of devices rebuilds the ports alone. The last server id and module list are remembered so that a
 * repeated signal with unchanged data keeps the user's choices.
 */
#include "main/app/IOModule/IOModulePortSelectPanel.h"

#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/Text/TextLookup.h"

#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Compares position by position, so a changed order counts as a difference. The port count is
// included because the port list depends on it: a module going from 4 to 8 ports must cause a
// rebuild.
bool SameModules(const QList<SrcItemInfo>& a, const QList<SrcItemInfo>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!a[i].Equals(b[i]) || a[i].name != b[i].name || a[i].ioPorts.size() != b[i].ioPorts.size())
            return false;
    return true;
}
} // namespace

IOModulePortSelectPanel::IOModulePortSelectPanel(QWidget* parent, UlvoSrcComboBox* source)
    : QWidget(parent), m_pSource(source)
{
    m_pDevices = new UlvoMultiSelectField(this);
    m_pPorts = new UlvoMultiSelectField(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pDevices);
    layout->addWidget(m_pPorts);
    AddRevertable(m_pDevices);
    AddRevertable(m_pPorts);
    connect(m_pSource, &UlvoSrcComboBox::SigActive, this, &IOModulePortSelectPanel::SlotUpdateDeviceList);
    connect(m_pDevices, &UlvoMultiSelectField::SigActivated, this, &IOModulePortSelectPanel::SlotUpdatePortList);
    SlotUpdateDeviceList();
}

QList<SrcItemInfo> IOModulePortSelectPanel::SourceModules(int* serverId) const
{
    const QVariant data = m_pSource->CurrentData();
    // An entry that holds no server source is replaced by a default-constructed one.
    const RecServerSrc source = data.canConvert<RecServerSrc>() ? data.value<RecServerSrc>() : RecServerSrc();
    if (serverId)
        *serverId = source.hbId;
    return source.ioModules;
}

void IOModulePortSelectPanel::SlotUpdateDeviceList()
{
    int serverId = -1;
    const QList<SrcItemInfo> modules = SourceModules(&serverId);
    if (serverId == m_nLastServerId && SameModules(modules, m_modules))
        return;
    m_nLastServerId = serverId;
    m_modules = modules;
    {
        // Keeps the rebuild from triggering SlotUpdatePortList on a half-filled list; it is called
        // once below, after the block ends.
        const QSignalBlocker quiet(m_pDevices);
        m_pDevices->RebuildMenu();
        const int all = GetTextIdByKey(QStringLiteral("tq_common_categ_all_device"));
        m_pDevices->AddSelectAll(all, all);
        if (!modules.isEmpty())
            m_pDevices->AddSeparator();
        for (const SrcItemInfo& module : modules)
            m_pDevices->AddOption(module.id, module.name, module.name);
        m_pDevices->EndAddOptions();
        m_pDevices->ResetToDefault();
    }
    SlotUpdatePortList();
}

void IOModulePortSelectPanel::SlotUpdatePortList()
{
    const QList<int> selected = m_pDevices->GetSelectedIds();
    // A set: a site's 10,000 modules, each looked up among as many checked ones.
    const QSet<int> checked(selected.begin(), selected.end());
    // The largest count, not the sum: checked modules with 4 and 8 ports give 8 entries, with ids
    // 0 to 7 labelled 1 to 8. If no listed module is checked, only the all-ports entry remains.
    int ports = 0;
    for (const SrcItemInfo& module : SourceModules(nullptr))
        if (checked.contains(module.id))
            ports = qMax(ports, module.ioPorts.size());
    const QSignalBlocker quiet(m_pPorts);
    m_pPorts->RebuildMenu();
    const int all = GetTextIdByKey(QStringLiteral("camera_iomodule_all_ports"));
    m_pPorts->AddSelectAll(all, all);
    if (ports > 0)
        m_pPorts->AddSeparator();
    const QString portText = TranslateTextKey("camera_io_port");
    for (int id = 0; id < ports; ++id) {
        const QString text = QStringLiteral("%1 %2").arg(portText).arg(id + 1);
        m_pPorts->AddOption(id, text, text);
    }
    m_pPorts->EndAddOptions();
    m_pPorts->ResetToDefault();
}

// Only the ports are returned; the device choice has to be read through GetDeviceField.
QStringList IOModulePortSelectPanel::GetConditionValues() const
{
    return m_pPorts->GetConditionValues();
}

bool IOModulePortSelectPanel::IsUnderMouse(const QPoint& globalPos)
{
    return m_pDevices->IsUnderMouse(globalPos) || m_pPorts->IsUnderMouse(globalPos);
}
