/*
 * Checks a typed password and its confirmation, and builds the error text shown for a failure.
 * Validate first lets a permitted placeholder pass, then asks FailedRules for the texts of the
 * broken rules and returns either the first or a joined sentence. FailedRules reads the policy on
 * each call, together with the current text of the name fields, so a later change to either counts
 * at the next check. The confirmation validator compares only with the field it watches.
 */
#include "lib/Tools/Password/PasswordValidator.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"

namespace {

// The leading space belongs to the set: a blank counts as a special character.
const QString kSpecialChars = QStringLiteral(" \"`\\@~!#$%^&*()-_+={[}]|:;'<,>.?/");
const QString kDefaultAdminName = QStringLiteral("admin");
const int kDefaultAdminMinLength = 6;

// A rule switch: a bool, or an int where non-zero is on; any other kind counts as absent.
bool IsRuleOn(const Json::Value& policy, const char* key)
{
    const Json::Value& value = policy[key];
    if (value.isBool())
        return value.asBool();
    if (value.isIntegral())
        return value.isUInt() ? value.asUInt64() != 0 : value.asInt64() != 0;
    return false;
}

// A missing or non-integer value gives 0; as a minimum length that is a rule no password can fail.
int IntOf(const Json::Value& policy, const char* key)
{
    const Json::Value& value = policy[key];
    return (value.isIntegral() && !value.isBool()) ? NumberInIntRange(value, 0) : 0;
}

// Both ends are included and letters are compared by code, so an accented capital such as É is
// outside A to Z and does not meet the mixed-case rule.
bool HasCharIn(const QString& text, QChar from, QChar to)
{
    for (QChar c : text) {
        if (c >= from && c <= to)
            return true;
    }
    return false;
}

bool HasSpecialChar(const QString& text)
{
    for (QChar c : text) {
        if (kSpecialChars.contains(c))
            return true;
    }
    return false;
}

bool IsOnlyPlaceholder(const QString& text)
{
    // An empty text is no placeholder, so it still has to pass the rules.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c != kPasswordPlaceholderChar)
            return false;
    }
    return true;
}

QString Text(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}

} // namespace

PasswordValidator::PasswordValidator(QObject* parent, int messageMode)
    : UlvoLineEditValidator(parent), m_nMessageMode(messageMode)
{
}

void PasswordValidator::SetUserNameLabel(QLabel* label)
{
    m_pUserNameLabel = label;
}

void PasswordValidator::SetUserNameEdit(QLineEdit* edit)
{
    m_pUserNameEdit = edit;
}

void PasswordValidator::SetDescriptionEdit(QLineEdit* edit)
{
    m_pDescriptionEdit = edit;
}

// The label wins over the edit, even when its text is empty. Only the admin length rule uses this
// single name; the exclusion rule looks at each field that is set.
QString PasswordValidator::UserName() const
{
    if (m_pUserNameLabel)
        return m_pUserNameLabel->text();
    if (m_pUserNameEdit)
        return m_pUserNameEdit->text();
    return QString();
}

QStringList PasswordValidator::FailedRules(const QString& password) const
{
    QStringList failures;
    if (m_policy.isObject()) {
        if (IsRuleOn(m_policy, "mixed_case") && !(HasCharIn(password, 'A', 'Z') && HasCharIn(password, 'a', 'z')))
            failures << Text("tq_privilege_mixed_case");
        if (IsRuleOn(m_policy, "included_special_char") && !HasSpecialChar(password))
            failures << Text("tq_privilege_included_special_char");
        if (IsRuleOn(m_policy, "included_numeric_char") && !HasCharIn(password, '0', '9'))
            failures << Text("tq_privilege_included_numeric_char");
        if (IsRuleOn(m_policy, "exclude_username")) {
            QStringList names;
            if (m_pUserNameLabel)
                names << m_pUserNameLabel->text();
            if (m_pUserNameEdit)
                names << m_pUserNameEdit->text();
            if (m_pDescriptionEdit)
                names << m_pDescriptionEdit->text();
            // Empty names are skipped because every password contains the empty string. The first
            // match ends the loop, so the rule is reported once however many names occur.
            for (const QString& name : names) {
                if (!name.isEmpty() && password.contains(name, Qt::CaseInsensitive)) {
                    failures << Text("tq_privilege_exclude_username");
                    break;
                }
            }
        }
        const int minLength = IntOf(m_policy, "min_length");
        if (IsRuleOn(m_policy, "min_length_enable") && password.size() < minLength)
            failures << Text("tq_privilege_min_length_enable") + QString::number(minLength);
    }
    // Applies outside the policy block, so it holds even when no policy was set. For the user
    // "Admin" the password "abc12" has 5 characters, fewer than 6, and fails; together with a
    // policy minimum of 8 it would be listed under both length rules.
    if (UserName().toLower() == kDefaultAdminName && password.size() < kDefaultAdminMinLength) {
        failures << Text("tq_privilege_min_length_default")
                        .replace(QLatin1String("{0}"), kDefaultAdminName)
                        .replace(QLatin1String("{1}"), QString::number(kDefaultAdminMinLength));
    }
    return failures;
}

bool PasswordValidator::Validate(const QString& input, QString& errorText)
{
    if (m_blPlaceholderAllowed && IsOnlyPlaceholder(input))
        return true;
    const QStringList failures = FailedRules(input);
    if (failures.isEmpty())
        return true;
    // The list is not empty here, so taking its first element is valid. Its order is the order of
    // the tests in FailedRules, which decides the rule that mode 1 shows.
    if (m_nMessageMode == 1)
        errorText = failures.first();
    else
        errorText = Text("tq_privilege_passwd_strength_warn") + failures.join(Text("tq_common_comma")) +
                    Text("tq_common_period");
    return false;
}

PasswordConfirmValidator::PasswordConfirmValidator(QObject* parent) : UlvoLineEditValidator(parent) {}

void PasswordConfirmValidator::SetWatchedField(QLineEdit* passwordEdit)
{
    m_pPasswordEdit = passwordEdit;
}

bool PasswordConfirmValidator::Validate(const QString& input, QString& errorText)
{
    // The pointer turns null when the watched field is destroyed; with no field to compare, the
    // input passes. The comparison is case-sensitive.
    if (!m_pPasswordEdit || input == m_pPasswordEdit->text())
        return true;
    errorText = Text("tq_common_error_repswd");
    return false;
}
