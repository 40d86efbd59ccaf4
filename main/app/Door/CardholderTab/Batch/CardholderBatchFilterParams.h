#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The conditions of the batch edit's cardholder filter: department, title, access rule and
// keyword, each on or off. Names are what rows are matched against; ids are the chosen
// options of the filter's fields, so the pop-up can show them again.
struct CardholderBatchFilterParams
{
    virtual ~CardholderBatchFilterParams() = default;

    bool IsEmpty() const { return !blDepartmentOn && !blTitleOn && !blAccessRuleOn && !blKeywordOn; }
    // Every condition off; the chosen values stay for the next time one is switched on.
    void Clear() { blDepartmentOn = blTitleOn = blAccessRuleOn = blKeywordOn = false; }
    // Equal flags and, for each condition that is on, equal choices (names are not compared:
    // they follow from the ids).
    bool operator==(const CardholderBatchFilterParams& other) const;
    bool operator!=(const CardholderBatchFilterParams& other) const { return !(*this == other); }

    bool blDepartmentOn = false;
    QStringList departmentNames;
    QList<int> departmentIds;
    bool blTitleOn = false;
    QStringList titleNames;
    QList<int> titleIds;
    bool blAccessRuleOn = false;
    QStringList accessRuleNames;
    QList<int> accessRuleIds;
    bool blKeywordOn = false;
    QString keyword;
};
