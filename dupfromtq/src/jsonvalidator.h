#pragma once
#include "lib/Json/JsonValue.h"
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// Checks the shape of a JSON value against a rule written in JSON (or in its quote-free
// shorthand, "{type: object, required: {code: int}}"). A rule names the kind
// ("int|string", "all", or a class name), the "required" and "optional" members of an
// object ("*" for any other member), the "element" rule of an array, and "class" names
// for recursive shapes. 0 = valid, -1 = invalid or bad rule; the reason goes to the
// JSONVALIDATE log. Never throws, whatever rule or data it is given.

using JsonKindTest = std::function<bool(const Json::Value&)>;
using JsonKindTable = std::map<std::string, JsonKindTest>;

// Validates data against rule text in the shorthand (or plain JSON without quotes).
int Validate(const std::string& ruleText, const Json::Value& data);
// Validates data against a rule held as a JSON value.
int ValidateJsonByRule(const Json::Value& rule, const Json::Value& data);

// Reusable validator: holds the rule for rules and the kind table. Immutable after
// construction, so one instance may serve any number of validations and threads.
class JsonValidator
{
public:
    JsonValidator();
    // Checks rule against the rule for rules first; a bad rule fails without looking
    // at data.
    int Validate(const Json::Value& rule, const Json::Value& data) const;

private:
    Json::Value m_metaRule;
    JsonKindTable m_kinds;
};

// One validation run: the normalised rule and its classes.
class JsonRuleChecker
{
public:
    JsonRuleChecker(const Json::Value& rule, const JsonKindTable& kinds);
    // 0 when value satisfies the rule, else -1 (logged).
    int Check(const Json::Value& value);

private:
    bool CheckByType(const Json::Value& value, const Json::Value& rule, int depth, int classHops);
    bool CheckAlternatives(const Json::Value& value, const Json::Value& rule, int depth, int classHops);
    bool CheckArray(const Json::Value& value, const Json::Value& rule, int depth);
    bool CheckObject(const Json::Value& value, const Json::Value& rule, int depth);
    void CollectClasses(const Json::Value& rule, int depth);
    const std::vector<std::string>& Alternatives(const Json::Value& rule);

    Json::Value m_rule;
    std::map<std::string, Json::Value> m_classes;
    JsonKindTable m_kinds;
    std::unordered_map<const Json::Value*, std::vector<std::string>> m_alternatives;
    // The work of this run: checks allowed (a base, then set by the data's size) and made,
    // frames open now, and whether the budget ran out.
    long m_maxChecks = 0;
    long m_checks = 0;
    // The data of the run, and whether its values were counted for the budget yet.
    const Json::Value* m_value = nullptr;
    bool m_valuesCounted = false;

public:
    // Whether the run counted the data's values (it does only past the base of its budget).
    bool ValuesCounted() const { return m_valuesCounted; }

private:
    int m_frames = 0;
    bool m_exhausted = false;
};

// Wraps every run of [*0-9A-Z_a-z|] in double quotes, turning the shorthand into JSON.
std::string QuoteRuleText(const std::string& ruleText);
