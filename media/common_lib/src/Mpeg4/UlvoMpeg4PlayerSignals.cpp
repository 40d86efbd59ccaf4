// The player's connections of the media agent's signals (stop, status, image, render type)
// to a receiver named by signature, and their removal.
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4PlayerInternal.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/RunInThread.h"
#include "lib/TwoWayAudio/NullAudioOut.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaMethod>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <cstring>

namespace {
// Connects or disconnects a signal of sender, named by its signature, with a receiver's
// slot or signal named the same way; false when either is not found.
bool Link(bool connect, QObject* sender, const char* signal, QObject* receiver, const char* slot,
          Qt::ConnectionType type)
{
    // A QPointer to a destroyed view arrives here as null, so a call made after the view is gone
    // returns false instead of touching it.
    if (!sender || !receiver || !slot)
        return false;
    // metaObject() is virtual, so the lookup runs on the object's real class and finds signals
    // that a QObject pointer alone does not show.
    const QMetaObject* sm = sender->metaObject();
    const QMetaObject* rm = receiver->metaObject();
    const int si = sm->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    // Normalizing removes spare spaces, so "Changed( int )" and "Changed(int)" find the same
    // method.
    QByteArray name = QMetaObject::normalizedSignature(slot);
    // Accept the SLOT()/SIGNAL() spelling with its leading digit too.
    if (!name.isEmpty() && (name.at(0) == '1' || name.at(0) == '2'))
        name.remove(0, 1);
    // indexOfMethod covers slots, signals and invokable methods, which is what lets a signal be
    // forwarded to another signal. It gives -1 for a name the receiver's class did not declare to
    // moc.
    int ri = rm->indexOfMethod(name.constData());
    if (si < 0 || ri < 0)
        return false;
    // The connection handle turns into false when Qt refuses the link, for example because the
    // arguments do not match. Without Qt::UniqueConnection in type, connecting twice makes the
    // slot run twice per signal.
    if (connect)
        return bool(QObject::connect(sender, sm->method(si), receiver, rm->method(ri), type));
    // Removes every connection between this pair of methods, and returns false when there was
    // none.
    return QObject::disconnect(sender, sm->method(si), receiver, rm->method(ri));
}

// The connection operations: a missing object or slot is logged with the given text.
bool LinkLogged(bool connect, QObject* sender, const char* signal, QObject* receiver, const char* slot,
                Qt::ConnectionType type, const char* failText)
{
    // For a removal type has no effect, which is why the DisConnect methods just pass
    // Qt::AutoConnection.
    const bool ok = Link(connect, sender, signal, receiver, slot, type);
    if (!ok && failText)
        PLAYER_LOG(LOG_ERROR, "%s", failText);
    return ok;
}
} // namespace

// The connection belongs to the agent that m_pAgent points to at this moment. Without an agent the
// call logs the text and returns false.
bool UlvoMpeg4Player::ConnectAgentStopSignal(QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return LinkLogged(true, m_pAgent, "SigStop()", receiver, slot, type, "Connect Failed");
}

// For a queued connection MAGENT_STS must be known to Qt's meta-type system, otherwise the connect
// fails.
bool UlvoMpeg4Player::ConnectStatusChangeSignal(QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return LinkLogged(true, m_pAgent, "StatusChanged(MAGENT_STS)", receiver, slot, type, "Connect Failed");
}

// The sender is the view, not the agent, so the view must exist before this call, and the
// connection ends with it.
bool UlvoMpeg4Player::ConnectShowImageSignal(QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return LinkLogged(true, m_pVideoView, "SigDisplayImage()", receiver, slot, type, "Connect Failed");
}

// The null text makes a failure silent here, so the return value is the sole sign of it.
bool UlvoMpeg4Player::ConnectChangeRenderTypeSignal(QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    return LinkLogged(true, m_pVideoView, "SigChangeRenderType(int)", receiver, slot, type, nullptr);
}

bool UlvoMpeg4Player::DisConnectAgentStopSignal(QObject* receiver, const char* slot)
{
    return LinkLogged(false, m_pAgent, "SigStop()", receiver, slot, Qt::AutoConnection, "Disconnect Failed");
}

bool UlvoMpeg4Player::DisConnectStatusChangeSignal(QObject* receiver, const char* slot)
{
    return LinkLogged(false, m_pAgent, "StatusChanged(MAGENT_STS)", receiver, slot, Qt::AutoConnection,
                      "Disconnect Failed");
}

bool UlvoMpeg4Player::DisConnectShowImageSignal(QObject* receiver, const char* slot)
{
    return LinkLogged(false, m_pVideoView, "SigDisplayImage()", receiver, slot, Qt::AutoConnection,
                      "Disconnect Failed");
}

// As with the matching connect, a failure is not logged.
bool UlvoMpeg4Player::DisConnectChangeRenderTypeSignal(QObject* receiver, const char* slot)
{
    return LinkLogged(false, m_pVideoView, "SigChangeRenderType(int)", receiver, slot, Qt::AutoConnection, nullptr);
}
