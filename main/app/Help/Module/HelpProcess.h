#pragma once
#include <QStringList>

#include <functional>
#include <memory>

class HelpInstanceMgr;

// The help process's command line from the arguments of a process that runs the help
// alone: the login options without the password (the help process never logs in).
QStringList GetHelpProcessArguments(const QStringList& standaloneArguments);
// A help manager that starts the help process from this program with those arguments
// (asked at each start) and ends it by its id.
std::unique_ptr<HelpInstanceMgr> MakeHelpInstanceMgr(std::function<QStringList()> arguments);
