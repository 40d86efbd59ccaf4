#pragma once
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/Json/JsonValue.h"
#include "main/app/System/SysInfoFormat.h"

#include <QPixmap>

class QStandardItemModel;
class QTimer;
class UlvoFitContentHeightTable;
class UlvoPanel;

// The System app's information tab: four collapsible panels (basic, version, time and
// external devices) filled from "ULVO.Tarnwatch.System" "Info", and refreshed every 10 s
// from the first successful reply while the window is open. A reply listing more devices than
// a recorder has is refused on the network thread and said once. Widget owned by the tab
// widget; GUI thread.
class SysInfoWidget : public UlvoScrollArea
{
    Q_OBJECT
public:
    enum { PANEL_BASIC = 0, PANEL_VERSION, PANEL_TIME, PANEL_DEVICES, PANEL_COUNT };
    static const int kRefreshMs = 10000;

    explicit SysInfoWidget(QWidget* parent);

    void InitTab();
    // The recorder model whose serial tells its channel count (a setting).
    void SetChannelSuffixModel(const QString& model) { m_strChannelModel = model; }

    UlvoPanel* GetPanel(int index) const { return m_panels.value(index); }
    UlvoFitContentHeightTable* GetTable(int index) const { return m_tables.value(index); }
    QStandardItemModel* GetModel(int index) const { return m_models.value(index); }
    QTimer* GetRefreshTimer() const { return m_pRefreshTimer; }
    bool IsFirstLoad() const { return m_blFirstLoad; }

signals:
    void SigMask(bool blShowLoading);
    void SigUnmask();

public slots:
    void SlotLoadInfo();
    void SlotTableSelected();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateInfoPanel(int index);
    void LoadFirstInfo();
    void FirstInfoCallback(bool ok, const Json::Value& data);
    void LoadInfoCallback(bool ok, const Json::Value& data);
    void SayIfRefused(bool ok, const Json::Value& data);
    void FillAll(const Json::Value& data);
    void FillPanel(int index, const QList<InfoRow>& rows);
    void AddInfoRow(int index, const InfoRow& row);
    void ShowPanels();
    void AdjustTables();

    bool m_blFirstLoad = true;
    bool m_blMasked = false;
    bool m_blPanelsShown = false;
    bool m_blRefusalShown = false;
    QString m_strChannelModel;
    QPixmap m_normalThermal;
    QPixmap m_overTempThermal;
    QWidget* m_pContent = nullptr;
    QList<UlvoPanel*> m_panels;
    QList<UlvoFitContentHeightTable*> m_tables;
    QList<QStandardItemModel*> m_models;
    QTimer* m_pRefreshTimer = nullptr;
};
