#pragma once
#include "lib/Utils/ClientSettings.h"

#include <QDialog>

class DownloadTab;
class GeneralTab;
class HwAccTab;
class ProxyTab;
class UlvoTabWidget;

// The client's own options: language and zoom, login conveniences, the download folder,
// the proxy and GPU decoding, all kept in the local settings store. There is no OK or
// Cancel: every change saves the record at once (the keys that changed), and only when it
// differs from the last one written; a setting saved elsewhere shows at once. Deleted on
// close.
class ClientSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ClientSettingsDialog(QWidget* parent);

    void Retranslate();
    const ClientSettings& GetSnapshot() const { return m_snapshot; }
    GeneralTab* GetGeneralTab() const { return m_pGeneral; }
    DownloadTab* GetDownloadTab() const { return m_pDownload; }
    ProxyTab* GetProxyTab() const { return m_pProxy; }
    HwAccTab* GetHwAccTab() const { return m_pHwAcc; }
    UlvoTabWidget* GetTabWidget() const { return m_pTabs; }

public slots:
    void SlotSaveSettings();
    void SlotStoredSettingsChanged();

private:
    ClientSettings m_snapshot;
    bool m_saving = false;
    UlvoTabWidget* m_pTabs;
    GeneralTab* m_pGeneral;
    DownloadTab* m_pDownload;
    ProxyTab* m_pProxy;
    HwAccTab* m_pHwAcc;
};

// The owner's one settings window: created on first request with the owner as parent,
// the same one while it lives, a new one after it was closed. The caller shows and raises it.
ClientSettingsDialog* GetClientSettingsDialog(QWidget* owner);
