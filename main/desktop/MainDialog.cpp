#include "main/desktop/MainDialog.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/BehaviorInterface/UlvoAbortable.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "lib/Text/TextLookup.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Joystick/JoystickThread.h"
#include "lib/Joystick/JoystickWorker.h"
#include "main/desktop/SessionServices.h"
#include "main/desktop/StandaloneApp.h"
#include "lib/Tools/StandaloneAppTypes.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoHelpOpener.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Debug/Window/UlvoDebugWidget.h"
#include "media/common_lib/src/Utilities.h"
#include "platform/D3d9Device.h"
#include "resources/translations/TranslationResources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMetaMethod>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {
constexpr int kAppTitleTextId = 3231;      // "Tarnwatch Client"
constexpr int kHelpTextId = 1848;          // "Help"
constexpr int kAppCountLimitTextId = 1244; // "Number of launched applications reached the limit."
constexpr int kMinWidth = 1300;
constexpr int kMinHeight = 650;
constexpr int kHelpWidth = 940;
constexpr int kHelpHeight = 515;
constexpr int kWindowHeaderHeight = 36;
constexpr int kTaskBarHeight = 40;
constexpr int kHeaderMaxButtonBit = 8;

bool g_blFirstShow = true;

bool IsInside(const QObject* object, const QWidget* ancestor)
{
    const QWidget* widget = qobject_cast<const QWidget*>(object);
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}
} // namespace

MainDialog::MainDialog(bool autoLogin) : m_autoLogin(autoLogin)
{
    setObjectName(QStringLiteral("MainDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    SetDesktopHost(this);
    m_pEventRelay = new UlvoAppEventRelay(this);
    GlobalStore::ConnectSignals();
    QThreadPool::globalInstance()->setMaxThreadCount(10);
    InitLanguage();
    InitUi();
    UpdateWindowTitle();
    if (m_pWinMgr)
        m_pWinMgr->Retranslate();
    InitIdleTasks();
    m_pSessionServices = new SessionServices(this);
    ConnectJoystickToTaskBar();
    InitDebugWidget();
    TaskQueue::Instance()->Retranslate();
    if (m_pLoadingMask)
        m_pLoadingMask->RetranslateText();
}

MainDialog::~MainDialog()
{
    // Events raised while the pieces go must no longer reach them.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_hooks = DesktopShellHooks();
    RemoveProcessHooks();
    delete m_pSessionServices;
    m_pSessionServices = nullptr;
    // Video outputs ask for the registered window from their own threads: unregister it
    // before it goes. Deleted at once: a deferred deletion would never run once the event
    // loop has ended.
    if (m_pDebugWidget) {
        if (GetDebugWidget() == m_pDebugWidget.data())
            SetDebugWidget(nullptr);
        delete m_pDebugWidget.data();
    }
    // The window manager goes first: its settings thread may still report a stored
    // document, and the app windows close while the desktop area still exists.
    if (m_pWinMgr) {
        m_pWinMgr->CloseAllWindows();
        delete m_pWinMgr;
        m_pWinMgr = nullptr;
    }
    if (GetDesktopHost() == this)
        SetDesktopHost(nullptr);
    if (m_pSettingsWait)
        m_pSettingsWait->quit();
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator);
        delete m_pTranslator;
    }
    // The login window is a top-level window of its own, owned here.
    delete m_pLoginWindow;
}

void MainDialog::InitLanguage()
{
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator);
        delete m_pTranslator;
    }
    // The language files are bundled in a static library: they must be registered before the
    // translator looks for them, or every text shows as its key.
    InitTranslationResources();
    m_pTranslator = new LanguageTranslator(settings->LoginLang);
    QCoreApplication::installTranslator(m_pTranslator);
}

void MainDialog::InitUi()
{
    setStyleSheet(QStringLiteral("#MainDialog{background-color: #393C3F;}"));
    setCursor(GetAppCursor(0));
    setMouseTracking(true);
    setAcceptDrops(true);

    InitLoginWindow();
    InitDesktop();

    m_pLoadingMask = new UlvoLoadingMask(this);
    m_pLoadingMask->hide();

    m_geometryTimer.setSingleShot(true);
    m_geometryTimer.setInterval(100);
    connect(&m_geometryTimer, &QTimer::timeout, this, &MainDialog::SaveWindowGeometry);

    connect(GetCmsRole(), &UlvoCmsRole::SigRecServerMaskChanged, this, &MainDialog::SlotRecServerMaskChanged);
    // The certificate alarm comes from the network thread and arrives queued.
    connect(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired, this,
            &MainDialog::SlotLogoutForSslError);
    TaskQueueMgr* taskQueue = TaskQueueMgr::Instance();
    connect(taskQueue, &TaskQueueMgr::SigUserPasswordChanged, this, &MainDialog::SlotPasswordChanged);
    connect(taskQueue, &TaskQueueMgr::SigPrivUpdated, this, &MainDialog::SlotCheckUserPriv);
    connect(taskQueue, &TaskQueueMgr::SigLogoutRequired, this, &MainDialog::SlotLogoutForTaskqueueError);
    connect(taskQueue, &TaskQueueMgr::SigServiceComplete, this, &MainDialog::SlotHandleServiceComplete);
}

void MainDialog::InitLoginWindow()
{
    m_pLoginWindow = new LoginWindow;
    connect(m_pLoginWindow, &LoginWindow::SigLoginDone, this, &MainDialog::SlotUserLogin);
    connect(m_pLoginWindow, &LoginWindow::SigCloseApp, this, &QWidget::close);
}

int MainDialog::LoginScreenNumber() const
{
    const int number = QGuiApplication::screens().indexOf(screen());
    return number < 0 ? 0 : number;
}

void MainDialog::UpdateWindowTitle()
{
    QString title = GetText(kAppTitleTextId);
    if (IsUserLoggedIn())
        title += QStringLiteral(" - ") + GlobalStore::GetTqInfo()->GetString(QStringLiteral("hostname"));
    else if (m_standaloneAppType == 10)
        title += QStringLiteral(" - ") + GetText(kHelpTextId);
    setWindowTitle(title);
}

void ShowAppCountLimitMsg(QWidget* parent)
{
    UlvoMsgWidget::ShowMsgBox(parent, GetText(kAppCountLimitTextId), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}

Json::Value MainDialog::GetLaunchParamJson() const
{
    // Most runs have no launch parameter; that is no parse error.
    Json::Value value;
    if (m_launchParam.isEmpty() || Parse(m_launchParam.toStdString(), value, false) != 0)
        return Json::Value();
    return value;
}

void MainDialog::LaunchStandaloneApp(int appType, const QString& launchParam)
{
    if (appType == 10) {
        OpenHelpAt(launchParam);
        return;
    }
    OpenStandaloneApp(appType, false, launchParam);
}

bool MainDialog::IsUserLoggedIn() const
{
    return m_loggedIn || GlobalStore::GetLoginInfo()->IsUserLoggedIn();
}

bool MainDialog::IsStandaloneApp() const
{
    return IsStandaloneAppType(m_standaloneAppType);
}

int MainDialog::GetCamNonRecCount()
{
    return m_nonRecState.GetCamNonRecCnt();
}

void MainDialog::SetCamNonRecCount(int count)
{
    QMutexLocker locker(&m_recStateLock);
    m_nonRecState.Apply(m_nonRecState.IsNonRecMode(), count);
}

bool MainDialog::IsNonRecMode()
{
    return m_nonRecState.IsNonRecMode();
}

void MainDialog::SetNonRecMode(bool mode)
{
    QMutexLocker locker(&m_recStateLock);
    m_nonRecState.Apply(mode, m_nonRecState.GetCamNonRecCnt());
}

void MainDialog::NotifyUserSettingSaved()
{
    {
        QMutexLocker locker(&m_settingsSavedLock);
        ++m_settingsSavedCount;
    }
    // The waiting logout runs a local loop on the GUI thread: wake it there.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_pSettingsWait)
                m_pSettingsWait->quit();
        },
        Qt::QueuedConnection);
}

void MainDialog::OpenDesktopWin(UlvoBaseWindow* window, UlvoBaseWindow* parentModal, UlvoBaseWindow* parentApp,
                                bool center, QWidget* stickTo)
{
    if (!window)
        return;
    if (parentApp)
        window->SetParentAppWin(parentApp);
    if (parentModal)
        window->SetParentModalWin(parentModal);
    if (stickTo)
        window->SetStickToWin(stickTo);
    if (isSignalConnected(QMetaMethod::fromSignal(&MainDialog::SigOpenDesktopWin))) {
        emit SigOpenDesktopWin(window);
    } else {
        // No window manager yet: the window simply lives on the desktop area.
        if (window->parentWidget() != m_pDesktopArea)
            window->setParent(m_pDesktopArea, window->windowFlags() & ~Qt::WindowType_Mask);
        window->show();
        window->raise();
    }
    if (center && parentModal) {
        QRect frame = window->geometry();
        frame.moveCenter(parentModal->geometry().center());
        window->move(frame.topLeft());
    }
    // Centred on a window lower down, a tall window would reach past the desktop's lower edge
    // with its bottom bar: it moves up as far as that takes, its top never above the desktop.
    const QWidget* area = window->parentWidget();
    if (area && window->geometry().bottom() > area->rect().bottom())
        window->move(window->x(), area->height() - window->height());
    if (window->y() < 0)
        window->move(window->x(), 0);
}

JoystickWorker* MainDialog::GetJoystickThread() const
{
    return m_pSessionServices ? m_pSessionServices->GetJoystickThread()->GetWorker() : nullptr;
}

JoystickController* MainDialog::GetJoystickController() const
{
    return m_pSessionServices ? m_pSessionServices->GetJoystickController() : nullptr;
}

bool MainDialog::IsJoystickMouseMode() const
{
    return m_pSessionServices && m_pSessionServices->GetJoystickThread()->GetMode() == JoystickDevice::MOUSE_MODE;
}

bool MainDialog::IsJoystickPlugged() const
{
    return m_pSessionServices && m_pSessionServices->GetJoystickThread()->IsJoystickPlugged();
}

void MainDialog::RaiseDesktopWin(UlvoBaseWindow* window)
{
    emit SigRaiseDesktopWin(window);
}

void MainDialog::ConnectStandaloneButtons(QAbstractButton* messageButton, QAbstractButton* fullScreenButton,
                                          QObject* header)
{
    Q_UNUSED(messageButton);
    if (fullScreenButton)
        connect(fullScreenButton, &QAbstractButton::toggled, header ? header : this,
                [this](bool on) { SlotAppShowFullScreen(on); });
}

void MainDialog::ShowMaskLoading(const QString& strKey, bool blShow, int maskStyle)
{
    QMutexLocker locker(&m_maskLock);
    if (!m_pLoadingMask)
        return;
    m_pLoadingMask->SetBackgroundStyle(maskStyle == 1 ? 1 : 0);
    if (maskStyle == 1) {
        if (blShow)
            m_pLoadingMask->Show(false);
        else
            m_pLoadingMask->Hide();
        return;
    }
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "MaskLoading: {'strKey': '%s', 'blShow': %d}",
             strKey.toUtf8().constData(), int(blShow));
    m_maskCounts[strKey] += blShow ? 1 : -1;
    QString remained;
    int sum = 0;
    for (auto it = m_maskCounts.constBegin(); it != m_maskCounts.constEnd(); ++it) {
        sum += it.value();
        if (it.value() != 0)
            remained += QStringLiteral("(%1,%2), ").arg(it.key()).arg(it.value());
    }
    if (!remained.isEmpty())
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Remained count: %s", remained.toUtf8().constData());
    if (sum <= 0) {
        if (m_pLoadingMask->isVisible()) {
            m_maskHiding = true;
            m_pLoadingMask->Hide();
            QCoreApplication::processEvents();
            m_maskHiding = false;
        }
        emit SigMaskView(false);
        setFocus();
    } else if (!m_pLoadingMask->isVisible()) {
        emit SigMaskView(true);
        m_pLoadingMask->Show(true);
    }
}

void MainDialog::ShowAppFullScreen(bool on)
{
    SetAppFullScreen(on);
    SlotAppShowFullScreen(on);
}

void MainDialog::SetAppFullScreen(bool on)
{
    m_taskBarHidden = on;
    if (IsStandaloneApp())
        return;
    if (m_pTaskBar)
        m_pTaskBar->setVisible(!on);
    if (on) {
        const QScreen* screen = this->screen();
        const QSize size = screen ? screen->geometry().size() : this->size();
        m_pDesktopArea->setGeometry(0, 0, size.width(), size.height());
    } else {
        m_pDesktopArea->setGeometry(0, kTaskBarHeight, width(), height() - kTaskBarHeight);
    }
}

void MainDialog::CloseAllMessages()
{
    if (UlvoScreenMask* mask = UlvoScreenMask::Existing())
        mask->UnmaskAll();
    for (UlvoMsgWidget* message : m_pDesktopArea->findChildren<UlvoMsgWidget*>(QString(), Qt::FindDirectChildrenOnly))
        message->close();
    for (QObject* object : findChildren<QObject*>()) {
        if (auto* abortable = dynamic_cast<UlvoAbortable*>(object))
            abortable->Abort();
    }
}

void MainDialog::ResetDesktop()
{
    ShowMaskLoading(QStringLiteral("ResetDesktop"), true);
    CloseAllMessages();
    if (m_hooks.closeDesktopWidgetPanel)
        m_hooks.closeDesktopWidgetPanel(false);
    if (m_hooks.resetDesktop)
        m_hooks.resetDesktop(true, false);
    ShowMaskLoading(QStringLiteral("ResetDesktop"), false);
    if (m_hooks.loadSettings)
        QTimer::singleShot(0, this, [this] {
            if (m_hooks.loadSettings)
                m_hooks.loadSettings();
        });
}

void MainDialog::ShowMainWindow()
{
    if (isVisible())
        return;
    if (!g_blFirstShow) {
        // Hidden at the logout, a maximised window is given its maximised size again by the
        // window manager only some time after it shows; the desktop, built right after, would
        // meanwhile place the windows of the last session in the normal size and pull them
        // left. It takes that size before it shows.
        if (windowState() & Qt::WindowMaximized) {
            if (const QScreen* screen = this->screen())
                setGeometry(screen->availableGeometry());
            showMaximized();
        } else {
            show();
        }
        return;
    }
    g_blFirstShow = false;
    if (D3d9Device::GetInstance() && D3d9Device::GetInstance()->IsInitialized()) {
        auto* glWidget = new QOpenGLWidget(this);
        glWidget->setGeometry(0, 0, 0, 0);
        glWidget->show();
    }
    if (m_standaloneAppType == 10) {
        setMinimumSize(kHelpWidth, kHelpHeight);
        resize(kHelpWidth, kHelpHeight);
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), QSize(kHelpWidth, kHelpHeight));
            frame.moveCenter(primary->availableGeometry().center());
            move(frame.topLeft());
        }
        showNormal();
        return;
    }
    setMinimumSize(kMinWidth, kMinHeight);
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    Qt::WindowStates state;
    if (settings->WinGeometry.width() >= kMinWidth && settings->WinGeometry.height() >= kMinHeight) {
        setGeometry(settings->WinGeometry);
        state = Qt::WindowStates(settings->WinStates);
    } else {
        QRect frame(QPoint(0, 0), QSize(kMinWidth, kMinHeight));
        if (const QScreen* screen = this->screen())
            frame.moveCenter(screen->geometry().center());
        setGeometry(frame);
        state = Qt::WindowMaximized;
    }
    if (state & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
}

void MainDialog::SaveWindowGeometry()
{
    if (isHidden() || isFullScreen() || isMaximized() || isMinimized())
        return;
    ClientSettings settings;
    settings.WinGeometry = geometry();
    SaveClientSettings(settings);
}

void MainDialog::SaveWindowState()
{
    if (isHidden() || isFullScreen())
        return;
    ClientSettings settings;
    settings.WinStates = int(windowState());
    SaveClientSettings(settings);
}

void MainDialog::SaveWindowGeometryAndState()
{
    if (isHidden() || isFullScreen())
        return;
    ClientSettings settings;
    settings.WinStates = int(windowState());
    if (!isMaximized() && !isMinimized())
        settings.WinGeometry = geometry();
    SaveClientSettings(settings);
}

void MainDialog::SlotShowMainApp()
{
    if (m_pLoginWindow && m_pLoginWindow->isVisible()) {
        m_pLoginWindow->activateWindow();
        return;
    }
    if (isMaximized())
        showMaximized();
    else
        showNormal();
    activateWindow();
}

void MainDialog::SlotShowFullScreen(bool blFullScreen)
{
    if (isFullScreen() == blFullScreen)
        return;
    if (blFullScreen) {
        if (m_hooks.fullScreenChanged)
            m_hooks.fullScreenChanged(true);
        m_stateBeforeFullScreen = windowState();
        showFullScreen();
    } else {
        if (m_hooks.fullScreenChanged)
            m_hooks.fullScreenChanged(false);
        if (m_stateBeforeFullScreen & Qt::WindowMaximized) {
            m_restoringMaximized = true;
            showMaximized();
        } else {
            showNormal();
        }
    }
}

void MainDialog::SlotAppShowFullScreen(bool blFullScreen)
{
    if (blFullScreen)
        m_appFullScreenKept = isFullScreen();
    if (!m_appFullScreenKept)
        SlotShowFullScreen(blFullScreen);
}

bool MainDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The object bookkeeping events are no one's business here, and they reach this filter
    // for objects that are not whole QObjects to look at: a child added while its parent is
    // still being built, and the web engine's own objects, built without type information.
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::MetaCall:
    case QEvent::Timer:
    case QEvent::DeferredDelete:
        return false;
    default:
        break;
    }
    if (m_hooks.idleEvent)
        m_hooks.idleEvent(watched, event);
    if (!watched->isWidgetType() && event->type() == QEvent::MouseButtonPress)
        return false;
    if (m_maskHiding && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        return true;
    if (!IsInside(watched, GetDebugWidget())) {
        emit SigQEvent(watched, event);
        emit m_pEventRelay->SigQEvent(watched, event);
    }
    if (m_hooks.filterEvent)
        m_hooks.filterEvent(watched, event);
    if (m_pDebugWidget && m_pDebugWidget->FilterToggleKey(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void MainDialog::InitDebugWidget()
{
    if (GetDebugWidget())
        return;
    m_pDebugWidget = new UlvoDebugWidget;
    connect(m_pDebugWidget, &UlvoDebugWidget::SigFpsIntervalChanged, this,
            [](int seconds) { SetDebugFpsInterval(seconds); });
    SetDebugFpsInterval(m_pDebugWidget->GetFpsInterval());
    SetDebugWidget(m_pDebugWidget);
}

void MainDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    DrawStyledBackground(this);
}

void MainDialog::moveEvent(QMoveEvent* event)
{
    m_geometryTimer.start();
    QWidget::moveEvent(event);
}

void MainDialog::resizeEvent(QResizeEvent* event)
{
    if (m_pLoadingMask)
        m_pLoadingMask->setGeometry(rect());
    const QSize areaSize = m_pDesktopArea->size();
    if (m_pWinMgr) {
        m_pWinMgr->ResizeDesktop(areaSize);
        m_pWinMgr->RepositionWidgetPanel();
    }
    TaskQueue* messages = TaskQueue::Instance();
    if (messages->parentWidget() == m_pDesktopArea)
        messages->resize(messages->width(), areaSize.height());
    FitWindowsToDesktop();
    if (!m_restoringMaximized)
        KeepWindowsInDesktop();
    m_geometryTimer.start();
    QWidget::resizeEvent(event);
}

void MainDialog::FitWindowsToDesktop()
{
    const QSize areaSize = m_pDesktopArea->size();
    for (UlvoBaseWindow* window :
         m_pDesktopArea->findChildren<UlvoBaseWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (window->GetHeader() && (window->GetHeader()->GetFlags() & kHeaderMaxButtonBit))
            window->setMaximumSize(areaSize);
        if (window->IsMaximized())
            window->FitMaximizedInto(areaSize);
    }
}

void MainDialog::KeepWindowsInDesktop()
{
    // Windows and movable widgets that the smaller desktop cut off are pulled back in;
    // a window keeps at least its title header inside.
    const QRect area = m_pDesktopArea->rect();
    for (QObject* child : m_pDesktopArea->children()) {
        QWidget* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        QPoint pos = widget->pos();
        if (qobject_cast<UlvoBaseWindow*>(widget)) {
            if (pos.y() > area.bottom() + 1 - kWindowHeaderHeight)
                pos.setY(area.bottom() + 1 - kWindowHeaderHeight);
            if (widget->geometry().right() > area.right())
                pos.setX(pos.x() - (widget->geometry().right() - area.right()));
        } else if (widget->property("Movable").isValid()) {
            if (widget->geometry().bottom() > area.bottom())
                pos.setY(pos.y() - (widget->geometry().bottom() - area.bottom()));
            if (widget->geometry().right() > area.right())
                pos.setX(pos.x() - (widget->geometry().right() - area.right()));
        } else if (widget->property("StickTo").isValid()) {
            pos.setX(area.right() + 1 - widget->width());
        } else {
            continue;
        }
        if (pos != widget->pos())
            widget->move(pos);
    }
}

void MainDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() == Qt::WindowMaximized)
            m_restoringMaximized = false;
        SaveWindowState();
    }
    QWidget::changeEvent(event);
}
