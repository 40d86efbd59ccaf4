// One executable for the users app.
#include "UlvoTestRunner.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <memory>

// Runs nine test objects in one process under one QApplication and turns their outcome into an
// exit code. The application comes first, since widgets cannot exist without it, then the GUI
// setup, then the objects. The runner gets raw pointers; the unique_ptrs in main keep ownership
// until it returns.
QObject* NewTestUserPhotoManager();
QObject* NewTestUserRecords();
QObject* NewTestUserController();
QObject* NewTestUserEnumText();
QObject* NewTestUserList();
QObject* NewTestPrivilegeEditForm();
QObject* NewTestProfileEditors();
QObject* NewTestUserEditorWizards();
QObject* NewTestUserEndToEnd();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    std::unique_ptr<QObject> photos(NewTestUserPhotoManager()), records(NewTestUserRecords()),
        controller(NewTestUserController()), enumText(NewTestUserEnumText()), list(NewTestUserList()),
        form(NewTestPrivilegeEditForm()), editors(NewTestProfileEditors()), editorWizards(NewTestUserEditorWizards()),
        endToEnd(NewTestUserEndToEnd());
    // Folding each non-zero result to 1 keeps a value such as 256 from wrapping to 0 where exit
    // codes have eight bits.
    return RunTestObjects(argc, argv,
                          {photos.get(), records.get(), controller.get(), enumText.get(), list.get(), form.get(),
                           editors.get(), editorWizards.get(), endToEnd.get()}) == 0
               ? 0
               : 1;
}
