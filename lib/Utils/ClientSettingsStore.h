#pragma once
#include <QSettings>

// The per-user settings store of this client, opened afresh by each load or save.
class ClientSettingsStore : public QSettings
{
public:
    ClientSettingsStore()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ulvomark"),
                    QStringLiteral("Tarnwatch Client"))
    {
    }
};

// The key that protects stored passwords, beside the settings store's own file.
QString GetPasswordKeyFilePath();
