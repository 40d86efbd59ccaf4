/*
 * Shows a column of buttons under a title and runs the action of the one clicked. An entry's
 * number is its place in the Entry enum, in the text and image tables and in the button list, so
 * all four must keep the same order. The constructor builds the buttons through AddMenuButton, and
 * each click goes to RunEntry, which hides the menu and then acts. The menu places itself at its
 * parent's top right corner whenever it is shown.
 */
#include "main/desktop/ApplicationMenu/ApplicationMenu.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/desktop/ApplicationMenu/AboutWindow.h"
#include "main/desktop/ApplicationMenu/CheckUpdateDialog.h"
#include "main/desktop/Download/DownloadHistory.h"
#include "resources/desktop/UlvoDesktopResources.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
const int kHandCursor = 3;
const int kTitle = 3339;
// Both tables are indexed by Entry. A new entry needs a value at the same place in each; a shorter
// list would still compile and leave a zero or a null at the end.
const int kTexts[ApplicationMenu::ENTRY_COUNT] = {3306, 1328, 3238, 3327, 3304};
const char* const kImages[ApplicationMenu::ENTRY_COUNT] = {"options", "download", "update", "about", "shutdown"};

// The name fills the first place marker, and the second is replaced by a literal "%1" that stays
// in the path for the delegate. For "about" the file name becomes icon_btn_user_menu_about_%1.png.
// Both arguments must go into one arg() call: chained calls would replace the inserted marker
// again.
UlvoButtonIconDelegate* MakeDelegate(const QString& imageName)
{
    return new UlvoButtonIconDelegate(QStringLiteral(":/AdvancedSetting/images/%x/Menu/icon_btn_user_menu_%1_%2.png")
                                          .arg(imageName, QStringLiteral("%1")),
                                      128, QStringLiteral("pressed"), QMap<int, QString>());
}
} // namespace

ApplicationMenu::ApplicationMenu(QWidget* parent) : QWidget(parent)
{
    InitDesktopResources();
    new UlvoWidgetShadow(this);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
    // The strip is not in the layout. It is placed by hand along the top edge, and resizeEvent
    // keeps it as wide as the menu.
    m_pShadow = new QWidget(this);
    m_pShadow->setStyleSheet(
        ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/taskbar_shadow.png);}")));
    m_pShadow->setFixedHeight(4);
    m_pShadow->move(0, 0);
    m_pTitle = new QLabel(this);
    m_pTitle->setAlignment(Qt::AlignHCenter);
    m_pTitle->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pTitle->setFixedHeight(23);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 6);
    layout->setSpacing(0);
    layout->addWidget(m_pTitle);
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        UlvoBaseButton* button = AddMenuButton(QLatin1String(kImages[entry]));
        connect(button, &QAbstractButton::clicked, this, [this, entry] { RunEntry(entry); });
    }
    // This must come after the loop, since it indexes a button for every entry.
    Retranslate();
    setProperty("StickTo", true);
}

UlvoBaseButton* ApplicationMenu::AddMenuButton(const QString& imageName)
{
    auto* separator = new QWidget(this);
    separator->setMinimumSize(136, 1);
    separator->setStyleSheet(QStringLiteral("QWidget{border-bottom: 1px solid #D4D4D4;}"));
    separator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* button = new UlvoBaseButton(this);
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setFixedHeight(36);
    button->setMinimumWidth(136);
    button->setCursor(GetAppCursor(kHandCursor));
    button->setFocusPolicy(Qt::NoFocus);
    button->SetIconDelegate(MakeDelegate(imageName));
    // The constructor must have set the vertical layout before this runs, because the cast is not
    // checked. The local variable hides the member function's name, hence the explicit this.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(separator);
    layout->addSpacing(2);
    layout->addWidget(button);
    m_buttons.append(button);
    return button;
}

// Reads every text again by its id, so it can be called whenever the language changes.
void ApplicationMenu::Retranslate()
{
    for (int entry = 0; entry < ENTRY_COUNT; ++entry)
        m_buttons[entry]->SetElidedText(GetText(kTexts[entry]));
    m_pTitle->setText(GetText(kTitle));
    m_pTitle->setToolTip(GetText(kTitle));
}

// The dot is part of another picture, not drawn on top, so the whole icon delegate is exchanged.
// Only this entry's icon ever changes.
void ApplicationMenu::SetHasUpdate(bool blHasUpdate)
{
    m_blHasUpdate = blHasUpdate;
    UlvoBaseButton* button = m_buttons[ENTRY_UPDATE];
    button->SetIconDelegate(MakeDelegate(blHasUpdate ? QStringLiteral("update_dot") : QStringLiteral("update")));
    button->update();
}

void ApplicationMenu::RunEntry(int entry)
{
    // The signal and the hiding come first, so the menu is gone before an entry opens a window or
    // closes the main one.
    emit SigBtnAdvanceUncheck();
    hide();
    switch (entry) {
    case ENTRY_OPTIONS:
        // Calling an empty std::function throws, so without an installed opener the entry does
        // nothing.
        if (m_openClientSettings)
            m_openClientSettings();
        break;
    case ENTRY_DOWNLOADS:
        ShowDownloadHistory();
        break;
    case ENTRY_UPDATE: {
        // No pointer is kept: the dialog deletes itself on close, and until then this menu owns it
        // as its parent.
        auto* dialog = new CheckUpdateDialog(this);
        dialog->show();
        dialog->raise();
        break;
    }
    case ENTRY_ABOUT:
        ShowAboutDialog(GetHostMainWidget());
        break;
    case ENTRY_QUIT:
        // Quitting goes through the main window's close event, so its own close handling still
        // runs.
        if (QWidget* main = GetHostMainWidget())
            main->close();
        break;
    default:
        break;
    }
}

void ApplicationMenu::Abort()
{
    hide();
}

// A QWidget subclass does not paint its style sheet's background by itself; drawing PE_Widget here
// makes it appear.
void ApplicationMenu::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ApplicationMenu::resizeEvent(QResizeEvent* event)
{
    m_pShadow->setFixedWidth(width());
    QWidget::resizeEvent(event);
}

void ApplicationMenu::showEvent(QShowEvent* event)
{
    // Aligns the right edges: in a parent 1920 wide, a menu 160 wide goes to x = 1760.
    if (QWidget* parent = parentWidget())
        move(parent->width() - width(), 0);
    raise();
    QWidget::showEvent(event);
}
