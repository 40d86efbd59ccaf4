/*
 * Holds the user's desktop settings in memory, loads them from the server and sends changes back
 * in batches. A load fills m_values, fetches the custom and then the default wallpaper, and ends
 * with SigUserSettingLoaded. Setters change m_values and put the affected block, a top-level key
 * of the document, into m_pendingDocument; a timer on the worker thread sends what waits there as
 * a Save, and SaveCallback settles it or queues the blocks again. m_mutex guards this state, which
 * callers share with the worker. SlotApplyBeforeProgramClose sends the last changes and answers
 * with SigSettingsApplied.
 */
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "lib/Utils/LogJsonText.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Json/JsonWriter.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/TaskBar/DesktopDocumentBound.h"
#include "main/misc/Debug/DebugLogger.h"
#include "resources/TaskBar/UlvoTaskBarResources.h"
#include "lib/Tools/UlvoServerImage.h"

#include <QMutexLocker>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <string>
#include <vector>

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.PersonalSettings.Image");
// Changes gather between two ticks: five setter calls within one interval cost a single Save.
constexpr int kApplyIntervalMs = 3000;
const QString kBuiltInWallpaper = QStringLiteral(":/TaskBar/images/%x/Desktop/wallpaper_02.jpg");
// QString::arg fills the numbered markers and leaves %x alone, so that marker is still in the text
// when ScalePath gets it.
const QString kServerWallpaper =
    QStringLiteral("%1://%2:%3/webman/3rdparty/Tarnwatch/resources/images/%x/default_wallpaper/%4.jpg");

// The image folder of the wallpapers: "2x" on a desktop higher than 1080 pixels.
int WallpaperScale(int desktopHeight)
{
    return desktopHeight > 1080 ? 2 : 0;
}

// The lists of the document as "Load" answers it ({"data": {"data": document}}). The document is
// the user's own and goes back whole with every save of a block: a list past its bound refuses
// the load, and a refused load saves nothing (see LoadCallback), rather than a part of the
// document being read and saved over the whole. A desktop holds a few screens of shortcuts;
// the other lists hold an entry per app.
std::vector<ReplyListBound> LoadReplyBounds()
{
    const std::string document = "data";
    const std::string desktop = DesktopSettingsDocument::kDesktopKey;
    constexpr Json::ArrayIndex kMaxAppEntries = 1000;
    const Json::ArrayIndex shortcuts = DesktopSettingsDocument::kMaxShortcutItems;
    return {
        {{"data", document, desktop, "ShortcutItems"}, shortcuts, "desktop shortcuts"},
        {{"data", document, desktop, "ShortcutItems", ReplyListBound::kEachElement, "subItems"},
         shortcuts,
         "shortcut group members"},
        {{"data", document, desktop, "appview_order"}, kMaxAppEntries, "main menu order"},
        {{"data", document, desktop, "restoreParams"}, kMaxAppEntries, "window states"},
        {{"data", document, DesktopSettingsDocument::kTaskbarKey, "pined"}, kMaxAppEntries, "pinned apps"},
        {{"data", document, DesktopSettingsDocument::kMiniWidgetKey, "modulelist"}, kMaxAppEntries, "mini widgets"},
    };
}

// The document is bounded as a whole too, its groups' members with its own shortcuts: counted
// in its text before it is parsed (a document of millions of shortcuts was gigabytes as a tree),
// and in the parsed reply for a text of another shape. A document past the bound is refused
// whole, as a list past its bound is: the defaults serve and nothing is saved over it.
const char* const kDocumentShortcuts = "desktop shortcuts of the whole document";

// Returns true when it has refused the reply. A count that fails is no refusal: the text goes on
// to be parsed, and RefuseLongDocument counts again on the tree. Exactly kMaxDocumentShortcuts
// entries pass, one more is refused.
bool RefuseLongDocumentText(ReplyTextReading& text)
{
    Json::ArrayIndex shortcuts = 0;
    if (!CountDocumentShortcutsInText(text.Body.constData(), text.Body.constData() + text.Body.size(),
                                      kMaxDocumentShortcuts, &shortcuts) ||
        shortcuts <= kMaxDocumentShortcuts)
        return false;
    ReplyReading reading{text.Ok, text.Data, text.Request, text.Custom};
    RefuseLongReplyRows(reading, shortcuts, kMaxDocumentShortcuts, kDocumentShortcuts);
    return true;
}

void RefuseLongDocument(ReplyReading& reading)
{
    // A reply that has already failed keeps its own error and is not counted.
    if (!reading.Ok)
        return;
    const Json::ArrayIndex shortcuts = CountDocumentShortcuts(reading.Data);
    if (shortcuts > kMaxDocumentShortcuts)
        RefuseLongReplyRows(reading, shortcuts, kMaxDocumentShortcuts, kDocumentShortcuts);
}

QImage DecodeImage(QNetworkReply* reply, double scaleFactor)
{
    QImage image = DecodeServerImage(ServerImageUse::Wallpaper, reply->readAll());
    if (!image.isNull())
        image.setDevicePixelRatio(scaleFactor);
    return image;
}
} // namespace

// Fills in default shortcuts and app order so that the getters have an answer before the first
// load, then moves the object to its own thread. The apply timer is created but not started;
// LoadCallback does that once it knows what may be saved.
UserSettingMgr::UserSettingMgr()
{
    InitTaskBarResources();
    m_values.shortcutItems = DesktopSettingsDocument::DefaultShortcutItems();
    m_values.appViewOrder = DesktopSettingsDocument::DefaultAppOrder();
    // Read on the constructing (GUI) thread: the worker must not touch the screens.
    m_scaleFactor = GetScaleFactor();
    m_desktopHeight = GetDesktopSize().height();
    m_standalone = IsHostStandaloneApp();

    // As a child of this object the timer moves along with it in moveToThread, so its ticks run on
    // the worker and not on the constructing thread.
    m_applyTimer = new QTimer(this);
    m_applyTimer->setInterval(kApplyIntervalMs);
    connect(m_applyTimer, &QTimer::timeout, this, &UserSettingMgr::SlotApplySettings);
    // Created without a parent: as a child it would be moved into the very thread it manages. The
    // destructor deletes it instead.
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("UserSettingMgr"));
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
}

// Must run on a thread other than the worker: both the blocking call and wait() would otherwise
// wait for themselves.
UserSettingMgr::~UserSettingMgr()
{
    // The timer belongs to the worker thread: stop it there before the thread ends.
    if (m_thread->isRunning())
        QMetaObject::invokeMethod(m_applyTimer, &QTimer::stop, Qt::BlockingQueuedConnection);
    // The order matters: quit() ends the event loop, wait() lets the thread finish, and only then
    // may the QThread go, since Qt aborts when a running one is destroyed.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void UserSettingMgr::SetAppAllowedCheck(AppAllowedCheck check)
{
    QMutexLocker lock(&m_mutex);
    // The check is later called with m_mutex held, so a slow one holds up the getters and setters.
    m_allowed = std::move(check);
}

void UserSettingMgr::SetStandalone(bool standalone)
{
    QMutexLocker lock(&m_mutex);
    m_standalone = standalone;
}

bool UserSettingMgr::IsLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaded;
}

bool UserSettingMgr::IsAppAllowed(int appType) const
{
    QMutexLocker lock(&m_mutex);
    return Allowed(appType);
}

// Expects the caller to hold m_mutex; IsAppAllowed is the entry that takes it. An installed check
// replaces the built-in rule completely, including its exclusion of type 22. Without one, a type
// must be positive, not 22, and have a name.
bool UserSettingMgr::Allowed(int appType) const
{
    if (m_allowed)
        return m_allowed(appType);
    return appType > 0 && appType != 22 && !AppTypeToString(appType).empty();
}

// ---- Load ----

void UserSettingMgr::SlotLoadSettings()
{
    Json::Value params(Json::objectValue);
    params["validateShortcut"] = true;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &UserSettingMgr::LoadCallback);
    // Three guards stand before LoadCallback: bounds on single lists, a count in the raw text, and
    // a count in the parsed reply.
    callback->SetReplyListBounds(LoadReplyBounds());
    callback->SetReplyTextReader(&RefuseLongDocumentText);
    callback->SetReplyReader(&RefuseLongDocument);
    SendWebApi(kApi, QStringLiteral("Load"), 1, 0, params, callback);
}

// Handles success and failure alike up to the end: both paths go on to request the wallpapers, so
// SigUserSettingLoaded follows a failed load too. The first part works under the lock and collects
// what the signal and the request need after it.
void UserSettingMgr::LoadCallback(bool ok, const Json::Value& data)
{
    // An ok answer without a "data" member counts as a failed load. The type is tested first
    // because JsonCpp's isMember does not accept arrays, strings or numbers.
    const bool haveDocument = ok && data.type() == Json::objectValue && data.isMember("data");
    bool colorChanged = false;
    int color = 0;
    Json::Value params(Json::objectValue);
    {
        QMutexLocker lock(&m_mutex);
        // Calls Allowed and not IsAppAllowed, because m_mutex is already held here.
        const AppAllowedCheck allowed = [this](int type) { return Allowed(type); };
        const int colorBefore = m_values.videoBgColor;
        // Whatever waited belonged to defaults or to an earlier login: the server's
        // document now is the base.
        m_pendingDocument = Json::Value();
        if (haveDocument) {
            if (ULVO_LOG_ON(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG))
                ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "User setting load callback [%s]",
                         MaskedJsonText(data["data"]).constData());
            m_loadedDocument = data["data"];
            // From here on ApplySettings may send. Blocks flagged by Read or by Validate are
            // queued at once, so corrections reach the server with a following tick even if the
            // user changes nothing.
            m_loaded = true;
            DesktopSettingBlocks blocks = DesktopSettingsDocument::Read(m_loadedDocument, m_values, allowed);
            blocks |= DesktopSettingsDocument::Validate(m_values, allowed);
            WriteBlocks(blocks);
        } else {
            // The defaults serve this session locally; the server's settings stay untouched.
            if (IsRefusedLongReply(data))
                ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR,
                         "The desktop settings from the server hold a list too long: the defaults serve this "
                         "session and nothing is saved over the server's");
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Failed to load user setting, use defaults");
            m_loadedDocument = Json::Value();
            // The blocks that SetDefaults returns are dropped here, unlike in ResetDesktop, so the
            // pending document cleared above stays empty.
            DesktopSettingsDocument::SetDefaults(m_values, allowed);
        }
        colorChanged = m_values.videoBgColor != colorBefore;
        color = m_values.videoBgColor;
        // The timer may be started only from its own thread. AutoConnection calls it directly on
        // the worker and queues the call from elsewhere; qOverload picks the start() without an
        // interval, which keeps the one set in the constructor. A standalone app gets no timer, as
        // it saves nothing.
        if (!m_standalone)
            QMetaObject::invokeMethod(m_applyTimer, qOverload<>(&QTimer::start), Qt::AutoConnection);
        params["preview"] = 0;
        params["retina"] = m_scaleFactor > 1.0;
        params["type"] = m_values.wallpaper.type == DESKTOP_WALLPAPER_TYPE_DEFAULT ? "default" : "";
    }
    // Emitted after the lock is released, since a directly connected receiver may call a getter,
    // and that takes m_mutex itself.
    if (colorChanged)
        emit AppSignaler::Instance()->SigPlayerBgColorChange(color);
    SendWebApi(kApi, QStringLiteral("GetWallpaper"), 1, 0, params,
               MakeSimpleCallback(this, &UserSettingMgr::LoadCustomWallpaperCallback));
}

// The middle step of the load chain. A failed request leaves m_customWallpaper as it was and still
// goes on to the default wallpaper, because the chain's last step announces the end of the load.
void UserSettingMgr::LoadCustomWallpaperCallback(QNetworkReply* reply, DestructiblePtr)
{
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "LoadCustomWallpaperCallback request error: %s",
                 qUtf8Printable(reply->errorString()));
    } else {
        QMutexLocker lock(&m_mutex);
        m_customWallpaper = DecodeImage(reply, m_scaleFactor);
    }
    RequestDefaultWallpaper();
}

void UserSettingMgr::RequestDefaultWallpaper()
{
    int scale = 0;
    {
        QMutexLocker lock(&m_mutex);
        scale = WallpaperScale(m_desktopHeight);
    }
    // The number 2, written two digits wide with zero padding, turns %4 into "02", the same
    // wallpaper number as in the built-in file that serves as the fallback.
    const QString url = ScalePath(kServerWallpaper.arg(GetServerScheme(0), UrlHostText(GetLoginHost()))
                                      .arg(GetLoginPort())
                                      .arg(2, 2, 10, QLatin1Char('0')),
                                  scale);
    SendGet(MakeNetworkRequest(QUrl(url), QString(), true), DestructiblePtr(),
            MakeSimpleCallback(this, &UserSettingMgr::LoadDefaultWallpaperCallback));
}

void UserSettingMgr::LoadDefaultWallpaperCallback(QNetworkReply* reply, DestructiblePtr)
{
    {
        QMutexLocker lock(&m_mutex);
        m_defaultWallpaper = QImage();
        if (reply->error() != QNetworkReply::NoError) {
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "LoadDefaultWallpaperCallback request error: %s",
                     qUtf8Printable(reply->errorString()));
            // A failed request falls back to the image in the program's resources. On a desktop
            // 1440 pixels high the scale is 2 and the image gets a ratio of 2.0; at 1080 the scale
            // is 0 and GetImageScale() decides.
            const int scale = WallpaperScale(m_desktopHeight);
            m_defaultWallpaper = QImage(ScalePath(kBuiltInWallpaper, scale));
            if (!m_defaultWallpaper.isNull())
                m_defaultWallpaper.setDevicePixelRatio(scale == 2 ? 2.0 : GetImageScale());
        } else {
            m_defaultWallpaper = DecodeImage(reply, m_scaleFactor);
        }
    }
    // End of the load chain, reached with or without errors on the way. The lock is already
    // released, so receivers can read the settings and both wallpapers directly.
    emit SigUserSettingLoaded();
}

// ---- Save ----

void UserSettingMgr::SlotApplySettings()
{
    ApplySettings();
}

// Runs on each tick. A null pending document means that no block waits; the first block written
// turns it into an object, and SendPendingLocked sets it back to null.
void UserSettingMgr::ApplySettings()
{
    QMutexLocker lock(&m_mutex);
    if (!m_loaded || m_standalone || m_pendingDocument.type() == Json::nullValue)
        return;
    SendPendingLocked(false);
}

// Moves the pending blocks into the in-flight slot and sends them. The caller must hold m_mutex.
// At most one Save is tracked at a time, so an unanswered one is aborted and its blocks are merged
// into the new one. `flush` marks this Save as the one whose answer triggers SigSettingsApplied.
void UserSettingMgr::SendPendingLocked(bool flush)
{
    if (m_pendingSaveId > 0) {
        // The aborted Save never answers: its blocks go out under the newer ones.
        AbortReq(m_pendingSaveId);
        m_pendingSaveId = 0;
        Json::Value merged = m_inFlightDocument;
        if (merged.type() != Json::objectValue)
            merged = Json::Value(Json::objectValue);
        // Newer blocks win key by key: with A1 and B1 in flight and B2 and C2 pending, the new
        // Save carries A1, B2 and C2. Sending the pending blocks alone would lose A1.
        for (const std::string& key : m_pendingDocument.getMemberNames())
            merged[key] = m_pendingDocument[key];
        m_pendingDocument = merged;
    }
    Json::Value params(Json::objectValue);
    params["data"] = m_pendingDocument;
    // The copy is kept until the answer arrives, in case this Save is superseded as well.
    m_inFlightDocument = m_pendingDocument;
    m_pendingDocument = Json::Value();
    // The serial travels with the request in an IdHolder, which lets SaveCallback tell the current
    // Save from an older one.
    m_inFlightSerial = ++m_saveSerial;
    if (flush)
        m_flushSerial = m_inFlightSerial;
    // The id is stored under the same lock that SaveCallback takes, so an early answer on another
    // thread cannot clear it before it is set.
    m_pendingSaveId =
        SendWebApi(kApi, QStringLiteral("Save"), 1, 0, params, DestructiblePtr(new IdHolder(m_inFlightSerial)),
                   MakeCustomCallback(this, &UserSettingMgr::SaveCallback));
}

// Settles the Save named by the serial in `custom`. Without an IdHolder the serial is 0, which the
// flush test rejects.
void UserSettingMgr::SaveCallback(bool ok, const Json::Value&, DestructiblePtr custom)
{
    const auto* holder = dynamic_cast<const IdHolder*>(custom.get());
    const int serial = holder ? holder->Id : 0;
    bool notifyFlush = false;
    {
        QMutexLocker lock(&m_mutex);
        // With Save 5 in flight, a late answer to Save 4 returns below and leaves the id and
        // blocks of Save 5 untouched.
        notifyFlush = serial != 0 && serial == m_flushSerial;
        if (serial != m_inFlightSerial)
            return; // a Save that was superseded; its blocks already went with the next
        m_pendingSaveId = 0;
        m_inFlightDocument = Json::Value();
        if (!ok) {
            ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Failed to save user setting, send again");
            // The blocks are rebuilt from m_values and not taken from the failed request, so edits
            // made meanwhile are kept. It is not recorded which blocks the request held, so the
            // task bar, desktop, geometry and mini widget blocks are all queued for the next tick.
            WriteTaskbarBlock();
            WriteDesktopBlock();
            WriteAllGeometries();
            WriteMiniWidgetBlock();
        }
        if (notifyFlush)
            m_flushSerial = 0;
    }
    // Sent whether the flush succeeded or failed, so a caller waiting to close is not held up by a
    // failed Save.
    if (notifyFlush)
        emit SigSettingsApplied();
}

// Answers with SigSettingsApplied in either case: at once when there is nothing to send, otherwise
// from SaveCallback when the flush is answered. A caller should therefore be connected before it
// invokes this slot.
void UserSettingMgr::SlotApplyBeforeProgramClose()
{
    QMetaObject::invokeMethod(m_applyTimer, &QTimer::stop, Qt::AutoConnection);
    {
        QMutexLocker lock(&m_mutex);
        // Worked out before m_loaded is cleared on the next line, as it would otherwise come out
        // true every time. SendPendingLocked does not test m_loaded, so the final Save still
        // leaves.
        const bool nothing = !m_loaded || m_standalone || m_pendingDocument.type() == Json::nullValue;
        m_loaded = false; // nothing more leaves until the next login has loaded
        if (!nothing) {
            SendPendingLocked(true);
            return;
        }
    }
    emit SigSettingsApplied();
}

// ---- Reset and validation ----

void UserSettingMgr::ResetDesktop()
{
    bool colorChanged = false;
    {
        QMutexLocker lock(&m_mutex);
        // Compared before SetDefaults overwrites the value. The default colour is taken to be 0,
        // which is also what the signal below reports.
        colorChanged = m_values.videoBgColor != 0;
        const AppAllowedCheck allowed = [this](int type) { return Allowed(type); };
        // The defaults take effect locally, and their blocks are queued, before the server has
        // answered the Reset.
        WriteBlocks(DesktopSettingsDocument::SetDefaults(m_values, allowed));
    }
    if (colorChanged)
        emit AppSignaler::Instance()->SigPlayerBgColorChange(0);
    SendWebApi(kApi, QStringLiteral("Reset"), 1, 0, Json::Value(Json::objectValue),
               MakeCustomCallback(this, &UserSettingMgr::ResetCallback));
}

void UserSettingMgr::ResetCallback(bool ok)
{
    // Passes on the server's result; the local values have been reset even when `ok` is false.
    emit SigResetDesktopDone(ok);
}

// Brings the settings in line with the apps allowed now, for use when that set has changed. If
// neither pass flags a block, this adds nothing to the next Save.
void UserSettingMgr::RefreshAppList()
{
    QMutexLocker lock(&m_mutex);
    const AppAllowedCheck allowed = [this](int type) { return Allowed(type); };
    DesktopSettingBlocks blocks = DesktopSettingsDocument::Validate(m_values, allowed);
    blocks |= DesktopSettingsDocument::CompleteAppOrder(m_values, allowed);
    WriteBlocks(blocks);
}

// ---- Block writers ----

void UserSettingMgr::WriteBlocks(const DesktopSettingBlocks& blocks)
{
    // Like the block writers it calls, this expects m_mutex to be held.
    if (blocks.taskbar)
        WriteTaskbarBlock();
    if (blocks.desktop)
        WriteDesktopBlock();
}

// Replaces the whole block under its key, so repeated changes between two ticks collapse into the
// latest state. In JsonCpp, indexing a null value by key makes it an object, and that is what
// tells ApplySettings that something waits.
void UserSettingMgr::WriteDesktopBlock()
{
    m_pendingDocument[DesktopSettingsDocument::kDesktopKey] =
        DesktopSettingsDocument::DesktopBlock(m_loadedDocument, m_values);
}

void UserSettingMgr::WriteTaskbarBlock()
{
    m_pendingDocument[DesktopSettingsDocument::kTaskbarKey] = DesktopSettingsDocument::TaskbarBlock(m_values);
}

void UserSettingMgr::WriteMiniWidgetBlock()
{
    m_pendingDocument[DesktopSettingsDocument::kMiniWidgetKey] =
        DesktopSettingsDocument::MiniWidgetBlock(m_loadedDocument, m_values.miniWidget);
}

// Geometries have no common block: each app's state is a top-level key named after its instance
// class. A type without such a name has no key to be stored under and is skipped.
void UserSettingMgr::WriteAllGeometries()
{
    for (auto it = m_values.geometries.cbegin(); it != m_values.geometries.cend(); ++it) {
        const std::string name = DesktopSettingsDocument::InstanceClassName(it.key());
        if (!name.empty())
            m_pendingDocument[name] = DesktopSettingsDocument::GeometryMember(it.key(), it.value());
    }
}

// Returns a copy, null when nothing waits. Blocks of a Save still under way are not in it, as they
// have moved to m_inFlightDocument.
Json::Value UserSettingMgr::GetPendingDocument() const
{
    QMutexLocker lock(&m_mutex);
    return m_pendingDocument;
}

// ---- Window geometry and auto logout ----

void UserSettingMgr::UpdateWindowGeometry(int appType, const QRect& geometry, bool maximized)
{
    // The name is looked up before locking, as it depends on the type alone. Type 0 and types
    // without a class name are ignored.
    const std::string name = DesktopSettingsDocument::InstanceClassName(appType);
    if (appType == 0 || name.empty())
        return;
    QMutexLocker lock(&m_mutex);
    WindowRestoreState state;
    state.appType = appType;
    state.maximized = maximized;
    state.geometry = geometry;
    // insert() replaces an earlier state of the same app, and only this app's key is queued.
    m_values.geometries.insert(appType, state);
    m_pendingDocument[name] = DesktopSettingsDocument::GeometryMember(appType, state);
}

QRect UserSettingMgr::GetWindowGeometry(int appType) const
{
    QMutexLocker lock(&m_mutex);
    // For an app without a stored state, value() yields a default WindowRestoreState, so the
    // caller gets that state's geometry and no entry is added.
    return m_values.geometries.value(appType).geometry;
}

bool UserSettingMgr::IsWindowMaximized(int appType) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.geometries.value(appType).maximized;
}

// Announces the values without storing them; the SetAutoLogout setters do the storing.
void UserSettingMgr::ApplyAutoLogout(bool enable, int idleMinutes, bool exceptVideo)
{
    emit SigApplyAutoLogout(enable, idleMinutes, exceptVideo);
}

// Restarts the idle clock first and then hands out the limits, so the order of the two signals is
// fixed.
void UserSettingMgr::InitAutoLogout()
{
    emit SigRestartIdleClock();
    bool enable = false;
    int minutes = 0;
    bool exceptVideo = false;
    {
        // The three values are copied under one lock so that they belong together; separate getter
        // calls could mix two states. The signal then goes out unlocked.
        QMutexLocker lock(&m_mutex);
        enable = m_values.autoLogoutEnable;
        minutes = m_values.autoLogoutIdleDuration;
        exceptVideo = m_values.autoLogoutRefreshTimer;
    }
    ApplyAutoLogout(enable, minutes, exceptVideo);
}

// ---- Values ----

#define ULVO_SETTING_GETTER(type, name, expr)                                                                          \
    type UserSettingMgr::name() const                                                                                  \
    {                                                                                                                  \
        QMutexLocker lock(&m_mutex);                                                                                   \
        return expr;                                                                                                   \
    }

// Each getter returns a copy made under the lock, so the caller can keep using it while another
// thread replaces the value.
ULVO_SETTING_GETTER(QList<Json::Value>, GetShortcutItems, m_values.shortcutItems)
ULVO_SETTING_GETTER(QList<int>, GetAppViewOrder, m_values.appViewOrder)
ULVO_SETTING_GETTER(QList<int>, GetPinnedApps, m_values.pinnedApps)
ULVO_SETTING_GETTER(QList<WindowRestoreState>, GetRestoreParams, m_values.restoreList)
ULVO_SETTING_GETTER(bool, IsRememberWindowState, m_values.rememberWindowState)
ULVO_SETTING_GETTER(bool, IsEnableDefApp, m_values.enableDefApp)
ULVO_SETTING_GETTER(int, GetDefaultApp, m_values.defaultApp)
ULVO_SETTING_GETTER(bool, IsDefaultAppFullScreen, m_values.defaultAppFullScreen)
ULVO_SETTING_GETTER(bool, IsDisplayTimeFromClient, m_values.displayTimeFromClient)
ULVO_SETTING_GETTER(int, GetVideoBgColor, m_values.videoBgColor)
ULVO_SETTING_GETTER(bool, IsUseFFmpegScale, m_values.useFFmpegScale)
ULVO_SETTING_GETTER(bool, IsPreservePlayRate, m_values.preservePlayRate)
ULVO_SETTING_GETTER(bool, IsDispSnapshot, m_values.dispSnapshot)
ULVO_SETTING_GETTER(int, GetDispDuration, m_values.dispDuration)
ULVO_SETTING_GETTER(bool, IsAutoLogoutEnable, m_values.autoLogoutEnable)
ULVO_SETTING_GETTER(int, GetAutoLogoutIdleDuration, m_values.autoLogoutIdleDuration)
ULVO_SETTING_GETTER(bool, IsAutoLogoutRefreshTimer, m_values.autoLogoutRefreshTimer)
ULVO_SETTING_GETTER(bool, IsResourceMonitorEnabled, m_values.enableResourceMonitor)
ULVO_SETTING_GETTER(bool, IsCustomizeColor, m_values.wallpaper.customizeColor)
ULVO_SETTING_GETTER(bool, IsCustomizeWallpaper, m_values.wallpaper.customizeWallpaper)
ULVO_SETTING_GETTER(QString, GetShortcutTextColor, m_values.wallpaper.textColor)
ULVO_SETTING_GETTER(QString, GetBackgroundColor, m_values.wallpaper.backgroundColor)
ULVO_SETTING_GETTER(DESKTOP_WALLPAPER_POS, GetWallpaperPos, m_values.wallpaper.position)
ULVO_SETTING_GETTER(QString, GetWallpaperPath, m_values.wallpaper.path)
ULVO_SETTING_GETTER(int, GetWallpaperType, m_values.wallpaper.type)
ULVO_SETTING_GETTER(QImage, GetCustomWallpaper, m_customWallpaper)
ULVO_SETTING_GETTER(QImage, GetDefaultWallpaper, m_defaultWallpaper)
ULVO_SETTING_GETTER(MiniWidgetPanelState, GetMiniWidgetState, m_values.miniWidget)

#undef ULVO_SETTING_GETTER

QList<int> UserSettingMgr::GetDefaultAppCandidates() const
{
    // Needs no lock, since it reads none of the members.
    return DesktopSettingsDocument::DefaultAppCandidates();
}

// A setter of the desktop block: change the value, then rewrite the block.
#define ULVO_DESKTOP_SETTER(name, argType, member)                                                                     \
    void UserSettingMgr::name(argType value)                                                                           \
    {                                                                                                                  \
        QMutexLocker lock(&m_mutex);                                                                                   \
        m_values.member = value;                                                                                       \
        WriteDesktopBlock();                                                                                           \
    }

// Each call queues the block, even for an unchanged value. Whatever is queued before a load
// completes is not sent: ApplySettings waits for m_loaded, and LoadCallback discards the pending
// document.
ULVO_DESKTOP_SETTER(SetShortcutItems, const QList<Json::Value>&, shortcutItems)
ULVO_DESKTOP_SETTER(SetAppViewOrder, const QList<int>&, appViewOrder)
ULVO_DESKTOP_SETTER(SetRestoreParams, const QList<WindowRestoreState>&, restoreList)
ULVO_DESKTOP_SETTER(SetRememberWindowState, bool, rememberWindowState)
ULVO_DESKTOP_SETTER(SetEnableDefApp, bool, enableDefApp)
ULVO_DESKTOP_SETTER(SetDisplayTimeFromClient, bool, displayTimeFromClient)
ULVO_DESKTOP_SETTER(SetUseFFmpegScale, bool, useFFmpegScale)
ULVO_DESKTOP_SETTER(SetPreservePlayRate, bool, preservePlayRate)
ULVO_DESKTOP_SETTER(SetAutoLogoutEnable, bool, autoLogoutEnable)
ULVO_DESKTOP_SETTER(SetAutoLogoutIdleDuration, int, autoLogoutIdleDuration)
ULVO_DESKTOP_SETTER(SetAutoLogoutRefreshTimer, bool, autoLogoutRefreshTimer)

#undef ULVO_DESKTOP_SETTER

void UserSettingMgr::AddShortcutItem(const Json::Value& item)
{
    QMutexLocker lock(&m_mutex);
    // Appending under the lock keeps two simultaneous additions; reading the list, extending it
    // and setting it back could lose one.
    m_values.shortcutItems.append(item);
    WriteDesktopBlock();
}

void UserSettingMgr::PinApp(int appType)
{
    QMutexLocker lock(&m_mutex);
    // Pinning twice changes nothing and queues nothing: with 3 and 5 pinned, pinning 5 leaves both
    // in their order, while pinning 7 adds it at the end.
    if (m_values.pinnedApps.contains(appType))
        return;
    m_values.pinnedApps.append(appType);
    WriteTaskbarBlock();
}

void UserSettingMgr::UnpinApp(int appType)
{
    QMutexLocker lock(&m_mutex);
    // removeAll also clears repeated entries. The block is queued even if the app was not pinned.
    m_values.pinnedApps.removeAll(appType);
    WriteTaskbarBlock();
}

void UserSettingMgr::SetDefaultApp(int appType, bool fullScreen)
{
    QMutexLocker lock(&m_mutex);
    m_values.defaultApp = appType;
    m_values.defaultAppFullScreen = fullScreen;
    WriteDesktopBlock();
}

// With `save` false the colour applies for now and is announced, but no block is queued for it.
// The signal goes out only on a real change, and after unlocking.
void UserSettingMgr::SetVideoBgColor(int color, bool save)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        changed = m_values.videoBgColor != color;
        m_values.videoBgColor = color;
        if (save)
            WriteDesktopBlock();
    }
    if (changed)
        emit AppSignaler::Instance()->SigPlayerBgColorChange(color);
}

// Changes the values in memory; this call queues no block.
void UserSettingMgr::SetSnapshotDisplay(bool show, int duration)
{
    QMutexLocker lock(&m_mutex);
    m_values.dispSnapshot = show;
    m_values.dispDuration = duration;
}

void UserSettingMgr::SetResourceMonitorEnabled(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_values.enableResourceMonitor = on;
    // This switch is stored with the task bar block, not with the desktop one.
    WriteTaskbarBlock();
}

// Stores both switches each time, but the details of a part only while that part is switched on.
// Turning the custom colour off thus keeps the previous text and background colours for when it is
// turned on again.
void UserSettingMgr::SetWallpaper(const WallpaperSetting& setting)
{
    QMutexLocker lock(&m_mutex);
    DesktopWallpaperValues& wp = m_values.wallpaper;
    wp.customizeColor = setting.customColor;
    wp.customizeWallpaper = setting.customWallpaper;
    if (setting.customColor) {
        wp.textColor = setting.textColor;
        wp.backgroundColor = setting.bgColor;
    }
    if (setting.customWallpaper) {
        wp.position = setting.position;
        wp.path = setting.path;
        wp.type = setting.type;
        // The image is taken over directly, so GetCustomWallpaper returns the new picture without
        // another request to the server.
        m_customWallpaper = setting.image;
    }
    WriteDesktopBlock();
}

void UserSettingMgr::SetMiniWidgetState(const MiniWidgetPanelState& state)
{
    QMutexLocker lock(&m_mutex);
    m_values.miniWidget = state;
    // This block has its own key, so changing the panel does not queue the desktop block.
    WriteMiniWidgetBlock();
}
