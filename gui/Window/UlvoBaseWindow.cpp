#include "gui/Window/UlvoBaseWindow.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoResizeRegion.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoReplyFailureWatch.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGraphicsEffect>
#include <QSet>
#include <QVBoxLayout>

namespace {
// Region order: left, top-left, top, top-right, right, bottom-right, bottom, bottom-left.
const int kRegionTypes[8] = {1, 3, 2, 6, 4, 12, 8, 9};

// The window the user answers while the given one is under its modal mask: its shown modal
// child, or the one modal to that, up to the last that nothing covers; null when none shows.
UlvoBaseWindow* ShownModalTop(const UlvoBaseWindow* window)
{
    UlvoBaseWindow* top = nullptr;
    QSet<const UlvoBaseWindow*> seen{window};
    for (UlvoBaseWindow* w = window->GetModalChildWin(); w && w->isVisible() && !seen.contains(w);
         w = w->GetModalChildWin()) {
        seen.insert(w);
        top = w;
        if (!w->IsModalMasked())
            break;
    }
    return top;
}

bool IsReturnOrEscape(const QKeyEvent* event)
{
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
} // namespace

UlvoBaseWindow* GetParentBaseWin(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<UlvoBaseWindow*>(w))
            return window;
    }
    return nullptr;
}

namespace {
// The base window nearest to an object: the object itself, or the first one among its parents.
UlvoBaseWindow* OwningBaseWindow(QObject* object)
{
    for (QObject* o = object; o; o = o->parent()) {
        if (auto* window = qobject_cast<UlvoBaseWindow*>(o))
            return window;
    }
    return nullptr;
}
} // namespace

UlvoBaseWindow::UlvoBaseWindow(const Json::Value& launchParam) : QWidget(GetHostDesktopArea())
{
    KeepKeysInWindows();
    m_normalGeometry = geometry();
    m_pHeader = new UlvoWindowHeader(this);
    m_pBody = new QWidget(this);
    m_pBody->setObjectName(QStringLiteral("Body"));
    m_pBody->setStyleSheet(QStringLiteral("#Body{background-color: #EEEEEE;}"));
    m_pBody->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pBody->setMouseTracking(true);
    m_pContent = new QWidget(m_pBody);
    m_pContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pContent->setMouseTracking(true);

    auto* bodyLayout = new QVBoxLayout(m_pBody);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_pContent);
    auto* contentLayout = new QVBoxLayout(m_pContent);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setSpacing(0);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(m_pHeader);
    windowLayout->addWidget(m_pBody);
    // Return and Escape reach the window's default and cancel buttons (a click in it gives it the keys).
    UlvoDialogKeys::Of(this);

    connect(this, &UlvoBaseWindow::SigMask, this, [this]() { SlotMask(true); });
    connect(this, &UlvoBaseWindow::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    // A reply handler of this window (or of anything in it) that threw never reached the
    // unmask its request was waiting for: the window would stay masked for good.
    connect(UlvoReplyFailureWatch::Instance(), &UlvoReplyFailureWatch::SigReplyHandlerFailed, this,
            [this](QObject* receiver) {
                if (!m_pLoadingMask || m_pLoadingMask->isHidden() || OwningBaseWindow(receiver) != this)
                    return;
                ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_NOTICE, "Unmasking a window whose reply handler failed");
                SlotUnmask();
            });

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    AddWindowFlags(WIN_FLAG_CLOSE | WIN_FLAG_SHADOW);
    m_launchParams = ToQVariant(launchParam).toMap();
}

UlvoBaseWindow::~UlvoBaseWindow() = default;

bool UlvoBaseWindow::HasHelp()
{
    return false;
}

QString UlvoBaseWindow::GetHelpPage()
{
    return GetAppHelpPage(QString());
}

QString UlvoBaseWindow::GetAppHelpPage(const QString& page) const
{
    return GetHelpPageId(m_nAppType, page);
}

void UlvoBaseWindow::HandleLaunchParam(const Json::Value&) {}

void UlvoBaseWindow::AddContentWidget(QWidget* widget)
{
    if (widget)
        static_cast<QBoxLayout*>(m_pContent->layout())->addWidget(widget);
}

void UlvoBaseWindow::AddContentLayout(QLayout* layout)
{
    if (layout)
        static_cast<QBoxLayout*>(m_pContent->layout())->addLayout(layout);
}

void UlvoBaseWindow::AddContentSpacing(int size)
{
    static_cast<QBoxLayout*>(m_pContent->layout())->addSpacing(size);
}

void UlvoBaseWindow::AddContentStretch(int stretch)
{
    static_cast<QBoxLayout*>(m_pContent->layout())->addStretch(stretch);
}

void UlvoBaseWindow::SetTitle(const QString& title)
{
    if (m_pHeader)
        m_pHeader->SetTitle(title);
}

void UlvoBaseWindow::SetIcon(const QString& path)
{
    if (m_pHeader)
        m_pHeader->SetIcon(path);
}

void UlvoBaseWindow::SetHeaderHidden(bool hidden)
{
    if (m_pHeader)
        m_pHeader->setHidden(hidden);
}

void UlvoBaseWindow::SetTaskBarInfo(const QString& iconPath, const QString& text, bool pinnable)
{
    m_strTaskBarIcon = iconPath;
    m_strTaskBarText = text;
    m_blPinnable = pinnable;
}

void UlvoBaseWindow::SetToolTipText(const QString& text)
{
    m_strTaskBarText = text;
    emit SigUpdateToolTip(text);
}

int UlvoBaseWindow::GetHbId() const
{
    const QVariant id = m_launchParams.value(QStringLiteral("HbId"));
    bool ok = false;
    const int value = id.toInt(&ok);
    const bool isNumber = id.type() == QVariant::LongLong || id.type() == QVariant::ULongLong ||
                          id.type() == QVariant::Int || id.type() == QVariant::Double;
    return (ok && isNumber) ? value : 0;
}

void UlvoBaseWindow::SetParentAppWin(UlvoBaseWindow* app)
{
    m_pOwnerAppWin = app;
    m_pStickTo = m_pModalParent ? static_cast<QWidget*>(m_pModalParent.data()) : static_cast<QWidget*>(app);
}

void UlvoBaseWindow::SetParentModalWin(UlvoBaseWindow* parent)
{
    m_pModalParent = parent;
    m_pStickTo = parent;
    if (parent)
        parent->m_pModalChild = this;
}

int UlvoBaseWindow::GetWindowFlags() const
{
    return m_pHeader ? m_pHeader->GetFlags() : 0;
}

bool UlvoBaseWindow::IsMaximizable() const
{
    return GetWindowFlags() & WIN_FLAG_MAXIMIZE;
}

void UlvoBaseWindow::AddWindowFlags(int bits)
{
    const int current = GetWindowFlags();
    if ((bits & WIN_FLAG_SHADOW) && !(current & WIN_FLAG_SHADOW))
        CreateShadow();
    if ((bits & WIN_FLAG_RESIZABLE) && !(current & WIN_FLAG_RESIZABLE)) {
        for (int i = 0; i < 8; ++i) {
            if (m_resizeRegions[i])
                continue;
            m_resizeRegions[i] = new UlvoResizeRegion(this, kRegionTypes[i]);
            connect(m_resizeRegions[i], &UlvoResizeRegion::SigDragForResize, this, &UlvoBaseWindow::SlotSetWindowGeom);
            m_resizeRegions[i]->setVisible(!m_blMaximized);
        }
    }
    if (m_pHeader)
        m_pHeader->AddFlags(bits);
}

void UlvoBaseWindow::RemoveWindowFlags(int bits)
{
    const int current = GetWindowFlags();
    if ((bits & WIN_FLAG_SHADOW) && (current & WIN_FLAG_SHADOW))
        DisableShadow();
    if ((bits & WIN_FLAG_RESIZABLE) && (current & WIN_FLAG_RESIZABLE)) {
        for (UlvoResizeRegion*& region : m_resizeRegions) {
            if (region)
                region->deleteLater();
            region = nullptr;
        }
    }
    if (m_pHeader)
        m_pHeader->RemoveFlags(bits);
}

UlvoResizeRegion* UlvoBaseWindow::GetResizeRegion(int index) const
{
    return (index >= 0 && index < 8) ? m_resizeRegions[index] : nullptr;
}

void UlvoBaseWindow::SetMaximized(bool maximised)
{
    if (!IsMaximizable())
        return;
    m_blMaximized = maximised;
    if (maximised) {
        m_normalGeometry = geometry();
        QWidget* area = GetHostDesktopArea();
        if (!area)
            area = parentWidget();
        FitMaximizedInto(area ? area->size() : size());
    } else {
        if (m_ownMinimumSize.isValid()) {
            setMinimumSize(m_ownMinimumSize);
            m_ownMinimumSize = QSize();
        }
        setGeometry(m_normalGeometry);
    }
    if (m_pHeader)
        m_pHeader->SetMaximized(maximised);
    ShowResizeRegions(maximised);
    emit SigUpdateGeom(this, m_normalGeometry);
}

void UlvoBaseWindow::FitMaximizedInto(const QSize& area)
{
    if (!m_blMaximized || area.isEmpty())
        return;
    if (!m_ownMinimumSize.isValid())
        m_ownMinimumSize = minimumSize();
    setMinimumSize(m_ownMinimumSize.boundedTo(area));
    setGeometry(QRect(QPoint(0, 0), area));
}

void UlvoBaseWindow::ClearMaximizedFlag()
{
    m_blMaximized = false;
    if (m_ownMinimumSize.isValid()) {
        setMinimumSize(m_ownMinimumSize);
        m_ownMinimumSize = QSize();
    }
    if (m_pHeader)
        m_pHeader->SetMaximized(false);
    ShowResizeRegions(false);
}

void UlvoBaseWindow::SlotToggleMaximize()
{
    if (IsMaximizable())
        SetMaximized(!m_blMaximized);
}

void UlvoBaseWindow::SetResizeMode(int mode)
{
    m_nResizeMode = mode;
    for (UlvoResizeRegion* region : m_resizeRegions) {
        if (region)
            region->hide();
    }
    for (int index : {2, 6}) {
        if (m_resizeRegions[index])
            m_resizeRegions[index]->show();
    }
}

void UlvoBaseWindow::ShowResizeRegions(bool maximised)
{
    if (!maximised && m_nResizeMode == 1) {
        for (int index : {2, 6}) {
            if (m_resizeRegions[index])
                m_resizeRegions[index]->show();
        }
        return;
    }
    for (UlvoResizeRegion* region : m_resizeRegions) {
        if (region)
            region->setVisible(!maximised);
    }
}

int UlvoBaseWindow::GetHeaderMinWidth() const
{
    return m_pHeader ? m_pHeader->GetMinWidth() : 0;
}

void UlvoBaseWindow::SetFocused(bool focused)
{
    if (m_pHeader)
        m_pHeader->SetFocus(focused);
    if (focused)
        TakeKeysIntoWindow(this);
}

void UlvoBaseWindow::SlotMoveWindow(QPoint p)
{
    if (m_blMaximized || !m_pHeader)
        return;
    const QRect P = parentWidget() ? parentWidget()->rect() : QRect(QPoint(0, 0), size());
    const int w = width();
    const int h = m_pHeader->height();
    int x = qMax(p.x(), 100 - w);
    x = qMin(x, P.width() - 101);
    int y = qMax(p.y(), 0);
    y = qMin(y, P.height() - h - 1);
    move(x, y);
    m_normalGeometry = geometry();
    emit SigUpdateGeom(this, geometry());
}

void UlvoBaseWindow::SlotSetWindowGeom(QRect r)
{
    if (m_blMaximized)
        return;
    const QRect N = m_normalGeometry;
    const int W = parentWidget() ? parentWidget()->width() : r.right() + 1;
    const int H = parentWidget() ? parentWidget()->height() : r.bottom() + 1;
    const int left = qMax(r.left(), qMin(N.left(), 0));
    const int B = qMax(H - 1, N.bottom());
    int top = qMin(r.top(), B - 36);
    if (top < 1)
        top = 0;
    const int right = qMin(r.right(), qMax(W - 1, N.right()));
    const int bottom = qMin(r.bottom(), B);
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    m_normalGeometry = geometry();
    emit SigUpdateGeom(this, geometry());
}

void UlvoBaseWindow::CreateShadow()
{
    if (m_pShadow) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_INFO, "enable shadow for more than once");
        return;
    }
    m_pShadow = new UlvoWindowShadow(this);
}

void UlvoBaseWindow::DisableShadow()
{
    if (!m_pShadow) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_INFO, "shadow is not enabled");
        return;
    }
    m_pShadow->hide();
    m_pShadow->deleteLater();
    m_pShadow = nullptr;
}

void UlvoBaseWindow::BlinkShadow()
{
    if (m_pShadow)
        m_pShadow->Blink();
}

void UlvoBaseWindow::DisableChildEffects()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        QGraphicsEffect* effect = child->graphicsEffect();
        if (effect && effect->isEnabled()) {
            effect->setEnabled(false);
            m_suspendedEffects.append(effect);
        }
    }
}

void UlvoBaseWindow::RestoreChildEffects()
{
    for (const QPointer<QGraphicsEffect>& effect : m_suspendedEffects) {
        if (effect)
            effect->setEnabled(true);
    }
    m_suspendedEffects.clear();
}

void UlvoBaseWindow::CreateLoadingMask()
{
    if (m_pLoadingMask)
        return;
    m_pLoadingMask = new UlvoLoadingMask(this);
    // A reply that never comes must not hold the window: its close button still works under
    // the mask, and a click on the mask takes the keys, so that Escape reaches the window.
    if (m_pHeader)
        m_pLoadingMask->AddPassThrough(m_pHeader->GetCloseButton());
    m_pLoadingMask->setFocusPolicy(Qt::ClickFocus);
}

void UlvoBaseWindow::SlotMask(bool blShowLoading)
{
    CreateLoadingMask();
    m_pLoadingMask->Show(blShowLoading);
    // A modal child open over the window still blocks all of it, the close button too.
    if (IsModalMasked())
        m_pModalMask->raise();
}

void UlvoBaseWindow::SlotUnmask()
{
    if (!m_pLoadingMask) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "calling unmask without masking");
        return;
    }
    m_pLoadingMask->Hide();
}

void UlvoBaseWindow::SetMaskText(const QString& text)
{
    CreateLoadingMask();
    m_pLoadingMask->SetText(text);
}

bool UlvoBaseWindow::IsMasked() const
{
    return m_pLoadingMask && m_pLoadingMask->isVisible();
}

bool UlvoBaseWindow::IsModalMasked() const
{
    return m_pModalMask && m_pModalMask->isVisible();
}

void UlvoBaseWindow::SlotModalMask()
{
    if (!m_pModalMask) {
        m_pModalMask = new UlvoLoadingMask(this);
        // A click on the window behind a box must not take the keys from the box: the mask
        // takes the click's focus, where the window (or a list under the mask) would, and
        // hands it back to the box, so that Return and Escape still answer it.
        m_pModalMask->setFocusPolicy(Qt::ClickFocus);
        connect(m_pModalMask, &UlvoLoadingMask::SigFocusIn, this, [this]() {
            if (UlvoBaseWindow* top = ShownModalTop(this))
                TakeKeysIntoWindow(top);
        });
    }
    if (isVisible()) {
        m_pModalMask->SetTransparent(true);
        m_pModalMask->Show(false);
    }
}

void UlvoBaseWindow::SlotModalUnmask()
{
    if (!m_pModalMask) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG, "calling unmask without masking");
        return;
    }
    m_pModalMask->Hide();
}

void UlvoBaseWindow::resizeEvent(QResizeEvent* event)
{
    for (UlvoResizeRegion* region : m_resizeRegions) {
        if (region)
            region->UpdateGeometry();
    }
    if (m_pLoadingMask)
        m_pLoadingMask->resize(size());
    if (m_pModalMask)
        m_pModalMask->resize(size());
    QWidget::resizeEvent(event);
}

bool UlvoBaseWindow::focusNextPrevChild(bool next)
{
    // Tab, and Qt itself when the focused field is hidden or disabled, come here: the next
    // widget of the focus chain may be in another window of the desktop.
    return MoveFocusWithinWindow(this, next) || QWidget::focusNextPrevChild(next);
}

void UlvoBaseWindow::keyPressEvent(QKeyEvent* event)
{
    // A window with a box (or another modal window) over it answers nothing itself: Return
    // and Escape that still reach it go to the box, as if the box had the keys, and the box
    // takes them for the keys after.
    if (IsModalMasked() && IsReturnOrEscape(event)) {
        if (UlvoBaseWindow* top = ShownModalTop(this)) {
            event->accept();
            const auto inTop = [top](const QWidget* w) { return w && (w == top || top->isAncestorOf(w)); };
            // A box inside the window it covers (one opened in a window of its own) hands up
            // the keys it leaves alone: they are nobody's, and are not sent back to it.
            if (inTop(QApplication::focusWidget()))
                return;
            TakeKeysIntoWindow(top);
            QWidget* focus = QApplication::focusWidget();
            if (inTop(focus)) {
                QKeyEvent key(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                              event->count());
                QCoreApplication::sendEvent(focus, &key);
            }
            return;
        }
    }
    // Escape on a window under its loading mask is its close button: nothing else of the
    // window takes input then. A modal child open over it answers for itself.
    QAbstractButton* close = m_pHeader ? m_pHeader->GetCloseButton() : nullptr;
    if (event->key() == Qt::Key_Escape && IsMasked() && !IsModalMasked() && close && close->isVisible() &&
        close->isEnabled()) {
        event->accept();
        close->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UlvoBaseWindow::closeEvent(QCloseEvent* event)
{
    emit SigClose(this);
    if (m_pModalParent)
        m_pModalParent->SlotModalUnmask();
    QWidget::closeEvent(event);
}

void UlvoBaseWindow::showEvent(QShowEvent* event)
{
    if (m_pModalParent)
        m_pModalParent->SlotModalMask();
    QWidget::showEvent(event);
}

void UlvoBaseWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
