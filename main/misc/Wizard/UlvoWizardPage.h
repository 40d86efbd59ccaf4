#pragma once
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

class UlvoWizard;

// One page of a wizard: says which page follows (NextId, -1 on the last page), is
// initialised whenever it becomes current, and validates itself on Next and Finish.
class UlvoWizardPage : public QWidget
{
    Q_OBJECT
public:
    // Result codes of ValidatePage.
    enum { VALID = 0, INVALID = 1, HANDLED = 2, PENDING_STATUS = 3, PENDING_SELF = 4 };

    UlvoWizardPage();

    virtual int NextId() = 0;
    virtual void InitializePage();
    virtual void CleanupPage();
    virtual void ValidatePage(int* result);

    void SetPageContent(QWidget* pPageContent);
    void SetTitle(const QString& text);
    QString GetTitle() const { return m_TitleLabel.text(); }
    void SetWizard(UlvoWizard* pWizard);
    UlvoWizard* GetWizard() const { return m_pWizard; }
    QVariant Field(const QString& name) const;
    void MaskWithStatus(int code);
    void UnmaskWithClear();
    void Mask(bool blShowLoading);
    void Unmask();

signals:
    void SigFieldChanged(QString strField, QVariant Value);

private:
    QVBoxLayout m_Layout;
    QLabel m_TitleLabel;
    UlvoWizard* m_pWizard = nullptr;
};
