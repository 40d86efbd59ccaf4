/*
 * Sets up RecordNameEnableCmd for the archive folder; IsSetRecFolder() tells whether the stored
 * folder was custom.
 */
#include "main/app/Camera/Command/Recording/CmdRecordFolder.h"

#include "main/app/Camera/Model/CamInfo.h"

CmdRecordFolderEnable::CmdRecordFolderEnable()
    : RecordNameEnableCmd(
          23, 47, 45, [](const CamInfo& camInfo) { return camInfo.IsSetRecFolder(); },
          "Record folder enable command abort")
{
}
