/*
 * Supplies the building blocks from which a list page assembles its tool bar, category panel, list
 * view and message boxes. The New... methods that fill a member must run before the methods that
 * use it: NewButtonBar before PlaceButtons, and NewLocalCategory before NewCountedPage and
 * TakeCategoryKey. The deriving page sets m_store and m_pListView itself, the first before
 * NewLocalCategory and the second before SetUpListView and AddContextEntries. Connections made
 * here use the page or the list view as context, so they end with it.
 */
#include "gui/Category/ListPage/UlvoLocalListPage.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListDelegate.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPushButton>

UlvoLocalListPage::UlvoLocalListPage(QWidget* page, const QString& categoryKey)
    : m_pPage(page), m_strCategoryKey(categoryKey)
{
}

// The pointer is null if the box has already been deleted. deleteLater waits for the event loop,
// so a box whose own signal led to this destructor is not destroyed while still emitting.
UlvoLocalListPage::~UlvoLocalListPage()
{
    if (m_pLastMessage)
        m_pLastMessage->deleteLater();
}

UlvoWebApiStoreCallback* UlvoLocalListPage::CreateStoreCallback()
{
    return new UlvoWebApiStoreCallback;
}

// Copies just the three filter members and skips absent ones: {"category": "a", "count": 3, "x":
// 1} gives {"category": "a", "count": 3}. A value that is not an object gives an empty object, and
// isObject is tested first because isMember may not be called on such a value.
Json::Value UlvoLocalListPage::MakeFilterParam(const Json::Value& selectedEntry)
{
    Json::Value param(Json::objectValue);
    for (const char* member : {"category", "entry", "count"})
        if (selectedEntry.isObject() && selectedEntry.isMember(member))
            param[member] = selectedEntry[member];
    return param;
}

QString UlvoLocalListPage::ListText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

int UlvoLocalListPage::ListTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

UlvoTickButton* UlvoLocalListPage::NewHiddenTick(QWidget* parent)
{
    auto* tick = new UlvoTickButton(parent);
    tick->setCheckable(true);
    tick->hide();
    return tick;
}

// Each element is the address of the caller's button pointer, which is filled here, so it must not
// be null. The menu is the parent and owns the buttons.
UlvoMenuButton* UlvoLocalListPage::NewEntryMenu(QWidget* parent, std::initializer_list<QPushButton**> entries)
{
    auto* menu = new UlvoMenuButton(parent);
    QList<QWidget*> widgets;
    // Plain buttons: the menu's layout shows them, so they are never hidden by hand (a hidden
    // entry leaves its menu opening empty).
    for (QPushButton** entry : entries)
        widgets << (*entry = new QPushButton(menu));
    menu->InitMenu(widgets);
    return menu;
}

void UlvoLocalListPage::OpenOnDesktop(UlvoBaseWindow* window)
{
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}

void UlvoLocalListPage::OpenOwnedBy(UlvoBaseWindow* window, UlvoBaseWindow* owner)
{
    window->SetParentModalWin(owner);
    window->SetParentAppWin(owner);
    OpenOnDesktop(window);
}

UlvoButtonBar* UlvoLocalListPage::NewButtonBar()
{
    m_pButtonBar = new UlvoButtonBar(m_pPage);
    SetLayoutLeftMargin(m_pButtonBar, 12);
    return m_pButtonBar;
}

void UlvoLocalListPage::PlaceButtons(const QList<QWidget*>& left, const QList<QWidget*>& right)
{
    for (QWidget* button : left)
        m_pButtonBar->AddLeft(button);
    for (QWidget* button : right)
        m_pButtonBar->AddRight(button);
}

UlvoCategory* UlvoLocalListPage::NewLocalCategory(QWidget* parent,
                                                  const QMap<QString, QMap<QString, int>>& entryTextIds)
{
    m_pCategory = new UlvoCategory(parent);
    // The panel is handed the store that m_store holds at this moment, so the page must have
    // created it by now.
    m_pCategory->SetStore(m_store);
    m_pCategory->SetDelegate(this);
    m_pCategory->SetCategoryKey(m_strCategoryKey);
    m_pCategory->SetEntryTextIds(entryTextIds);
    return m_pCategory;
}

UlvoCategoryPage* UlvoLocalListPage::NewCountedPage(QWidget* content)
{
    m_pCategoryPage = new UlvoCategoryPage(m_pCategory, true, true);
    m_pCategoryPage->AddContentWidget(content);
    m_pCategoryPage->SetPageBarVisible(false);
    m_pCategory->AddContentWidget(m_pCategoryPage);
    return m_pCategoryPage;
}

// setModel gives the view a new selection model, so a page that connects to selection changes must
// do so after this call.
void UlvoLocalListPage::SetUpListView(UlvoListDelegate* delegate, QAbstractItemModel* model, int selectionKeyRole)
{
    m_pListView->SetListDelegate(delegate);
    m_pListView->setModel(model);
    if (selectionKeyRole >= 0)
        m_pListView->SetSelectionKeyRole(selectionKeyRole);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(delegate, &UlvoListDelegate::SigCursorStyle, m_pListView, &UlvoListView::SlotCursorStyle);
}

void UlvoLocalListPage::AddContextEntries(const QList<QPair<const char*, QPushButton*>>& entries)
{
    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    for (const auto& entry : entries) {
        if (entry.second)
            m_pListView->AddContextMenuItem(ListTextId(entry.first), entry.second);
        else
            m_pListView->AddContextMenuSeparator();
    }
}

// The ticks are set before the early return on purpose. Clicking the entry already in use makes
// its checkable button untick itself, and this loop ticks it again although the key is unchanged
// and false is returned.
bool UlvoLocalListPage::TakeCategoryKey(const QString& key, const QList<QPair<UlvoTickButton*, const char*>>& ticks)
{
    for (const auto& tick : ticks)
        tick.first->setChecked(key == QLatin1String(tick.second));
    if (key == m_strCategoryKey)
        return false;
    m_strCategoryKey = key;
    m_pCategory->SetCategoryKey(key);
    return true;
}

QModelIndexList UlvoLocalListPage::SelectedRows() const
{
    const QItemSelectionModel* selection = m_pListView->selectionModel();
    // The view has no selection model until a model is set, hence the null test.
    return selection ? selection->selectedIndexes() : QModelIndexList();
}

// Only the newest box is tracked: a second message replaces the pointer without closing the first
// box. The pointer turns null by itself when the box is deleted.
UlvoMsgWidget* UlvoLocalListPage::ShowPageMessage(const QString& text, int iconKind, int buttonSet)
{
    m_pLastMessage = UlvoMsgWidget::ShowMsgBox(m_pPage, text, iconKind, buttonSet, true);
    return m_pLastMessage.data();
}

void UlvoLocalListPage::ConfirmDelete(const QString& text, const std::function<void()>& onYes)
{
    if (UlvoMsgWidget* box = ShowPageMessage(text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO)) {
        box->SetConfirmsRisk();
        // The connection keeps its own copy of onYes, so the caller's function may go out of
        // scope. With the page as context, a Yes after the page is gone runs nothing.
        QObject::connect(box, &UlvoMsgWidget::SigYesClicked, m_pPage, onYes);
    }
}
