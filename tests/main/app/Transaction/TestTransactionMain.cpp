// One executable for the POS transactions app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include <QApplication>
#include <memory>

// These factories are declared by hand instead of through headers, so each name and signature must
// match its definition or the link fails. A new test needs a declaration here, an owning pointer
// in main and an entry in the list given to RunTestObjects.
QObject* NewTestTransParsingRule();
QObject* NewTestPosDeviceRecord();
QObject* NewTestTransOsdMsgWidget();
QObject* NewTestTransChannel();
QObject* NewTestTransCapture();
QObject* NewTestTransPreview();
QObject* NewTestPosEditCompound();
QObject* NewTestTransRuleTable();
QObject* NewTestTransInfoPage();
QObject* NewTestTransAdvancedPage();
QObject* NewTestTransEventConfig();
QObject* NewTestTransparentSlider();
QObject* NewTestTextFilterTable();
QObject* NewTestTransDefinitionPage();
QObject* NewTestTransGeneralPage();
QObject* NewTestTransDeviceWindows();
QObject* NewTestTransRecord();
QObject* NewTestTransListPage();
QObject* NewTestTransHistoryRules();
QObject* NewTestTransHistoryPage();
QObject* NewTestTransApp();
QObject* NewTestTransDisplayDemo();

// The QApplication must exist before any widget is made, so it comes first, followed by the shared
// GUI setup and then the test objects. Being declared later, the owning pointers are destroyed
// before the application.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> rule(NewTestTransParsingRule()), record(NewTestPosDeviceRecord()),
        overlay(NewTestTransOsdMsgWidget()), channel(NewTestTransChannel()), capture(NewTestTransCapture()),
        preview(NewTestTransPreview()), compound(NewTestPosEditCompound()), ruleTable(NewTestTransRuleTable()),
        infoPage(NewTestTransInfoPage()), advancedPage(NewTestTransAdvancedPage()),
        eventConfig(NewTestTransEventConfig()), slider(NewTestTransparentSlider()),
        filterTable(NewTestTextFilterTable()), definitionPage(NewTestTransDefinitionPage()),
        generalPage(NewTestTransGeneralPage()), deviceWindows(NewTestTransDeviceWindows()),
        transRecord(NewTestTransRecord()), listPage(NewTestTransListPage()), historyRules(NewTestTransHistoryRules()),
        historyPage(NewTestTransHistoryPage()), transApp(NewTestTransApp());
    // On the demo site, last: it logs in there.
    std::unique_ptr<QObject> displayDemo(NewTestTransDisplayDemo());
    // The list holds borrowed pointers in running order; the unique_ptrs keep them alive until
    // main returns. An object created above but left out here would compile and silently not run.
    // The result is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
    // status, where 256 would read as success.
    return RunTestObjects(argc, argv, {rule.get(),        record.get(),         overlay.get(),      channel.get(),
                                       capture.get(),     preview.get(),        compound.get(),     ruleTable.get(),
                                       infoPage.get(),    advancedPage.get(),   eventConfig.get(),  slider.get(),
                                       filterTable.get(), definitionPage.get(), generalPage.get(),  deviceWindows.get(),
                                       transRecord.get(), listPage.get(),       historyRules.get(), historyPage.get(),
                                       transApp.get(),    displayDemo.get()}) == 0
               ? 0
               : 1;
}
