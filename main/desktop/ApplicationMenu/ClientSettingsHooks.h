#pragma once
#include <QString>
#include <functional>

// What the client settings window needs of the main window beyond the shell (its restart
// goes through UlvoDesktopShell): installed at start-up, emptied when the main window goes.
// An empty hook means the piece is absent. GUI thread only.
struct ClientSettingsHooks
{
    // The language the running interface uses (the configured one, else the system's).
    std::function<QString()> effectiveLanguage;
    // True while the main window exists and nobody is logged in: the window is then
    // application-modal over the login.
    std::function<bool()> appModal;
};

void SetClientSettingsHooks(const ClientSettingsHooks& hooks);
const ClientSettingsHooks& GetClientSettingsHooks();
