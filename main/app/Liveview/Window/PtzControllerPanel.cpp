/*
 * Builds a camera control pad from styled push buttons and turns their use into three signals.
 * Directions and zooms pass through one QSignalMapper, which makes a press into SigPressed with
 * the button's code, while their releases go straight to SigReleased. Home stays outside the
 * mapper and reports a finished click as SigHome. The constructor first registers the buttons in
 * m_Buttons, then wires that map in one loop and sets a single style sheet for the whole pad.
 */
#include "main/app/Liveview/Window/PtzControllerPanel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include "resources/Liveview/UlvoLiveviewResources.h"

#include <QSignalMapper>
#include <QStyle>

namespace {
// "%x" is no place marker for QString::arg, so it survives the formatting below and reaches
// ScalePath with the finished sheet.
const QString IMAGE_DIR = QStringLiteral(":/Liveview/images/%x/PTZ/");

QString ButtonStyle(const QString& objectName, const QString& image, bool withDisabled, bool withSibling)
{
    const QString path = IMAGE_DIR + image;
    QString style = QStringLiteral("QPushButton#%1{border-image:url(%2_normal.png);}"
                                   "QPushButton#%1:hover:!pressed{border-image:url(%2_hover.png);}"
                                   "QPushButton#%1:pressed{border-image:url(%2_pressed.png);}")
                        .arg(objectName, path);
    if (withDisabled)
        style += QStringLiteral("QPushButton#%1:disabled{border-image:url(%2_disabled.png);}").arg(objectName, path);
    if (withSibling)
        style += QStringLiteral("QPushButton#%1[SiblingPressed=\"true\"]{border-image:url(%2_sibling_pressed.png);}")
                     .arg(objectName, path);
    return style;
}

struct DirectionButton
{
    const char* suffix;
    const char* image;
    QRect geometry;
    int code;
};

// Codes rise by 4 counterclockwise from Right: 0, UpRight 4, Up 8, round to DownRight 28.
// Neighbours overlap (Up ends at x 112, UpRight starts at 102), and the later entry lies on top
// and takes the click.
const DirectionButton DIRECTIONS[] = {
    {"Up", "up", QRect(57, 0, 56, 56), 8},         {"UpRight", "upright", QRect(102, 12, 56, 56), 4},
    {"Right", "right", QRect(114, 56, 56, 56), 0}, {"DownRight", "downright", QRect(102, 102, 56, 56), 28},
    {"Down", "down", QRect(57, 114, 56, 56), 24},  {"DownLeft", "downleft", QRect(12, 102, 56, 56), 20},
    {"Left", "left", QRect(0, 56, 56, 56), 16},    {"Upleft", "upleft", QRect(12, 12, 56, 56), 12},
};
} // namespace

PtzZoomButton::PtzZoomButton(QWidget* parent) : QPushButton(parent) {}

// Qt does not evaluate a property selector again when the property changes. The flag is therefore
// set first, and unpolish and polish then make the style pick the matching image.
void PtzZoomButton::SetSiblingPressed(bool pressed)
{
    m_blSiblingPressed = pressed;
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void PtzZoomButton::SlotSiblingPressed()
{
    SetSiblingPressed(true);
}

void PtzZoomButton::SlotSiblingReleased()
{
    SetSiblingPressed(false);
}

PtzControllerPanel::PtzControllerPanel(QWidget* parent) : QWidget(parent), m_pMapper(new QSignalMapper(this))
{
    InitLiveviewResources();
    setObjectName(QStringLiteral("PtzControllerPanel"));
    // Without this attribute a plain QWidget subclass does not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    QString style =
        QStringLiteral("QWidget#PtzControllerPanel{border-image:url(%1background_normal.png);}").arg(IMAGE_DIR);
    for (const DirectionButton& d : DIRECTIONS) {
        QPushButton* button = AddButton(QLatin1String(d.suffix), QLatin1String(d.image), new QPushButton(this));
        button->setGeometry(d.geometry);
        m_pMapper->setMapping(button, d.code);
        style += ButtonStyle(button->objectName(), QLatin1String(d.image), false, false);
    }
    auto* zoomOut = new PtzZoomButton(this);
    auto* zoomIn = new PtzZoomButton(this);
    AddButton(QStringLiteral("ZoomOut"), QStringLiteral("zoom_out"), zoomOut);
    AddButton(QStringLiteral("ZoomIn"), QStringLiteral("zoom_in"), zoomIn);
    zoomOut->move(47, 48);
    zoomOut->setFixedSize(38, 76);
    zoomIn->move(85, 48);
    zoomIn->setFixedSize(38, 76);
    m_pMapper->setMapping(zoomOut, VD_PTZ_ZOOM_OUT);
    m_pMapper->setMapping(zoomIn, VD_PTZ_ZOOM_IN);
    style += ButtonStyle(zoomOut->objectName(), QStringLiteral("zoom_out"), true, true);
    style += ButtonStyle(zoomIn->objectName(), QStringLiteral("zoom_in"), true, true);
    connect(zoomIn, &QPushButton::pressed, zoomOut, &PtzZoomButton::SlotSiblingPressed);
    connect(zoomIn, &QPushButton::released, zoomOut, &PtzZoomButton::SlotSiblingReleased);
    connect(zoomOut, &QPushButton::pressed, zoomIn, &PtzZoomButton::SlotSiblingPressed);
    connect(zoomOut, &QPushButton::released, zoomIn, &PtzZoomButton::SlotSiblingReleased);

    // Created last, Home lies above the inner edges of both zoom buttons and gets the clicks
    // there.
    QPushButton* home = AddButton(QStringLiteral("Home"), QStringLiteral("home"), new QPushButton(this));
    home->setGeometry(67, 67, 36, 36);
    style += ButtonStyle(home->objectName(), QStringLiteral("home"), true, false);
    connect(home, &QPushButton::clicked, this, &PtzControllerPanel::SigHome);

    // Only buttons already in the map are wired here, so a new one must be added above this loop.
    for (auto it = m_Buttons.constBegin(); it != m_Buttons.constEnd(); ++it) {
        if (it.key() == QLatin1String("Home"))
            continue;
        connect(it.value(), &QPushButton::pressed, m_pMapper, qOverload<>(&QSignalMapper::map));
        connect(it.value(), &QPushButton::released, this, &PtzControllerPanel::SigReleased);
    }
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &PtzControllerPanel::SigPressed);
    setStyleSheet(ScalePath(style));
    setFixedSize(170, 170);
}

// setDown(false) emits no released signal, so the zoom sibling's look and SigReleased are both
// handled by hand.
bool PtzControllerPanel::ReleaseHeldButton()
{
    bool held = false;
    for (QPushButton* button : qAsConst(m_Buttons)) {
        if (!button->isDown())
            continue;
        button->setDown(false);
        // Home is let go too but does not count as held, since its press never sent SigPressed.
        held = held || button != m_Buttons.value(QStringLiteral("Home"));
    }
    for (const char* suffix : {"ZoomIn", "ZoomOut"})
        if (auto* zoom = qobject_cast<PtzZoomButton*>(m_Buttons.value(QLatin1String(suffix)));
            zoom && zoom->IsSiblingPressed())
            zoom->SlotSiblingReleased();
    if (held)
        emit SigReleased();
    return held;
}

// The suffix is both the lookup key and the end of the object name, which ButtonStyle's selectors
// need; call this before building the button's style.
QPushButton* PtzControllerPanel::AddButton(const QString& suffix, const QString& image, QPushButton* button)
{
    Q_UNUSED(image)
    button->setObjectName(QStringLiteral("PtzBtn_") + suffix);
    button->setFocusPolicy(Qt::NoFocus);
    m_Buttons.insert(suffix, button);
    return button;
}
