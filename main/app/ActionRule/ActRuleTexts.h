#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <functional>

class QWidget;

// "Triggered" for 0, "Scheduled" for 1, otherwise the empty text.
QString ActRuleTypeText(int ruleType);

// The text with "{0}" replaced by the start of a link to "#ACTRULE" in #0079BC and "{1}" by
// the link's end.
QString FormatActRuleLink(const QString& text);

enum ActRuleStatus {
    ACTRULE_NORMAL = 0,
    ACTRULE_ACTION_DISABLED = 1,
    ACTRULE_INVALID = 2,
    ACTRULE_PARTIAL_INVALID = 3
};

// A rule of the server's list: its "events" and "actions" each carry "valid" (default
// true) and the actions "enabled" (default true). Invalid when no event or no action is
// valid any more, partially invalid when some are not, else "action disabled" when one of
// its actions is switched off.
int GetActRuleStatus(const Json::Value& rule);

// Opens the Action Rule app for a server at the rule of that name. The app installs it;
// without one the rule's name is plain text.
using ActRuleAppOpener = std::function<void(QWidget* caller, int hbId, const QString& ruleName)>;
void SetActRuleAppOpener(ActRuleAppOpener opener);
bool HasActRuleAppOpener();
void OpenActRuleApp(QWidget* caller, int hbId, const QString& ruleName);
