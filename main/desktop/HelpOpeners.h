#pragma once
#include <QStringList>

#include <memory>

class HelpInstanceMgr;

// The help process's command line: the login options without the password (the help
// process never logs in), "--standalone" "10" and "--offline".
QStringList GetHelpProcessArguments();
// A help manager that starts the help process from this program and ends it by its id.
std::unique_ptr<HelpInstanceMgr> MakeHelpInstanceMgr();
