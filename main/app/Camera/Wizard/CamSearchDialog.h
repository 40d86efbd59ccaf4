#pragma once
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

class QStackedLayout;
class QStandardItemModel;
class UlvoHintPanel;
class UlvoTable;

// The cameras the server finds on its LAN, in two tables (the supported cameras and the
// ONVIF ones) under one keyword filter. Each search starts the server's search, then asks
// for what it found one second after each answer until the server says it is done.
class UlvoCamSearchTab : public UlvoTabWidget
{
    Q_OBJECT
public:
    enum TAB { TAB_SUPPORTED = 0, TAB_ONVIF, TAB_COUNT };
    enum COLUMN { COLUMN_VENDOR = 0, COLUMN_MODEL, COLUMN_IP, COLUMN_PORT, COLUMN_MAC, COLUMN_COUNT };

    explicit UlvoCamSearchTab(QWidget* parent);
    ~UlvoCamSearchTab() override;

    // The selected camera of the current table; the outputs stay as they were without
    // exactly one selected row.
    bool GetSelCamInfo(QString& ip, QString& mac, QString& vendor, QString& model, int& port) const;
    UlvoTable* GetCurrentView() const;
    UlvoTable* GetTable(int tab) const { return tab >= 0 && tab < TAB_COUNT ? tabs[tab].table : nullptr; }
    QStandardItemModel* GetModel(int tab) const { return tab >= 0 && tab < TAB_COUNT ? tabs[tab].model : nullptr; }
    bool IsHintShown(int tab) const;
    bool HasSelection() const;
    void ClearSortIndicators();
    bool IsSearching() const { return searching; }
    int GetPid() const { return pid; }
    // One GetInfo answer (public so that answers can be fed directly).
    void SetupContent(const Json::Value& data);

signals:
    void SigStartSearch();
    void SigFinishSearch();

public slots:
    void SlotRefresh();
    void SlotFilterResult(const QString& strKeyword);
    void SlotCheckShowEmptyStyle();
    void SlotFetchCameraInfo();

private:
    struct Page
    {
        QWidget* page = nullptr;
        UlvoTable* table = nullptr;
        QStandardItemModel* model = nullptr;
        UlvoHintPanel* hint = nullptr;
        QStackedLayout* stack = nullptr;
    };
    void BuildPage(Page& tab, const char* titleKey);
    void AddRow(const Json::Value& camera);
    void StartCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void InfoCallback(bool success, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void EndSearch(bool failed);
    void CancelRequest();

    Page tabs[TAB_COUNT];
    int reqId = 0;
    bool searching = false;
    int pid = -1;
    int total = 0;
    // Bumped by every new search: a poll scheduled for an earlier search does not run.
    int searchRound = 0;
};

// The window of a camera search: Search runs it again, OK (or a double click) hands the
// selected camera on through SigCameraSelected and closes.
class CamSearchDialog : public UlvoWindow
{
    Q_OBJECT
public:
    CamSearchDialog();
    UlvoCamSearchTab* GetSearchTab() const { return searchTab; }

signals:
    void SigCameraSelected(QString strIp, QString strMac, QString strVendor, QString strModel, QString strPort);

public slots:
    void OnCameraSelected();
    void SlotUpdateOkButton();
    void SlotStartSearch();
    void SlotFinishSearch();

protected:
    void showEvent(QShowEvent* event) override;

private:
    UlvoCamSearchTab* searchTab = nullptr;
};
