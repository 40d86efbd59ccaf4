#pragma once
#include "main/app/Camera/Command/Recording/RecordNameEnable.h"

// The archive folder field (45) follows the custom folder box (47).
class CmdRecordFolderEnable : public RecordNameEnableCmd
{
    Q_OBJECT
public:
    CmdRecordFolderEnable();
};
