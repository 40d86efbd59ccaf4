#include "main/desktop/SettingsFileNotice.h"

#include "lib/Utils/ClientSettingsMemory.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
bool g_told = false;

void Tell(const QString& text)
{
    if (g_told || text.isEmpty())
        return;
    g_told = true;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "%s", qUtf8Printable(text));
    // Not modal and not waited for: the login goes on beside it.
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("SettingsFileProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
} // namespace

void TellSettingsFileProblems()
{
    ClientSettingsNotifier* notifier = ClientSettingsNotifier::Instance();
    QObject::connect(notifier, &ClientSettingsNotifier::SigSettingsFileProblem, QCoreApplication::instance(),
                     [](const QString& text) { Tell(text); });
    Tell(SettingsFileProblem());
}
