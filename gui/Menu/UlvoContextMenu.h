#pragma once
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

class QMouseEvent;
class QVBoxLayout;
class UlvoContextMenu;

// One item of a context menu: a push button with a label. An item tied to an enabler
// widget shows exactly while that widget is enabled; one with a predicate shows while
// the predicate holds; one with neither always shows (the show rule).
class UlvoAction : public UlvoBaseButton
{
    Q_OBJECT
public:
    UlvoAction(QWidget* parent, const QString& text, bool blTextAsToolTip, QWidget* pEnabler);
    UlvoAction(QWidget* parent, int textId, bool blTextAsToolTip, QWidget* pEnabler);
    // The predicate is stored after construction: the item starts visible and the
    // predicate first applies when the menu opens.
    UlvoAction(QWidget* parent, int textId, bool blTextAsToolTip, std::function<bool()> visible);

    void SetText(const QString& text);
    QString GetText() const { return m_strText; }
    void SetCheckable(bool on)
    {
        m_blCheckable = on;
        update();
    }
    bool IsCheckable() const { return m_blCheckable; }

    // Whether the show rule lets the item show now.
    bool PassesShowRule() const;
    void ApplyShowRule();

    void ApplyStringId(int textId) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strText;
    QPointer<QWidget> m_pEnabler;
    bool m_blHadEnabler = false;
    bool m_blTextAsToolTip = false;
    bool m_blCheckable = false;
    std::function<bool()> m_visible;
};

// An item that opens a sub-menu to its right while the mouse rests on it.
class UlvoMenuAction : public UlvoAction
{
    Q_OBJECT
public:
    UlvoMenuAction(QWidget* parent, int textId, QWidget* pEnabler, UlvoContextMenu* subMenu);
    UlvoContextMenu* GetSubMenu() const { return m_pSubMenu; }

signals:
    void SigSubMenuItemClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<UlvoContextMenu> m_pSubMenu;
};

// The client's pop-up menu: a floating box inside the main widget holding a column of
// items addressed by the text id of their label, separators and sub-menu items. It opens
// only when at least one item would show, is at most 350 px high (the rest scrolls), and
// closes when an item is clicked or the mouse is pressed outside it and its open
// sub-menus. Its Qt parent is the long-lived main widget; it is deleted later when its
// owner is destroyed. GUI thread only.
class UlvoContextMenu : public UlvoScrollArea, public UlvoRetranslateAllChildren
{
    Q_OBJECT
public:
    explicit UlvoContextMenu(QObject* owner);

    static const int kMaxItemsHeight = 350;

    // slot: a slot signature of the receiver in Qt's string form (SLOT(...)); the
    // receiver defaults to the owner.
    void AddAction(int textId, const char* slot, QWidget* pEnabler = nullptr, QObject* receiver = nullptr);
    void AddActionFunc(int textId, const char* slot, std::function<bool()> visible, QObject* receiver = nullptr);
    // An always-shown item that runs the callback when clicked (besides the slot, when given).
    // The callback runs only while the receiver (or, without one, the menu) exists.
    void AddActionCallback(int textId, const char* slot, std::function<void()> callback, QObject* receiver = nullptr);
    void AddMenuAction(int textId, QWidget* pEnabler, UlvoContextMenu* subMenu);
    void AddSeparator();
    void AddWidget(QWidget* widget);
    void RemoveWidget(QWidget* widget);

    // The item registered under the text id, or null (logged).
    QWidget* GetWidgetByStrId(int textId);
    void SetActionEnabled(int textId, bool on);
    // Lasts until the show rule runs again (the next SlotShow).
    void SetActionVisible(int textId, bool on);

    void PopupOnRightClick(QMouseEvent* event, QWidget* parent);
    void PopupAt(const QPoint& globalPos, QWidget* parent);
    // Opens where the caller has placed the menu.
    void Popup();

    QObject* GetOwner() const { return m_pOwner; }
    UlvoMenuAction* GetParentAction() const { return m_pParentAction; }
    void SetParentAction(UlvoMenuAction* action) { m_pParentAction = action; }
    QWidget* GetItemsWidget() const { return m_pItems; }
    QList<QWidget*> GetSeparators() const;
    // Whether the global point lies in the menu, the item that opened it, or one of its
    // open sub-menus.
    bool ContainsGlobal(const QPoint& global) const;

signals:
    void SigVisible(bool visible);
    void SigMenuItemClicked();

public slots:
    void SlotShow();
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Shows a separator only between two shown items.
    void UpdateSeparators();

private:
    void Register(int textId, UlvoAction* item);
    void ConnectItem(UlvoAction* item, const char* slot, QObject* receiver);
    QList<QWidget*> LayoutWidgets() const;
    bool AnyActionShows() const;
    QSize ComputeSize() const;
    void RetranslateItems();
    bool ContainsInSubMenus(const QPoint& global) const;

    QPoint m_pos;
    QPointer<QObject> m_pOwner;
    QPointer<UlvoMenuAction> m_pParentAction;
    QWidget* m_pItems;
    QVBoxLayout* m_pItemLayout;
    int m_nItemCount = 0;
    QHash<int, int> m_idToItem;
    QList<QPointer<UlvoAction>> m_registered;
    QList<QPointer<QWidget>> m_separators;
    UlvoRelayConnection m_eventConnection;
};
