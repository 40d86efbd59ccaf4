#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Help/HelpAppController.h"

#include <QAbstractItemDelegate>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QListView;
class QMovie;
class QStandardItemModel;
class UlvoLabel;

// A result row: icon, title elided to 172 pixels, app name elided to 120; 332 x 32.
class HelpSearchListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The pop-up under the help window's search box: a spinner while searching, then the hits
// (icon, title, app name) or "No Results". A clicked hit closes the panel and is sent on.
class HelpSearchPanel : public QWidget
{
    Q_OBJECT
public:
    static const int APP_NAME_ROLE = Qt::UserRole + 1;
    static const int HIT_ROLE = Qt::UserRole + 2;
    enum DisplayState { STATE_SEARCHING, STATE_RESULTS, STATE_NO_RESULT };

    HelpSearchPanel(QWidget* anchor, QWidget* parent);

    void SetController(HelpAppController* controller) { m_pController = controller; }
    void SearchLocal(const QString& keyword);
    void SearchOnline(const QString& keyword);
    void ShowResults(bool success, const Json::Value& result);
    void ClearResults();

    DisplayState GetState() const { return m_state; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    QListView* GetList() const { return m_pList; }
    int GetPendingRequest() const { return m_nPendingRequest; }

signals:
    void SigClicked(QVariantMap Data);

public slots:
    void SlotItemClick(const QModelIndex& Index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnterState(DisplayState state);

    QWidget* m_pAnchor;
    QPointer<HelpAppController> m_pController;
    bool m_blOnline = false;
    int m_nPendingRequest = -1;
    DisplayState m_state = STATE_NO_RESULT;
    QWidget* m_pFrame;
    UlvoLabel* m_pTitle;
    QListView* m_pList;
    QStandardItemModel* m_pModel;
    QWidget* m_pSearchingRow;
    QLabel* m_pSpinner;
    QMovie* m_pMovie;
    QWidget* m_pNoResultRow;
};

// The name of the app a search hit's page belongs to, from its "owner"; "Unknown" for a page
// of no app.
QString AppNameOfHelpOwner(const QString& owner);
