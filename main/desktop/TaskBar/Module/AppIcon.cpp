#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "gui/Widget/UlvoDragItems.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/desktop/TaskBar/Module/DragDropManager.h"
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"

#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
AppIconNames& Names()
{
    static AppIconNames names;
    return names;
}

const QString kTitleStyle = QStringLiteral("QLabel{font-size: 12px; color: %1; background: transparent;}");
} // namespace

ULVO_REGISTER_HOOK("SetAppIconNames.nameTextId", [] { return bool(Names().nameTextId); });
ULVO_REGISTER_HOOK("SetAppIconNames.resourceFolder", [] { return bool(Names().resourceFolder); });
ULVO_HOOK_SET_SIZE(AppIconNames, 2);

void SetAppIconNames(const AppIconNames& names)
{
    Names() = names;
}

int AppNameTextId(int appType)
{
    // The app's name is the text of its task-bar button, so the menu, the shortcuts and the
    // window headers spell it alike.
    return Names().nameTextId ? Names().nameTextId(appType) : GetTaskbarIconTooltipStringId(appType);
}

QString AppResourceFolder(int appType)
{
    if (Names().resourceFolder)
        return Names().resourceFolder(appType);
    return QString::fromStdString(AppTypeToString(appType));
}

QString ShortcutAppTypeMime()
{
    return QStringLiteral("ShortcutAppType");
}

// ---- AppIconImage ----

AppIconImage::AppIconImage(QWidget* parent, bool frame) : QWidget(parent), m_blFrame(frame) {}

void AppIconImage::SetImage(const QImage& image, bool wholeScale)
{
    m_image = image;
    m_blWholeScale = wholeScale;
}

void AppIconImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_image.isNull()) {
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
        return;
    }
    QPoint at(0, 0);
    if (m_blFrame) {
        painter.setPen(QColor(QStringLiteral("#B1BFC1")));
        painter.setBrush(QColor(QStringLiteral("#CACED3")));
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        at = QPoint(1, 1);
    }
    const qreal scale = m_blWholeScale ? GetImageScale() : GetDevicePixelRatio();
    const QSize size(qRound(m_image.width() / scale), qRound(m_image.height() / scale));
    painter.drawImage(QRect(at, size), m_image);
}

// ---- AppIconBase ----

AppIconBase::AppIconBase(QWidget* parent, int appType, const Json::Value& record, bool draggable, bool pressedHighlight)
    : UlvoBaseButton(parent), m_strPressedStyle(kTitleStyle.arg(QStringLiteral("#ABABAB"))),
      m_strNormalStyle(kTitleStyle.arg(QStringLiteral("#FFFFFF"))), m_record(record),
      m_blPressedHighlight(pressedHighlight), m_blDraggable(draggable), m_nAppType(appType)
{
    SetStringId(GetTextIdByKey(QStringLiteral("desktop_mainmenu")));
    setFocusPolicy(Qt::NoFocus);
    m_pImage = new AppIconImage(this, true);
    m_pTitle = new TwoLineLabel(this, Qt::AlignCenter);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->addWidget(m_pImage, 0, Qt::AlignHCenter);
    m_pLayout->addWidget(m_pTitle);
    UlvoDropShadowEffect::ApplyEffect(m_pImage, 1, false);
    Retranslate();
    connect(this, &QAbstractButton::clicked, this, &AppIconBase::SlotClick);
}

QString AppIconBase::BadgeNumStyleSheet(int n)
{
    if (n <= 0)
        return QString();
    const QString name = n >= 100 ? QStringLiteral("99_plus") : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return ScalePath(
        QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/badge_num_%1.png);}").arg(name));
}

QString AppIconBase::BadgeAlertStyleSheet()
{
    return ScalePath(QStringLiteral("QWidget{border-image:url(:/TaskBar/images/%x/Desktop/badge_alert.png);}"));
}

QString AppIconBase::ButtonStyleSheet()
{
    // A light blue that reads on the dark main menu and on light and dark wallpapers alike.
    return QStringLiteral(
        "QPushButton{background: transparent; border: 1px solid transparent; border-radius: 6px;}"
        "QPushButton:hover{background: rgba(121, 185, 233, 70); border-color: rgba(121, 185, 233, 160);}"
        "QPushButton:pressed{background: rgba(121, 185, 233, 110);}");
}

void AppIconBase::SlotClick()
{
    emit SigClickApp(static_cast<PINNABLE_WINDOW>(m_nAppType), m_record);
}

QString AppIconBase::GetTitle() const
{
    return m_pTitle->GetText();
}

void AppIconBase::ApplyStringId(int textId)
{
    QString text = textId >= 0 ? GetText(textId) : QString();
    if (text.isEmpty() && textId < 0)
        text = QString::fromStdString(AppTypeToString(m_nAppType));
    m_pTitle->SetText(text);
}

void AppIconBase::SetAppIcon()
{
    const int nameId = AppNameTextId(m_nAppType);
    SetStringId(nameId);
    m_pImage->setStyleSheet(QString(m_strPictureStyle).replace(QStringLiteral("%1"), AppResourceFolder(m_nAppType)));
    Retranslate();
    if (nameId < 0) // no text id: the app string stands for the name
        ApplyStringId(-1);
}

void AppIconBase::SetTextColor(const QString& color)
{
    if (!QColor::isValidColor(color))
        return;
    m_strNormalStyle = kTitleStyle.arg(color);
    m_pTitle->SetStyleSheet(m_strNormalStyle);
}

QWidget* AppIconBase::EnsureBadge()
{
    if (!m_pBadge) {
        m_pBadge = new QWidget(this);
        m_pBadge->setFixedSize(34, 24);
        m_pBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pBadge->hide();
    }
    m_pBadge->move(m_badgePos);
    return m_pBadge;
}

void AppIconBase::SetBadgeNum(int n)
{
    QWidget* badge = EnsureBadge();
    // A new style sheet polishes the badge anew: only when the number changed.
    const QString sheet = BadgeNumStyleSheet(n);
    if (badge->styleSheet() != sheet)
        badge->setStyleSheet(sheet);
    badge->setVisible(n > 0);
    badge->raise();
}

void AppIconBase::SetBadgeAlert(bool on)
{
    QWidget* badge = EnsureBadge();
    if (on) {
        const QString sheet = BadgeAlertStyleSheet();
        if (badge->styleSheet() != sheet)
            badge->setStyleSheet(sheet);
        badge->raise();
    }
    badge->setVisible(on);
}

void AppIconBase::SetContentVisible(bool visible)
{
    m_pImage->setVisible(visible);
    m_pTitle->setVisible(visible);
    m_pTitle->SetStyleSheet(m_strNormalStyle);
    if (m_pBadge && (!visible || !m_pBadge->styleSheet().isEmpty()))
        m_pBadge->setVisible(visible);
}

QString AppIconBase::GetDragSourceName() const
{
    return QStringLiteral("DragShortcutFromUnknown");
}

QString AppIconBase::GetIconPathTemplate() const
{
    return QString();
}

QPixmap AppIconBase::GetDragPixmap() const
{
    const QImage image = m_pImage->GetImage();
    if (image.isNull()) {
        const QString path = GetIconPathTemplate();
        if (path.isEmpty())
            return QPixmap();
        return LoadScaledPixmap(ScalePath(QString(path).replace(QStringLiteral("%1"), AppResourceFolder(m_nAppType))),
                                m_pImage->size());
    }
    const qreal r = GetDevicePixelRatio();
    QPixmap pixmap(qRound(image.width() + 2 * r), qRound(image.height() + 2 * r));
    pixmap.setDevicePixelRatio(r);
    pixmap.fill(QColor(QStringLiteral("#B1BFC1")));
    QPainter painter(&pixmap);
    painter.drawImage(QRectF(QPointF(1, 1), QSizeF(image.width() / r, image.height() / r)), image);
    return pixmap;
}

void AppIconBase::mousePressEvent(QMouseEvent* event)
{
    UlvoBaseButton::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        QWidget* main = GetHostMainWidget();
        const QPoint pos = main ? main->mapFromGlobal(event->globalPos()) : event->pos();
        emit SigRightClicked(this, pos);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_blPressed = true;
        if (m_blDraggable)
            m_pressPos = event->pos();
        if (m_blPressedHighlight)
            m_pTitle->SetStyleSheet(m_strPressedStyle);
    }
}

void AppIconBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_blPressedHighlight)
        m_pTitle->SetStyleSheet(m_strNormalStyle);
    if (event->button() == Qt::LeftButton)
        m_blPressed = false;
    UlvoBaseButton::mouseReleaseEvent(event);
}

void AppIconBase::mouseMoveEvent(QMouseEvent* event)
{
    UlvoBaseButton::mouseMoveEvent(event);
    if (!m_blDraggable || !(event->buttons() & Qt::LeftButton) || !m_blPressed)
        return;
    if ((m_pressPos - event->pos()).manhattanLength() < kDragDistance)
        return;
    m_blPressed = false;
    setDown(false);
    RunDrag();
}

void AppIconBase::RunDrag()
{
    QWidget* main = GetHostMainWidget();
    auto* picture = new UlvoDragIcon(main);
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    QPixmap transparent(1, 1);
    transparent.fill(Qt::transparent);
    drag->setPixmap(transparent);
    picture->SetPixmap(GetDragPixmap());
    mime->setData(GetDragSourceName(), QByteArray());
    mime->setData(ShortcutAppTypeMime(), QByteArray::number(m_nAppType));
    drag->setMimeData(mime);
    drag->setDragCursor(GetAppCursor(CURSOR_POINTING_HAND).pixmap(), Qt::MoveAction);
    DragDropManager* manager = GetMainDragDropManager();
    if (manager)
        manager->SetDragItem(picture);
    SetContentVisible(false);
    drag->exec(Qt::MoveAction);
    if (manager)
        manager->DeleteDragItem();
    else
        picture->deleteLater();
    SetContentVisible(true);
}

// ---- AppViewIcon ----

AppViewIcon::AppViewIcon(QWidget* parent, int appType) : AppIconBase(parent, appType, Json::Value(), true, true)
{
    m_strPictureStyle = ScalePath(
        QStringLiteral("AppIconImage{border-image:url(:/%1/images/%x/AppIcon/%1_xl.png); background: transparent;}"));
    m_badgePos = QPoint(82, 78);
    setFixedSize(152, 136);
    setStyleSheet(ButtonStyleSheet());
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 16, 0, 0);
    m_pImage->setFixedSize(72, 72);
    m_pTitle->SetFixedSize(152, 32);
    m_pTitle->SetStyleSheet(m_strNormalStyle);
    m_pTitle->setContentsMargins(0, 5, 0, 0);
    SetAppIcon();
    auto* dim = new QGraphicsOpacityEffect(this);
    dim->setOpacity(0.6);
    dim->setEnabled(false);
    setGraphicsEffect(dim);
}

QString AppViewIcon::GetDragSourceName() const
{
    return QStringLiteral("DragShortcutFromMainMenu");
}

QString AppViewIcon::GetIconPathTemplate() const
{
    return QStringLiteral(":/%1/images/%x/AppIcon/%1_xl.png");
}
