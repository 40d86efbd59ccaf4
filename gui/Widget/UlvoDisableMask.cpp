/*
 * Keeps a translucent veil on top of another widget for as long as that widget is disabled. An
 * event filter on the masked widget reports its moves, resizes and enabled changes as signals, and
 * the slots copy position, size and visibility from them. Each slot first checks that the report
 * concerns the masked widget and otherwise logs and returns.
 */
#include "gui/Widget/UlvoDisableMask.h"

#include "lib/Tools/UlvoListener.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QPainter>
#include <QStyleOption>

UlvoDisableMask::UlvoDisableMask(QWidget* maskedWidget)
    : QWidget(maskedWidget ? maskedWidget->parentWidget() : nullptr), m_pMaskedWidget(maskedWidget)
{
    setStyleSheet(QStringLiteral("UlvoDisableMask{background-color: rgba(238, 238, 238, 0.4);}"));
    hide();
    // Without a widget to mask, the veil stays hidden and nothing is connected.
    if (!m_pMaskedWidget)
        return;
    auto* listener = new UlvoListener(m_pMaskedWidget);
    m_pMaskedWidget->installEventFilter(listener);
    connect(listener, &UlvoListener::SigMoveListened, this, [this](QWidget* w, QMoveEvent*) { SlotWidgetMoved(w); });
    connect(listener, &UlvoListener::SigResizeListened, this,
            [this](QWidget* w, QResizeEvent*) { SlotWidgetResized(w); });
    connect(listener, &UlvoListener::SigEnableChangedListened, this, &UlvoDisableMask::SlotEnableChanged);
    connect(m_pMaskedWidget, &QObject::destroyed, this, [this]() {
        // The pointer is cleared at once so that no slot can match the dying widget. The veil's
        // own deletion waits for the event loop, since this runs in the middle of the other
        // widget's destruction.
        m_pMaskedWidget = nullptr;
        deleteLater();
    });
}

// Logged from the slot itself, so each line carries the name of the slot that wrote it.
#define ULVO_CHECK_MASKED_WIDGET(pWidget)                                                                              \
    do {                                                                                                               \
        if (!(pWidget)) {                                                                                              \
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "widget is null");                                       \
            return;                                                                                                    \
        }                                                                                                              \
        if ((pWidget) != m_pMaskedWidget) {                                                                            \
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "MaskedWidget not match.");                               \
            return;                                                                                                    \
        }                                                                                                              \
    } while (0)

void UlvoDisableMask::SlotWidgetMoved(QWidget* pWidget)
{
    ULVO_CHECK_MASKED_WIDGET(pWidget);
    // Both widgets have the same parent, so the position can be taken over without mapping
    // coordinates.
    move(pWidget->geometry().topLeft());
}

void UlvoDisableMask::SlotWidgetResized(QWidget* pWidget)
{
    ULVO_CHECK_MASKED_WIDGET(pWidget);
    resize(pWidget->size());
}

void UlvoDisableMask::SlotEnableChanged(QWidget* pWidget, QEvent*)
{
    ULVO_CHECK_MASKED_WIDGET(pWidget);
    // isEnabled is also false when a parent is disabled, so the veil appears in that case too.
    if (!pWidget->isEnabled()) {
        show();
        // Siblings created later lie above the veil, and the masked widget may have been raised,
        // so it is brought to the front each time.
        raise();
    } else {
        hide();
    }
}

void UlvoDisableMask::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}
