#include "platform/StartupEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace StartupEntry {

QString GetPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/Ulvomark Tarnwatch Client.desktop");
}

QString QuoteExecArgument(const QString& argument)
{
    // Two escaping layers: inside the quoted argument '"', '`', '$' and '\' take a
    // backslash; then the value's own escaping doubles every backslash. '%' would start
    // a field code, so it is doubled.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QStringLiteral("\\\\") + c;
        else if (c == QLatin1Char('\\'))
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == QLatin1Char('%'))
            quoted += QStringLiteral("%%");
        else
            quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool Create(const QString& executable)
{
    for (const QChar c : executable) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    const QString path = GetPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Ulvomark Tarnwatch Client\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n")
                              .arg(QuoteExecArgument(executable));
    file.write(entry.toUtf8());
    return file.commit();
}

bool Remove()
{
    const QString path = GetPath();
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace StartupEntry
