#include "gui/Category/UlvoCategoryTabPanel.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tab/UlvoTabBar.h"
#include "lib/Text/TextLookup.h"

#include <QBoxLayout>
#include <QResizeEvent>
#include <QVariant>

namespace {
constexpr int kToggleSize = 24;
constexpr int kNoItemsTextId = 3596;
const char* const kHintName = "CategoryTabHint";
} // namespace

UlvoCategoryTabPanel::UlvoCategoryTabPanel(QWidget* parent) : UlvoTabWidget(parent, false)
{
    auto* toggle = new UlvoFlatButton(this);
    toggle->setObjectName(QStringLiteral("CategoryTabPanelBtn"));
    toggle->setFixedSize(kToggleSize, kToggleSize);
    toggle->setCheckable(true);
    m_pToggle = toggle;
    connect(m_pToggle, &QAbstractButton::toggled, this, &UlvoCategoryTabPanel::SlotSetTabPanelHidden);
    connect(this, &UlvoTabWidget::SigClickTabButton, this, &UlvoCategoryTabPanel::SlotClickTabButton);
}

void UlvoCategoryTabPanel::AddTab(QWidget* page, int textId)
{
    auto* box = qobject_cast<QBoxLayout*>(page ? page->layout() : nullptr);
    if (!box)
        return;
    auto* hint = new UlvoHintPanel(this);
    hint->setObjectName(QLatin1String(kHintName));
    hint->SetHint(GetText(kNoItemsTextId), 0);
    hint->hide();
    box->insertWidget(0, hint, 1);
    AddRevertable(GetNoDirty());
    addTab(page, GetText(textId));
    m_tabTextIds.append(textId);
}

void UlvoCategoryTabPanel::Retranslate()
{
    for (int index = 0; index < count() && index < m_tabTextIds.size(); ++index) {
        SetTabTextElided(index, GetText(m_tabTextIds.at(index)));
        if (auto* hint = widget(index)->findChild<UlvoHintPanel*>(QLatin1String(kHintName), Qt::FindDirectChildrenOnly))
            hint->SetHint(GetText(kNoItemsTextId), 0);
    }
}

int UlvoCategoryTabPanel::TabBarHeight() const
{
    return GetTabBar() && GetTabBar()->isVisibleTo(this) ? GetTabBar()->sizeHint().height() : 0;
}

void UlvoCategoryTabPanel::SetExpandedHeight(int contentHeight)
{
    const int bar = TabBarHeight();
    m_nExpandedHeight = bar > 0 ? contentHeight + bar + 6 : contentHeight;
    setFixedHeight(m_nExpandedHeight);
    SlotSetTabPanelHidden(m_blCollapsed);
}

void UlvoCategoryTabPanel::SetCollapsed(bool on)
{
    m_pToggle->setChecked(on);
}

QWidget* UlvoCategoryTabPanel::GetTabHint() const
{
    QWidget* page = currentWidget();
    return page ? page->findChild<QWidget*>(QLatin1String(kHintName), Qt::FindDirectChildrenOnly) : nullptr;
}

void UlvoCategoryTabPanel::SetTabHintVisible(bool on)
{
    if (QWidget* hint = GetTabHint())
        hint->setVisible(on);
}

void UlvoCategoryTabPanel::SlotSetTabPanelHidden(bool hidden)
{
    m_blCollapsed = hidden;
    if (hidden) {
        const int bar = TabBarHeight();
        setFixedHeight(bar > 0 ? bar + 6 : 0);
    } else if (QWidget* page = currentWidget()) {
        setFixedHeight(m_nExpandedHeight);
        if (page->parentWidget())
            page->parentWidget()->adjustSize();
    }
    setProperty("ShowPane", !hidden);
}

void UlvoCategoryTabPanel::SlotClickTabButton(int ButtonType, int TabIndex)
{
    Q_UNUSED(TabIndex);
    if (ButtonType == 1 && m_blCollapsed)
        m_pToggle->setChecked(false);
}

void UlvoCategoryTabPanel::moveEvent(QMoveEvent*)
{
    emit SigExpandPanel();
}

void UlvoCategoryTabPanel::resizeEvent(QResizeEvent* event)
{
    if (!m_pToggle->isChecked())
        UlvoTabWidget::resizeEvent(event);
    m_pToggle->move(width() - kToggleSize, 0);
    m_pToggle->raise();
    if (QWidget* page = currentWidget()) {
        page->setFixedWidth(width());
        page->updateGeometry();
    }
}

void UlvoCategoryTabPanel::showEvent(QShowEvent* event)
{
    if (!m_pToggle->isChecked())
        UlvoTabWidget::showEvent(event);
    if (QWidget* page = currentWidget())
        page->show();
}

void UlvoCategoryTabPanel::hideEvent(QHideEvent*)
{
    if (QWidget* page = currentWidget())
        page->hide();
}
