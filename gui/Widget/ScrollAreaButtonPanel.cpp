/*
 * Puts a fixed bottom bar under the scrolling column, passes its button clicks on as signals and
 * hands status calls to it.
 */
#include "gui/Widget/ScrollAreaButtonPanel.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"

#include <QVBoxLayout>

ScrollAreaButtonPanel::ScrollAreaButtonPanel(QWidget* parent, int nLeftMargin)
    : ScrollAreaPanel(parent, nLeftMargin, true)
{
    m_pBottomBar = new UlvoBottomBar(this);
    // Close is added first, which makes it the rightmost button. Both must exist before GetButton
    // is used below.
    m_pBottomBar->AddRight(BOTTOM_BAR_CLOSE);
    m_pBottomBar->AddRight(BOTTOM_BAR_SAVE);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_SAVE), &QAbstractButton::clicked, this,
            &ScrollAreaButtonPanel::SigSaveClicked);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CLOSE), &QAbstractButton::clicked, this,
            &ScrollAreaButtonPanel::SigCloseClicked);
    layout()->addWidget(m_pBottomBar);
}

void ScrollAreaButtonPanel::ShowStatusByCode(int code)
{
    m_pBottomBar->ShowStatusByCode(code);
}

void ScrollAreaButtonPanel::ClearStatusAfter(int ms)
{
    m_pBottomBar->ClearStatusAfter(ms);
}
