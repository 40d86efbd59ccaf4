#include "dupfromtq/src/jsonvalidator.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"
#include <algorithm>
#include <exception>
#include <vector>

namespace {
// Data and rules from outside can nest deeply, and a class may name itself without
// consuming any data ({class: a, type: a}); both would otherwise recurse until the
// stack is gone. Past these limits the check fails instead. A rule may also branch
// ({class: a, type: a|array, element: a} tries two ways at every step), which takes
// time exponential in the depth of the data: a run also stops after a number of
// checks that grows with the data (a rule that does not branch checks each value a
// few times at most, so any list loads, however long), and the frames of one run
// (data levels and class hops together) are bounded, whatever mix of the two a rule
// makes.
constexpr int kMaxDepth = 400;
constexpr int kMaxClassHops = 32;
constexpr int kMaxFrames = 512;
constexpr long kBaseChecks = 200000;
constexpr long kChecksPerValue = 8;

// Every value of the data, containers and members alike; walked without recursion.
long CountValues(const Json::Value& data)
{
    long count = 0;
    std::vector<const Json::Value*> stack{&data};
    while (!stack.empty()) {
        const Json::Value* value = stack.back();
        stack.pop_back();
        ++count;
        if (value->type() == Json::arrayValue || value->type() == Json::objectValue) {
            for (auto it = value->begin(); it != value->end(); ++it)
                stack.push_back(&*it);
        }
    }
    return count;
}

Json::Value NormaliseRule(const Json::Value& rule, int depth)
{
    if (rule.isString()) {
        Json::Value expanded(Json::objectValue);
        expanded["type"] = rule;
        return expanded;
    }
    if (rule.type() != Json::objectValue || depth > kMaxDepth)
        return rule;
    Json::Value result = rule;
    if (rule.isMember("element"))
        result["element"] = NormaliseRule(rule["element"], depth + 1);
    for (const char* listName : {"required", "optional"}) {
        const Json::Value& list = rule[listName];
        if (list.type() != Json::objectValue)
            continue;
        Json::Value& target = result[listName];
        for (auto it = list.begin(); it != list.end(); ++it)
            target[it.name()] = NormaliseRule(*it, depth + 1);
    }
    return result;
}

std::string TypeText(const Json::Value& rule)
{
    const Json::Value& type = rule["type"];
    return type.isString() ? type.asString() : std::string();
}

bool LogOn(int level)
{
    return ULVO_LOG_ON(DebugLogger::JSONVALIDATE, level);
}

Json::Value MakeMetaRule()
{
    Json::Value ruleRef(Json::objectValue);
    ruleRef["type"] = "rule";
    Json::Value stringRule(Json::objectValue);
    stringRule["type"] = "string";

    Json::Value memberList(Json::objectValue);
    memberList["type"] = "object";
    memberList["optional"]["*"] = ruleRef;

    Json::Value meta(Json::objectValue);
    meta["type"] = "string|object";
    meta["class"] = "rule";
    Json::Value& optional = meta["optional"];
    optional["type"] = stringRule;
    optional["class"] = stringRule;
    optional["element"] = ruleRef;
    optional["required"] = memberList;
    optional["optional"] = memberList;
    return meta;
}
} // namespace

std::string QuoteRuleText(const std::string& ruleText)
{
    auto isWordChar = [](char c) {
        return c == '*' || c == '_' || c == '|' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
    };
    std::string quoted;
    quoted.reserve(ruleText.size() + 16);
    bool inWord = false;
    for (char c : ruleText) {
        const bool word = isWordChar(c);
        if (word != inWord)
            quoted += '"';
        quoted += c;
        inWord = word;
    }
    if (inWord)
        quoted += '"';
    return quoted;
}

// JsonRuleChecker -------------------------------------------------------------

JsonRuleChecker::JsonRuleChecker(const Json::Value& rule, const JsonKindTable& kinds)
    : m_rule(NormaliseRule(rule, 0)), m_kinds(kinds)
{
    CollectClasses(m_rule, 0);
}

void JsonRuleChecker::CollectClasses(const Json::Value& rule, int depth)
{
    if (depth > kMaxDepth)
        return;
    std::string className;
    for (auto it = rule.begin(); it != rule.end(); ++it) {
        const Json::Value& member = *it;
        if (member.isObject()) {
            CollectClasses(member, depth + 1);
        } else if (it.name() == "class" && rule.type() == Json::objectValue) {
            // An array has no text form; it names no class.
            if (member.type() != Json::arrayValue)
                className = member.asString();
        }
    }
    if (!className.empty())
        m_classes[className] = rule;
}

int JsonRuleChecker::Check(const Json::Value& value)
{
    // The data's values are counted only once the checks pass the base: a rule that looks at a
    // few members of a reply never walks the rest of it (an object of millions of members held
    // the GUI thread for seconds at every poll only to be counted).
    m_value = &value;
    m_valuesCounted = false;
    m_maxChecks = kBaseChecks;
    if (CheckByType(value, m_rule, 0, 0))
        return 0;
    if (m_exhausted)
        ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR,
                 "Failed to validate: the rule takes too much work for this data (%ld checks)", m_checks);
    if (LogOn(DebugLogger::LOG_DEBUG3))
        ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_DEBUG3, "Failed to validate: %s",
                 MaskedJsonText(value).constData());
    return -1;
}

bool JsonRuleChecker::CheckByType(const Json::Value& value, const Json::Value& rule, int depth, int classHops)
{
    if (m_exhausted)
        return false;
    if (++m_checks > m_maxChecks && !m_valuesCounted) {
        m_valuesCounted = true;
        m_maxChecks = kBaseChecks + kChecksPerValue * CountValues(*m_value);
    }
    if (m_checks > m_maxChecks) {
        m_exhausted = true;
        return false;
    }
    if (depth > kMaxDepth || classHops > kMaxClassHops || m_frames >= kMaxFrames) {
        ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Rule or data nested too deeply: %s",
                 TypeText(rule).c_str());
        return false;
    }
    ++m_frames;
    const bool valid = CheckAlternatives(value, rule, depth, classHops);
    --m_frames;
    return valid;
}

const std::vector<std::string>& JsonRuleChecker::Alternatives(const Json::Value& rule)
{
    // Rule objects stay where they are during a run: split each one's type once.
    auto found = m_alternatives.find(&rule);
    if (found == m_alternatives.end())
        found = m_alternatives.emplace(&rule, StringSplit(TypeText(rule), "|")).first;
    return found->second;
}

bool JsonRuleChecker::CheckAlternatives(const Json::Value& value, const Json::Value& rule, int depth, int classHops)
{
    for (const std::string& alternative : Alternatives(rule)) {
        if (alternative == "all")
            return true;
        auto kind = m_kinds.find(alternative);
        if (kind != m_kinds.end()) {
            if (!kind->second(value))
                continue;
            if (alternative == "array" && !CheckArray(value, rule, depth))
                continue;
            if (alternative == "object" && !CheckObject(value, rule, depth))
                continue;
            return true;
        }
        auto cls = m_classes.find(alternative);
        if (cls == m_classes.end()) {
            ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Rule contained unknown class: %s",
                     alternative.c_str());
            continue;
        }
        // The class map does not change during a run, so the reference stays valid.
        const Json::Value& classRule = cls->second;
        if (CheckByType(value, classRule, depth, classHops + 1))
            return true;
    }
    return false;
}

bool JsonRuleChecker::CheckArray(const Json::Value& value, const Json::Value& rule, int depth)
{
    if (!rule.isMember("element"))
        return true;
    const Json::Value& element = rule["element"];
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        if (!CheckByType(value[i], element, depth + 1, 0)) {
            ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Failed to validate %dth member",
                     static_cast<int>(i));
            return false;
        }
    }
    return true;
}

bool JsonRuleChecker::CheckObject(const Json::Value& value, const Json::Value& rule, int depth)
{
    Json::Value::Members requiredNames;
    if (rule.isMember("required")) {
        const Json::Value& required = rule["required"];
        requiredNames = required.getMemberNames();
        for (const std::string& name : requiredNames) {
            if (!value.isMember(name)) {
                ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_DEBUG, "Missing required member: %s",
                         name.c_str());
                return false;
            }
            if (!CheckByType(value[name], required[name], depth + 1, 0)) {
                ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_DEBUG, "Failed to validate member: %s",
                         name.c_str());
                return false;
            }
        }
    }
    if (rule.isMember("optional")) {
        const Json::Value& optional = rule["optional"];
        const bool hasWildcard = optional.isMember("*");
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string name = it.name();
            if (std::binary_search(requiredNames.begin(), requiredNames.end(), name))
                continue;
            const Json::Value* memberRule = nullptr;
            if (optional.isMember(name))
                memberRule = &optional[name];
            else if (hasWildcard)
                memberRule = &optional["*"];
            if (memberRule && !CheckByType(*it, *memberRule, depth + 1, 0)) {
                ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Failed to validate member: %s",
                         name.c_str());
                return false;
            }
        }
    }
    return true;
}

// JsonValidator ---------------------------------------------------------------

JsonValidator::JsonValidator() : m_metaRule(MakeMetaRule())
{
    m_kinds["int"] = [](const Json::Value& v) { return v.isInt(); };
    m_kinds["uint"] = [](const Json::Value& v) { return v.isUInt(); };
    m_kinds["bool"] = [](const Json::Value& v) { return v.isBool(); };
    m_kinds["number"] = [](const Json::Value& v) { return v.isNumeric(); };
    m_kinds["string"] = [](const Json::Value& v) { return v.isString(); };
    m_kinds["array"] = [](const Json::Value& v) { return v.isArray(); };
    m_kinds["object"] = [](const Json::Value& v) { return v.isObject(); };
}

int JsonValidator::Validate(const Json::Value& rule, const Json::Value& data) const
{
    try {
        if (JsonRuleChecker(m_metaRule, m_kinds).Check(rule) != 0) {
            ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Failed to validate rule");
            return -1;
        }
        return JsonRuleChecker(rule, m_kinds).Check(data);
    } catch (const std::exception& e) {
        ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Failed to validate: %s", e.what());
    } catch (...) {
        ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Failed to validate: unknown error");
    }
    return -1;
}

int ValidateJsonByRule(const Json::Value& rule, const Json::Value& data)
{
    try {
        return JsonValidator().Validate(rule, data);
    } catch (...) {
        // Only building the validator could get here (memory); still no exception out.
        return -1;
    }
}

int Validate(const std::string& ruleText, const Json::Value& data)
{
    try {
        const std::string quoted = QuoteRuleText(ruleText);
        Json::Value rule;
        if (Parse(quoted, rule, false) != 0) {
            ULVO_LOG(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR, "Failed to parse rule: %s", quoted.c_str());
            return -1;
        }
        return JsonValidator().Validate(rule, data);
    } catch (...) {
        return -1;
    }
}
