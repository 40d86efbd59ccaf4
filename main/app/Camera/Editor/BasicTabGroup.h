#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Camera/Model/CamEditLeftTabGroup.h"

#include <QObject>
#include <QPointer>

class CamEditTab;
class FullCameraEdit;

// The one save group of the full camera editor: every tab page reverts, commits and saves
// with it. A save is a chain of up to four requests, each sent only when its pages changed:
// the camera's basic settings (with its live-view and intercom settings in the same
// request), else the live-view settings alone, else the intercom settings, and then the
// optimization settings. A failed request ends the chain with the server's error text.
class BasicTabGroup : public QObject, public CamEditLeftTabGroup
{
    Q_OBJECT
public:
    explicit BasicTabGroup(FullCameraEdit* editor);

    // Reloads the whole editor instead of reverting the pages one by one.
    void Revert() override;
    bool IsDefault() override { return true; }
    void Save() override;

signals:
    void SigSetStatusWidget(int type, QString text, int mask, int interval);
    void SigSaved(bool blSaveSuccess, QString strErrorMsg);

private:
    bool IsPageDirty(int page) const;
    void SaveBasic();
    void SaveLiveview();
    void SaveIntercom();
    void SaveOptimization();
    void SaveBasicCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void SaveLiveviewCallback(bool success, const Json::Value& data, const Json::Value& request,
                              DestructiblePtr custom);
    void SaveIntercomCallback(bool success, const Json::Value& data, const Json::Value& request,
                              DestructiblePtr custom);
    void SaveOptimizationCallback(bool success, const Json::Value& data, const Json::Value& request,
                                  DestructiblePtr custom);
    void Fail(const Json::Value& data);
    void Succeed();

    QPointer<FullCameraEdit> editor;
};
