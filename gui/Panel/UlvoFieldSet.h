#pragma once
#include "gui/Panel/UlvoPanel.h"

// The titled, collapsible group box of settings forms: a collapsible panel with the
// field-set header look (styled on this class by the application style sheet).
class UlvoFieldSet : public UlvoPanel
{
    Q_OBJECT
public:
    explicit UlvoFieldSet(QWidget* parent = nullptr);
    // A null content keeps the current one.
    void SetContentWidget(QWidget* content);
};
