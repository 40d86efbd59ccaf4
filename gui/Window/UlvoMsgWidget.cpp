#include "gui/Window/UlvoMsgWidget.h"

#include "gui/Button/UlvoButtons.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int kButtonRowHeight = 28;

void RepolishOnce(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The shown top-level window of the widget when it is not the main window: a dialog or a
// window of its own, never a pop-up, which closes as soon as the box takes the focus.
QWidget* SeparateWindowOf(QWidget* widget, QWidget* mainWidget)
{
    QWidget* top = widget ? widget->window() : nullptr;
    if (!top || top == mainWidget || !top->isVisible())
        return nullptr;
    const Qt::WindowType type = top->windowType();
    return (type == Qt::Popup || type == Qt::ToolTip) ? nullptr : top;
}
} // namespace

UlvoMsgWidget::UlvoMsgWidget(QObject* parent) : UlvoBaseWindow(Json::Value()), m_buttons(6, nullptr)
{
    SetOwner(parent);
    m_buttonTextIds = {{MSG_BTN_OK, 3436},     {MSG_BTN_YES, 1497},
                       {MSG_BTN_NO, 1490},     {MSG_BTN_SAVE, 3447},
                       {MSG_BTN_CANCEL, 3379}, {MSG_BTN_CONTINUE, GetTextIdByKey("tq_client_btn_ssl_continue")}};

    m_pMessageRow = new QWidget(this);
    m_pIcon = new QWidget(m_pMessageRow);
    m_pIcon->setFixedSize(48, 48);
    m_pIcon->hide();
    m_pTextLabel = new QLabel(m_pMessageRow);
    m_pTextLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTextLabel->setWordWrap(true);
    m_pProgressBar = new UlvoProgressBar(m_pMessageRow);
    m_pProgressBar->setTextVisible(false);
    m_pProgressBar->hide();
    m_pTextColumn = new QVBoxLayout;
    m_pTextColumn->setContentsMargins(0, 0, 0, 0);
    m_pTextColumn->addWidget(m_pTextLabel);
    m_pTextColumn->addWidget(m_pProgressBar);
    auto* messageLayout = new QHBoxLayout(m_pMessageRow);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->setSpacing(16);
    messageLayout->addWidget(m_pIcon, 0, Qt::AlignTop);
    messageLayout->addLayout(m_pTextColumn);

    m_pButtonRow = new QWidget(this);
    m_pButtonRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pButtonRow->setFixedHeight(kButtonRowHeight);
    auto* buttonLayout = new QHBoxLayout(m_pButtonRow);
    buttonLayout->setContentsMargins(10, 0, 10, 0);
    buttonLayout->setSpacing(10);

    layout()->setContentsMargins(20, 20, 20, 20);
    AddContentWidget(m_pMessageRow);
    AddContentSpacing(24);
    AddContentWidget(m_pButtonRow);

    SetHeaderHidden(true);
    RemoveWindowFlags(WIN_FLAG_SHADOW);
    m_pShadow = new UlvoWidgetShadow(this);
    setProperty("Movable", true);
    // The buttons take no focus; the box does, so that its keys reach it.
    setFocusPolicy(Qt::StrongFocus);
}

void UlvoMsgWidget::SetOwner(QObject* parent)
{
    QWidget* mainWidget = GetHostMainWidget();
    QWidget* desktopArea = GetHostDesktopArea();
    auto* parentWidget = qobject_cast<QWidget*>(parent);
    if (parentWidget && (parentWidget == mainWidget || parentWidget == desktopArea)) {
        m_pOwner = parentWidget;
        return;
    }
    // Asked from a window of its own beside the main window (a dialog, a wizard shown
    // alone): the box opens in that window, where the user looks, and not on a desktop that
    // may lie hidden behind it.
    QWidget* separate = SeparateWindowOf(parentWidget, mainWidget);
    if (separate)
        setParent(separate);
    UlvoBaseWindow* base = GetParentBaseWin(parentWidget);
    if (!base) {
        m_pOwner = separate ? separate : desktopArea;
        return;
    }
    m_pOwner = base;
    SetParentAppWin(base->GetParentAppWin() ? base->GetParentAppWin() : base);
    SetParentModalWin(base);
}

QVector<int> UlvoMsgWidget::ButtonSetIds(int buttonSet)
{
    switch (buttonSet) {
    case MSG_BUTTONS_OK:
        return {MSG_BTN_OK};
    case MSG_BUTTONS_YES_NO:
        return {MSG_BTN_YES, MSG_BTN_NO};
    case MSG_BUTTONS_OK_CANCEL:
        return {MSG_BTN_OK, MSG_BTN_CANCEL};
    case MSG_BUTTONS_SAVE_CANCEL:
        return {MSG_BTN_SAVE, MSG_BTN_CANCEL};
    case MSG_BUTTONS_CONTINUE_CANCEL:
        return {MSG_BTN_CONTINUE, MSG_BTN_CANCEL};
    default:
        return {};
    }
}

QPushButton* UlvoMsgWidget::GetButton(int id) const
{
    return (id >= 0 && id < m_buttons.size()) ? m_buttons[id] : nullptr;
}

void UlvoMsgWidget::Fill(int iconKind, int buttonSet, const QString& text, bool overScreenMask, int progressMode)
{
    m_nIconKind = iconKind;
    m_nButtonSet = buttonSet;
    // Continue trusts a certificate the server's name does not vouch for.
    if (buttonSet == MSG_BUTTONS_CONTINUE_CANCEL)
        m_blConfirmsRisk = true;
    SetText(text);
    m_blOverScreenMask = overScreenMask;
    m_nProgressMode = progressMode;
    if (progressMode == 1 && !m_pProgressTimer) {
        m_pProgressTimer = new QTimer(this);
        m_pProgressTimer->setInterval(500);
        connect(m_pProgressTimer, &QTimer::timeout, this, &UlvoMsgWidget::SlotUpdateProg);
        m_pProgressTimer->start();
    }
    if (HasIcon()) {
        m_pIcon->setObjectName(iconKind == MSG_ICON_QUESTION ? QStringLiteral("IconQuestion")
                               : iconKind == MSG_ICON_INFO   ? QStringLiteral("IconInfo")
                                                             : QStringLiteral("IconWarning"));
        RepolishOnce(m_pIcon);
        m_pIcon->show();
    } else {
        m_pIcon->hide();
    }
    m_pProgressBar->setVisible(progressMode == 1 || progressMode == 2);
    m_pProgressBar->setTextVisible(progressMode == 2);
    BuildButtons();
    UpdateSize();
}

void UlvoMsgWidget::BuildButtons()
{
    UlvoDialogKeys* keys = UlvoDialogKeys::Of(this);
    if (m_nButtonSet == MSG_BUTTONS_NONE) {
        keys->SetDefaultButton(nullptr);
        keys->SetCancelButton(nullptr);
        m_pButtonRow->hide();
        return;
    }
    QLayout* row = m_pButtonRow->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_buttons.fill(nullptr);
    const QVector<int> ids = ButtonSetIds(m_nButtonSet);
    auto* boxLayout = static_cast<QHBoxLayout*>(row);
    boxLayout->addStretch(1);
    // The refusal (the set's last button) is the default of a question that confirms a risk.
    const int defaultIndex = m_blConfirmsRisk ? ids.size() - 1 : 0;
    for (int i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        UlvoBaseButton* button = (i == defaultIndex) ? static_cast<UlvoBaseButton*>(new UlvoBlueButton(m_pButtonRow))
                                                     : static_cast<UlvoBaseButton*>(new UlvoBlackButton(m_pButtonRow));
        button->SetStringId(m_buttonTextIds.value(id));
        button->SetElidedText(GetText(m_buttonTextIds.value(id)));
        boxLayout->addWidget(button);
        // A row made anew in a shown box would show its buttons only once events ran; the
        // keys look for a shown default, at once.
        button->show();
        m_buttons[id] = button;
        // The highlighted button is the one Enter presses (also inside a dialog, whose own
        // Enter handling looks for the default button; a dialog's buttons default on focus
        // too, which they never take); Escape presses the last, which refuses (or, alone,
        // acknowledges), as a dialog's Escape does.
        button->setAutoDefault(false);
        button->setDefault(i == defaultIndex);
        if (i == defaultIndex)
            keys->SetDefaultButton(button);
        if (i == ids.size() - 1)
            keys->SetCancelButton(button);
        switch (id) {
        case MSG_BTN_OK:
            connect(button, &QPushButton::clicked, this, &UlvoMsgWidget::SigOkClicked);
            break;
        case MSG_BTN_YES:
            connect(button, &QPushButton::clicked, this, &UlvoMsgWidget::SigYesClicked);
            break;
        case MSG_BTN_NO:
            connect(button, &QPushButton::clicked, this, &UlvoMsgWidget::SigNoClicked);
            break;
        case MSG_BTN_SAVE:
            connect(button, &QPushButton::clicked, this, &UlvoMsgWidget::SigSaveClicked);
            break;
        case MSG_BTN_CANCEL:
            connect(button, &QPushButton::clicked, this, &UlvoMsgWidget::SigCancelClicked);
            break;
        case MSG_BTN_CONTINUE:
            connect(button, &QPushButton::clicked, this, &UlvoMsgWidget::SigContinueClicked);
            break;
        default:
            break;
        }
        if (m_blCloseOnAnswer)
            connect(button, &QPushButton::clicked, this, &QWidget::close);
    }
    // A single OK stands centred; the other sets are right-aligned.
    if (m_nButtonSet == MSG_BUTTONS_OK)
        boxLayout->addStretch(1);
    m_pButtonRow->adjustSize();
    m_pButtonRow->show();
}

UlvoMsgWidget* UlvoMsgWidget::SetConfirmsRisk(bool confirmsRisk)
{
    if (m_blConfirmsRisk == confirmsRisk)
        return this;
    m_blConfirmsRisk = confirmsRisk;
    // The default's colour is the button's kind: the row is made anew.
    if (m_nButtonSet != MSG_BUTTONS_NONE && !ButtonSetIds(m_nButtonSet).isEmpty())
        BuildButtons();
    return this;
}

QPushButton* UlvoMsgWidget::GetDefaultButton() const
{
    for (QPushButton* button : m_buttons) {
        if (button && button->isDefault())
            return button;
    }
    return nullptr;
}

void UlvoMsgWidget::RemoveShadow()
{
    delete m_pShadow.data();
}

void UlvoMsgWidget::SetText(const QString& text)
{
    m_pTextLabel->setText(text.isEmpty() ? QString()
                                         : QStringLiteral("<p style=\"line-height:20px\">%1</p>").arg(text));
    UpdateSize();
}

void UlvoMsgWidget::AddExtraWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_pTextColumn->addWidget(widget);
    m_nExtraHeight += widget->height();
    UpdateSize();
}

bool UlvoMsgWidget::HasIcon() const
{
    return m_nIconKind == MSG_ICON_QUESTION || m_nIconKind == MSG_ICON_INFO || m_nIconKind == MSG_ICON_WARNING;
}

void UlvoMsgWidget::UpdateSize()
{
    UpdateWidth();
    UpdateHeight();
}

void UlvoMsgWidget::UpdateWidth()
{
    const bool hasIcon = HasIcon();
    const int iconArea = hasIcon ? 104 : 40;
    int c = 0;
    const QString text = m_pTextLabel->text();
    if (!text.isEmpty()) {
        const bool withProgress = m_nProgressMode == 1 || m_nProgressMode == 2;
        const int minimum = (withProgress ? 290 : 340) - iconArea;
        const int maximum = hasIcon ? 526 : 590;
        static const QRegularExpression lineBreak(QStringLiteral("<br\\s?/?>"));
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        const QFontMetrics fm(m_pTextLabel->font());
        for (QString line : text.split(lineBreak)) {
            line.remove(tag);
            const int w = qBound(minimum, fm.horizontalAdvance(line) + 16, maximum);
            c = qMax(c, w);
        }
        m_pTextLabel->setFixedWidth(c);
        m_pTextLabel->adjustSize();
    } else {
        m_pTextLabel->setFixedWidth(0);
    }
    setFixedWidth(iconArea + c);
}

void UlvoMsgWidget::UpdateHeight()
{
    const bool hasIcon = HasIcon();
    const int labelWidth = m_pTextLabel->width();
    int h = m_pTextLabel->text().isEmpty() ? 0 : m_pTextLabel->heightForWidth(labelWidth);
    h = qMax(h, 28);
    if (hasIcon)
        h = qMax(h, 48);
    int b = h + m_nExtraHeight;
    if (m_nProgressMode == 1 || m_nProgressMode == 2)
        b += m_pProgressBar->height();
    m_pTextLabel->setFixedHeight(h);
    setFixedHeight(b + 64 + (m_nButtonSet != MSG_BUTTONS_NONE ? kButtonRowHeight : 0));
}

UlvoMsgWidget* UlvoMsgWidget::ShowMsgBox(QObject* parent, const QString& text, int iconKind, int buttonSet,
                                         bool deleteOnClose, bool overScreenMask, int progressMode)
{
    auto* box = new UlvoMsgWidget(parent);
    box->m_blCloseOnAnswer = deleteOnClose;
    box->Fill(iconKind, buttonSet, text, overScreenMask, progressMode);
    if (overScreenMask) {
        box->show();
    } else {
        if (!box->GetParentModalWin() || !box->GetParentAppWin())
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "ParentModalWin [%p] or GetParentAppWin [%p] is NULL",
                     static_cast<void*>(box->GetParentModalWin()), static_cast<void*>(box->GetParentAppWin()));
        // A box that opened in a separate window stays out of the desktop's stack.
        if (UlvoDesktopHost* host = GetDesktopHost(); host && box->window() == host->GetMainWidget())
            host->OpenDesktopWin(box);
        else
            box->show();
    }
    if (deleteOnClose)
        box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

UlvoMsgWidget* UlvoMsgWidget::ShowMsgBox(QObject* parent, int preset)
{
    switch (preset) {
    case 0:
        return ShowMsgBox(parent, GetTextByKey("viewdeck_usb_space_not_enough"), MSG_ICON_INFO, MSG_BUTTONS_OK, true);
    case 1:
        // Yes throws away what was typed.
        return ShowMsgBox(parent, GetText(3471), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    case 2:
        return ShowMsgBox(parent, GetText(3657), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    default:
        return nullptr;
    }
}

UlvoMsgWidget* ShowMsgBox(QObject* parent, const QString& text, int iconKind, int buttonSet, bool deleteOnClose,
                          bool overScreenMask, int progressMode)
{
    return UlvoMsgWidget::ShowMsgBox(parent, text, iconKind, buttonSet, deleteOnClose, overScreenMask, progressMode);
}

UlvoMsgWidget* ShowMsgBox(QObject* parent, int preset)
{
    return UlvoMsgWidget::ShowMsgBox(parent, preset);
}

void UlvoMsgWidget::SlotUpdateProg()
{
    if (m_pProgressBar->value() >= m_pProgressBar->maximum())
        m_pProgressBar->setValue(m_pProgressBar->minimum());
    else
        m_pProgressBar->setValue(qMin(m_pProgressBar->value() + 10, m_pProgressBar->maximum()));
}

void UlvoMsgWidget::SlotUpdateProgress(int Percentage)
{
    if (Percentage < m_pProgressBar->minimum() || Percentage > m_pProgressBar->maximum()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Progress percentage to update '%d' is out of bound (%d, %d)",
                 Percentage, m_pProgressBar->minimum(), m_pProgressBar->maximum());
        return;
    }
    m_pProgressBar->setValue(Percentage);
}

void UlvoMsgWidget::showEvent(QShowEvent* event)
{
    raise();
    UpdateSize();
    if (m_blOverScreenMask)
        SetScreenMask(this, true);
    if (m_pOwner)
        MoveCenteredOn(this, m_pOwner);
    MoveIntoAvailableArea(this, 0);
    UlvoBaseWindow::showEvent(event);
    // The owner's modal mask, made just now, may share the box's parent: the box stays over it.
    raise();
    setFocus(Qt::ActiveWindowFocusReason);
}

void UlvoMsgWidget::hideEvent(QHideEvent* event)
{
    if (m_blOverScreenMask)
        SetScreenMask(this, false);
    UlvoBaseWindow::hideEvent(event);
}

void UlvoMsgWidget::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

UlvoDialogMsgBox::UlvoDialogMsgBox(QWidget* parent, const QString& text, int buttonSet, int iconKind)
    : QDialog(parent), m_nButtonSet(buttonSet)
{
    setWindowTitle(GetTextByKey("tq_client_app_name"));
    // A title and a close button only: without the customised hint the window manager adds
    // its minimise and maximise buttons, which a message has no use for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    m_pMsgWidget = new UlvoMsgWidget(this);
    // Without a desktop (the login) a base window starts as a frameless window of its own,
    // and its shadow as another one, out of any parent's reach: the box becomes a part of
    // this dialog before it is filled, and the shadow goes with certainty.
    m_pMsgWidget->RemoveShadow();
    m_pMsgWidget->setParent(this);
    m_pMsgWidget->Fill(iconKind, buttonSet, text, false, 0);
    m_pMsgWidget->RemoveWindowFlags(WIN_FLAG_SHADOW);
    RemoveDropShadowEffect(m_pMsgWidget);
    m_pMsgWidget->setStyleSheet(QStringLiteral(".UlvoMsgWidget { border-width: 0px }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // One fixed size: a message has nothing to gain from resizing, and a window manager that
    // reads no buttons from the hints above (openbox) offers no maximise for such a window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pMsgWidget);
    // Escape is the dialog's reject, which reports the refusal of every set.
    UlvoDialogKeys::Of(m_pMsgWidget)->SetCancelButton(nullptr);

    switch (buttonSet) {
    case MSG_BUTTONS_OK:
        connect(m_pMsgWidget, &UlvoMsgWidget::SigOkClicked, this, &QDialog::close);
        break;
    case MSG_BUTTONS_YES_NO:
        connect(m_pMsgWidget, &UlvoMsgWidget::SigYesClicked, this,
                [this]() { Accept(&UlvoDialogMsgBox::SigYesClicked); });
        connect(m_pMsgWidget, &UlvoMsgWidget::SigNoClicked, this, &QDialog::close);
        break;
    case MSG_BUTTONS_CONTINUE_CANCEL:
        connect(m_pMsgWidget, &UlvoMsgWidget::SigContinueClicked, this,
                [this]() { Accept(&UlvoDialogMsgBox::SigContinueClicked); });
        connect(m_pMsgWidget, &UlvoMsgWidget::SigCancelClicked, this, &QDialog::close);
        break;
    default:
        break;
    }
}

void UlvoDialogMsgBox::SetConfirmsRisk(bool confirmsRisk)
{
    m_pMsgWidget->SetConfirmsRisk(confirmsRisk);
    // The row made anew names its last button for Escape again; the dialog's reject answers it.
    UlvoDialogKeys::Of(m_pMsgWidget)->SetCancelButton(nullptr);
}

void UlvoDialogMsgBox::Accept(void (UlvoDialogMsgBox::*signal)())
{
    emit(this->*signal)();
    m_blHandled = true;
    close();
}

void UlvoDialogMsgBox::EmitRefusal()
{
    if (m_blHandled)
        return;
    // Marked handled so that close() after reject() does not report twice.
    m_blHandled = true;
    if (m_nButtonSet == MSG_BUTTONS_OK)
        emit SigOkClicked();
    else if (m_nButtonSet == MSG_BUTTONS_YES_NO)
        emit SigNoClicked();
    else if (m_nButtonSet == MSG_BUTTONS_CONTINUE_CANCEL)
        emit SigCancelClicked();
}

void UlvoDialogMsgBox::reject()
{
    EmitRefusal();
    QDialog::reject();
}

void UlvoDialogMsgBox::closeEvent(QCloseEvent* event)
{
    EmitRefusal();
    QDialog::closeEvent(event);
}

void UlvoDialogMsgBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        // After the state change is through: set again from inside it, the state would be
        // overwritten by the platform's own report of the minimising.
        QTimer::singleShot(0, this, &UlvoDialogMsgBox::RefuseMinimise);
}

void UlvoDialogMsgBox::RefuseMinimise()
{
    if (!isMinimized() || !isVisible())
        return;
    // A message waits for its answer in sight. A window manager that offers minimise anyway
    // (openbox reads no buttons from the hints) minimises a dialog's whole group, the window
    // it belongs to with it; before the login there is no task bar to bring either back.
    if (QWidget* parent = parentWidget()) {
        QWidget* owner = parent->window();
        if (owner->isMinimized())
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void UlvoDialogMsgBox::showEvent(QShowEvent* event)
{
    if (QWidget* parent = parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(parent->mapToGlobal(parent->rect().center()));
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
