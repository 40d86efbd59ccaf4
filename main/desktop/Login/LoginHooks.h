#pragma once
#include <functional>

class QWidget;

// Windows the login road opens but that live in libraries above it (web engine,
// server search, client update). Each library installs its maker at start-up; tests
// install fakes. A maker returns the new window, already started, or null.
//
// Password page: opened on error 410 with the login server's page loading; its
// destruction ends the attempt.
// Server selection: carries SigHbSelected(QString, int, QString, QString, bool).
// Upgrade wizard: carries SigCancelLogin() and SigCloseApp().
using LoginWindowMaker = std::function<QWidget*(QWidget* parent)>;

void SetPasswordPageMaker(LoginWindowMaker maker);
void SetServerSelectionMaker(LoginWindowMaker maker);
void SetUpgradeWizardMaker(LoginWindowMaker maker);

QWidget* MakePasswordPage(QWidget* parent);
QWidget* MakeServerSelection(QWidget* parent);
QWidget* MakeUpgradeWizard(QWidget* parent);
