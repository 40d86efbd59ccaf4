#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

class CamInfo;

// The custom folder or prefix field follows its box: unticked it shows "Same as the camera's
// name" and is disabled; ticked it offers the camera's name, or for a saved camera whose
// folder (prefix) was customised, the stored one.
class RecordNameEnableCmd : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    RecordNameEnableCmd(int w, int boxIndex, int fieldIndex, bool (*storedCustom)(const CamInfo&),
                        const char* abortLine);
    void Execute(const CamEditCmdParams& params) override;

private:
    int boxIndex;
    int fieldIndex;
    bool (*storedCustom)(const CamInfo&);
    const char* abortLine;
};
