#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QButtonGroup>

// An exclusive button group that is revertable as a whole: the checked button is the value.
class UlvoButtonGroup : public QButtonGroup, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit UlvoButtonGroup(QObject* parent);
    void SetDefaultButton(QAbstractButton* button) { m_pDefaultButton = button; }
    int GetCommittedId() const { return id(m_pCommittedButton); }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

protected:
    // Checks the button, or clears the selection when there is none.
    virtual void Select(QAbstractButton* button);

    QAbstractButton* m_pCommittedButton = nullptr;
    QAbstractButton* m_pDefaultButton = nullptr;
};

// The same for radio buttons. Without a default or committed button it clears the
// selection as well (lifting exclusivity for the moment), so a reset really resets.
class UlvoRadioButtonGroup : public UlvoButtonGroup
{
    Q_OBJECT
public:
    explicit UlvoRadioButtonGroup(QObject* parent);
};
