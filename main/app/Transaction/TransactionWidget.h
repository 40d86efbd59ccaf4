#pragma once
#include "gui/Window/UlvoWindow.h"

#include <QMap>
#include <QPointer>

class TransArchivePage;
class TransDetailWin;
class TransHistoryPage;
class TransListPage;
class UlvoTabWidget;

// The POS transactions app (app type 26): the POS devices, the recorded transactions and,
// for users with the archive privilege, the transaction log's archive settings, one tab
// each. The window stays masked while any page asks for it. One window per desktop; GUI thread.
class TransactionWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 26;
    enum { TAB_DEVICE = 0, TAB_HISTORY, TAB_ARCHIVE };
    // Advanced privilege of the archive settings tab.
    enum { kArchivePriv = 54 };

    explicit TransactionWidget(const Json::Value& launchParam);

    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
    // "posDeviceId" (int): the POS device to show (SelectPosDevice), for a window opened at
    // a device.
    void SetInitParam(const Json::Value& param) override;

    // Shows and selects a POS device in the device list.
    void SelectPosDevice(int deviceId);

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    TransListPage* GetListPage() const { return m_pListPage; }
    TransHistoryPage* GetHistoryPage() const { return m_pHistoryPage; }
    TransArchivePage* GetArchivePage() const { return m_pArchivePage; }
    TransDetailWin* GetDetailWin() const;
    bool IsMaskRequested() const;

public slots:
    void SlotRefresh();
    void SlotCheckInvalidPage();
    void SlotUpdateMask(bool blMask);

private:
    void OpenDetail(const QModelIndex& index);
    void OpenPlayer(const QModelIndex& index);

    UlvoTabWidget* m_pTabs = nullptr;
    TransListPage* m_pListPage = nullptr;
    TransHistoryPage* m_pHistoryPage = nullptr;
    TransArchivePage* m_pArchivePage = nullptr;
    QPointer<TransDetailWin> m_pDetail;
    QMap<QObject*, bool> m_masks;
};
