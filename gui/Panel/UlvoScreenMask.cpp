/*
 * Covers the main widget with a single mask and shows chosen widgets above it, keeping one stack
 * record per widget. SetScreenMask finds the instance through an atomic pointer and calls Mask or
 * Unmask, which must pass BeginWork before the inner functions touch the stack. Masking moves a
 * widget under the main widget, raises and centers it; unmasking hands it back to its former
 * parent, hidden, and brings the next record forward. When the last record goes, the mask hides
 * and the main widget takes the focus.
 */
#include "gui/Panel/UlvoScreenMask.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMutex>
#include <QPainter>
#include <QStyleOption>
#include <QThread>
#include <atomic>

namespace {
// Atomic so that Existing() and the first check in Instance() can read it without the mutex.
std::atomic<UlvoScreenMask*> g_pInstance{nullptr};
QMutex g_instanceMutex;

bool OnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
} // namespace

UlvoScreenMask* UlvoScreenMask::Existing()
{
    return g_pInstance.load();
}

UlvoScreenMask* UlvoScreenMask::Instance()
{
    // Checked once without the lock and once with it: the second check catches a mask stored by
    // another caller while this one waited. Both come before the thread check, so other threads do
    // get a mask that already exists.
    if (UlvoScreenMask* mask = g_pInstance.load())
        return mask;
    QMutexLocker lock(&g_instanceMutex);
    if (UlvoScreenMask* mask = g_pInstance.load())
        return mask;
    // A widget may only be built on the GUI thread; other threads get no mask.
    if (!OnGuiThread()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Screen mask requested off the GUI thread");
        return nullptr;
    }
    QWidget* mainWidget = GetHostMainWidget();
    if (!mainWidget) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Screen mask requested without a main widget");
        return nullptr;
    }
    auto* mask = new UlvoScreenMask(mainWidget);
    g_pInstance.store(mask);
    return mask;
}

UlvoScreenMask::UlvoScreenMask(QWidget* mainWidget) : QWidget(mainWidget), m_pMainWidget(mainWidget)
{
    setAcceptDrops(true);
    hide();
}

UlvoScreenMask::~UlvoScreenMask()
{
    // compare_exchange_strong overwrites its first argument on a mismatch, hence the local copy.
    // The pointer is cleared only if it still names this mask.
    UlvoScreenMask* self = this;
    g_pInstance.compare_exchange_strong(self, nullptr);
}

QWidget* UlvoScreenMask::TopWidget() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last().m_pWidget.data();
}

bool UlvoScreenMask::Contains(QWidget* pWidget) const
{
    for (const MaskInfo& info : m_stack) {
        if (info.m_pRawWidget == pWidget)
            return true;
    }
    return false;
}

// Returns a copy, because RestoreMasked removes the element from the stack. An unknown widget
// yields a record of null pointers.
MaskInfo UlvoScreenMask::FindRecord(QWidget* pWidget) const
{
    for (const MaskInfo& info : m_stack) {
        if (info.m_pRawWidget == pWidget)
            return info;
    }
    return MaskInfo();
}

bool UlvoScreenMask::BeginWork()
{
    // Nested requests are dropped, not queued. A caller that got true must clear m_blBusy when it
    // is done, or every later request is refused.
    if (m_blBusy) {
        // Showing or hiding a masked widget may ask for masking again from its handlers.
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Recursive detected, aborting");
        return false;
    }
    m_blBusy = true;
    return true;
}

void UlvoScreenMask::Mask(QWidget* pWidget)
{
    if (!BeginWork())
        return;
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Masking widget '%p'", static_cast<void*>(pWidget));
    InnerMask(pWidget);
    m_blBusy = false;
}

void UlvoScreenMask::Unmask(QWidget* pWidget)
{
    if (!BeginWork())
        return;
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Unmasking widget '%p'", static_cast<void*>(pWidget));
    InnerUnmask(pWidget);
    m_blBusy = false;
}

void UlvoScreenMask::UnmaskAll()
{
    if (!BeginWork())
        return;
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "Unmasking all");
    // RestoreMasked removes the record it is given, which ends the loop. Unlike repeated Unmask
    // calls, this does not show the lower widgets in between.
    while (!m_stack.isEmpty())
        RestoreMasked(m_stack.last());
    hide();
    if (m_pMainWidget)
        m_pMainWidget->setFocus();
    m_blBusy = false;
}

void UlvoScreenMask::InnerMask(QWidget* pWidget)
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Masking widget '%p'", static_cast<void*>(pWidget));
    if (!pWidget) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Widget to mask is null");
        return;
    }
    // A second record would store the main widget as the parent, since masking has already moved
    // the widget there, and the real parent would be lost.
    if (Contains(pWidget)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Masking an already masked widget detected");
        PrintStack();
        return;
    }
    MaskInfo record;
    record.m_pWidget = pWidget;
    record.m_pRawWidget = pWidget;
    // Must be read before ShowMasked, which changes the parent.
    record.m_pParent = pWidget->parentWidget();
    // A widget deleted while masked takes its record with it.
    connect(pWidget, &QObject::destroyed, this, &UlvoScreenMask::SlotMaskedWidgetDestroyed, Qt::UniqueConnection);
    ShowMasked(record);
    m_stack.append(record);
}

void UlvoScreenMask::ShowMasked(const MaskInfo& record)
{
    QWidget* widget = record.m_pWidget;
    if (!widget || !m_pMainWidget)
        return;
    // Moving to a new parent hides a widget, so show() has to follow. The mask is raised above
    // everything, earlier masked widgets included, and only then is this widget raised above the
    // mask.
    widget->setParent(m_pMainWidget);
    widget->setFocus();
    show();
    raise();
    widget->show();
    widget->raise();
    CenterWidget(widget);
}

void UlvoScreenMask::RestoreMasked(const MaskInfo& record)
{
    if (QWidget* widget = record.m_pWidget) {
        disconnect(widget, &QObject::destroyed, this, &UlvoScreenMask::SlotMaskedWidgetDestroyed);
        widget->clearFocus();
        widget->setParent(record.m_pParent);
        widget->hide();
    }
    // The record may be an element of m_stack itself, so the removal comes last and nothing may
    // read the record after it.
    const int index = m_stack.indexOf(record);
    if (index >= 0)
        m_stack.remove(index);
}

void UlvoScreenMask::InnerUnmask(QWidget* pWidget)
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Unmasking widget '%p'", static_cast<void*>(pWidget));
    if (!pWidget) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Widget to unmask is null");
        return;
    }
    if (m_stack.isEmpty()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG,
                 "Unmasking widget when nothing is masked, probably something is wrong");
        hide();
        return;
    }
    if (!Contains(pWidget)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Unmasking widget is not masked, probably something is wrong");
        return;
    }
    // With a message box masked over a dialog, unmasking the box shows the dialog again; unmasking
    // the dialog then empties the stack and hides the mask.
    if (m_stack.last().m_pRawWidget == pWidget) {
        RestoreMasked(m_stack.last());
        if (!m_stack.isEmpty()) {
            ShowMasked(m_stack.last());
        } else {
            hide();
            if (m_pMainWidget)
                m_pMainWidget->setFocus();
        }
        return;
    }
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN,
             "Unmasking widget is not at the top of stack, probably something is wrong");
    PrintStack();
    // Taking out a lower record leaves the mask and the top widget as they are, so nothing is
    // shown again here.
    const MaskInfo record = FindRecord(pWidget);
    if (record.m_pWidget && record.m_pParent)
        RestoreMasked(record);
    else
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Finding masking widget '%p' in stack failed",
                 static_cast<void*>(pWidget));
}

// The guarded pointers to the widget are already null when destroyed is emitted, so m_pRawWidget
// is what still finds the record.
void UlvoScreenMask::SlotMaskedWidgetDestroyed(QObject* object)
{
    // The widget is half destroyed: only its address is compared, nothing of it is touched.
    const bool wasTop = !m_stack.isEmpty() && m_stack.last().m_pRawWidget == object;
    for (int i = m_stack.size() - 1; i >= 0; --i) {
        if (m_stack.at(i).m_pRawWidget == object)
            m_stack.remove(i);
    }
    // Losing a lower widget changes nothing on screen. While a mask operation is running, only the
    // record is dropped.
    if (!wasTop || m_blBusy)
        return;
    m_blBusy = true;
    if (!m_stack.isEmpty()) {
        ShowMasked(m_stack.last());
    } else {
        hide();
        if (m_pMainWidget)
            m_pMainWidget->setFocus();
    }
    m_blBusy = false;
}

void UlvoScreenMask::CenterWidget(QWidget* pWidget)
{
    if (!pWidget || !m_pMainWidget)
        return;
    // A 400 x 300 widget in a 1280 x 800 main widget lands at (440, 250). A widget larger than the
    // main widget gets a negative offset and overhangs evenly.
    pWidget->move((m_pMainWidget->width() - pWidget->width()) / 2, (m_pMainWidget->height() - pWidget->height()) / 2);
}

void UlvoScreenMask::PrintStack() const
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "=====ScreenMask Stack=====");
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Stack size = '%d'", int(m_stack.size()));
    for (const MaskInfo& info : m_stack)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Masking widget = '%p', Masking widget parent = '%p'",
                 static_cast<void*>(info.m_pRawWidget), static_cast<void*>(info.m_pParent.data()));
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "=====ScreenMask Stack=====");
}

void UlvoScreenMask::mousePressEvent(QMouseEvent*)
{
    // The base handler would ignore the press and let it travel on to the main widget, so it is
    // not called.
    emit SigScreenMaskClicked();
}

void UlvoScreenMask::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

void UlvoScreenMask::resizeEvent(QResizeEvent* event)
{
    // Masked widgets are children of the main widget, not of the mask, so they do not move along
    // with it.
    for (const MaskInfo& info : m_stack)
        CenterWidget(info.m_pWidget);
    QWidget::resizeEvent(event);
}

void UlvoScreenMask::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only where the drag was accepted, so dropEvent depends on this.
    event->accept(rect());
    QWidget::dragEnterEvent(event);
}

void UlvoScreenMask::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept(rect());
    QWidget::dragMoveEvent(event);
}

void UlvoScreenMask::dropEvent(QDropEvent* event)
{
    emit SigScreenMaskDropped(event);
    QWidget::dropEvent(event);
}

void UlvoScreenMask::showEvent(QShowEvent* event)
{
    // Takes the main widget's size at each showing; a changed size leads on to resizeEvent, which
    // centers the masked widgets again.
    if (parentWidget()) {
        resize(parentWidget()->size());
        move(0, 0);
    }
    QWidget::showEvent(event);
}

void SetScreenMask(QWidget* widget, bool mask)
{
    // Unmasking looks only for an existing mask, so it never creates one.
    UlvoScreenMask* screenMask = mask ? UlvoScreenMask::Instance() : UlvoScreenMask::Existing();
    if (!screenMask)
        return;
    if (mask)
        screenMask->Mask(widget);
    else
        screenMask->Unmask(widget);
}
