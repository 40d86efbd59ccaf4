#include "gui/ComboBox/UlvoMultiSelectField.h"

#include "gui/Button/UlvoComboIndicator.h"
#include "gui/Window/UlvoDesktopHost.h"
#include "gui/Window/UlvoPopupEscape.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QFontMetrics>
#include <QLayout>
#include <QMouseEvent>
#include <QSet>

namespace {
enum { kOptionWidth = 208, kOptionHeight = 28, kOptionTextRoom = kOptionWidth - 52, kMenuGap = 3 };

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace

MultiSelectCheckButton::MultiSelectCheckButton(QWidget* parent, int id, const QString& text)
    : UlvoAction(parent, text, true, static_cast<QWidget*>(nullptr)), m_nOptionId(id)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(kOptionWidth, kOptionHeight);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    SetCheckable(true);
    SetOptionText(text);
}

void MultiSelectCheckButton::SetOptionText(const QString& text)
{
    m_strFullText = text;
    setText(fontMetrics().elidedText(text, Qt::ElideRight, kOptionTextRoom));
    setToolTip(text);
}

void MultiSelectCheckButton::ApplyStringId(int textId)
{
    SetOptionText(::GetText(textId));
}

MultiSelectMenu::MultiSelectMenu(QObject* owner) : UlvoContextMenu(owner)
{
    setFixedWidth(220);
    GetItemsWidget()->layout()->setContentsMargins(5, 5, 5, 5);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

UlvoAction* MultiSelectMenu::AddEntry(int textId)
{
    auto* entry = new UlvoAction(GetItemsWidget(), textId, true, static_cast<QWidget*>(nullptr));
    entry->SetStringId(textId);
    entry->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    entry->setFixedWidth(kOptionWidth);
    AddWidget(entry);
    return entry;
}

MultiSelectCheckButton* MultiSelectMenu::AddOption(int id, const QString& text)
{
    auto* option = new MultiSelectCheckButton(GetItemsWidget(), id, text);
    option->click(); // a new option starts checked
    AddWidget(option);
    m_optionButtons.append(option);
    m_optionsById.insert(id, option);
    return option;
}

QList<int> MultiSelectMenu::GetCheckedIds() const
{
    QList<int> ids;
    for (MultiSelectCheckButton* option : m_optionButtons)
        if (option->isChecked())
            ids.append(option->GetOptionId());
    return ids;
}

void MultiSelectMenu::SetCheckedIds(const QList<int>& ids)
{
    // A set: a menu of thousands of options, each looked up among as many ids.
    const QSet<int> checked(ids.begin(), ids.end());
    for (MultiSelectCheckButton* option : qAsConst(m_optionButtons))
        option->setChecked(checked.contains(option->GetOptionId()));
}

void MultiSelectMenu::Retranslate()
{
    for (MultiSelectCheckButton* option : qAsConst(m_optionButtons))
        option->Retranslate();
    if (m_pSelectAllEntry)
        m_pSelectAllEntry->Retranslate();
    if (m_pClearEntry)
        m_pClearEntry->Retranslate();
}

void MultiSelectMenu::SlotSelectAll()
{
    for (MultiSelectCheckButton* option : qAsConst(m_optionButtons))
        option->setChecked(true);
    emit SigClick();
}

void MultiSelectMenu::SlotClearSelection()
{
    for (MultiSelectCheckButton* option : qAsConst(m_optionButtons))
        option->setChecked(false);
    emit SigClick();
}

UlvoMultiSelectField::UlvoMultiSelectField(QWidget* parent) : QPushButton(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Light, QColor(0, 0, 0, 0));
    setPalette(colours);
    setMinimumSize(28, 30);
    setCheckable(true);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    connect(this, &QAbstractButton::clicked, this, &UlvoMultiSelectField::SlotShowMenu);
    CreateMenu();
}

UlvoMultiSelectField::~UlvoMultiSelectField()
{
    delete m_pMenu;
}

void UlvoMultiSelectField::CreateMenu()
{
    m_pMenu = new MultiSelectMenu(this);
    UlvoPopupEscape::Install(m_pMenu, [this] { SlotShowMenu(false); });
    connect(m_pMenu, &MultiSelectMenu::SigClick, this, &UlvoMultiSelectField::SlotUpdateMultiSelectText);
    connect(m_pMenu, &MultiSelectMenu::SigClick, this, &UlvoMultiSelectField::SigActivated);
    m_pMenu->Retranslate();
    SlotUpdateMultiSelectText();
}

void UlvoMultiSelectField::AddSelectAll(int entryTextId, int allTextId)
{
    m_pMenu->SetSelectAllEntry(m_pMenu->AddEntry(entryTextId));
    m_nSelectAllTextId = entryTextId;
    m_nAllSelectedTextId = allTextId;
}

void UlvoMultiSelectField::AddClearAll(int entryTextId, int noneTextId)
{
    m_pMenu->SetClearEntry(m_pMenu->AddEntry(entryTextId));
    m_nClearTextId = entryTextId;
    m_nNoneSelectedTextId = noneTextId;
}

void UlvoMultiSelectField::AddSeparator()
{
    m_pMenu->UlvoContextMenu::AddSeparator();
}

void UlvoMultiSelectField::AddOption(int id, const QString& menuText, const QString& shortTextKey)
{
    m_pMenu->AddOption(id, menuText);
    m_shortTexts.insert(id, GetTextByKey(shortTextKey));
}

void UlvoMultiSelectField::AddOptionById(int id, int menuTextId, int shortTextId)
{
    MultiSelectCheckButton* option = m_pMenu->AddOption(id, ::GetText(menuTextId));
    option->SetStringId(menuTextId);
    m_shortTexts.insert(id, ::GetText(shortTextId));
}

void UlvoMultiSelectField::EndAddOptions()
{
    for (MultiSelectCheckButton* option : m_pMenu->GetOptionButtons())
        connect(option, &QAbstractButton::toggled, m_pMenu.data(), &MultiSelectMenu::SigClick, Qt::UniqueConnection);
    if (UlvoAction* all = m_pMenu->GetSelectAllEntry())
        connect(all, &QAbstractButton::clicked, m_pMenu.data(), &MultiSelectMenu::SlotSelectAll, Qt::UniqueConnection);
    if (UlvoAction* clear = m_pMenu->GetClearEntry())
        connect(clear, &QAbstractButton::clicked, m_pMenu.data(), &MultiSelectMenu::SlotClearSelection,
                Qt::UniqueConnection);
    m_pMenu->SetCommittedIds(m_pMenu->GetCheckedIds());
    m_pMenu->Retranslate();
    SlotUpdateMultiSelectText();
}

void UlvoMultiSelectField::RebuildMenu()
{
    if (m_pMenu) {
        m_pMenu->hide();
        m_pMenu->deleteLater();
    }
    m_nSelectAllTextId = m_nAllSelectedTextId = m_nClearTextId = m_nNoneSelectedTextId = 0;
    m_shortTexts.clear();
    CreateMenu();
}

QList<int> UlvoMultiSelectField::GetSelectedIds() const
{
    return m_pMenu->GetCheckedIds();
}

void UlvoMultiSelectField::SetSelectedIds(QList<int> ids)
{
    m_pMenu->SetCommittedIds(ids);
    {
        const QSignalBlocker blocker(m_pMenu);
        m_pMenu->SetCheckedIds(ids);
    }
    SlotUpdateMultiSelectText();
}

void UlvoMultiSelectField::SetValue(QString value)
{
    QList<int> ids;
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(part.toInt(nullptr, 10));
    SetSelectedIds(ids);
}

QString UlvoMultiSelectField::GetValue() const
{
    QStringList parts;
    for (int id : GetSelectedIds())
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

int UlvoMultiSelectField::GetOptionCount() const
{
    return m_pMenu->GetOptionButtons().size();
}

QList<MultiSelectCheckButton*> UlvoMultiSelectField::GetOptionButtons() const
{
    return m_pMenu->GetOptionButtons();
}

MultiSelectCheckButton* UlvoMultiSelectField::GetOptionById(int id) const
{
    return m_pMenu->FindOption(id);
}

QList<int> UlvoMultiSelectField::GetCommittedIds() const
{
    return m_pMenu->GetCommittedIds();
}

void UlvoMultiSelectField::SelectAll()
{
    if (UlvoAction* all = m_pMenu->GetSelectAllEntry())
        all->click();
}

void UlvoMultiSelectField::SelectFirstOption()
{
    const QList<MultiSelectCheckButton*> options = m_pMenu->GetOptionButtons();
    if (options.isEmpty())
        return;
    {
        // Quietly: an empty choice in between would select everything again.
        const QSignalBlocker blocker(m_pMenu);
        for (MultiSelectCheckButton* option : options)
            option->setChecked(false);
    }
    options.first()->setChecked(true);
}

void UlvoMultiSelectField::HideAllOptions()
{
    for (MultiSelectCheckButton* option : m_pMenu->GetOptionButtons())
        option->hide();
}

void UlvoMultiSelectField::SetMenuDisabled(bool disabled)
{
    m_pMenu->setDisabled(disabled);
}

QString UlvoMultiSelectField::GetCheckedTexts() const
{
    QStringList texts;
    for (MultiSelectCheckButton* option : m_pMenu->GetOptionButtons())
        if (option->isChecked())
            texts << option->GetFullText();
    return texts.join(QLatin1Char(','));
}

void UlvoMultiSelectField::RetranslateMenu()
{
    m_pMenu->Retranslate();
    SlotUpdateMultiSelectText();
}

void UlvoMultiSelectField::ResetToDefault()
{
    SelectAll();
    Commit();
}

void UlvoMultiSelectField::Revert()
{
    {
        const QSignalBlocker blocker(m_pMenu);
        m_pMenu->SetCheckedIds(m_pMenu->GetCommittedIds());
    }
    SlotUpdateMultiSelectText();
}

bool UlvoMultiSelectField::IsDirty()
{
    const QList<int> ids = m_pMenu->GetCommittedIds();
    const QSet<int> committed(ids.begin(), ids.end());
    for (MultiSelectCheckButton* option : m_pMenu->GetOptionButtons())
        if (option->isChecked() != committed.contains(option->GetOptionId()))
            return true;
    return false;
}

void UlvoMultiSelectField::Commit()
{
    m_pMenu->SetCommittedIds(m_pMenu->GetCheckedIds());
    SlotUpdateMultiSelectText();
}

QStringList UlvoMultiSelectField::GetConditionValues() const
{
    const QList<int> checked = GetSelectedIds();
    if (checked.size() == GetOptionCount())
        return {::GetText(m_nAllSelectedTextId)};
    QStringList values;
    for (int id : checked)
        values << m_shortTexts.value(id);
    return values;
}

bool UlvoMultiSelectField::IsUnderMouse(const QPoint& globalPos)
{
    if (GlobalRect(this).contains(globalPos) || underMouse())
        return true;
    return m_pMenu && m_pMenu->isVisible() && (m_pMenu->ContainsGlobal(globalPos) || m_pMenu->underMouse());
}

void UlvoMultiSelectField::SlotUpdateMultiSelectText()
{
    const QList<int> checked = GetSelectedIds();
    if (checked.isEmpty() && m_nClearTextId != 0) {
        ShowText(::GetText(m_nClearTextId));
    } else if (checked.size() == GetOptionCount() && m_pMenu->GetSelectAllEntry()) {
        ShowText(::GetText(m_nSelectAllTextId));
    } else if (checked.isEmpty()) {
        // With a select-all entry everything is chosen again (and the text follows from
        // that); without one the field shows the empty choice rather than a stale text.
        if (UlvoAction* all = m_pMenu->GetSelectAllEntry())
            all->click();
        else
            ShowText(QString());
    } else {
        QStringList texts;
        for (int id : checked)
            texts << m_shortTexts.value(id);
        ShowText(texts.join(QLatin1Char(',')));
    }
}

void UlvoMultiSelectField::ShowText(const QString& text)
{
    m_strFullText = text;
    setText(fontMetrics().elidedText(text, Qt::ElideRight, width() - 26));
    setToolTip(text);
}

void UlvoMultiSelectField::SlotShowMenu(bool blShow)
{
    if (blShow && m_pMenu) {
        m_pMenu->adjustSize();
        QPoint topLeft = mapToGlobal(QPoint(0, height() + kMenuGap));
        const QWidget* top = window();
        const int windowBottom = top->mapToGlobal(QPoint(0, top->height())).y();
        if (windowBottom - m_pMenu->height() < topLeft.y())
            topLeft.setY(mapToGlobal(QPoint(0, 0)).y() - m_pMenu->height() - kMenuGap);
        QWidget* parent = m_pMenu->parentWidget();
        m_pMenu->move(parent ? parent->mapFromGlobal(topLeft) : topLeft);
        MoveIntoAvailableArea(m_pMenu, kMenuGap);
        m_pMenu->raise();
        m_pMenu->Popup();
    } else if (m_pMenu) {
        m_pMenu->hide();
    }
    setChecked(blShow);
}

void UlvoMultiSelectField::SlotQEvent(QObject*, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress || !isChecked())
        return;
    const QPoint global = static_cast<QMouseEvent*>(pEvent)->globalPos();
    if (!IsUnderMouse(global))
        SlotShowMenu(false);
}

void UlvoMultiSelectField::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    int state = 0;
    if (!isEnabled())
        state = 3;
    else if (isDown() || (m_pMenu && m_pMenu->isVisible()))
        state = 2;
    else if (underMouse())
        state = 1;
    DrawComboIndicator(this, state);
}

void UlvoMultiSelectField::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    SlotUpdateMultiSelectText();
    m_eventConnection.Connect(this, &UlvoMultiSelectField::SlotQEvent);
}

void UlvoMultiSelectField::hideEvent(QHideEvent* event)
{
    QPushButton::hideEvent(event);
    m_eventConnection.Disconnect();
}

void UlvoMultiSelectField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        SlotShowMenu(false);
    QPushButton::changeEvent(event);
}

void UlvoMultiSelectField::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    ShowText(m_strFullText);
}
