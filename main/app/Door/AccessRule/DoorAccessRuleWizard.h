#pragma once
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QSharedPointer>

class AbstractDoorAccessRulePageContent;

// A wizard page over one access rule page. It fills the page from the wizard field
// "AccessRule" whenever it becomes current and stores the page's values there when it is
// left; the cardholder wizard builds its rule with the same pages.
class DoorAccessRuleWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit DoorAccessRuleWizardPage(const QString& title);

    int NextId() override { return m_nNextId; }
    void InitializePage() override;
    void CleanupPage() override;
    void ValidatePage(int* result) override;

    void SetContent(const QSharedPointer<AbstractDoorAccessRulePageContent>& content);
    void SetNextId(int id) { m_nNextId = id; }
    AbstractDoorAccessRulePageContent* GetContent() const { return m_content.data(); }

private:
    int m_nNextId = -1;
    QSharedPointer<AbstractDoorAccessRulePageContent> m_content;
};

// Adds an access rule: information, doors, recurrence and one-time periods, then
// "AddAccessRule" with the rule gathered in the field "AccessRule". GUI thread.
class DoorAccessRuleWizard : public UlvoWizard
{
    Q_OBJECT
public:
    DoorAccessRuleWizard();

    void CreatePage(int id) override;
    void DoFinish() override;
    void AddAccessRuleCallback(bool ok, const Json::Value& data);
};
