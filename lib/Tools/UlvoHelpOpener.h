#pragma once
#include <QString>
#include <functional>

// Opens the help at a page id (the contents when empty). The help app installs its opener
// with the main window; until then, and in the help's own process, help cannot open and
// app windows carry no help button. GUI thread.
using HelpOpener = std::function<void(const QString& page)>;
void SetHelpOpener(HelpOpener opener);
bool IsHelpOpenerSet();
// Does nothing while no opener is installed.
void OpenHelpAt(const QString& page);
