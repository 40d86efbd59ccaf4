#pragma once
#include "lib/GlobalStore/UlvoSrcList.h"

#include <QString>

struct ReplyReading;
struct ReplyTextReading;

// The readers of the device store's long replies, run on the network thread: each builds its
// lists there into the shared result the awaited reply's callback takes, and refuses a list
// past what a site holds. A reader of a reply's text returns false for a text of another
// shape, which is then left to the parse and the reader of the parsed reply.

// The text that names a deleted camera, after its name.
QString DeletedCameraSuffix();

void ReadCameraListReply(ReplyReading& reading, const QString& deletedSuffix, UlvoSrcList::CamListRead& read);
bool ReadCameraListText(ReplyTextReading& text, const QString& deletedSuffix, UlvoSrcList::CamListRead& read);
bool ReadPosDeviceText(ReplyTextReading& text, UlvoSrcList::PosRead& read);
void ReadPosDeviceReply(ReplyReading& reading, UlvoSrcList::PosRead& read);
void ReadGroupMountReply(ReplyReading& reading, UlvoSrcList::GroupMountRead& read);
