#pragma once
#include "lib/BehaviorInterface/UlvoRetranslatable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QCheckBox>
#include <QRadioButton>

class QVBoxLayout;
class UlvoWordWrapLabel;

// A revertable check box whose text is elided to a Fixed or Maximum width.
class UlvoCheckBox : public QCheckBox, public UlvoHasStringId, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit UlvoCheckBox(QWidget* parent = nullptr);
    UlvoCheckBox(const QString& text, QWidget* parent);
    void SetElidedText(const QString& text);
    void ApplyStringId(int textId) override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

private:
    bool m_blCommittedChecked = false;
};

// A revertable radio button; its "default" is the committed state.
class UlvoRadioButton : public QRadioButton, public UlvoHasStringId, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit UlvoRadioButton(QWidget* parent = nullptr);
    UlvoRadioButton(const QString& text, QWidget* parent);
    void ApplyStringId(int textId) override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

private:
    void SetCheckedState(bool checked);
    bool m_blCommittedChecked = false;
};

// A check box with a text wrapped over several lines beside it; a click on the text
// toggles it too.
class UlvoWordWrapCheckBox : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    UlvoWordWrapCheckBox(const QString& text, QWidget* parent, bool showInfoIcon = false);
    explicit UlvoWordWrapCheckBox(QWidget* parent = nullptr);
    void SetText(const QString& text);
    void SetInfoToolTip(const QString& toolTip);
    void SetLineHeight(int height);
    UlvoCheckBox* GetCheckBox() const { return m_pCheckBox; }
    UlvoWordWrapLabel* GetLabel() const { return m_pLabel; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

signals:
    void SigToggled(bool blChecked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* m_pCheckColumn;
    QVBoxLayout* m_pTextColumn;
    UlvoCheckBox* m_pCheckBox;
    UlvoWordWrapLabel* m_pLabel;
};
