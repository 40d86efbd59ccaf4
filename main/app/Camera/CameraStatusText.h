#pragma once
#include <QString>

// How a device's state reads in lists: the code (1 is the normal state), its text and
// colour. Deleted and disabled devices read as such whatever their connection status;
// non-recording mode (13) and a recording storage that is gone read as warnings.
struct CamStatusText
{
    int code = 0;
    QString text;
    QString color;
};

CamStatusText GetCamStatusTextColor(int status, int statusFlags, int recStorageStatus, bool flag, bool deleted,
                                    bool enabled);
