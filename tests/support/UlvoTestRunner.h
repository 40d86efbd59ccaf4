#pragma once
#include <QList>
#include <QStringList>

class QObject;

// Every test executable runs its classes through RunTestObject, so that one class of a
// folder's executable runs alone: CTest has an entry per class, each naming its class in
// ULVO_TEST_CLASS (the class's name, as moc knows it). Classes of other names return 0
// without running; a name that no class of the executable has fails the run at exit.
// Under ULVO_TEST_LIST_CLASSES=1 nothing runs: each class prints "ulvo-test-class: <name>"
// instead; the build reads those lines into the CTest entries.
int RunTestObject(QObject* object, int argc, char** argv);
int RunTestObject(QObject* object, const QStringList& arguments);

// Runs several QtTest classes in one executable. Test function names given on the
// command line go to the classes that have them; a class with none of the named
// functions is skipped, so a child run can ask for single functions of any class.
// Returns the number of failed classes.
int RunTestObjects(int argc, char** argv, const QList<QObject*>& objects);
