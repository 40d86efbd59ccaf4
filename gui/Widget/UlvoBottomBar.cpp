/*
 * Lays out a bar with a left button row, a right button row and a status line between them, plus a
 * simpler bar that takes widgets from its callers. Predefined buttons are made by GetButton on
 * first use and kept in m_buttons, so AddLeft and AddRight only place and show them, and
 * ClearButtons only unplaces and hides them. Which button is drawn as the default is shared state:
 * ShowAsDefault marks the buttons that exist, and GetButton marks those made later. Status calls
 * go straight on to the status widget.
 */
#include "gui/Widget/UlvoBottomBar.h"

#include "gui/Button/UlvoButtons.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
// The style sheet's mark of a bar button drawn as, or as not, the default (unset: its own look).
const char* const kDefaultLook = "barDefault";
} // namespace

UlvoBottomBar::UlvoBottomBar(QWidget* parent) : QWidget(parent), m_buttons(BOTTOM_BAR_BUTTON_COUNT, nullptr)
{
    auto* topShadow = new QWidget(this);
    topShadow->setObjectName(QStringLiteral("TopShadow"));
    topShadow->setMinimumSize(100, 4);
    topShadow->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);

    m_pLeftRow = new QHBoxLayout;
    m_pLeftRow->setContentsMargins(0, 0, 0, 0);
    m_pLeftRow->setSpacing(10);
    m_pRightRow = new QHBoxLayout;
    m_pRightRow->setContentsMargins(0, 0, 0, 0);
    m_pRightRow->setSpacing(10);
    // The first button added sits at the right edge and later ones go to its left: adding OK and
    // then Cancel reads "Cancel OK" in a left-to-right interface.
    m_pRightRow->setDirection(QBoxLayout::RightToLeft);

    m_pStatus = new UlvoStatusWidget(this);
    // The status takes the room the buttons leave (its text wraps there): a long warning
    // must not squeeze the buttons below their text.
    m_pStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_pStatus->setMinimumHeight(40);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 2, 10, 2);
    row->setSpacing(0);
    row->addLayout(m_pLeftRow);
    row->addSpacing(2);
    row->addWidget(m_pStatus, 1, Qt::AlignVCenter);
    row->addLayout(m_pRightRow);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(topShadow);
    outer->addLayout(row);

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumSize(300, 48);

    // Every button id needs an entry here, because QMap::value gives 0 for a missing key and
    // GetButton would then look up text 0.
    m_textIds = {{BOTTOM_BAR_CANCEL, 3379}, {BOTTOM_BAR_NEXT, 1105},   {BOTTOM_BAR_PREVIOUS, 1124},
                 {BOTTOM_BAR_FINISH, 3406}, {BOTTOM_BAR_SAVE, 3447},   {BOTTOM_BAR_CLOSE, 3363},
                 {BOTTOM_BAR_OPEN, 3438},   {BOTTOM_BAR_OK, 3436},     {BOTTOM_BAR_SEARCH, 867},
                 {BOTTOM_BAR_RESET, 3446},  {BOTTOM_BAR_CHOOSE, 3361}, {BOTTOM_BAR_YES, 1497},
                 {BOTTOM_BAR_NO, 1490},     {BOTTOM_BAR_SUBMIT, 3684}};
}

UlvoBaseButton* UlvoBottomBar::GetButton(int id)
{
    if (id < 0 || id >= BOTTOM_BAR_BUTTON_COUNT) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: invalid id for accessing button '%d'", id);
        return nullptr;
    }
    // The id picks the button's class once; later calls return the same object, so settings made
    // on it last through ClearButtons.
    if (!m_buttons[id]) {
        UlvoBaseButton* button = nullptr;
        switch (id) {
        case BOTTOM_BAR_NEXT:
        case BOTTOM_BAR_FINISH:
        case BOTTOM_BAR_SAVE:
        case BOTTOM_BAR_OPEN:
        case BOTTOM_BAR_OK:
        case BOTTOM_BAR_CHOOSE:
        case BOTTOM_BAR_YES:
            button = new UlvoBlueButton(this);
            break;
        case BOTTOM_BAR_NO:
            button = new UlvoButton(this);
            break;
        case BOTTOM_BAR_SUBMIT:
            button = new UlvoRedButton(this);
            break;
        default:
            button = new UlvoBlackButton(this);
            break;
        }
        button->SetStringId(m_textIds.value(id));
        button->SetElidedText(GetText(m_textIds.value(id)));
        // Without this the new child would appear along with the bar although no row holds it yet;
        // AddToRow shows it.
        button->hide();
        m_buttons[id] = button;
        // ShowAsDefault visits only the buttons that exist when it is called, so one made
        // afterwards gets its mark here.
        if (m_blDefaultShown)
            button->setProperty(kDefaultLook, button == m_pShownDefault);
    }
    return m_buttons[id];
}

void UlvoBottomBar::ShowAsDefault(QAbstractButton* button)
{
    m_pShownDefault = button;
    // Kept apart from the pointer because the QPointer turns null when its button is destroyed,
    // while the other buttons are still marked as not the default.
    m_blDefaultShown = button != nullptr;
    for (UlvoBaseButton* each : m_buttons) {
        if (!each)
            continue;
        // The mark has three states: with OK and Cancel made, ShowAsDefault(Cancel) sets true on
        // Cancel and false on OK, and null stores an invalid QVariant, which removes the property
        // from both.
        const QVariant look = m_blDefaultShown ? QVariant(each == button) : QVariant();
        // An unset property reads as an invalid QVariant too, so buttons whose look stays the same
        // skip the costly polish.
        if (each->property(kDefaultLook) == look)
            continue;
        each->setProperty(kDefaultLook, look);
        // A property selector of the style sheet is read again only on a new polish.
        each->style()->unpolish(each);
        each->style()->polish(each);
        each->update();
    }
}

UlvoBaseButton* UlvoBottomBar::FindButton(int id) const
{
    return (id >= 0 && id < m_buttons.size()) ? m_buttons[id] : nullptr;
}

UlvoBaseButton* UlvoBottomBar::AddToRow(int id, QBoxLayout* row)
{
    UlvoBaseButton* button = GetButton(id);
    if (!button) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3, "ERROR: adding button with id '%d' is invalid", id);
        return nullptr;
    }
    row->addWidget(button);
    button->show();
    return button;
}

void UlvoBottomBar::AddLeft(int id)
{
    // The margins come with the first left button, so a left row that was never used takes no
    // width.
    if (AddToRow(id, m_pLeftRow))
        m_pLeftRow->setContentsMargins(10, 0, 4, 0);
}

void UlvoBottomBar::AddRight(int id)
{
    AddToRow(id, m_pRightRow);
}

void UlvoBottomBar::ClearButtons()
{
    for (QHBoxLayout* row : {m_pLeftRow, m_pRightRow}) {
        // takeAt shortens the row, so index 0 is always the next item until null ends the loop.
        // Deleting the item frees only the layout's entry; the button stays a child of the bar and
        // in m_buttons, which is why it must be hidden.
        while (QLayoutItem* item = row->takeAt(0)) {
            if (QWidget* widget = item->widget())
                widget->hide();
            delete item;
        }
    }
}

void UlvoBottomBar::RetranslateButtons()
{
    // Buttons not made yet need nothing, since GetButton looks their text up when it makes them.
    for (int id = 0; id < m_buttons.size(); ++id) {
        if (m_buttons[id])
            m_buttons[id]->SetElidedText(GetText(m_textIds.value(id)));
    }
}

void UlvoBottomBar::ShowLoadingStatus(const QString& text, int ms)
{
    m_pStatus->ShowLoading(text, ms);
}
void UlvoBottomBar::ShowSuccessStatus(const QString& text, int ms)
{
    m_pStatus->ShowSuccess(text, ms);
}
void UlvoBottomBar::ShowWarningStatus(const QString& text, int ms)
{
    m_pStatus->ShowWarning(text, ms);
}
void UlvoBottomBar::ShowStatusByCode(int code)
{
    m_pStatus->ShowStatusByCode(code);
}
void UlvoBottomBar::ShowWarningByCode(int code, int ms)
{
    m_pStatus->ShowWarningByCode(code, ms);
}
void UlvoBottomBar::ClearStatusAfter(int ms)
{
    m_pStatus->ClearStatusAfter(ms);
}

UlvoButtonBar::UlvoButtonBar(QWidget* parent) : QWidget(parent)
{
    m_pLeftRow = new QHBoxLayout;
    m_pLeftRow->setContentsMargins(0, 0, 0, 0);
    m_pLeftRow->setSpacing(6);
    m_pRightRow = new QHBoxLayout;
    m_pRightRow->setContentsMargins(0, 0, 0, 0);
    m_pRightRow->setSpacing(6);
    m_pRightRow->setDirection(QBoxLayout::RightToLeft);
    auto* layout = new QHBoxLayout(this);
    // Of the fixed height of 36, the bottom margin takes 8 and leaves 28 for the rows.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addLayout(m_pLeftRow);
    layout->addStretch(1);
    layout->addLayout(m_pRightRow);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setFixedHeight(36);
}

void UlvoButtonBar::AddLeft(QWidget* widget)
{
    m_pLeftRow->addWidget(widget);
}

void UlvoButtonBar::AddRight(QWidget* widget)
{
    m_pRightRow->addWidget(widget);
}

void UlvoButtonBar::SetLeftDisabled(bool disabled)
{
    for (int i = 0; i < m_pLeftRow->count(); ++i) {
        // Items without a widget, such as spacers, give null here. Widgets added after the call
        // are not affected by it.
        if (QWidget* widget = m_pLeftRow->itemAt(i)->widget())
            widget->setDisabled(disabled);
    }
}

void UlvoButtonBar::paintEvent(QPaintEvent*)
{
    // Qt does not paint a style sheet background for a QWidget subclass on its own.
    DrawStyledBackground(this);
}

void SetLayoutLeftMargin(QWidget* widget, int margin)
{
    if (!widget || !widget->layout())
        return;
    // Margins of 10, 2, 10, 2 with a new left margin of 0 become 0, 2, 10, 2.
    QMargins m = widget->layout()->contentsMargins();
    m.setLeft(margin);
    widget->layout()->setContentsMargins(m);
}
