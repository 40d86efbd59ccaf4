/*
 * Sets up RecordNameEnableCmd for the file-name prefix; IsSetEvtPrefix() tells whether the stored
 * prefix was custom.
 */
#include "main/app/Camera/Command/Recording/CmdRecordPrefix.h"

#include "main/app/Camera/Model/CamInfo.h"

CmdRecordPrefixEnable::CmdRecordPrefixEnable()
    : RecordNameEnableCmd(
          24, 48, 46, [](const CamInfo& camInfo) { return camInfo.IsSetEvtPrefix(); },
          "Record prefix enable command abort")
{
}
