#pragma once
#include <QList>
#include <QString>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

class CameraCapInfo;
class CamInfo;
class UlvoMenuField;

// An event option for a camera application: its id and "vendor - application" ("ACAP" for
// the vendor "AXIS").
struct CameraAppOption
{
    int id;
    QString text;
};

// The applications of a camera's "AppList" that raise events, each with the id firstId
// shifted left by its "idx", computed unsigned. An index outside 0..maxIndex (where the id
// would leave the event mask) or one that is no number gives no option and is logged.
QList<CameraAppOption> CameraApplicationOptions(const Json::Value& list, quint32 firstId, int maxIndex);

// Shows the detection, input and intercom options of an event field by what the camera
// offers and adds its application options (ids from 0x1000000 up) that the field lacks.
// Options are never removed.
void ShowCameraEventOptions(UlvoMenuField* field, CameraCapInfo* cap, const CamInfo* camera);
