#pragma once
#include "gui/Button/UlvoSpecialButtons.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QList>
#include <QMap>
#include <QSet>

class QAbstractButton;
class UlvoAction;
class UlvoContextMenu;

// A drop-down of on/off options read as a bit mask (plus ids that are not mask bits): an
// all entry, a none entry and the owner's option buttons. The field shows the checked
// options' texts in the order added, the all text when every visible option is checked
// and the none text when none is. Keep-selection refuses choices that leave nothing
// checked. The menu lives as long as the field. Widget owned by its Qt parent; GUI thread.
class UlvoMenuField : public UlvoTriggerButton, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit UlvoMenuField(QWidget* parent);

    void AddOption(int id, QAbstractButton* button, bool outsideMask);
    void RemoveOption(int id);
    void SetOptionVisible(int id, bool visible);
    bool HasOption(int id) const { return m_optionsById.contains(id); }
    void SetSelection(int mask, QList<int> ids);
    void ApplySelection(QList<int> ids);
    void EnsureSelection();
    QList<int> GetSelectedIds() const;
    int GetSelectedMask() const;
    void SetAllText(const QString& text);
    void SetNoneVisible(bool visible);
    void SetKeepSelection(bool keep) { m_blKeepSelection = keep; }
    UlvoContextMenu* GetMenu() const { return m_pMenu; }
    UlvoAction* GetAllEntry() const { return m_pAllEntry; }
    UlvoAction* GetNoneEntry() const { return m_pNoneEntry; }
    // The field text before eliding.
    QString GetFieldText() const { return m_strFullText; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override { return m_nCommittedMask != GetSelectedMask(); }
    bool IsDefault() override { return true; }
    void Commit() override { m_nCommittedMask = GetSelectedMask(); }

signals:
    void SigSelectionChanged();

private:
    void SetAllChecked(bool checked);
    void OnOptionToggled(bool checked);
    void ShowMenu(bool show);
    void UpdateText();
    bool AnyVisibleChecked() const;

    bool m_blKeepSelection = false;
    UlvoAction* m_pAllEntry;
    UlvoAction* m_pNoneEntry;
    UlvoContextMenu* m_pMenu;
    QMap<int, QAbstractButton*> m_optionsById;
    QList<int> m_idsOutsideMask;
    QList<int> m_optionIds;
    QSet<int> m_hiddenIds;
    int m_nCommittedMask = 0;
    QString m_strFullText;
};
