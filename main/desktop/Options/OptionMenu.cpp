#include "main/desktop/Options/OptionMenu.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "resources/desktop/UlvoDesktopResources.h"
#include "main/desktop/Options/OptionsWidget.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
const int kMenuHandCursor = 3;

UlvoBaseButton* MakeButton(QWidget* parent, const QString& image)
{
    auto* button = new UlvoBaseButton(parent);
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setFixedHeight(36);
    button->setMinimumWidth(136);
    button->setCursor(GetAppCursor(kMenuHandCursor));
    button->setFocusPolicy(Qt::NoFocus);
    button->SetIconDelegate(new UlvoButtonIconDelegate(image, 128, QStringLiteral("pressed"), QMap<int, QString>()));
    return button;
}

QWidget* Separator(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setMinimumSize(136, 1);
    line->setStyleSheet(QStringLiteral("QWidget{border-bottom: 1px solid #D4D4D4;}"));
    line->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return line;
}
} // namespace

OptionMenu::OptionMenu(QWidget* parent) : QWidget(parent)
{
    // The entries' icons live in the application core's bundle.
    InitDesktopResources();
    new UlvoWidgetShadow(this);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);

    m_pShadow = new QWidget(this);
    m_pShadow->setFixedHeight(4);
    m_pShadow->move(0, 0);
    m_pShadow->setStyleSheet(
        ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/taskbar_shadow.png);}")));

    m_pUserName = new QLabel(this);
    m_pUserName->setAlignment(Qt::AlignHCenter);
    m_pUserName->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pUserName->setFixedHeight(23);

    m_pOptions = MakeButton(this, QStringLiteral(":/Options/images/%x/UserMenu/icon_btn_user_menu_options_%1.png"));
    m_pLogout = MakeButton(this, QStringLiteral(":/Options/images/%x/UserMenu/icon_btn_user_menu_logout_%1.png"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 6);
    layout->setSpacing(0);
    layout->addWidget(m_pUserName);
    layout->addWidget(Separator(this));
    layout->addSpacing(2);
    layout->addWidget(m_pOptions);
    layout->addWidget(Separator(this));
    layout->addSpacing(2);
    layout->addWidget(m_pLogout);

    connect(m_pOptions, &QAbstractButton::clicked, this, &OptionMenu::SlotOptionClicked);
    connect(m_pLogout, &QAbstractButton::clicked, this, &OptionMenu::SlotLogout);
    Retranslate();
    // The main window keeps the menu's right edge on its own when it is resized.
    setProperty("StickTo", 1);
}

void OptionMenu::Retranslate()
{
    m_pOptions->SetElidedText(GetTextByKey(QStringLiteral("tq_common_user_setting")));
    m_pLogout->SetElidedText(GetTextByKey(QStringLiteral("tq_common_common_logout")));
    UpdateUserName();
    adjustSize();
}

void OptionMenu::UpdateUserName()
{
    const QString name = GlobalStore::GetUserInfo()->GetUserName();
    m_pUserName->setText(m_pUserName->fontMetrics().elidedText(name, Qt::ElideRight, m_pOptions->width()));
    m_pUserName->setToolTip(name);
}

void OptionMenu::Abort()
{
    hide();
}

void OptionMenu::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void OptionMenu::resizeEvent(QResizeEvent* event)
{
    m_pShadow->setFixedWidth(width());
    QWidget::resizeEvent(event);
}

void OptionMenu::showEvent(QShowEvent* event)
{
    if (QWidget* parent = parentWidget())
        move(parent->width() - width(), 0);
    raise();
    QWidget::showEvent(event);
}

void OptionMenu::SlotOptionClicked()
{
    hide();
    emit SigBtnOptionUncheck();
    QWidget* container = parentWidget();
    OptionsWidget* open =
        container ? container->findChild<OptionsWidget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (open) {
        RaiseHostDesktopWin(open);
        return;
    }
    auto* window = new OptionsWidget(m_pUserSettingMgr);
    connect(window, &OptionsWidget::SigResMonStateChanged, this, &OptionMenu::SigResMonStateChanged);
    window->Open();
}

void OptionMenu::SlotLogout()
{
    hide();
    emit SigBtnOptionUncheck();
    LogoutShellClient();
}
