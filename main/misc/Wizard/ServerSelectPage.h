#pragma once
#include "main/misc/Wizard/ServerTable.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QVBoxLayout>

// A wizard page holding one server table. Entering it from the page before reloads the
// table (masking the wizard meanwhile); leaving it backwards clears hover and choice;
// entering it back from the next page after an accepted choice keeps everything. The
// derived page says which page follows and validates the choice. GUI thread.
class ServerSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit ServerSelectPage(int mode);

    void InitializePage() override;
    void CleanupPage() override;
    ServerTable* GetTable() { return m_pTable; }

public slots:
    void OnServerTableBeforeRefresh();
    void OnServerTableRefresh(SERVER_TABLE_REFRESH_STATE State);

protected:
    bool m_blSkipNextRefresh = false;

private:
    QWidget* m_pContent;
    ServerTable* m_pTable;
};
