#include "gui/Panel/UlvoFieldSet.h"

UlvoFieldSet::UlvoFieldSet(QWidget* parent) : UlvoPanel(parent)
{
    m_nHeaderHeight = 32;
    SetCollapsible(true);
}

void UlvoFieldSet::SetContentWidget(QWidget* content)
{
    if (!content)
        return;
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    UlvoPanel::SetContentWidget(content);
}
