#pragma once
#include "main/app/Camera/Command/Recording/RecordNameEnable.h"

// The file-name prefix field (46) follows the custom prefix box (48).
class CmdRecordPrefixEnable : public RecordNameEnableCmd
{
    Q_OBJECT
public:
    CmdRecordPrefixEnable();
};
