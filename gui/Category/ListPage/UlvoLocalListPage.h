#pragma once
#include "gui/Category/UlvoCategoryDelegate.h"

#include <QList>
#include <QModelIndexList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractItemModel;
class QPushButton;
class QStandardItemModel;
class QWidget;
class UlvoBaseWindow;
class UlvoButtonBar;
class UlvoCategory;
class UlvoCategoryPage;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoListDelegate;
class UlvoMenuButton;
class UlvoMsgWidget;
class UlvoMultiSelectListView;
class UlvoTickButton;
class UlvoWebApiStore;

// What the list pages over data the client counts and lists itself share: a tool bar of
// buttons and drop-down menus with a keyword filter, the category panel over the page's own
// store with the page as its delegate, the list view with its row delegate and context menu,
// the category the view menu picks, and the last message box the page showed. The page
// builds its own widgets through these and keeps what differs. Not a QObject: the deriving
// page is one (a widget or an app window) and is the context of the connections made here.
// GUI thread only.
class UlvoLocalListPage : public UlvoCategoryDelegate
{
public:
    // The category panel's delegate: the page counts and lists its records itself, and a
    // selected entry is filtered by its category, entry and count as they are.
    bool IsLocalData() override { return true; }
    UlvoWebApiStoreCallback* CreateStoreCallback() override;
    Json::Value MakeFilterParam(const Json::Value& selectedEntry) override;

protected:
    UlvoLocalListPage(QWidget* page, const QString& categoryKey);
    ~UlvoLocalListPage() override;

    static QString ListText(const char* key);
    static int ListTextId(const char* key);
    // A checkable entry of a view menu; the menu's layout shows it.
    static UlvoTickButton* NewHiddenTick(QWidget* parent);
    // A drop-down button whose entries are made here, in that order.
    static UlvoMenuButton* NewEntryMenu(QWidget* parent, std::initializer_list<QPushButton**> entries);
    // Opens a window over the desktop host, or on its own where there is none.
    static void OpenOnDesktop(UlvoBaseWindow* window);
    // Opens a window modal to its owner, which is also its app window.
    static void OpenOwnedBy(UlvoBaseWindow* window, UlvoBaseWindow* owner);

    // m_pButtonBar with the pages' left margin, and its buttons on either side.
    UlvoButtonBar* NewButtonBar();
    void PlaceButtons(const QList<QWidget*>& left, const QList<QWidget*>& right);
    // m_pCategory over m_store on m_strCategoryKey, with this page as its delegate.
    UlvoCategory* NewLocalCategory(QWidget* parent, const QMap<QString, QMap<QString, int>>& entryTextIds);
    // m_pCategoryPage with its page bar, whose paging is hidden: the footer keeps the item
    // count and the refresh button. It holds the content and fills the category panel.
    UlvoCategoryPage* NewCountedPage(QWidget* content);
    // Puts the row delegate and the model on m_pListView; a key role below 0 keeps the view's.
    void SetUpListView(UlvoListDelegate* delegate, QAbstractItemModel* model, int selectionKeyRole = -1);
    // The list's context menu: entries by text key and the button they click; a null button
    // stands for a separator.
    void AddContextEntries(const QList<QPair<const char*, QPushButton*>>& entries);
    // Ticks the view entry of the key. True when the key is a new category key, which is then
    // the page's and the panel's; the page reloads the panel its own way.
    bool TakeCategoryKey(const QString& key, const QList<QPair<UlvoTickButton*, const char*>>& ticks);
    // The selected rows of m_pListView in selection order; none before it has a model.
    QModelIndexList SelectedRows() const;
    // A message box over the page, deleted on close, kept as the last message.
    UlvoMsgWidget* ShowPageMessage(const QString& text, int iconKind, int buttonSet);
    // The Yes/No question before a delete; Yes runs the delete.
    void ConfirmDelete(const QString& text, const std::function<void()>& onYes);

    QWidget* const m_pPage;
    QSharedPointer<UlvoWebApiStore> m_store;
    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
    UlvoCategory* m_pCategory = nullptr;
    UlvoCategoryPage* m_pCategoryPage = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    UlvoMultiSelectListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QString m_strCategoryKey;
    QPointer<UlvoMsgWidget> m_pLastMessage;
};
