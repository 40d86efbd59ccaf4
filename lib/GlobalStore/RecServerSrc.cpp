#include "lib/GlobalStore/RecServerSrc.h"

void RecServerSrc::Reset()
{
    type = 0;
    name.clear();
    hbId = -1;
    cameras.clear();
    deletedCameras.clear();
    ioModules.clear();
    posDevices.clear();
}

bool RecServerSrc::Equals(const RecServerSrc& other) const
{
    return type == other.type && hbId == other.hbId && id == other.id;
}
