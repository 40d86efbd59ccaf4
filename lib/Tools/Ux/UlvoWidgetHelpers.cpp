#include "lib/Tools/Ux/UlvoWidgetHelpers.h"

#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoListener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {
const int kInfoIndicator = 1;
const int kTextCmsReload = 183; // addons_rec_server_reload_alarm
} // namespace

QLabel* CreateInfoIndicatorLabel(QWidget* parent, const QString& text, bool asLink)
{
    auto* label = new QLabel(parent);
    label->setPixmap(GetStatusIndicatorPixmap(kInfoIndicator));
    label->setToolTip(asLink ? QStringLiteral("<a>%1</a>").arg(text) : text);
    return label;
}

QBoxLayout* CreateHBoxLayoutFor(QWidget* widget, QWidget* parent, const QMargins& margins, int spacing)
{
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, parent);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    layout->addWidget(widget);
    return layout;
}

QWidget* WrapWithInfoIcon(QWidget* field, const QString& toolTip, bool trailingStretch)
{
    if (!field)
        return nullptr;
    auto* container = new QWidget(field->parentWidget());
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(field);
    auto* icon = new UlvoInfoIcon(container);
    icon->setToolTip(toolTip);
    layout->addWidget(icon);
    if (trailingStretch)
        layout->addStretch(1);

    auto* listener = new UlvoListener(container);
    field->installEventFilter(listener);
    QObject::connect(listener, &UlvoListener::SigHideToParentListened, container, &QWidget::hide);
    QObject::connect(listener, &UlvoListener::SigShowToParentListened, container, &QWidget::show);
    return container;
}

void MaskParentWindow(QWidget* widget, bool withLoadingIcon)
{
    if (UlvoBaseWindow* window = GetParentBaseWin(widget))
        window->SlotMask(withLoadingIcon);
}

void UnmaskParentWindow(QWidget* widget)
{
    if (UlvoBaseWindow* window = GetParentBaseWin(widget))
        window->SlotUnmask();
}

void ShowGlobalLoadingMask(bool show)
{
    // Created once, on the first call that finds a main widget; it dies with that widget.
    static QPointer<UlvoLoadingMask> s_mask;
    static QWidget* s_maskedWidget = nullptr;
    QWidget* main = GetHostMainWidget();
    if (!main)
        return;
    if (!s_mask || s_maskedWidget != main) {
        s_mask = new UlvoLoadingMask(main);
        s_mask->SetText(GetText(kTextCmsReload));
        s_maskedWidget = main;
    }
    if (show)
        s_mask->Show(true);
    else
        s_mask->Hide();
}
