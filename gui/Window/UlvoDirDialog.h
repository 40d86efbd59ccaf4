#pragma once
#include "gui/Widget/DirData.h"
#include "gui/Window/UlvoWindow.h"

#include <QPointer>

class UlvoButton;
class UlvoButtonBar;
class UlvoDirView;
class UlvoNewDirDialog;

// The chooser of a folder on a recording server's storage (0: the logged-in server):
// shared folders and their sub-folders, listed as the operator opens them, with refresh
// and new-folder buttons. Choose reports the folder's path and its real path.
class UlvoDirDialog : public UlvoWindow
{
    Q_OBJECT
public:
    explicit UlvoDirDialog(int serverId);
    ~UlvoDirDialog() override;

    UlvoDirView* GetView() const { return m_pView; }
    UlvoButton* GetRefreshButton() const { return m_pRefreshButton; }
    UlvoButton* GetNewDirButton() const { return m_pNewDirButton; }
    UlvoNewDirDialog* GetNewDirDialog() const;

signals:
    void SigDirSelected(QString strDirPath, QString strDirRealPath);

public slots:
    void SlotSelect();
    void SlotNewDir();
    void SlotDirAdded(QList<DirData> DirList);
    void SlotDirAddFailed(QString strErrorMsg);
    void SlotBeforeList();
    void SlotListed();

private:
    int m_nServerId;
    UlvoButtonBar* m_pTopBar = nullptr;
    UlvoButton* m_pRefreshButton = nullptr;
    UlvoButton* m_pNewDirButton = nullptr;
    UlvoDirView* m_pView = nullptr;
    QPointer<UlvoNewDirDialog> m_pNewDirDialog;
};
