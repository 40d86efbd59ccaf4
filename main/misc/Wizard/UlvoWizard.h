#pragma once
#include "gui/Window/UlvoBaseWindow.h"

#include <QHash>
#include <QList>
#include <QVariant>

class QPropertyAnimation;
class QStackedLayout;
class UlvoBottomBar;
class UlvoWizardPage;

// A multi-step dialog: pages registered under ids and created on first need, Next
// validating the current page and moving to the page it names, Previous walking the
// history back, a bottom bar with Previous, Next, Finish and Cancel, and named fields
// shared by all pages. The wizard owns its pages once added and never deletes one.
class UlvoWizard : public UlvoBaseWindow
{
    Q_OBJECT
public:
    UlvoWizard();

    virtual void DoFinish() = 0;
    virtual void CreatePage(int id);

    void SetPage(int id, UlvoWizardPage* page);
    void SetStartId(int id);
    int GetStartId() const { return m_StartId; }
    void SetWizardTitle(const QString& text);
    void GotoNextPage();
    QVariant Field(const QString& name, const QVariant& defaultValue = QVariant()) const;
    bool HasField(const QString& name) const;
    void ClearFields() { m_Fields.clear(); }
    void MaskWithStatus(int code);
    void UnmaskWithClear();
    void ShowStatusByCode(int code);
    void ClearStatusAfter(int ms);
    void AnimateResize(const QSize& size);
    void SetStandardMargins(bool blStandard);
    void PrintMapping() const;

    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }
    UlvoWizardPage* CurrentPage() const;
    const QList<int>& History() const { return m_History; }
    // The start page could not be shown (no page under the start id after CreatePage).
    bool IsStartPageMissing() const { return m_blStartMissing; }
    bool HasPage(int id) const { return m_PageIndex.contains(id); }
    // The page added under an id; null when there is none.
    UlvoWizardPage* GetPage(int id) const;

signals:
    void SigFinished();

public slots:
    void OnFieldChanged(QString Field, QVariant Value);
    void SlotClose();
    void SlotFinish();
    void SlotNext();
    void SlotPrevious();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateButtons();
    // Lets the current page check its input; false when there is no current page.
    bool ValidateCurrentPage(int* result);
    void MakeCurrent(int index);

    UlvoBottomBar* m_pBottomBar;
    QWidget* m_pPageContainer;
    QStackedLayout* m_pPageLayout;
    QPropertyAnimation* m_pGeometryAnimation;
    QList<int> m_History;
    QHash<QString, QVariant> m_Fields;
    QHash<int, int> m_PageIndex;
    int m_StartId = 0;
    bool m_blStartMissing = false;
};
