#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "main/desktop/Widgets/MiniWidgetPanelState.h"
#include "main/desktop/Widgets/MiniWidgetUtils.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <functional>

class DesktopMiniWidget;
class QStackedLayout;
class QVBoxLayout;
class WidgetPanelHeader;

// Where the panel's state is kept: the per-user desktop settings, through the settings
// manager (which lives above this library and hands these in).
struct WidgetPanelSettings
{
    std::function<MiniWidgetPanelState()> get;
    std::function<void(const MiniWidgetPanelState&)> set;
    // Sends the pending settings now.
    std::function<void()> apply;
};

// The desktop's panel of mini widgets: a narrow window with its own header that stacks
// the chosen cards, docks to a corner or stays where it is dragged, can be kept on top,
// and hides. Its size, place, docking, on-top state and widgets are restored from the
// desktop settings on the first show and saved when they change. GUI thread.
class DesktopWidgetPanel : public UlvoBaseWindow
{
    Q_OBJECT
public:
    explicit DesktopWidgetPanel(const WidgetPanelSettings& settings);

    void Redock();
    bool IsPinned() const;
    void Retranslate();
    void CheckGeometryDirty();
    void CheckMiniWidgetListDirty();
    void RestoreUserSetting();
    // Writes the state into the pending settings without sending them: for the end of a
    // session, whose final flush sends them (and is waited for).
    void StoreUserSetting();

    WidgetPanelHeader* GetPanelHeader() const { return m_pHeader; }
    const QList<DesktopMiniWidget*>& GetMiniWidgets() const { return m_widgets; }
    QStringList CurrentKeys() const;
    bool IsEmptyPageShown() const;
    // The height the panel takes for its widgets (at least 200).
    int ComputeHeight() const;

signals:
    void SigCloseWidget(MINI_WIDGET_INDEX Index);

public slots:
    void SlotToggleHomeMode(bool checked);
    void SlotToggleClientStatus(bool checked);
    void SlotCloseHomeMode();
    void SlotCloseClientStatus();
    void SlotMovePanel(QPoint Pos);
    void SlotSaveUserSetting();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The card its app makes, or null (logged) while that app installed no maker.
    DesktopMiniWidget* MakeMiniWidget(const std::function<DesktopMiniWidget*(QWidget*)>& maker, int index);
    void AddMiniWidget(DesktopMiniWidget* widget);
    void RemoveMiniWidget(int index);
    void AfterListChange();
    void Save();
    MiniWidgetPanelState CurrentState() const;

    WidgetPanelSettings m_settings;
    bool m_blRestorePending = true;
    bool m_blHeightPending = false;
    QList<DesktopMiniWidget*> m_widgets;
    QRect m_lastSavedGeometry;
    QStringList m_savedKeys;
    WidgetPanelHeader* m_pHeader;
    QStackedLayout* m_pStack;
    QVBoxLayout* m_pListLayout;
};
