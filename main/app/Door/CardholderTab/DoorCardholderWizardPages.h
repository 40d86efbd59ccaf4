#pragma once
#include "main/app/Door/AccessRule/DoorAccessRulePages.h"
#include "main/app/Door/AccessRule/DoorAccessRuleWizard.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QVariant>

#include <string>

class UlvoRadioButton;

// One cardholder page (information, credentials, access rules) behind one interface, for the
// wizard pages that show it. The widget belongs to its wizard page, not to the content.
class AbstractDoorCardholderPageContent
{
public:
    virtual ~AbstractDoorCardholderPageContent() = default;
    virtual QList<QPair<std::string, QVariant>> GetValues() = 0;
    virtual bool Validate() = 0;
    virtual void SetData(const QMap<int, QVariant>& record) = 0;
    virtual QWidget* GetWidget() = 0;
};

template <typename T>
class DoorCardholderPageContent : public AbstractDoorCardholderPageContent
{
public:
    explicit DoorCardholderPageContent(T* page) : m_pPage(page) {}
    QList<QPair<std::string, QVariant>> GetValues() override { return m_pPage->GetValues(); }
    bool Validate() override { return m_pPage->Validate(); }
    void SetData(const QMap<int, QVariant>& record) override { m_pPage->SetData(record); }
    QWidget* GetWidget() override { return m_pPage; }

private:
    T* m_pPage;
};

// A wizard page over one cardholder page: filled from the wizard field "Cardholder" each
// time it becomes current, and its values stored back there when it is left (forward only
// once they are valid).
class DoorCardholderWizardPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    static const char* const kField;

    explicit DoorCardholderWizardPage(const QString& title);

    int NextId() override { return m_nNextId; }
    void InitializePage() override;
    void CleanupPage() override;
    void ValidatePage(int* result) override;

    void SetContent(const QSharedPointer<AbstractDoorCardholderPageContent>& content);
    QSharedPointer<AbstractDoorCardholderPageContent> GetContent() const { return m_content; }
    void SetNextId(int id) { m_nNextId = id; }

private:
    int m_nNextId = -1;
    QSharedPointer<AbstractDoorCardholderPageContent> m_content;
};

template <typename T>
DoorCardholderWizardPage* CreateCardholderPage(int nextId, int titleTextId)
{
    auto* page = new DoorCardholderWizardPage(GetText(titleTextId));
    auto* widget = new T(page);
    page->SetContent(QSharedPointer<AbstractDoorCardholderPageContent>(new DoorCardholderPageContent<T>(widget)));
    page->SetNextId(nextId);
    return page;
}

template <typename T>
DoorAccessRuleWizardPage* CreateAccessRulePage(int nextId, int titleTextId)
{
    auto* page = new DoorAccessRuleWizardPage(GetText(titleTextId));
    auto* widget = new T(page);
    page->SetContent(QSharedPointer<AbstractDoorAccessRulePageContent>(new DoorAccessRulePageContent<T>(widget)));
    page->SetNextId(nextId);
    return page;
}

// The choice between ticking existing access rules (page 3) and defining a new one (pages 4
// to 7); with neither chosen Next defines a new one. Writes "UseExistingRule".
class SwitchAccessRulePage : public UlvoWizardPage
{
    Q_OBJECT
public:
    SwitchAccessRulePage();

    int NextId() override;
    void InitializePage() override {}
    void CleanupPage() override {}
    void ValidatePage(int* result) override;

    UlvoRadioButton* GetExistingButton() const { return m_pExisting; }
    UlvoRadioButton* GetNewButton() const { return m_pNew; }

private:
    UlvoRadioButton* m_pExisting;
    UlvoRadioButton* m_pNew;
};
