#pragma once
#include "gui/Field/UlvoFilterWidget.h"
#include "main/app/Door/CardholderTab/Batch/CardholderBatchFilterParams.h"
#include "main/app/Door/CardholderTab/Batch/CardholderSelectTable.h"

#include <QList>
#include <QStringList>

class UlvoLineEdit;
class UlvoMultiSelectField;

// The batch edit's cardholder filter pop-up: department, title and access rule chosen from
// the values the loaded cardholders have, and a keyword. Choosing every value of a field
// is no condition. GUI thread.
class CardholderBatchEditFilter : public UlvoFilterWidget
{
    Q_OBJECT
public:
    explicit CardholderBatchEditFilter(QWidget* parent);

    // Fills the three option lists from the cardholders, once.
    void SetupFilterOption(const QList<CardholderRoleMap>& records);
    const CardholderBatchFilterParams& GetCommittedParams() const { return m_committed; }
    void SetCommittedParams(const CardholderBatchFilterParams& params);

    // The distinct texts of a role, each split at "," when split is set; no empty text.
    static QStringList CollectFieldValues(const QList<CardholderRoleMap>& records, int role, bool split);

    UlvoMultiSelectField* GetDepartmentField() const { return m_pDepartment; }
    UlvoMultiSelectField* GetTitleField() const { return m_pTitle; }
    UlvoMultiSelectField* GetAccessRuleField() const { return m_pAccessRule; }
    UlvoLineEdit* GetKeywordField() const { return m_pKeyword; }

signals:
    void SigFilterParamChanged(const CardholderBatchFilterParams& params);

public slots:
    void SlotUpdateCommittedParams();

private:
    UlvoMultiSelectField* NewSelectField(const char* captionKey);
    void SwitchOffFullSelections();
    bool IsOn(QWidget* field) const;
    QStringList SelectedNames(UlvoMultiSelectField* field) const;

    bool m_blOptionsFilled = false;
    CardholderBatchFilterParams m_committed;
    UlvoMultiSelectField* m_pDepartment = nullptr;
    UlvoMultiSelectField* m_pTitle = nullptr;
    UlvoMultiSelectField* m_pAccessRule = nullptr;
    UlvoLineEdit* m_pKeyword = nullptr;
    // The option texts of each field by option id.
    QMap<UlvoMultiSelectField*, QStringList> m_optionTexts;
};
