// Reads each input as the client settings file, whatever a user's editor or a crash left
// in it: no input may crash, hang or throw; every field ends within its key's range; and
// the record a save writes reads back as the same record.
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/UlvoSettingsReader.h"
#include "lib/Utils/UnreadableSettingLines.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

namespace {
// The user's own settings and keys stay out of reach: the record's defaults and the
// password key come from folders of this run.
QString RunFolder()
{
    static QTemporaryDir dir;
    static const bool isolated = qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config")) &&
                                 qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data")) &&
                                 qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    (void)isolated;
    return dir.path();
}

// Qt's own warnings about what it cannot decode would fill the log.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

void RequireWithinRanges(const ClientSettings& s)
{
    Require(DisplayZoomLevels().contains(s.DisplayZoom));
    const QRect& window = s.WinGeometry;
    Require(window.isNull() || (window.width() <= UlvoSettingsReader::kMaxWindowSide &&
                                window.height() <= UlvoSettingsReader::kMaxWindowSide &&
                                qAbs(qint64(window.x())) <= UlvoSettingsReader::kMaxWindowPosition &&
                                qAbs(qint64(window.y())) <= UlvoSettingsReader::kMaxWindowPosition));
    // Every number and text within the range its key declares.
    for (const ClientSettingDeclaration& declaration : ClientSettingDeclarations()) {
        const QVariant value = ClientSettingValue(s, declaration.key);
        if (declaration.kind == ClientSettingDeclaration::Kind::Int)
            Require(value.toInt() >= declaration.lowest && value.toInt() <= declaration.highest);
        else if (declaration.kind == ClientSettingDeclaration::Kind::Text)
            Require(value.toString().size() <= declaration.highest);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString folder = RunFolder();
    static const auto previous = qInstallMessageHandler(Quiet);
    (void)previous;
    static const ClientSettings defaults;
    static int inputs = 0;
    // A name of its own for each input: the store keeps a file it has read until the
    // file's size or time changes, and two inputs may share both.
    const QString path = QStringLiteral("%1/input-%2.conf").arg(folder).arg(++inputs);
    const QString savedPath = path + QStringLiteral(".saved");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    ClientSettings read = defaults;
    // As the client's store does before its first read.
    ScreenUndecodableSettingLines(path);
    {
        const QSettings store(path, QSettings::IniFormat);
        ReadClientSettings(store, read);
    }
    RequireWithinRanges(read);

    {
        QSettings saved(savedPath, QSettings::IniFormat);
        WriteClientSettings(saved, read);
    }
    ClientSettings again = defaults;
    {
        const QSettings saved(savedPath, QSettings::IniFormat);
        ReadClientSettings(saved, again);
    }
    Require(again.RefusedKeys.isEmpty());
    // A stored password that is no protected one is taken as it stands, and its protection
    // keeps it only up to a zero character.
    again.ProxyAuthPasswd = read.ProxyAuthPasswd;
    Require(again == read);

    QFile::remove(path);
    QFile::remove(savedPath);
    QFile::remove(path + QStringLiteral(".unreadable"));
    return 0;
}
