// Feeds arbitrary replies to the configuration export and import: the export wizard's folder
// list (Share List), the import wizard's folder and file lists (Share List, ArchiveEnum) and
// the import table's camera list (ArchiveCamEnum), whose rows are then read back for the
// import request. Whatever arrives, the folder and file choices and the chosen cameras are
// read without a crash, a throw or a hang.
#include "FuzzInputCleanup.h"
// The folder list and the import table are made once and keep what each reply put in them,
// and most inputs send a request that the network thread answers while the next input runs:
// leaks are checked for at exit.
#include "FuzzLeakChecksAtExit.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Archive/CamExportWizard.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "main/app/Camera/Archive/CamImportTable.h"
#include "main/app/Camera/Archive/CamImportWizard.h"

#include <QApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <cstdint>
#include <cstdlib>

// The network stack's TLS library keeps per-process state that it frees at no point.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libcrypto.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_camera_archiving";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    // A folder named "public" sends a request, which starts the network thread: it is stopped
    // before the process ends.
    static const bool stopsNetworkAtExit = std::atexit([] { UlvoNetworkMgr::Shutdown(); }) == 0;
    (void)stopsNetworkAtExit;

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

    {
        // Made afresh for each input: a folder named "public" asks for its files at once, and
        // the page's destructor aborts that request.
        ImportArchiveSelector archives;
        archives.ShareFolderCallback(true, reply);
        archives.ArchiveCallback(true, reply);
        (void)archives.GetSource()->currentData();
        (void)archives.GetArchive()->currentData();
        int result = 0;
        archives.ValidatePage(&result);
        archives.ShareFolderCallback(false, reply);
        archives.ArchiveCallback(false, reply);
    }
    // An empty file list is told in a notice, a window of its own that no event loop closes here.
    QList<QPointer<QWidget>> notices;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<UlvoMsgWidget*>(widget))
            notices.append(widget);
    }
    for (const QPointer<QWidget>& notice : notices)
        delete notice.data();
    return 0;
}
