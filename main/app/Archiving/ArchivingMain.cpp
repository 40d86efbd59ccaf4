/*
 * Builds the app window around a single ArchivingListWidget and relays the list's mask signals to
 * the window. The constructor does all the setup, and its order matters: images first, then the
 * list, then the choice of the starting entry.
 */
#include "main/app/Archiving/ArchivingMain.h"

#include "gui/Category/UlvoCategory.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingResources.h"

#include <QLayout>

ArchivingMain::ArchivingMain(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    // Must come before the list is built, since images in the bundle can't be found until it is
    // registered.
    InitArchivingResources();
    setMinimumSize(940, 515);
    SetIcon(GetAppIconPath(1, QStringLiteral("Archiving"), QString()));
    Retranslate();
    QWidget* body = GetBodyWidget();
    // Without a body widget the window itself becomes the parent, so the list always has an owner.
    m_pList = new ArchivingListWidget(body ? body : this);
    if (body && body->layout())
        body->layout()->setContentsMargins(0, 0, 0, 0);
    AddContentWidget(m_pList);
    connect(m_pList, &ArchivingListWidget::SigMaskAll, this, [this] { SlotMask(); });
    connect(m_pList, &ArchivingListWidget::SigUnmaskAll, this, &UlvoBaseWindow::SlotUnmask);
    const UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    // With no store the list keeps its default entry.
    if (store && store->CountAbnormal() > 0)
        m_pList->GetCategory()->ApplyKeyword(QStringLiteral("3"));
}

void ArchivingMain::Retranslate()
{
    SetTitle(GetTextByKey(QStringLiteral("archive_stowhold")));
}

void ArchivingMain::OnEvent(QObject* target, QEvent* event)
{
    emit SigOnEvent(target, event);
}
