#pragma once
#include "gui/Button/UlvoButtons.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

#include <QList>
#include <QPointer>

class UlvoScrollArea;
class QVBoxLayout;
class UlvoMenu;

// A thin disabled line between menu entries.
class UlvoMenuSeparator : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoMenuSeparator(QWidget* parent);
};

// A checkable menu entry that shows a check mark while checked.
class UlvoTickButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoTickButton(QWidget* parent = nullptr);
    UlvoTickButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A menu entry that opens a sub-menu to its right while hovered.
class UlvoRightMenuButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoRightMenuButton(QWidget* parent = nullptr);
    // The sub-menu sits on the desktop area, not under the button: it goes with the button.
    ~UlvoRightMenuButton() override;
    void InitMenu(const QList<QWidget*>& widgets);
    void UpdateButtonList(const QList<QWidget*>& widgets);
    void ShowMenu(bool visible);
    void CloseSubMenu();
    void SetParentMenu(QWidget* menu) { m_pParentMenu = menu; }
    QWidget* GetParentMenu() const { return m_pParentMenu; }
    UlvoMenu* GetSubMenu() const { return m_pSubMenu; }
    void Retranslate() override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_pParentMenu;
    QPointer<UlvoMenu> m_pSubMenu;
};

// The framed drop-down panel of a menu button: a column of entries (null entries become
// separators), at most about twelve visible before it scrolls. Closes on a press elsewhere.
class UlvoMenu : public QWidget, public UlvoRetranslatable
{
    Q_OBJECT
public:
    UlvoMenu(QWidget* parent, QWidget* owner);
    void SetWidgets(const QList<QWidget*>& widgets);
    const QList<QWidget*>& Widgets() const { return m_widgets; }
    QList<QWidget*> Entries() const;
    void AdjustHeight();
    bool ContainsInSubMenu(const QPoint& global) const;
    void UpdateSeparators();
    QWidget* GetOwner() const { return m_pOwner; }
    void Retranslate() override;

public slots:
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QList<QWidget*> m_widgets;
    QWidget* m_pOwner;
    QVBoxLayout* m_pItemLayout;
    UlvoScrollArea* m_pScrollPanel;
    UlvoRelayConnection m_eventConnection;
};

// A shadow button that drops down an UlvoMenu. Type 0 text and indicator, 1 list icon
// (width 50), 2 split button whose left part cycles through items (width 56), 3 plain.
class UlvoMenuButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    explicit UlvoMenuButton(QWidget* parent = nullptr);
    UlvoMenuButton(const QString& text, QWidget* parent);
    ~UlvoMenuButton() override;

    void InitMenu(const QList<QWidget*>& widgets, QWidget* parent = nullptr);
    void SetItemList(const QList<int>& items);
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    int GetCurrentItem() const { return m_nCurrentItem; }
    void SetButtonType(int type);
    int GetButtonType() const { return m_nButtonType; }
    void ShowMenu(bool visible);
    void HideMenu() { ShowMenu(false); }
    void UpdateSeparators();
    UlvoMenu* GetMenu() const { return m_pMenu; }
    void Retranslate() override;

signals:
    void SigToggled(int Index);

public slots:
    void SlotClicked();
    void SlotShowMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_nCurrentIndex = -1;
    int m_nButtonType = 0;
    int m_nCurrentItem = 0;
    QPointer<UlvoMenu> m_pMenu;
    QList<int> m_items;
    QPoint m_lastReleasePos;
};
