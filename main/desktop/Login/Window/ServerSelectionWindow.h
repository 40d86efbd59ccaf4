#pragma once
#include <QDialog>

class HistoryTab;
class SearchTab;
class ServerSelectionTab;
class UlvoBottomBar;
class QLineEdit;
class UlvoTabWidget;

// Fills the login fields from a list: the servers of the login history, or those that
// answer a LAN search. OK or a double click emits the picked server and closes.
class ServerSelectionWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ServerSelectionWindow(QWidget* parent);

    ServerSelectionTab* GetCurrentTab() const;
    UlvoTabWidget* GetTabWidget() const { return m_pTabWidget; }
    QLineEdit* GetKeywordField() const { return m_pKeyword; }
    HistoryTab* GetHistoryTab() const { return m_pHistoryTab; }
    SearchTab* GetSearchTab() const { return m_pSearchTab; }
    UlvoBottomBar* GetBottomBar() const { return m_pBottomBar; }

signals:
    void SigHbSelected(QString strIp, int Port, QString strUser, QString strPassword, bool blHttps);

public slots:
    void SlotHbSelected();
    void SlotUpdateOkButton();
    void SlotFilterResult(const QString& strKeyword);
    void SlotUpdateSearchingVisible();

private:
    UlvoTabWidget* m_pTabWidget;
    QLineEdit* m_pKeyword;
    HistoryTab* m_pHistoryTab;
    SearchTab* m_pSearchTab;
    UlvoBottomBar* m_pBottomBar;
};
