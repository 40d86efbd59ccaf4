/*
 * Gathers the five home-mode profile pages into tabs and lays one shared hint over the current
 * page while its profile is off. AddPage keeps page, title key and enable key at the same index as
 * the tab. SlotUpdateTabContentEnable looks the enable key up in the global store's record, both
 * when the record is updated and when another tab is chosen. The hint's link leads to the general
 * tab, and Save goes to the current page alone.
 */
#include "main/app/HomeMode/HomeModeProfileWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/ActionRule/ActRuleTexts.h"
#include "main/app/HomeMode/HomeModeProfileActRule.h"
#include "main/app/HomeMode/HomeModeProfileGeneral.h"
#include "main/app/HomeMode/HomeModeProfileNotify.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeProfileStm.h"

#include "main/app/HomeMode/HomeModeRules.h"

#include <QResizeEvent>
#include <QStackedWidget>

HomeModeProfileWidget::HomeModeProfileWidget(QWidget* parent) : UlvoTabWidget(parent)
{
    m_pGeneral = new HomeModeProfileGeneral(this);
    m_pRec = new HomeModeProfileRec(this);
    m_pNotify = new HomeModeProfileNotify(this);
    m_pStream = new HomeModeProfileStm(this);
    m_pActRule = new HomeModeProfileActRule(this);
    // The order of these calls sets the tab numbers, and the general page must come first because
    // TAB_GENERAL is 0. It has no enable key, so the hint does not cover the page on which
    // profiles are turned on.
    AddPage(m_pGeneral, "tq_common_general", nullptr);
    AddPage(m_pRec, "tq_common_common_event", "rec_schedule_on");
    AddPage(m_pNotify, "tq_common_notification", "notify_on");
    AddPage(m_pStream, "camera_stream_profile_header", "streaming_on");
    AddPage(m_pActRule, "action_rule_action_rule", "actrule_on");
    SetConfirmLostChange(true);

    // QTabWidget keeps its pages in an inner stack. With that as parent the hint covers the pages
    // but leaves the tab bar usable; the whole widget is the fallback.
    QWidget* area = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    m_pHint = new UlvoHintPanel(area ? area : this);
    m_pHint->setStyleSheet(
        QStringLiteral("UlvoHintPanel{background-color: rgba(238, 238, 238, 0.6); border-radius: 3px;}"));
    m_pHint->hide();

    connect(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated, this, &HomeModeProfileWidget::SlotUpdateUi);
    // Connected after the pages are added: the first addTab already changes the current tab, and
    // the slot uses m_pHint, which is not set at that point.
    connect(this, &QTabWidget::currentChanged, this, &HomeModeProfileWidget::SlotUpdateTabContentEnable);
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, &HomeModeProfileWidget::SlotGoToGeneralTab);
    Retranslate();
}

// The three lists must grow together, as they are read by tab index. Keys are kept as pointers, so
// they have to outlive the widget, as string literals do. The title stays empty until Retranslate.
void HomeModeProfileWidget::AddPage(HomeModeProfilePage* page, const char* key, const char* enableKey)
{
    AddRevertable(page);
    addTab(page, QString());
    m_pages << page;
    m_textKeys << key;
    m_enableKeys << enableKey;
}

void HomeModeProfileWidget::Retranslate()
{
    for (int tab = 0; tab < m_pages.size(); ++tab) {
        const QString text = TranslateTextKey(m_textKeys.at(tab));
        SetTabTextElided(tab, text);
        setTabToolTip(tab, text);
        m_pages.at(tab)->Retranslate();
    }
    UpdateSelectedTab();
}

void HomeModeProfileWidget::Save()
{
    // With no current tab, or a page that cannot be saved, the cast gives null and nothing
    // happens.
    if (auto* page = dynamic_cast<UlvoSavable*>(currentWidget()))
        page->Save();
}

void HomeModeProfileWidget::SetBottomBar(UlvoBottomBar* bar)
{
    for (HomeModeProfilePage* page : m_pages)
        page->SetBottomBar(bar);
}

void HomeModeProfileWidget::SlotUpdateUi(int HbId)
{
    if (HbId == GetHbIdByWidget(this))
        SlotUpdateTabContentEnable();
}

void HomeModeProfileWidget::SlotUpdateTabContentEnable()
{
    const int tab = currentIndex();
    if (tab < 0 || tab >= m_enableKeys.size())
        return;
    bool enabled = true;
    // A record that is not an object, such as the null given while it loads, counts as off. The
    // hint therefore stays up until an update brings the record.
    if (const char* key = m_enableKeys.at(tab)) {
        const Json::Value info = GlobalStore::GetHomeModeInfo()->GetInfo(GetHbIdByWidget(this));
        enabled = IsJsonObject(info) && GetJsonBool(info, key, false);
    }
    m_pHint->SetHint(FormatActRuleLink(TranslateTextKey("home_mode_profile_mask_hint")), 1);
    if (enabled) {
        m_pHint->hide();
        return;
    }
    // The hint is in no layout, so its size is set by hand here and in resizeEvent. It shares its
    // parent with the pages, so raise is needed to put it above the current one.
    if (QWidget* area = m_pHint->parentWidget())
        m_pHint->setGeometry(area->rect());
    m_pHint->show();
    m_pHint->raise();
}

void HomeModeProfileWidget::SlotGoToGeneralTab()
{
    setCurrentIndex(TAB_GENERAL);
}

void HomeModeProfileWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that the page area already has its new size when the hint
    // copies it.
    UlvoTabWidget::resizeEvent(event);
    if (QWidget* area = m_pHint->parentWidget())
        m_pHint->setGeometry(area->rect());
}
