#pragma once
#include <QWidget>

// A translucent light-grey veil over a widget while that widget is disabled. A sibling
// of the masked widget; deletes itself when the masked widget goes.
class UlvoDisableMask : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoDisableMask(QWidget* maskedWidget);

public slots:
    void SlotWidgetMoved(QWidget* pWidget);
    void SlotWidgetResized(QWidget* pWidget);
    void SlotEnableChanged(QWidget* pWidget, QEvent* pEvent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pMaskedWidget;
};
