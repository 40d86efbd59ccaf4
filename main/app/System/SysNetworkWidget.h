#pragma once
#include <QModelIndex>
#include <QWidget>

class HollexNetSettingHelper;
class NetworkListDelegate;
class QStandardItemModel;
class QPushButton;
class QTimer;
class UlvoButtonBar;
class UlvoListView;
class UlvoMenuButton;
class UlvoShadowButton;

// The System app's network tab: the server's LAN ports and bonds as expandable rows,
// refreshed every 5 s. Widget owned by the tab widget; GUI thread.
class SysNetworkWidget : public QWidget
{
    Q_OBJECT
public:
    static const int kRefreshMs = 5000;

    explicit SysNetworkWidget(QWidget* parent);

    void InitTab();

    UlvoListView* GetListView() const { return m_pListView; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    NetworkListDelegate* GetDelegate() const { return m_pDelegate; }
    HollexNetSettingHelper* GetHelper() const { return m_pHelper; }
    QTimer* GetRefreshTimer() const { return m_pRefresh; }
    UlvoShadowButton* GetEditButton() const { return m_pEdit; }
    QPushButton* GetServiceOrderButton() const { return m_pServiceOrder; }
    bool IsLoading() const { return m_blLoading; }

signals:
    void SigMask(bool blShowLoading);
    void SigUnmask();

public slots:
    void SlotLoadNetWorkDone();
    void SlotToggleExpList(QModelIndex Index);
    void SlotUpdateBtnStatus();
    void SlotEditNetwork();
    void SlotEditServiceOrder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateButtonBar();
    void CreateListView();
    void RetranslateTab();

    bool m_blLoading = true;
    bool m_blMasked = false;
    UlvoListView* m_pListView = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    NetworkListDelegate* m_pDelegate = nullptr;
    HollexNetSettingHelper* m_pHelper = nullptr;
    QTimer* m_pRefresh = nullptr;
    UlvoButtonBar* m_pButtonBar = nullptr;
    UlvoShadowButton* m_pEdit = nullptr;
    UlvoMenuButton* m_pManage = nullptr;
    QPushButton* m_pServiceOrder = nullptr;
};
