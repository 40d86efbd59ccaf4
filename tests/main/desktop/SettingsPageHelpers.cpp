/*
 * Prepares and clears the ground for the settings page tests, and gives their rows small helpers
 * for widgets, messages and JSON. StartDemoClient has to succeed before ResetDemo can work, since
 * the latter talks to the running server; CloseAll then ends each session. The state they share
 * sits in the server, the saved client settings, GlobalStore and Qt's list of widgets.
 */
#include "SettingsPageRows.h"
#include "ProgramTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/ProgramHooks.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>

namespace SettingsPagesTest {
bool StartDemoClient(UlvoTestServer& server)
{
    // The arguments must be set before Start, which launches the server with them.
    server.SetExtraArguments(
        {"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password", kDemoPassword});
    if (!server.Start())
        return false;
    ClientSettings settings;
    settings.UseTestUpdateServer = false;
    settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
    settings.AutoLogin = false;
    settings.RememberPassword = false;
    SaveClientSettings(settings);
    InstallProgramHooks();
    GlobalStore::ConnectSignals();
    return true;
}

bool ResetDemo(UlvoTestServer& server)
{
    GlobalStore::GetLoginInfo()->Reset();
    if (!server.Reset())
        return false;
    // The whole document is read, changed in three places and written back, so the other personal
    // settings stay as seeded.
    QJsonObject document = server.Control(QStringLiteral("personal-settings-state")).toObject()["document"].toObject();
    QJsonObject desktop = document["Desktop"].toObject();
    desktop["restoreParams"] = QJsonArray();
    desktop["rememberWindowState"] = false;
    desktop["enableDefApp"] = false;
    // desktop is a copy; without this assignment the changes would not reach the document.
    document["Desktop"] = desktop;
    return !server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull();
}

void CloseAll(QPointer<MainDialog>& dialog)
{
    CloseBoxes();
    if (dialog) {
        // Logging out needs the dialog alive, so it comes before the delete. The QPointer turns
        // null by itself, so calling this again is harmless for the dialog.
        if (dialog->IsUserLoggedIn())
            dialog->SlotUserLogout();
        delete dialog.data();
    }
    FlushDeletes();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(window))
            delete window;
    // Carries out deletions that the destructors above may have posted, without waiting for an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QJsonValue JsonOf(const QByteArray& text)
{
    // The brackets let a bare value parse as a document: 5 is read as [5] and returned as 5. Empty
    // or malformed text gives an undefined value.
    const QJsonDocument document = QJsonDocument::fromJson("[" + text + "]");
    return document.array().at(0);
}

QString MinutesInSeconds(const QString& minutes)
{
    // "5" becomes "300"; text that is no number becomes "0".
    return QString::number(minutes.toLongLong() * 60);
}

QString FailureText()
{
    return TranslateTextKey("tq_common_error_system");
}

bool SaysCannotRead(const QString& text)
{
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes())
        if (box->GetTextLabel()->text().contains(text))
            return true;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (UlvoStatusWidget* status : top->findChildren<UlvoStatusWidget*>())
            if (status->isVisible() && status->IsStatusShown() && status->GetText().contains(text))
                return true;
    return false;
}

void CloseBoxes()
{
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::AllBoxes())
        if (box->isVisible())
            box->close();
}

void ShowPage(QWidget* widget)
{
    // Ancestors are put outermost first, so an outer tab is opened before the tabs inside it.
    QList<QWidget*> chain;
    for (QWidget* w = widget; w; w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : chain) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        // Only the nearest left-hand tab widget is considered, and only if this stack is its own.
        for (QWidget* up = stack->parentWidget(); up; up = up->parentWidget())
            if (auto* left = qobject_cast<UlvoLeftTabWidget*>(up)) {
                if (left->GetStack() == stack)
                    left->ClickPageTab(w);
                break;
            }
    }
}

void Click(QAbstractButton* button)
{
    // A missing, hidden or disabled button is passed over silently, so the caller has to check the
    // effect.
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

QString Expect(bool ok, const QString& what)
{
    return ok ? QString() : what;
}

QString Join(std::initializer_list<QString> faults)
{
    QStringList found;
    // Works on the results of Expect: "a", "" and "b" give "a; b", and an empty result means that
    // every check passed.
    for (const QString& fault : faults)
        if (!fault.isEmpty())
            found << fault;
    return found.join(QStringLiteral("; "));
}

QJsonObject DemoCamera(const PageRun& run, const QJsonObject& like)
{
    if (!run.server)
        return QJsonObject();
    const QJsonObject state = run.server->Control(QStringLiteral("global-stores-state"), QJsonObject()).toObject();
    for (const QJsonValue& value : state["cameras"].toObject()["cameras"].toArray()) {
        const QJsonObject camera = value.toObject();
        if (camera["deleted"].toBool())
            continue;
        bool same = true;
        // Values must agree in type too, so "1" does not match 1. An empty like matches the first
        // camera not marked deleted.
        for (auto it = like.begin(); it != like.end() && same; ++it)
            same = camera.value(it.key()) == it.value();
        if (same)
            return camera;
    }
    return QJsonObject();
}
} // namespace SettingsPagesTest
