/*
 * Fills the external input widgets of a camera: the switch, the module combo and the port menu.
 * The load command sets all three from the stored camera and the modules on offer; the select
 * command runs on a new module choice and replaces just the ports. Both read the port names from
 * the same IOModuleCap, by the module id kept as item data in the combo.
 */
#include "main/app/Camera/Command/Events/CmdIOModule.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Fields/ExtDIPortMenu.h"
#include "main/app/Camera/Model/RecServerLists.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum { INDEX_EXT_DI = 103, INDEX_MODULE = 104, INDEX_PORTS = 105, W_IO_MODULE = 47, TEXT_ALL_PORTS = 1044 };
} // namespace

CmdIOModuleLoad::CmdIOModuleLoad() : AbstractCamEditCmd(STEP_LOAD, 5, W_IO_MODULE) {}

void CmdIOModuleLoad::Execute()
{
    if (!CheckCameraEdit() || !CheckCamInfo() || !CheckEditors({INDEX_EXT_DI, INDEX_MODULE, INDEX_PORTS})) {
        CMD_LOG(LOG_INFO, "Load IOModule command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* box = qobject_cast<QAbstractButton*>(edit->GetEditor(INDEX_EXT_DI, {}));
    auto* combo = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_MODULE, {}));
    auto* menu = qobject_cast<ExtDIPortMenu*>(edit->GetEditor(INDEX_PORTS, {}));
    IOModuleCap* modules = edit->GetIOModuleCap();
    // CheckEditors has passed by now, but qobject_cast still gives null for a widget of another
    // class.
    if (!box || !combo || !menu) {
        CMD_LOG(LOG_ERROR, "I/O module widgets are of another kind");
        return;
    }
    const CamInfo* camera = edit->GetCamInfo();
    const bool stored = camera->IsExtDIEnabled();
    const int storedModule = camera->GetExtDIDev();
    const int storedPorts = camera->GetExtDIPorts();
    // The tab asks the editor for a new run on these widgets' changes: not while this runs.
    const UlvoSignalBlocker blocker(QList<QObject*>{box, combo});

    // Without a module the three widgets are switched off, while the box keeps its check mark and
    // the combo its items.
    if (!modules || !modules->HasModule()) {
        box->setEnabled(false);
        combo->setEnabled(false);
        menu->EnableTriggerButton(false);
        menu->SetTriggerButtonText(GetText(TEXT_ALL_PORTS));
        return;
    }
    const QMap<int, QString> names = modules->GetModuleNames();
    const bool found = names.contains(storedModule);
    // firstKey needs a map that is not empty, so this relies on HasModule. QMap is sorted by key:
    // with modules 2 and 7 and a stored 5, module 2 is shown, the box is unchecked and all its
    // ports are chosen.
    const int shown = found ? storedModule : names.firstKey();
    box->setEnabled(true);
    box->setChecked(found && stored);
    combo->clear();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        if (!it.value().isEmpty())
            combo->AddItem(it.value(), it.key());
    }
    // Searched by id, not by row, as modules with an empty name get no row. For such a module
    // findData gives -1 and nothing is selected.
    combo->setCurrentIndex(combo->findData(shown, Qt::UserRole));
    menu->SetPorts(modules->GetPortNames(shown));
    if (found)
        menu->Import(storedPorts);
    else
        menu->SlotCheckAllExtDI();
    // Follows the box as set above, so a stored module that is gone leaves the combo and the menu
    // off.
    combo->setEnabled(box->isChecked());
    menu->EnableTriggerButton(box->isChecked());
}

CmdIOModuleSelect::CmdIOModuleSelect() : AbstractCamEditCmd(STEP_LOAD, 5, W_IO_MODULE) {}

void CmdIOModuleSelect::Execute()
{
    if (!CheckCameraEdit() || !CheckEditors({INDEX_MODULE, INDEX_PORTS})) {
        CMD_LOG(LOG_INFO, "Select IOModule command abort");
        return;
    }
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* combo = qobject_cast<UlvoComboBox*>(edit->GetEditor(INDEX_MODULE, {}));
    auto* menu = qobject_cast<ExtDIPortMenu*>(edit->GetEditor(INDEX_PORTS, {}));
    // Without a combo, or with item data that is no number, the id is 0, which the test below
    // takes as no module.
    const int id = combo ? combo->GetCurrentData(0).toInt() : 0;
    IOModuleCap* modules = edit->GetIOModuleCap();
    if (id == 0 || !menu || !modules) {
        CMD_LOG(LOG_ERROR, "Failed to load IOModule ports");
        return;
    }
    menu->SetPorts(modules->GetPortNames(id));
    menu->SlotCheckAllExtDI();
}
