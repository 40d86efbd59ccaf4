#pragma once
#include <QList>

class QObject;

// Runs several QtTest classes in one executable. Test function names given on the
// command line go to the classes that have them; a class with none of the named
// functions is skipped, so a child run can ask for single functions of any class.
// Returns the number of failed classes.
int RunTestObjects(int argc, char** argv, const QList<QObject*>& objects);
