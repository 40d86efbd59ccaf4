#pragma once
#include <QString>

// The desktop's autostart entry that starts the client when the user logs on:
// "$XDG_CONFIG_HOME/autostart/Ulvomark Tarnwatch Client.desktop".
namespace StartupEntry {
QString GetPath();
// Writes the entry to start the given executable; false when it cannot be written or the
// path holds a character no entry can carry (a line break or other control character).
bool Create(const QString& executable);
bool Remove();
// The executable as one quoted argument of the entry's Exec value.
QString QuoteExecArgument(const QString& argument);
}
