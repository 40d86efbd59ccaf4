// Feeds arbitrary replies to the configuration export and import: the export wizard's folder
// list (Share List) and the import table's camera list (ArchiveCamEnum), whose rows are then
// read back for the import request. Whatever arrives, the folder choice and the chosen
// cameras are read without a crash, a throw or a hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Archive/CamExportWizard.h"
#include "main/app/Camera/Archive/CamImportTable.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_camera_archiving";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    static ExportFolderSelector* folders = new ExportFolderSelector;
    folders->ShareFolderCallback(true, reply);
    (void)folders->GetChosenFolder();

    static CamImportTable* table = new CamImportTable(nullptr);
    table->GetModel()->removeRows(0, table->GetModel()->rowCount());
    table->SetMaxQuota(1000.5);
    table->ArchiveInfoBack(true, reply);
    for (int row = 0; row < table->GetModel()->rowCount(); ++row)
        table->GetModel()->item(row, CamImportTable::COL_CHECK)->setData(true, CamImportTable::kValueRole);
    (void)table->GetImportCamList();
    return 0;
}
