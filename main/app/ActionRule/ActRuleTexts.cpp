#include "main/app/ActionRule/ActRuleTexts.h"

#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
ActRuleAppOpener& RuleAppOpener()
{
    static ActRuleAppOpener opener;
    return opener;
}

// Counts the valid members of a list; a missing list counts as nothing.
void CountValid(const Json::Value& list, int& valid, int& total)
{
    if (!list.isArray())
        return;
    for (const Json::Value& item : list) {
        ++total;
        const Json::Value flag = item.isObject() ? item.get("valid", true) : Json::Value(true);
        if (!flag.isBool() || flag.asBool())
            ++valid;
    }
}
} // namespace

QString ActRuleTypeText(int ruleType)
{
    switch (ruleType) {
    case 0:
        return GetTextByKey(QStringLiteral("action_rule_triggered"));
    case 1:
        return GetTextByKey(QStringLiteral("action_rule_scheduled"));
    default:
        return QString();
    }
}

QString FormatActRuleLink(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("{0}"),
                QStringLiteral("<a href=\"#ACTRULE\" style=\"color: #0079BC; text-decoration: none\">"));
    out.replace(QStringLiteral("{1}"), QStringLiteral("</a>"));
    return out;
}

int GetActRuleStatus(const Json::Value& rule)
{
    if (!rule.isObject())
        return ACTRULE_NORMAL;
    int eventsValid = 0, events = 0, actionsValid = 0, actions = 0;
    CountValid(rule["events"], eventsValid, events);
    CountValid(rule["actions"], actionsValid, actions);
    if ((events > 0 && eventsValid == 0) || (actions > 0 && actionsValid == 0))
        return ACTRULE_INVALID;
    if (eventsValid < events || actionsValid < actions)
        return ACTRULE_PARTIAL_INVALID;
    const Json::Value& list = rule["actions"];
    if (list.isArray())
        for (const Json::Value& action : list)
            if (action.isObject() && action.get("enabled", true).isBool() && !action.get("enabled", true).asBool())
                return ACTRULE_ACTION_DISABLED;
    return ACTRULE_NORMAL;
}

ULVO_REGISTER_HOOK("SetActRuleAppOpener", [] { return bool(RuleAppOpener()); });

void SetActRuleAppOpener(ActRuleAppOpener opener)
{
    RuleAppOpener() = std::move(opener);
}

bool HasActRuleAppOpener()
{
    return bool(RuleAppOpener());
}

void OpenActRuleApp(QWidget* caller, int hbId, const QString& ruleName)
{
    if (RuleAppOpener())
        RuleAppOpener()(caller, hbId, ruleName);
}
