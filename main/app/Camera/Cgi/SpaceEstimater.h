#pragma once
#include "lib/Json/JsonValue.h"

#include <QObject>
#include <QString>

class CamSaveSource;

// Asks the camera's recording server how much storage the camera would use with the
// settings as they stand in the camera editor, before they are saved. A new estimate
// cancels the one under way, so an older reply never wins. Owned by the recording page;
// GUI thread.
class SpaceEstimater : public QObject
{
    Q_OBJECT
public:
    explicit SpaceEstimater(QObject* parent);
    ~SpaceEstimater() override;

    // A null editor is refused; the previous one stays.
    void SetCameraEdit(CamSaveSource* editor);
    void Estimate();
    // 0 when the request was sent; a negative code naming what was missing otherwise.
    int PerformEstimate();
    void CamVolEstimateCallback(bool ok, const Json::Value& data);
    void Abort();
    // "Space usage per day: n (GB)", n rounded up.
    QString GetSpaceUsageText() const;
    static QString GetVolEvalErrorText(int result);
    int GetSpaceUsage() const { return spaceUsage; }

signals:
    void SigBeforeEstimate();
    void SigEstimateSuccess();
    void SigEstimateFailed(QString strMsg);

private:
    int spaceUsage = 0;   // bytes per second
    int reqId = 0;
    CamSaveSource* editor = nullptr;
};
