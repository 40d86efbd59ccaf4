/*
 * Builds the panel's child widgets and keeps their visibility in step with two states: whether the
 * expand button is checked and which door button is checked. Build must run before any other
 * method, since they all use the pointers it sets. SetChecked and SetExpanded change one state
 * each and then call UpdateButtonVisibility. The retry delay for the panel's monitor loop is
 * worked out here too.
 */
#include "main/misc/View/DoorView/LogPanelFrame.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/View/DoorView/BreathingLight.h"
#include "main/misc/View/DoorView/DoorViewLogInfoBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kFirstRetryBackoffMs = 1000;
constexpr int kMaxRetryBackoffMs = 30000;
// Indexed by operation, so the order must follow OP_LOCK, OP_UNLOCK and OP_ACCESS.
const char* const kButtonIcons[] = {"icon_btn_lock", "icon_btn_unlock", "icon_btn_door"};

UlvoFlatButton* MakeBottomButton(QWidget* parent, const char* icon, bool checkable)
{
    auto* button = new UlvoFlatButton(parent);
    button->setObjectName(QStringLiteral("LogPanelBottomBtn_") + QLatin1String(icon));
    button->setFixedSize(30, 30);
    button->setCheckable(checkable);
    return button;
}
} // namespace

int LogPanelRetryDelayMs(int failuresInRow)
{
    if (failuresInRow <= 1)
        return 0;
    int delay = kFirstRetryBackoffMs;
    // Doubles once for each failure after the second: 2 failures give 1000, 3 give 2000 and 6 give
    // 16000. The seventh reaches 32000, which the final min cuts to 30000. The test on delay ends
    // the loop there, so a long run of failures cannot overflow the int.
    for (int i = 2; i < failuresInRow && delay < kMaxRetryBackoffMs; ++i)
        delay *= 2;
    return std::min(delay, kMaxRetryBackoffMs);
}

QVBoxLayout* LogPanelFrame::Build(QWidget* panel)
{
    Panel = panel;
    TopShadow = new QWidget(panel);
    TopShadow->setObjectName(QStringLiteral("TopShadow"));
    TopShadow->setFixedHeight(4);
    RightShadow = new QWidget(panel);
    RightShadow->setObjectName(QStringLiteral("LogPanelShadowRight"));
    RightShadow->setFixedWidth(4);
    // The shadows lie on top of other widgets, so mouse events have to pass through them.
    for (QWidget* shadow : {TopShadow, RightShadow})
        shadow->setAttribute(Qt::WA_TransparentForMouseEvents);

    BottomBar = new QWidget(panel);
    BottomBar->setObjectName(QStringLiteral("LogPanelBottomBar"));
    BottomBar->setFixedHeight(32);
    auto* bottom = new QHBoxLayout(BottomBar);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    Group = new QButtonGroup(panel);
    // An exclusive group would not let its last checked button be unchecked, and the panel needs a
    // state with none checked.
    Group->setExclusive(false);
    for (int op = 0; op < 3; ++op) {
        Buttons[op] = MakeBottomButton(BottomBar, kButtonIcons[op], true);
        // The group id equals the operation, so checkedId can be sent as the command directly.
        Group->addButton(Buttons[op], op);
    }
    LogButton = MakeBottomButton(BottomBar, "icon_btn_log", false);
    UlvoFlatButton* order[] = {Buttons[OP_LOCK], Buttons[OP_UNLOCK], Buttons[OP_ACCESS], LogButton};
    for (int i = 0; i < 4; ++i) {
        bottom->addWidget(order[i], 1);
        if (i < 3) {
            Separators[i] = new QWidget(BottomBar);
            Separators[i]->setObjectName(QStringLiteral("LogPanelBottomBtnSeperator"));
            Separators[i]->setFixedWidth(2);
            bottom->addWidget(Separators[i]);
        }
    }

    ListView = new UlvoListView(panel);
    Model = new QStandardItemModel(ListView);
    ListView->setModel(Model);
    EmptyPanel = new UlvoListEmptyPanel(panel);
    EmptyPanel->SetText(GetTextByKey(QStringLiteral("smartsearch_no_item_list")));
    Stack = new QStackedWidget(panel);
    // The order is fixed: UpdateLog selects page 0 for the empty panel and page 1 for the list.
    Stack->addWidget(EmptyPanel);
    Stack->addWidget(ListView);

    InfoBar = new DoorViewLogInfoBar(panel);
    Light = new BreathingLight(panel);
    ExpandButton = new UlvoFlatButton(panel);
    ExpandButton->setObjectName(QStringLiteral("LogPanelExpandBtn"));
    ExpandButton->setCheckable(true);
    ExpandButton->setFixedSize(23, 23);
    InfoBar->AddWidget(ExpandButton, false);
    InfoBar->AddWidget(Light, true);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(InfoBar, 0);
    layout->addWidget(Stack, 1);
    layout->addWidget(BottomBar, 0);

    ExpandButton->setChecked(false);
    InfoBar->SetTextVisible(false);
    EmptyPanel->hide();
    UpdateButtonVisibility();
    ExpandButton->setAttribute(Qt::WA_UnderMouse, false);
    return layout;
}

bool LogPanelFrame::IsExpanded() const
{
    return ExpandButton->isChecked();
}

// A collapsed panel shows access and just one of lock and unlock, the one that would change the
// state: unlock while lock is checked, otherwise lock. That takes 30 + 2 + 30 = 62 pixels of its
// 76. An expanded panel shows all four buttons.
void LogPanelFrame::UpdateButtonVisibility()
{
    const bool expanded = IsExpanded();
    const bool locked = Buttons[OP_LOCK]->isChecked();
    Buttons[OP_UNLOCK]->setVisible(expanded || locked);
    Buttons[OP_LOCK]->setVisible(expanded || !locked);
    LogButton->setVisible(expanded);
    // Each separator follows one button, so the buttons are set first. isVisibleTo also gives the
    // right answer while the panel itself is still hidden.
    Separators[0]->setVisible(Buttons[OP_LOCK]->isVisibleTo(Panel));
    Separators[1]->setVisible(Buttons[OP_UNLOCK]->isVisibleTo(Panel));
    Separators[2]->setVisible(LogButton->isVisibleTo(Panel));
    Buttons[OP_ACCESS]->setVisible(true);
}

void LogPanelFrame::SetChecked(int operation)
{
    // Clearing all buttons needs a non-exclusive group. Going from lock to access, the exclusive
    // group ignores the uncheck of lock, then unchecks it itself once access is checked.
    Group->setExclusive(operation != -1);
    for (int op = 0; op < 3; ++op)
        Buttons[op]->setChecked(op == operation);
    UpdateButtonVisibility();
}

void LogPanelFrame::SetExpanded(bool expanded)
{
    // If the user's toggle led here, the state already matches and no second toggled signal goes
    // out.
    if (ExpandButton->isChecked() != expanded)
        ExpandButton->setChecked(expanded);
    InfoBar->SetTextVisible(expanded);
    EmptyPanel->setVisible(expanded);
    UpdateButtonVisibility();
    // The button can move from under the pointer when the width changes, so its hover state is
    // cleared by hand.
    ExpandButton->setAttribute(Qt::WA_UnderMouse, false);
}

// The shadows are in no layout and must be placed again after every resize. The top one ends where
// the bottom bar begins: with the bar at y 468 it starts at 464. The other runs past the panel's
// lower edge, where the parent clips it.
void LogPanelFrame::PlaceShadows()
{
    RightShadow->setGeometry(0, InfoBar->height(), 4, Panel->height());
    RightShadow->raise();
    TopShadow->setGeometry(0, BottomBar->y() - 4, Panel->width(), 4);
    TopShadow->raise();
}
