#pragma once

class UlvoSrcList;
struct PosDeviceInfo;

// The camera a POS device is paired with. The device's record keeps the camera as the
// logged-in server numbers it (the id its editor saves), whichever server owns the device,
// and the camera is one of that server's. Every reader of a stored pairing goes through here,
// so that the list, the editor, the preview and the alert pop-up find the same camera.
// Without a device store a device of the logged-in server still names its camera; one of a
// recording server names none.

// The logged-in server's id of the paired camera: 0 for none, and when the device's server
// has no camera of that id.
int GetPosPairedCamId(const UlvoSrcList* sources, int hbId, int storedId);
int GetPosPairedCamId(const UlvoSrcList* sources, const PosDeviceInfo& device);
// The id the device's server gives the paired camera: 0 for none, and when that server has
// no camera of that id.
int GetPosPairedCamIdOnServer(const UlvoSrcList* sources, int hbId, int storedId);
