#pragma once
#include <QProcessEnvironment>

// A process that one of the client's processes starts to work for it (the help process) ends
// with the process that started it, however that one ends.
namespace StartingProcess {
// The environment of such a process: this one's, naming this process as its starter.
QProcessEnvironment ChildEnvironment();
// In a process started so: has the system send it SIGTERM once its starter has ended, and
// answers false when the starter has ended already. A process that names no starter is left
// alone (true). The name goes from the environment, so that what this process starts does not
// take it for its own.
bool EndWithStarter();
} // namespace StartingProcess
