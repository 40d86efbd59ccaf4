#pragma once

class BreathingLight;
class DoorViewLogInfoBar;
class QButtonGroup;
class QStackedWidget;
class QStandardItemModel;
class QVBoxLayout;
class QWidget;
class UlvoFlatButton;
class UlvoListEmptyPanel;
class UlvoListView;

// The wait before asking again after the n-th failure in a row of a panel's repeated
// request: the first retry goes at once, then 1 s doubling up to 30 s while failures last.
int LogPanelRetryDelayMs(int failuresInRow);

// The widgets a door log panel and an intercom log panel share: the title bar with the
// expand button and the state light, the event list over an empty-list panel, the bottom
// bar with the lock, unlock, access and log buttons, and the two shadow strips. All are Qt
// children of the panel. GUI thread.
struct LogPanelFrame
{
    enum Operation { OP_LOCK = 0, OP_UNLOCK = 1, OP_ACCESS = 2 };

    // Builds the widgets into `panel` and returns its vertical layout: title bar, list
    // (stretch 1), bottom bar. The panel starts collapsed with nothing checked.
    QVBoxLayout* Build(QWidget* panel);
    // Collapsed, only the lock change that makes sense is offered (unlock when locked, lock
    // otherwise) beside the access button; the log button only when expanded.
    void UpdateButtonVisibility();
    // Checks the button of `operation` (the group exclusive), or none for -1.
    void SetChecked(int operation);
    // Expands or collapses: the checked state, the title text, the empty panel, the buttons.
    void SetExpanded(bool expanded);
    bool IsExpanded() const;
    // Places the shadows for the panel's size (after a resize).
    void PlaceShadows();

    QWidget* Panel = nullptr;
    QWidget* TopShadow = nullptr;
    QWidget* RightShadow = nullptr;
    QWidget* BottomBar = nullptr;
    UlvoFlatButton* Buttons[3] = {};
    UlvoFlatButton* LogButton = nullptr;
    QWidget* Separators[3] = {};
    QButtonGroup* Group = nullptr;
    UlvoListView* ListView = nullptr;
    QStandardItemModel* Model = nullptr;
    UlvoListEmptyPanel* EmptyPanel = nullptr;
    QStackedWidget* Stack = nullptr;
    DoorViewLogInfoBar* InfoBar = nullptr;
    UlvoFlatButton* ExpandButton = nullptr;
    BreathingLight* Light = nullptr;
};
