#pragma once
#include <QString>

// The scripts the forced password change runs in the server's own web page. Texts and
// the account name go into the scripts as JSON strings, so that no quote, backslash,
// line break or "</script>" in a translation or a name can change what they do.

// Assignments that replace the page's texts by the client's translations, one per row
// of the override table: ULVO_WebManager_Strings['<section>']['<key>'] = "<text>";
QString BuildStringOverrideScript();
// Fades the page's login panel out and its change-password panel for the account in.
QString BuildChangePasswordScript(const QString& account);
// A text as a JavaScript string literal (JSON string rules, "/" escaped too).
QString JsStringLiteral(const QString& text);
// Whether the page has left the login page (its address no longer holds "index.cgi").
bool HasLeftLoginPage(const QString& url);
