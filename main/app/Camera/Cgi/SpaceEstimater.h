#pragma once
#include "main/app/Camera/Cgi/CamEditRequest.h"

#include <QString>

// Asks the camera's recording server how much storage the camera would use with the
// settings as they stand in the camera editor, before they are saved. A new estimate
// cancels the one under way, so an older reply never wins. Owned by the recording page;
// GUI thread.
class SpaceEstimater : public CamEditRequest
{
    Q_OBJECT
public:
    explicit SpaceEstimater(QObject* parent);

    void Estimate();
    // 0 when the request was sent; a negative code naming what was missing otherwise.
    int PerformEstimate();
    void CamVolEstimateCallback(bool ok, const Json::Value& data);
    // "Space usage per day: n (GB)", n rounded up.
    QString GetSpaceUsageText() const;
    static QString GetVolEvalErrorText(int result);
    int GetSpaceUsage() const { return spaceUsage; }

signals:
    void SigBeforeEstimate();
    void SigEstimateSuccess();
    void SigEstimateFailed(QString strMsg);

private:
    int spaceUsage = 0; // bytes per second
};
