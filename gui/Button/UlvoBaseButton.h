#pragma once
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

#include <QPushButton>

class UlvoButtonIconDelegate;

// The base of every push button of the client: 28 px high, no keyboard focus, the
// pointing-hand cursor, an eliding text setter, an optional painted icon, and a text id
// that is applied again on Retranslate.
class UlvoBaseButton : public QPushButton, public UlvoHasStringId
{
    Q_OBJECT
public:
    explicit UlvoBaseButton(QWidget* parent = nullptr);
    UlvoBaseButton(const QString& text, QWidget* parent);

    // With a Fixed or Maximum width the text is elided to the room (width - 28) and the
    // full text becomes the tool tip.
    void SetElidedText(const QString& text);
    // Replaces the icon painter; the old one is deleted later.
    void SetIconDelegate(UlvoButtonIconDelegate* delegate);
    UlvoButtonIconDelegate* GetIconDelegate() const { return m_pIconDelegate; }
    void SetIncapable(bool incapable);
    void SetBtnState(int state);
    void ApplyStringId(int textId) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    UlvoButtonIconDelegate* m_pIconDelegate = nullptr;
};

// Lets the widget's style apply property-dependent rules again.
void RepolishWidget(QWidget* widget);
