#pragma once
#include "gui/Tab/UlvoTabWidget.h"

#include <QList>

class QAbstractButton;

// The collapsible panel of detail tabs under a category page's list (the camera window's
// per-camera applications, for one). Its toggle at the top right folds it to its tab bar;
// a press on a tab of the folded panel unfolds it. Widget owned by its page; GUI thread.
class UlvoCategoryTabPanel : public UlvoTabWidget
{
    Q_OBJECT
public:
    explicit UlvoCategoryTabPanel(QWidget* parent);

    // Adds a tab page (which must have a box layout) titled by a text id; a hidden "no items"
    // hint goes on top of the page.
    void AddTab(QWidget* page, int textId);
    void Retranslate();
    // The panel's height while unfolded, for pages of the given content height.
    void SetExpandedHeight(int contentHeight);
    void SetCollapsed(bool on);
    bool IsCollapsed() const { return m_blCollapsed; }
    void SetTabHintVisible(bool on);
    // The "no items" hint at the top of the current tab's page, or null without a tab.
    QWidget* GetTabHint() const;
    QAbstractButton* GetToggle() const { return m_pToggle; }

signals:
    void SigExpandPanel();

public slots:
    void SlotSetTabPanelHidden(bool hidden);
    void SlotClickTabButton(int ButtonType, int TabIndex);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int TabBarHeight() const;

    QAbstractButton* m_pToggle;
    bool m_blCollapsed = false;
    int m_nExpandedHeight = 0;
    QList<int> m_tabTextIds;
};
