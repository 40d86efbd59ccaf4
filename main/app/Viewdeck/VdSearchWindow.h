#pragma once
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Viewdeck/Data/VdSearchRules.h"

#include <QList>
#include <QPointer>

class QStackedLayout;
class QStandardItemModel;
class QTimer;
class UlvoFilterTextBar;
class UlvoHintPanel;
class UlvoTable;
class ViewdeckController;

// Paints the found decoders: the lock icon in column 0, and the other cells grey when the
// decoder is locked, already registered or of an incompatible model or firmware.
class VdSearchDelegate : public UlvoGridDelegate
{
    Q_OBJECT
public:
    VdSearchDelegate(QTableView* view, ViewdeckController* controller);
    void PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    // Whether the row of the index is painted grey.
    bool IsGreyRow(const QModelIndex& index) const;

private:
    QPointer<ViewdeckController> m_pController;
};

// Searches the server's LAN for decoders: "Start", then "InfoGet" at once and every 3 s
// from the number of results so far, "Stop" 20 s after the start (and when the window
// goes). The operator picks a decoder the client can add; the window hands it on and
// closes. Deletes itself when closed.
class VdSearchWindow : public UlvoWindow
{
    Q_OBJECT
public:
    enum { kPollIntervalMs = 3000, kSearchDurationMs = 20000 };
    enum { COL_LOCK, COL_NAME, COL_IP, COL_MAC, COL_VERSION, COL_MODEL, COL_COUNT };

    explicit VdSearchWindow(QObject* controller);
    ~VdSearchWindow() override;

    void StartSearchCallback(bool ok, const Json::Value& data);
    void PollingSearchCallback(bool ok, const Json::Value& data);
    void StopSearchCallback(bool ok);

    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoTable* GetTable() const { return m_pTable; }
    QTimer* GetPollTimer() const { return m_pPollTimer; }
    UlvoFilterTextBar* GetFilterBox() const { return m_pFilter; }
    bool IsHintShown() const;
    int GetOffset() const { return m_nOffset; }
    const QList<VD_INFO>& GetResults() const { return m_results; }
    // The reason a found decoder cannot be added (translated); empty when it can.
    QString MakeResultToolTip(const VD_INFO& info) const;

signals:
    void SigVdSelected(const VD_INFO& InfoVd);

public slots:
    void SlotStartVdSearch();
    void SlotStopVdSearch();
    void SlotPollingSearchResult();
    void SlotVdSelected();
    void SlotUpdateUi();
    void SlotFilterResult();

private:
    void Send(const QString& method, const Json::Value& params, UlvoNetworkCallbackPtr callback);
    void ParseSearchResult(const Json::Value& element);
    void AddResultRow(const VD_INFO& info);
    void UpdatePage();
    void UpdateOkButton();
    int ServerId() const;

    QPointer<ViewdeckController> m_pController;
    int m_nOffset = 0;
    int m_nReqId = 0;
    QTimer* m_pPollTimer = nullptr;
    QList<VD_INFO> m_results;
    QStandardItemModel* m_pModel = nullptr;
    UlvoTable* m_pTable = nullptr;
    UlvoFilterTextBar* m_pFilter = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QStackedLayout* m_pStack = nullptr;
};
