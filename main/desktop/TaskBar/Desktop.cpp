/*
 * Turns the saved shortcut records into icons on a flow layout, and the order of that layout back
 * into the list that is saved. A load keeps the records it read, makes icons from them in batches
 * and marks with m_shownShortcuts where the records without icons begin; a save joins both parts
 * again. During a drag the events note the dragged index and position, timers carry out moves,
 * merges and the opening of the group pop-up, and SlotClearDragInfo ends it all and saves. The
 * context menu acts on the icon last right-clicked.
 */
#include "main/desktop/TaskBar/Desktop.h"

#include "gui/Grid/UlvoFlowLayout.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Widget/UlvoDragItems.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Module/DragDropManager.h"
#include "main/desktop/TaskBar/InfoBottomWidget.h"
#include "main/desktop/TaskBar/InfoMaskWidget.h"
#include "main/desktop/TaskBar/ReportBugWidget.h"
#include "main/desktop/TaskBar/ShortcutGrid.h"
#include "main/desktop/TaskBar/ShortcutGroupIcon.h"
#include "main/desktop/TaskBar/ShortcutGroupWidget.h"
#include "main/desktop/TaskBar/ShortcutIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QNetworkReply>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The MIME format tells where a drag began. One from the desktop has its icon already, so
// dragEnterEvent looks up its index; one from the main menu has none, so a shortcut is made for it
// on entry.
const QString kDesktopFromDesktop = QStringLiteral("DragShortcutFromDesktop");
const QString kDesktopFromMainMenu = QStringLiteral("DragShortcutFromMainMenu");
// MergeShortcuts writes this class name into the record of a new group. AppTypeFromJson has to
// read it as PW_SHORTCUT_GROUP, or CreateShortcutIcon would make a plain shortcut and the merge
// would find no group to fill.
const char* const kGroupClass = "ULVO.UXB.VirtualGroup";

int LenientInt(const Json::Value& v, int fallback)
{
    return CreateDesktopShortcutDelegate::ReadRecordInt(v, fallback);
}

// Only a JSON boolean true passes; the number 1 or the text "true" gives false.
bool BoolMember(const Json::Value& v, const char* key)
{
    const Json::Value& m = ShortcutRecordMember(v, key);
    return m.type() == Json::booleanValue && m.asBool();
}

int DesktopTextId(const char* key)
{
    return GetTextIdByKey(QString::fromLatin1(key));
}

bool IsAccepted(const QMimeData* mime)
{
    return mime->hasFormat(kDesktopFromDesktop) || mime->hasFormat(kDesktopFromMainMenu);
}
} // namespace

// The settings may be null: LoadShortcuts then does nothing, and added or rearranged shortcuts are
// shown but not saved. The group pop-up is made last, since it is handed this desktop and the
// pop-up timer can only be connected once it exists.
Desktop::Desktop(QWidget* parent, UserSettingMgr* settings) : QWidget(parent), m_pSettings(settings)
{
    // Starting a running single-shot timer begins its interval anew. The move timer relies on
    // this: every drag move restarts it, so its slot runs 200 ms after the last one.
    m_moveTimer.setSingleShot(true);
    m_moveTimer.setInterval(200);
    connect(&m_moveTimer, &QTimer::timeout, this, &Desktop::SlotStartDragMove);
    m_popupTimer.setSingleShot(true);
    m_popupTimer.setInterval(300);
    m_cleanupTimer.setSingleShot(true);
    m_cleanupTimer.setInterval(10000);
    connect(&m_cleanupTimer, &QTimer::timeout, this, &Desktop::SlotDeleteUnusedShortcut);
    m_moreIconsTimer.setSingleShot(true);
    m_moreIconsTimer.setInterval(0);
    connect(&m_moreIconsTimer, &QTimer::timeout, this, &Desktop::ShowMoreShortcuts);
    setAcceptDrops(true);
    if (parent)
        resize(parent->size());

    m_pContextMenu = new UlvoContextMenu(this);
    m_pContextMenu->AddAction(DesktopTextId("camera_camera_preview"), SLOT(SlotOpenCamPreview()));
    m_pContextMenu->AddAction(DesktopTextId("menu_menu_recording"), SLOT(SlotOpenRecordingApp()));
    m_pContextMenu->AddAction(DesktopTextId("event_event_player"), SLOT(SlotOpenEventPlayer()));
    m_pContextMenu->AddAction(DesktopTextId("emap_emap_viewer"), SLOT(SlotOpenEmapViewer()));
    m_pContextMenu->AddAction(DesktopTextId("snapshot_snapshot_editor"), SLOT(SlotOpenSnapshotEditor()));
    m_pContextMenu->AddAction(DesktopTextId("desktop_open_in_new_window"), SLOT(SlotOpenStandaloneApp()));
    m_pContextMenu->AddSeparator();
    m_pContextMenu->AddAction(DesktopTextId("desktop_remove_shortcut"), SLOT(SlotRemoveAppShortcut()));
    m_pContextMenu->hide();

    m_pShadow = new QWidget(this);
    m_pShadow->setFixedHeight(4);
    m_pShadow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pShadow->setAttribute(Qt::WA_StyledBackground);
    m_pShadow->setStyleSheet(
        ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/taskbar_shadow.png);}")));

    m_pShortcutArea = new QWidget(this);
    m_pShortcutArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_pFailoverBar = new InfoBottomWidget(this);
    m_pFailoverBar->SetCloseBtnVisible(true);
    connect(m_pFailoverBar, &InfoBottomWidget::SigCloseBtnClicked, this, &Desktop::SlotShowFailoverInfoCloseMsg);
    connect(m_pFailoverBar, &InfoBottomWidget::SigCreateApp, this,
            [this](PINNABLE_WINDOW type) { emit SigCreateApp(type, Json::Value()); });
    // A notice the user closed stays closed for the current login only; any change of the login
    // state drops the mark.
    connect(GlobalStore::GetLoginInfo(), &UlvoLoginInfo::SigUserLoggedInChanged, this,
            [this] { m_blFailoverDismissed = false; });
    connect(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone, this,
            &Desktop::SlotUpdateFailoverAlertText);

    m_pReportBug = new ReportBugWidget(this);
    m_pReportBug->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pShadow);
    // The negative space pulls the shortcut area up by 3 of the shadow's 4 pixels, so the two
    // overlap.
    layout->addSpacing(-3);
    layout->addWidget(m_pShortcutArea);
    layout->addWidget(m_pReportBug, 0, Qt::AlignHCenter);
    layout->addWidget(m_pFailoverBar);

    m_pLayout = new UlvoFlowLayout(m_pShortcutArea, 0, 0, false);
    m_pLayout->setContentsMargins(ShortcutGrid::kLeft, ShortcutGrid::kTop, 10, 0);
    // More room (a larger window) shows the shortcuts a load left without icons.
    m_pShortcutArea->installEventFilter(this);

    // On the main widget the pop-up is not clipped to the desktop's own rectangle. ToggleGroup
    // therefore has to map its position from the shortcut area to whatever parent is chosen here.
    QWidget* main = GetHostMainWidget();
    m_pGroupWidget = new ShortcutGroupWidget(main ? main : this, this);
    m_pGroupWidget->hide();
    connect(&m_popupTimer, &QTimer::timeout, m_pGroupWidget, &QWidget::show);
}

// Without a main widget the pop-up is a child of this desktop. Deleting it here is fine in both
// cases, because a deleted QObject leaves its parent's child list and is not deleted again with
// the parent.
Desktop::~Desktop()
{
    // The group pop-up lives on the main widget and calls back into this desktop.
    delete m_pGroupWidget;
}

// ---- Shortcuts ----

void Desktop::InitDesktop()
{
    LoadShortcuts();
    UpdateReportBugButton();
    // Emptied before the load, so that GetLogo does not go on returning the earlier image while no
    // new one has come.
    m_logo = QImage();
    LoadLogo();
}

// Icons already on the desktop are not removed here, yet the count of shown records starts again
// at 0. A reload therefore needs ClearShortcuts first, or the old icons would stay beside the new
// ones and be saved twice.
void Desktop::LoadShortcuts()
{
    if (!m_pSettings)
        return;
    m_loadedShortcuts = m_pSettings->GetShortcutItems();
    m_shownShortcuts = 0;
    // The area's size decides how many icons are made.
    if (QLayout* outer = layout())
        outer->activate();
    const int shown = qMin(GetShortcutRoom(), int(m_loadedShortcuts.size()));
    if (shown < m_loadedShortcuts.size())
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_NOTICE,
                 "The desktop shows %d of its %d shortcuts; the others are kept and saved as they came", shown,
                 int(m_loadedShortcuts.size()));
    ShowMoreShortcuts();
    // What was loaded is what is saved already.
    m_pLayout->SetDirty(false);
}

int Desktop::GetShortcutRoom() const
{
    // An area not laid out yet (a desktop loaded before its window is shown) has no cells to
    // count: it gets the most icons a desktop shows, so that it never opens empty.
    const int cells = ShortcutGrid::CellsIn(m_pShortcutArea->size());
    // With 60 cells the room is 60, with 800 it is 500, and with 0 (not laid out) it is 500 too.
    return cells > 0 ? qMin(kMaxShownShortcuts, cells) : kMaxShownShortcuts;
}

void Desktop::ShowMoreShortcuts()
{
    // Both limits count: free cells and records still without an icon. With room for 250 and 300
    // records loaded, the first call finds 250 missing and makes 100, the timer's next calls make
    // 100 and 50, and then 250 - 250 leaves nothing to do. A shrunken area gives a negative
    // number, which also ends here; icons already made are kept.
    const int missing = qMin(GetShortcutRoom() - m_pLayout->count(), int(m_loadedShortcuts.size()) - m_shownShortcuts);
    if (missing <= 0)
        return;
    // A large area's icons come a batch an event, so that the GUI thread answers between them
    // (500 icons held it for a fifth of a second); the shortcuts still without one are saved
    // after the icons meanwhile, as the ones the area has no room for are.
    const int more = qMin(missing, kShortcutsPerBatch);
    if (more < missing)
        m_moreIconsTimer.start();
    // The icons join with the grid's layout off: each one shown would otherwise lay out every
    // icon before it again. The grid is laid out once a batch, when its icons are in. They follow the icons
    // there, as their shortcuts follow those in the list, so the list saved keeps its order.
    const bool changed = m_pLayout->IsDirty();
    m_pLayout->setEnabled(false);
    for (int i = 0; i < more; ++i)
        CreateShortcutIcon(m_loadedShortcuts.at(m_shownShortcuts++));
    m_pLayout->setEnabled(true);
    m_pLayout->activate();
    // Showing loaded records is no change to the list, so it must not cause a save. A change made
    // earlier and not saved yet has to stay marked, which is why the old flag is put back instead
    // of false.
    m_pLayout->SetDirty(changed);
}

bool Desktop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pShortcutArea && event->type() == QEvent::Resize)
        ShowMoreShortcuts();
    // The base class does not consume the event, so the area still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void Desktop::ClearShortcuts()
{
    m_cleanupTimer.stop();
    m_moreIconsTimer.stop();
    SlotDeleteUnusedShortcut();
    // The icons are looked up as children of the area, not as layout items, because merged ones
    // may have left the layout already. They are taken out of m_retired as well, so that a later
    // clean-up does not meet a pointer to a deleted icon. deleteLater lets an icon whose own event
    // led here finish it first.
    for (AppIconBase* icon : m_pShortcutArea->findChildren<AppIconBase*>()) {
        m_pLayout->removeWidget(icon);
        m_retired.remove(icon);
        icon->hide();
        icon->deleteLater();
    }
    m_pRightClicked = nullptr;
    m_pPlaceholder = nullptr;
    m_loadedShortcuts.clear();
    m_shownShortcuts = 0;
    m_pLayout->SetDirty(false);
}

AppIconBase* Desktop::CreateShortcutIcon(const Json::Value& record)
{
    const int type = AppTypeFromJson(record);
    AppIconBase* icon;
    if (type == PW_SHORTCUT_GROUP) {
        auto* group = new ShortcutGroupIcon(m_pShortcutArea, record);
        connect(group, &AppIconBase::SigClickApp, this,
                [this, group](PINNABLE_WINDOW, const Json::Value& data) { ToggleGroup(group, data, false); });
        // A new group starts with the badge states known so far; without this it would show none
        // until the next change, since SetBadgeNum drops a count equal to the last one.
        for (auto it = m_badgeAlerts.constBegin(); it != m_badgeAlerts.constEnd(); ++it)
            group->SetMemberAlert(it.key(), it.value());
        for (auto it = m_badgeNums.constBegin(); it != m_badgeNums.constEnd(); ++it)
            group->SetMemberCount(it.key(), it.value());
        group->RefreshBadges();
        icon = group;
    } else {
        auto* shortcut =
            new ShortcutIcon(m_pShortcutArea, type, record, ShortcutGrid::kCellWidth, ShortcutGrid::kCellHeight, false);
        connect(shortcut, &AppIconBase::SigClickApp, this,
                [this](PINNABLE_WINDOW t, const Json::Value& data) { emit SigCreateApp(t, data); });
        // A shortcut added later shows what the others show: the alert, else the number.
        if (!shortcut->HasTitle()) {
            if (!m_badgeAlerts.value(type, false) && m_badgeNums.contains(type))
                shortcut->SetBadgeNum(m_badgeNums.value(type));
            else
                shortcut->SetBadgeAlert(m_badgeAlerts.value(type, false));
        }
        icon = shortcut;
    }
    connect(icon, &AppIconBase::SigRightClicked, this, &Desktop::SlotShortcutRightClicked);
    // The menu itself as receiver: icons also go while this desktop is being destroyed.
    connect(icon, &QObject::destroyed, m_pContextMenu, &QWidget::hide);
    if (m_pSettings && m_pSettings->IsCustomizeColor())
        icon->SetTextColor(m_pSettings->GetShortcutTextColor());
    // The new icon goes to the end of the layout. dragEnterEvent and MergeShortcuts depend on this
    // to find it: at the former count and at count() - 1.
    m_pLayout->addWidget(icon);
    icon->show();
    return icon;
}

void Desktop::AddShortcut(const Json::Value& record)
{
    // The icon is not counted in m_shownShortcuts, which covers loaded records only. With 6 of 10
    // loaded records shown, the new icon is the seventh, and the save writes 7 icons followed by
    // records 6 to 9.
    CreateShortcutIcon(record);
    if (!m_pSettings)
        return;
    // Appended past the shortcuts not shown, it would have no icon after the next load.
    if (m_shownShortcuts < m_loadedShortcuts.size())
        SaveShortcuts();
    else
        m_pSettings->AddShortcutItem(record);
}

void Desktop::SlotCreateAppShortcut(PINNABLE_WINDOW Type)
{
    AddShortcut(MakeAppShortcutJson(Type));
}

// Takes the icon off the desktop but does not save; the caller does that. The deletion is deferred
// because the call may come from the widget's own event or menu.
void Desktop::RemoveShortcutWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_pLayout->removeWidget(widget);
    widget->hide();
    widget->deleteLater();
}

QList<AppIconBase*> Desktop::GetIcons() const
{
    QList<AppIconBase*> icons;
    for (int i = 0; i < m_pLayout->count(); ++i)
        if (auto* icon = qobject_cast<AppIconBase*>(m_pLayout->itemAt(i)->widget()))
            icons.append(icon);
    return icons;
}

// The layout order is the saved order: first the icons, then the loaded records that have none
// yet. Leaving out the second loop would drop those records from the user's list for good.
void Desktop::SaveShortcuts()
{
    QList<Json::Value> records;
    for (AppIconBase* icon : GetIcons())
        records.append(icon->GetShortcutData());
    for (int i = m_shownShortcuts; i < m_loadedShortcuts.size(); ++i)
        records.append(m_loadedShortcuts.at(i));
    if (m_pSettings)
        m_pSettings->SetShortcutItems(records);
}

void Desktop::SetShortcutTextColor(const QString& color)
{
    for (AppIconBase* icon : m_pShortcutArea->findChildren<AppIconBase*>())
        icon->SetTextColor(color);
}

void Desktop::Retranslate()
{
    for (AppIconBase* icon : m_pShortcutArea->findChildren<AppIconBase*>())
        icon->Retranslate();
    m_pContextMenu->Retranslate();
}

void Desktop::Abort()
{
    SlotHideContextMenu();
}

void Desktop::SlotHideContextMenu()
{
    m_pContextMenu->hide();
}

// ---- Badges ----

void Desktop::SetBadgeAlert(int appType, bool alert)
{
    m_badgeAlerts.insert(appType, alert);
    // The alert takes the badge's place: the next number is shown again, whatever it is.
    m_badgeNums.remove(appType);
    // The number is forgotten above so that SetBadgeNum does not take an equal count for one
    // already shown. After count 3 and then an alert, another 3 is applied again.
    ApplyBadge(
        appType, [alert](AppIconBase* icon) { icon->SetBadgeAlert(alert); },
        [appType, alert](ShortcutGroupIcon* group) { group->SetMemberAlert(appType, alert); });
    // The pop-up's member icons are not children of the shortcut area, so ApplyBadge does not
    // reach them and an open pop-up has to be told separately.
    if (m_pGroupWidget->isVisible())
        m_pGroupWidget->SetMemberBadgeAlert(appType, alert);
}

void Desktop::SetBadgeNum(int appType, int count)
{
    // A store tells its count at every push: the shortcuts are walked only when it changed.
    const auto shown = m_badgeNums.constFind(appType);
    if (shown != m_badgeNums.constEnd() && shown.value() == count)
        return;
    m_badgeNums.insert(appType, count);
    ApplyBadge(
        appType, [count](AppIconBase* icon) { icon->SetBadgeNum(count); },
        [appType, count](ShortcutGroupIcon* group) { group->SetMemberCount(appType, count); });
    if (m_pGroupWidget->isVisible())
        m_pGroupWidget->SetMemberBadgeNum(appType, count);
}

// App badges show on app shortcuts of the type and on groups holding one, never on item
// shortcuts.
void Desktop::ApplyBadge(int appType, const std::function<void(AppIconBase*)>& onShortcut,
                         const std::function<void(ShortcutGroupIcon*)>& onGroup)
{
    for (AppIconBase* icon : m_pShortcutArea->findChildren<AppIconBase*>()) {
        if (auto* shortcut = qobject_cast<ShortcutIcon*>(icon)) {
            if (!shortcut->HasTitle() && shortcut->GetAppType() == appType)
                onShortcut(shortcut);
        } else if (auto* group = qobject_cast<ShortcutGroupIcon*>(icon)) {
            // Every group is told, also one without a member of this type, just as
            // CreateShortcutIcon hands a new group all known states.
            onGroup(group);
            group->RefreshBadges();
        }
    }
}

// ---- Context menu ----

ShortcutIcon* Desktop::RememberedShortcut() const
{
    // Null when nothing was right-clicked, when the icon has been deleted since (the QPointer
    // clears itself), or when it is a group. The launch slots do nothing in these cases.
    return qobject_cast<ShortcutIcon*>(m_pRightClicked.data());
}

void Desktop::SlotShortcutRightClicked(AppIconBase* pAppIcon, QPoint Pos)
{
    m_pRightClicked = pAppIcon;
    UpdateContextMenu();
    m_pContextMenu->move(Pos);
    m_pContextMenu->raise();
    m_pContextMenu->Popup();
}

void Desktop::UpdateContextMenu()
{
    if (!m_pRightClicked)
        return;
    static const char* const kEntries[] = {"camera_camera_preview",    "menu_menu_recording",
                                           "event_event_player",       "emap_emap_viewer",
                                           "snapshot_snapshot_editor", "desktop_open_in_new_window"};
    for (const char* key : kEntries)
        m_pContextMenu->SetActionVisible(DesktopTextId(key), false);
    // For a group the work ends here: the launch entries were all hidden above, and the remove
    // entry, which is not in kEntries, stays.
    ShortcutIcon* shortcut = RememberedShortcut();
    if (!shortcut)
        return;
    // An entry whose opener is not installed in this client stays hidden.
    const DesktopLaunchHooks& hooks = GetDesktopLaunchHooks();
    const QHash<QString, bool> available = {
        {QStringLiteral("camera_camera_preview"), bool(hooks.openCamPreview)},
        {QStringLiteral("menu_menu_recording"), bool(hooks.openRecordingApp)},
        {QStringLiteral("event_event_player"), bool(hooks.openEventPlayer)},
        {QStringLiteral("emap_emap_viewer"), bool(hooks.openEmapViewer)},
        {QStringLiteral("snapshot_snapshot_editor"), bool(hooks.openSnapshotEditor)},
    };
    const Json::Value params = shortcut->GetLaunchParams();
    if (params.type() == Json::objectValue) {
        // The names of the launch parameters choose the entries: "camera:camera_preview" becomes
        // "camera_camera_preview", which is both the text key and the key in the table above. The
        // new-window entry is missing from that table, so a parameter of that name cannot bring it
        // up.
        for (const std::string& name : params.getMemberNames()) {
            const QString key = QString::fromStdString(name).replace(QLatin1Char(':'), QLatin1Char('_'));
            const int id = GetTextIdByKey(key);
            if (id >= 0 && available.value(key, false))
                m_pContextMenu->SetActionVisible(id, true);
        }
    }
    const int type = shortcut->GetAppType();
    // A shortcut with a title stands for an item inside an app, so its own record decides about
    // the separate window. For a plain app shortcut the app type decides, with help left out.
    const bool standalone = shortcut->HasTitle() ? BoolMember(shortcut->GetShortcutData(), "allowStandalone")
                                                 : type != PW_HELP && IsStandaloneAppType(type);
    if (standalone)
        m_pContextMenu->SetActionVisible(DesktopTextId("desktop_open_in_new_window"), true);
}

// ---- Launch entries of the context menu ----

void Desktop::SlotOpenCamPreview()
{
    // The launch slots are public and can run without the menu, so those that use a hook check it
    // again although UpdateContextMenu hides the entry of an empty one.
    ShortcutIcon* shortcut = RememberedShortcut();
    if (!shortcut || !GetDesktopLaunchHooks().openCamPreview)
        return;
    const int camId = LenientInt(
        ShortcutRecordMember(ShortcutRecordMember(shortcut->GetLaunchParams(), "camera:camera_preview"), "camId"), 0);
    GetDesktopLaunchHooks().openCamPreview(camId, GlobalStore::GetSrcList()->GetCamName(camId));
}

void Desktop::SlotOpenRecordingApp()
{
    ShortcutIcon* shortcut = RememberedShortcut();
    if (shortcut && GetDesktopLaunchHooks().openRecordingApp)
        GetDesktopLaunchHooks().openRecordingApp(shortcut->GetShortcutData());
}

void Desktop::SlotOpenEventPlayer()
{
    ShortcutIcon* shortcut = RememberedShortcut();
    if (shortcut && GetDesktopLaunchHooks().openEventPlayer)
        GetDesktopLaunchHooks().openEventPlayer(
            ShortcutRecordMember(shortcut->GetLaunchParams(), "event:event_player"));
}

void Desktop::SlotOpenEmapViewer()
{
    ShortcutIcon* shortcut = RememberedShortcut();
    if (!shortcut || !GetDesktopLaunchHooks().openEmapViewer)
        return;
    // The app reads its own launch parameters from the record it made.
    GetDesktopLaunchHooks().openEmapViewer(shortcut->GetShortcutData());
}

void Desktop::SlotOpenSnapshotEditor()
{
    ShortcutIcon* shortcut = RememberedShortcut();
    if (!shortcut || !GetDesktopLaunchHooks().openSnapshotEditor)
        return;
    GetDesktopLaunchHooks().openSnapshotEditor(shortcut->GetShortcutData());
}

void Desktop::SlotOpenStandaloneApp()
{
    if (ShortcutIcon* shortcut = RememberedShortcut())
        emit SigOpenStandaloneApp(static_cast<PINNABLE_WINDOW>(shortcut->GetAppType()), shortcut->GetLaunchParamText());
    m_pRightClicked = nullptr;
}

void Desktop::SlotRemoveAppShortcut()
{
    AppIconBase* icon = m_pRightClicked;
    if (icon) {
        // An icon in the desktop's layout is removed here. One that is not there can be a member
        // shown in the open pop-up, and the pop-up then has to take it out of its group.
        if (m_pLayout->indexOf(icon) >= 0)
            RemoveShortcutWidget(icon);
        else if (m_pGroupWidget->isVisible())
            m_pGroupWidget->RemoveMember(qobject_cast<ShortcutIcon*>(icon), false);
    }
    // Must follow the removal, because the list is built from the icons still in the layout.
    SaveShortcuts();
    m_pRightClicked = nullptr;
}

// ---- Drag and drop ----

int Desktop::GetIndexAt(const QPoint& point) const
{
    return ShortcutGrid::IndexAt(point, m_pShortcutArea->height());
}

bool Desktop::IsOverMergeZone(const QPoint& point) const
{
    const int i = GetIndexAt(point);
    // The dragged icon cannot merge with itself, and GetIndexAt may name a cell beyond the last
    // icon, for which itemAt would give no item.
    if (i == m_nDragIndex || i < 0 || i > m_pLayout->count() - 1)
        return false;
    return ShortcutGrid::MergeZone(m_pLayout->itemAt(i)->geometry()).contains(point);
}

void Desktop::dragEnterEvent(QDragEnterEvent* event)
{
    // While the drag is over the desktop, dropEvent ends it, so the watch on the drag item set up
    // by dragLeaveEvent is taken back.
    ListenForDragItemDelete(this, &Desktop::SlotClearDragInfo, false);
    const QMimeData* mime = event->mimeData();
    if (!IsAccepted(mime)) {
        event->ignore();
        return;
    }
    if (DragDropManager* manager = GetMainDragDropManager())
        manager->SetDragItemState(true);
    event->accept();
    // A drag coming back goes on with the icon it had.
    if (m_nSavedDragIndex != -1) {
        // This return also keeps a drag from the main menu from adding a second shortcut each time
        // it leaves and comes back.
        m_nDragIndex = m_nSavedDragIndex;
        m_nSavedDragIndex = -1;
        return;
    }
    if (mime->hasFormat(kDesktopFromDesktop)) {
        auto* source = qobject_cast<QWidget*>(event->source());
        // A source that is not in the desktop's layout, such as a member dragged out of a group,
        // gives -1, as does a drag without a source widget. MergeShortcuts refuses that index.
        m_nDragIndex = source ? m_pLayout->indexOf(source) : -1;
        return;
    }
    // From the main menu the shortcut exists (and is saved) from the first entry on; the
    // drag moves its hidden placeholder, wherever it finally ends.
    const int type = mime->data(ShortcutAppTypeMime()).toInt();
    // The count before the creation is the index of the new icon: with 7 icons on the desktop, the
    // new one is at 7. If the count has not grown, there is no icon to hide.
    const int n = m_pLayout->count();
    if (UlvoDragIcon* picture = GetMainDragIcon()) {
        picture->SetBadgeFixed(true);
        picture->SetBadge(UlvoDragIcon::BADGE_NONE);
    }
    SlotCreateAppShortcut(static_cast<PINNABLE_WINDOW>(type));
    if (n < m_pLayout->count()) {
        m_pPlaceholder = qobject_cast<ShortcutIcon*>(m_pLayout->itemAt(n)->widget());
        if (m_pPlaceholder)
            m_pPlaceholder->SetContentVisible(false);
    }
    m_nDragIndex = n;
}

void Desktop::dragMoveEvent(QDragMoveEvent* event)
{
    if (!IsAccepted(event->mimeData())) {
        event->ignore();
        return;
    }
    m_moveTimer.stop();
    if (UlvoDragIcon* picture = GetMainDragIcon()) {
        const bool merge = IsOverMergeZone(event->pos());
        // A group cannot go into another group or onto a shortcut: MergeShortcuts takes only a
        // ShortcutIcon as its source. The badge says so before the drop.
        const bool groupDragged = qobject_cast<ShortcutGroupIcon*>(event->source()) != nullptr;
        picture->SetBadge(!merge         ? UlvoDragIcon::BADGE_NONE
                          : groupDragged ? UlvoDragIcon::BADGE_FORBIDDEN
                                         : UlvoDragIcon::BADGE_ADD);
    }
    m_lastDragPos = event->pos();
    m_moveTimer.start();
    if (DragDropManager* manager = GetMainDragDropManager())
        manager->MoveDragItem(this, event->pos());
    event->accept();
}

void Desktop::dragLeaveEvent(QDragLeaveEvent* event)
{
    // Kept for a drag that comes back. A drag that ends elsewhere sends no drop event here, so the
    // deletion of the drag item is watched instead, to have SlotClearDragInfo run all the same.
    m_nSavedDragIndex = m_nDragIndex;
    ListenForDragItemDelete(this, &Desktop::SlotClearDragInfo, true);
    event->accept();
}

void Desktop::dropEvent(QDropEvent* event)
{
    if (!IsAccepted(event->mimeData())) {
        event->ignore();
        return;
    }
    // The drop's own position is not used; the merge goes by the position of the last move event.
    SlotClearDragInfo();
    event->accept();
}

void Desktop::SlotStartDragMove()
{
    const QPoint p = m_lastDragPos;
    const int d = m_nDragIndex;
    const int c = GetIndexAt(p);
    const int count = m_pLayout->count();
    // An index equal to count is let through: it is the free cell just after the last icon, which
    // has no geometry, so ActionAt gets an empty rectangle.
    if (c == d || c < 0 || c > count)
        return;
    const QRect r = c < count ? m_pLayout->itemAt(c)->geometry() : QRect();
    const ShortcutGrid::DropAction action = ShortcutGrid::ActionAt(d, c, count, r, p);
    if (action.kind == ShortcutGrid::DropAction::Merge) {
        // Resting over an icon merges at once, and the pop-up opens 300 ms later. Until the drag
        // ends, a running timer or an open pop-up means that a merge has been made, and a second
        // one would add the same shortcut again.
        if (!m_popupTimer.isActive() && !m_pGroupWidget->isVisible())
            MergeShortcuts(d, c);
        return;
    }
    // The dragged icon now sits at the target, and the next move or merge has to start from there.
    if (action.kind == ShortcutGrid::DropAction::Move && m_pLayout->MoveItem(d, action.target))
        m_nDragIndex = action.target;
}

// Puts the shortcut at index a into the group at index b, or makes a group of both if b is a plain
// shortcut too. Indexes outside the layout and a group as source are ignored. The two indexes have
// to differ; that is left to the callers, which check it before they call.
void Desktop::MergeShortcuts(int a, int b)
{
    const int count = m_pLayout->count();
    if (a < 0 || b < 0 || a > count - 1 || b > count - 1)
        return;
    auto* src = qobject_cast<ShortcutIcon*>(m_pLayout->itemAt(a)->widget());
    if (!src)
        return;
    QWidget* target = m_pLayout->itemAt(b)->widget();
    if (auto* group = qobject_cast<ShortcutGroupIcon*>(target)) {
        Json::Value record = group->GetShortcutData();
        if (record.type() != Json::objectValue || !record.isMember("subItems"))
            return;
        record["subItems"].append(src->GetShortcutData());
        // Passing the group makes this count as a drag, so the pop-up is filled with the longer
        // record but stays hidden until the timer started next shows it.
        SlotToggleShortcutGroupIcon(PW_SHORTCUT_GROUP, record, group);
        m_popupTimer.start();
        m_retired.insert(src);
        // SlotClearDragInfo merges when the badge is BADGE_ADD. After a merge made while hovering,
        // that badge must be gone, or the drop would append the record a second time.
        if (UlvoDragIcon* picture = GetMainDragIcon()) {
            picture->SetBadgeFixed(true);
            picture->SetBadge(UlvoDragIcon::BADGE_NONE);
        }
        return;
    }
    auto* other = qobject_cast<ShortcutIcon*>(target);
    if (!other)
        return;
    Json::Value record(Json::objectValue);
    record["className"] = kGroupClass;
    record["title"] = "New Group";
    record["subItems"] = Json::Value(Json::arrayValue);
    // The new group holds only the target at first; the call at the end adds the dragged shortcut
    // through the branch for existing groups.
    record["subItems"].append(other->GetShortcutData());
    AppIconBase* group = CreateShortcutIcon(record);
    other->hide();
    src->hide();
    group->hide();
    // The group takes the target's place, and the icons from there on move up by one. With 5
    // icons, a = 4 and b = 2, the group goes from 5 to 2, the target to 3 and the dragged icon to
    // 5.
    m_pLayout->MoveItem(m_pLayout->count() - 1, b);
    group->show();
    m_retired.insert(other);
    // The indexes are looked up anew because the move may have shifted them. The target is a group
    // now, so this goes only one level deep.
    MergeShortcuts(m_pLayout->indexOf(src), m_pLayout->indexOf(group));
}

void Desktop::SlotClearDragInfo()
{
    ListenForDragItemDelete(this, &Desktop::SlotClearDragInfo, false);
    UlvoDragIcon* picture = GetMainDragIcon();
    // A drop made before the hover timer fired is merged here, ahead of the resets below, which
    // clear the index and position it needs. A null point, (0, 0), means that no move was noted;
    // it lies outside the grid, which starts at (10, 9), so no merge is lost.
    if (!m_lastDragPos.isNull() && IsOverMergeZone(m_lastDragPos) && picture &&
        picture->GetBadge() == UlvoDragIcon::BADGE_ADD)
        MergeShortcuts(m_nDragIndex, GetIndexAt(m_lastDragPos));
    // Merged icons have to leave the layout before the save below; otherwise their shortcuts would
    // be saved both inside the group and beside it. A drag ending within the 10 s restarts the
    // wait for all retired icons.
    if (!m_retired.isEmpty()) {
        for (AppIconBase* icon : qAsConst(m_retired)) {
            icon->hide();
            m_pLayout->removeWidget(icon);
        }
        m_cleanupTimer.start();
    }
    if (m_pPlaceholder) {
        m_pPlaceholder->SetContentVisible(true);
        m_pPlaceholder = nullptr;
    }
    m_moveTimer.stop();
    // Stopped after the merge above, which starts this timer: a drop that merges must not open the
    // pop-up afterwards.
    m_popupTimer.stop();
    m_lastDragPos = QPoint();
    m_nDragIndex = -1;
    // An index left here would make the next drag that enters take over this one's icon.
    m_nSavedDragIndex = -1;
    // A drag that changed nothing in the layout writes nothing. The flag is cleared only after the
    // whole list has been handed over.
    if (m_pLayout->IsDirty()) {
        SaveShortcuts();
        m_pLayout->SetDirty(false);
    }
}

void Desktop::SlotDeleteUnusedShortcut()
{
    DeleteRetiredWidgets(m_retired, m_pLayout);
}

void Desktop::SlotToggleShortcutGroupIcon(PINNABLE_WINDOW, const Json::Value& jsonShortcutParam,
                                          ShortcutGroupIcon* pShortcutGroup)
{
    // Without a group argument the slot relies on sender(), which is set only while a signal is
    // being delivered. A direct call without a group finds null, and ToggleGroup returns at once.
    ShortcutGroupIcon* group = pShortcutGroup ? pShortcutGroup : qobject_cast<ShortcutGroupIcon*>(sender());
    ToggleGroup(group, jsonShortcutParam, pShortcutGroup != nullptr);
}

void Desktop::ToggleGroup(ShortcutGroupIcon* group, const Json::Value& jsonShortcutParam, bool fromDrag)
{
    if (!group)
        return;
    const QRect r = group->geometry();
    const int x = r.right() - 21;
    const int c = r.top() - 15;
    // The pop-up is kept at least 40 pixels below the area's top. An icon at (10, 9), 136 wide,
    // has its right edge at 145, so x is 124; c is 9 - 15 = -6, and y becomes 40.
    QPoint position(x, qMax(c, 40));
    m_pGroupWidget->ShowGroup(group, jsonShortcutParam, fromDrag);
    if (fromDrag)
        m_pGroupWidget->hide();
    else
        m_pGroupWidget->setVisible(!m_pGroupWidget->isVisible());
    // The icon's geometry is in the shortcut area's coordinates, but move() wants those of the
    // pop-up's parent, so the point goes by way of the window. Both widgets have to be inside that
    // window for the mapping to hold.
    if (QWidget* parent = m_pGroupWidget->parentWidget())
        position = m_pShortcutArea->mapTo(window(), position), position = parent->mapFrom(window(), position);
    m_pGroupWidget->move(position);
    // The arrow makes up for the shift: with c = -6 the pop-up sits 46 pixels lower than wanted
    // and the offset is -46. An icon in the second row, top 125, gives c = 110 and offset 0.
    m_pGroupWidget->SetArrowOffset(c < 40 ? c - 40 : 0);
}
