#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"

#include <QVariantMap>

class QStackedLayout;
class QStandardItemModel;
class UlvoHintPanel;
class UlvoTabWidget;
class UlvoTable;

// Searches the server's network for I/O modules and hands the chosen one's address, port,
// brand and model back. The server runs the search; the window starts it and fetches the
// results piece by piece until the server reports the end. Deletes itself when closed.
class IOModuleSearchWindow : public UlvoWindow
{
    Q_OBJECT
public:
    IOModuleSearchWindow();
    ~IOModuleSearchWindow() override;

    QStandardItemModel* GetResultModel() const { return m_pModel; }
    UlvoTable* GetTable() const { return m_pTable; }
    bool IsSearching() const { return m_blSearching; }
    bool IsHintShown() const;

    void StartRequestCallback(bool ok, const Json::Value& data);
    void InfoGetRequestCallback(bool ok, const Json::Value& data);

signals:
    void SigItemSelected(const QVariantMap& InfoMap);

public slots:
    void SlotStartSearch();
    void SlotSearch();
    void SlotSelected();
    void SlotUpdateOkBtn();
    void SlotFilterResult(const QString& strKeyword);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddRows(const Json::Value& modules);
    void EndSearch();
    void UpdateView();

    QStandardItemModel* m_pModel = nullptr;
    UlvoTable* m_pTable = nullptr;
    UlvoHintPanel* m_pHint = nullptr;
    QStackedLayout* m_pStack = nullptr;
    UlvoTabWidget* m_pTabs = nullptr;
    int m_nPid = 0;
    int m_nOffset = 0;
    bool m_blSearching = false;
    int m_nReqId = 0;
};
