#pragma once

// Where the e-map image view asks the live status of the items it paints: the tile,
// which answers from its e-map player's devices (-1 for cameras, 0 for the others when
// the device is not on its map).
class EmapStatusSource
{
public:
    virtual int GetEmapCamStatus(int hbId, int id) = 0;
    virtual int GetEmapDoorStatus(int hbId, int id) = 0;
    virtual int GetEmapIoStatus(int hbId, int id) = 0;
    virtual int GetEmapPosStatus(int hbId, int id) = 0;

protected:
    ~EmapStatusSource() = default;
};
