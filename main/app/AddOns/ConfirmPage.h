#pragma once
#include "main/misc/Wizard/UlvoWizardPage.h"

class QStandardItemModel;
class UlvoElideLabel;
class UlvoTable;

// The last page of the manual install: the uploaded package's version and developer.
class ConfirmPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    ConfirmPage();

    int NextId() override { return -1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

    UlvoElideLabel* GetDescription() const { return m_pDesc; }
    QStandardItemModel* GetModel() const { return m_pModel; }

private:
    void InitTable();

    UlvoElideLabel* m_pDesc = nullptr;
    UlvoTable* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
};

// Whether the wizard holds a package from the server (any of version, maintainer, filePath).
bool HasPackageFields(const UlvoWizardPage* page);
