// One executable for the camera app folder: the item views' camera pieces, the camera data
// model (record, capabilities, sources, vendor list, share folders and I/O modules) and the
// rule engine; the camera requests behind the editors and the save-parameter builders.
#include "CameraTestSupport.h"
#include "UlvoTestRunner.h"
#include "resources/Camera/UlvoCameraResources.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include "lib/Json/JsonValuePtr.h"

#include <QApplication>
#include <memory>
#include <vector>

QObject* NewTestAppCamera();
QObject* NewTestCameraUtils();
QObject* NewTestCamCapUtils();
QObject* NewTestCamCapRecords();
QObject* NewTestCamInfo();
QObject* NewTestCapSources();
QObject* NewTestScriptEngine();
QObject* NewTestCameraSelector();
QObject* NewTestVendorAndServerLists();
QObject* NewTestVendorListLogin();
QObject* NewTestCameraController();
QObject* NewTestCamListRows();
QObject* NewTestCamListWidget();
QObject* NewTestCamListDelegates();
QObject* NewTestCamFilter();
QObject* NewTestCamEditFramework();
QObject* NewTestFullCameraEdit();
QObject* NewTestDeviceCmds();
QObject* NewTestDeviceEdit();
QObject* NewTestStreamCmds();
QObject* NewTestCodecCmds();
QObject* NewTestIntercomCmds();
QObject* NewTestVideoEdit();
QObject* NewTestDevAdvEdit();
QObject* NewTestSchedulePicker();
QObject* NewTestCamEditTabFrame();
QObject* NewTestScheduleEdit();
QObject* NewTestRecordEdit();
QObject* NewTestLiveviewAdvEdit();
QObject* NewTestRecAdvEdit();
QObject* NewTestOptimizationFields();
QObject* NewTestOptimizationGeneral();
QObject* NewTestOptimizationAdvanced();
QObject* NewTestLiveviewEdit();
QObject* NewTestStreamProfileEdit();
QObject* NewTestCameraSave();
QObject* NewTestCameraEditDemo();
QObject* NewTestCamSearch();
QObject* NewTestQuickCameraEdit();
QObject* NewTestCameraAddWizard();
QObject* NewTestSaveParams();
QObject* NewTestCameraRequests();
QObject* NewTestEditorRequests();
QObject* NewTestCamPicker();
QObject* NewTestCamGroups();
QObject* NewCamExportTest();
QObject* NewCamImportTest();
QObject* NewTestCamBatchAddHelper();
QObject* NewTestCamListActions();
QObject* NewTestCamBatchRecords();
QObject* NewTestCamBatchSearchTable();
QObject* NewTestCamBatchVerify();
QObject* NewTestCamSelectTable();
QObject* NewTestCamBatchAddWizard();
QObject* NewTestCamBatchEditWizard();
QObject* NewTestPtzApp();
QObject* NewTestIntercomApp();
QObject* NewTestIntercomEdit();
QObject* NewTestAudioApp();
QObject* NewTestDeviceIOApp();
QObject* NewTestAnalyticsApp();
QObject* NewTestFisheyeApp();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    InitCameraResources();
    RegisterJsonMetaTypes();
    std::vector<std::unique_ptr<QObject>> tests;
    for (QObject* (*make)() : {NewTestAppCamera,
                               NewTestCameraUtils,
                               NewTestCamCapUtils,
                               NewTestCamCapRecords,
                               NewTestCamInfo,
                               NewTestCapSources,
                               NewTestScriptEngine,
                               NewTestCameraSelector,
                               NewTestVendorAndServerLists,
                               NewTestVendorListLogin,
                               NewTestCameraController,
                               NewTestCamListRows,
                               NewTestCamListWidget,
                               NewTestCamListDelegates,
                               NewTestCamFilter,
                               NewTestCamEditFramework,
                               NewTestFullCameraEdit,
                               NewTestSchedulePicker,
                               NewTestCamEditTabFrame,
                               NewTestScheduleEdit,
                               NewTestRecordEdit,
                               NewTestLiveviewAdvEdit,
                               NewTestRecAdvEdit,
                               NewTestOptimizationFields,
                               NewTestOptimizationGeneral,
                               NewTestOptimizationAdvanced,
                               NewTestLiveviewEdit,
                               NewTestStreamProfileEdit,
                               NewTestCameraSave,
                               NewTestCameraEditDemo,
                               NewTestCamSearch,
                               NewTestQuickCameraEdit,
                               NewTestCameraAddWizard,
                               NewTestCamBatchAddHelper,
                               NewTestCamListActions,
                               NewTestSaveParams,
                               NewTestCameraRequests,
                               NewTestEditorRequests,
                               NewTestCamPicker,
                               NewTestCamGroups,
                               NewTestDeviceCmds,
                               NewTestDeviceEdit,
                               NewTestStreamCmds,
                               NewTestCodecCmds,
                               NewTestIntercomCmds,
                               NewTestVideoEdit,
                               NewTestDevAdvEdit,
                               NewCamExportTest,
                               NewCamImportTest,
                               NewTestCamBatchRecords,
                               NewTestCamBatchSearchTable,
                               NewTestCamBatchVerify,
                               NewTestCamSelectTable,
                               NewTestCamBatchAddWizard,
                               NewTestCamBatchEditWizard,
                               NewTestPtzApp,
                               NewTestIntercomApp,
                               NewTestIntercomEdit,
                               NewTestAudioApp,
                               NewTestDeviceIOApp,
                               NewTestAnalyticsApp,
                               NewTestFisheyeApp})
        tests.emplace_back(make());
    QList<QObject*> objects;
    for (const auto& test : tests)
        objects.append(test.get());
    return RunTestObjects(argc, argv, objects) == 0 ? 0 : 1;
}
