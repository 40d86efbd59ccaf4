#pragma once
#include <QColor>
#include <QString>

// How a camera's state reads in the lists: its status text and colour, the text of a
// transitional flag, the tool tip of a disconnected camera and the lists' predicates. Below
// the apps, since the camera lists and the live view's alert settings both show it. GUI thread.

// A camera's state as a list shows it.
struct CamStatusDisplay
{
    int status = 0;
    QString text;
    QColor color;
};

// blDeleted and blEnabled are accepted for the callers' sake and change nothing: the status
// code already tells (2 deleted, 7 disabled).
CamStatusDisplay GetCamStatusTextColor(int status, int statusFlags, int recStorageStatus, bool blDisableRec,
                                       bool blDeleted, bool blEnabled);
QString GetCamStrSts(int statusFlags);
QString GetDisconnectedStatusTip(int status);
bool HasDisconnectedStatusTip(int status, int statusFlags);
bool IsCamStatusError(int status);
bool IsCamStatusSnapshotable(int status);
bool IsCamStatusLoading(int status, int statusFlags);
bool IsCamStsFlagBusy(int statusFlags);
bool IsValidCamId(int id);
