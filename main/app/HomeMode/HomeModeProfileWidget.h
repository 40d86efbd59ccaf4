#pragma once
#include "gui/Tab/UlvoTabWidget.h"
#include "lib/BehaviorInterface/UlvoSavable.h"

class HomeModeProfileGeneral;
class HomeModeProfileNotify;
class HomeModeProfilePage;
class HomeModeProfileStm;
class HomeModeProfileActRule;
class HomeModeProfileRec;
class UlvoBottomBar;
class UlvoHintPanel;

// The settings tab of the Home Mode app: the pages of the home-mode profile. A page whose
// profile the general page has not turned on lies under a hint that leads back there.
class HomeModeProfileWidget : public UlvoTabWidget, public UlvoSavable
{
    Q_OBJECT
public:
    enum { TAB_GENERAL = 0 };

    explicit HomeModeProfileWidget(QWidget* parent);

    void Save() override;
    void SetBottomBar(UlvoBottomBar* bar);
    void Retranslate();

    UlvoHintPanel* GetHint() const { return m_pHint; }
    HomeModeProfileGeneral* GetGeneral() const { return m_pGeneral; }
    HomeModeProfileRec* GetRec() const { return m_pRec; }
    HomeModeProfileNotify* GetNotify() const { return m_pNotify; }
    HomeModeProfileStm* GetStream() const { return m_pStream; }
    HomeModeProfileActRule* GetActRule() const { return m_pActRule; }
    QList<HomeModeProfilePage*> GetPages() const { return m_pages; }

public slots:
    void SlotUpdateUi(int HbId);
    void SlotUpdateTabContentEnable();
    void SlotGoToGeneralTab();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddPage(HomeModeProfilePage* page, const char* key, const char* enableKey);

    HomeModeProfileGeneral* m_pGeneral;
    HomeModeProfileRec* m_pRec;
    HomeModeProfileNotify* m_pNotify;
    HomeModeProfileStm* m_pStream;
    HomeModeProfileActRule* m_pActRule;
    QList<HomeModeProfilePage*> m_pages;
    QList<const char*> m_textKeys;
    QList<const char*> m_enableKeys;
    UlvoHintPanel* m_pHint;
};
