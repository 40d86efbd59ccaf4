#pragma once
#include "media/src/VideoSourceInfo.h"

// What the registry tells the owner of a pipeline (the media agent). Called on the
// module and demux threads, never while the registry holds its own mutex.
class PipelineOwnerIF
{
public:
    virtual ~PipelineOwnerIF() = default;
    virtual void ModuleReady(int id) = 0;
    virtual void ModuleUnReg(int id, int moduleCount) = 0;
    virtual void ThreadChg(int threadCount) = 0;
    virtual void CheckCreateModuleSts(int demuxRtn) = 0;
    virtual VideoSourceInfo GetVideoSourceInfo() = 0;
};
