#pragma once
#include <QString>
#include <QUrl>

// Rules of the help page view that need no browser.

// Whether a computed body background ("rgb(238, 238, 238)") is the help pages' #EEEEEE:
// only then has the page's style been applied.
bool IsStyledHelpBackground(const QString& computedColour);
// How long a page may take to show its style before the view shows it anyway.
const int kHelpStyleWaitMs = 2000;
const int kHelpStyleCheckMs = 50;
// The script that adds "model-<model>" to the body's classes. The model is lower-cased and
// handed to the page as a JSON string, never pasted into the script as code.
QString ModelClassScript(const QString& modelName);
// Whether a link that asks for a new window may go to the system browser: web addresses
// only, so no page can make the desktop open a file or run a program.
bool IsExternalHelpLink(const QUrl& url);
