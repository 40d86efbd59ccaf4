/*
 * Draws one joystick model as stacked child widgets styled with border images, and moves or
 * restyles them as input arrives. A subclass constructor passes its key table to the base and then
 * calls the Make functions, whose order is the stacking order, since a later sibling lies on top.
 * A key's position in the table is its button index: MakeKeys files the label under it and
 * SlotUpdateButton finds it by it. Both update slots drop input of another model.
 */
#include "main/desktop/JoystickSetting/JoystickModelPanels.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include <QLabel>
#include <QVariant>

// Q_INIT_RESOURCE declares rcc's registration function where it is used: outside any
// namespace.
static void InitJoystickBundle()
{
    Q_INIT_RESOURCE(UlvoJoystick);
}

// Registers the images once per process, however many panels are built. The base constructor calls
// it first, because the style sheets set by the Make functions name paths in the bundle.
void InitJoystickResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        InitJoystickBundle();
    }
}

namespace {
const QString kPanelImages = QStringLiteral(":/Joystick/images/%x/Panel/");
constexpr QSize kBackgroundSize(194, 194);
constexpr QPoint kBackgroundCentre(214, 105);
constexpr QSize kKnobSize(82, 82);
constexpr QSize kArrowSize(55, 111);
constexpr QPoint kLeftArrowCentre(150, 77);
constexpr QPoint kRightArrowCentre(278, 77);
constexpr int kKnobDivisor = 50;

QString ImageStyle(const QString& file)
{
    return QStringLiteral("QWidget {border-image: url(%1);}").arg(ScalePath(kPanelImages + file));
}

// List positions are button indices, so J_1 is button 0 and num_L button 4; an inserted entry
// would shift the later ones.
QList<JoystickPanelKey> AxisKeys()
{
    return {{"J_1", 68, 44, {94, 239}},  {"J_2", 68, 44, {174, 239}},   {"J_3", 68, 44, {254, 239}},
            {"J_4", 68, 44, {334, 239}}, {"num_L", 48, 48, {124, 175}}, {"num_R", 48, 48, {304, 175}}};
}

QList<JoystickPanelKey> ChKeys()
{
    QList<JoystickPanelKey> keys;
    static const char* const names[] = {"num_1", "num_2", "num_3", "num_4", "num_5",
                                        "num_6", "num_7", "num_8", "num_9", "num_10"};
    // Five keys a row, 60 pixels apart: num_7 has i = 6, so x = 94 + 60 * 1 = 154 and y = 280.
    for (int i = 0; i < 10; ++i)
        keys.append({names[i], 48, 48, {94 + 60 * (i % 5), i < 5 ? 230 : 280}});
    keys.append({"num_L", 48, 48, {124, 175}});
    keys.append({"num_R", 48, 48, {304, 175}});
    return keys;
}
} // namespace

const QPoint JoystickModelPanel::KNOB_REST(214, 112);

JoystickModelPanel::JoystickModelPanel(QWidget* parent, JOYSTICK_TYPE type, const QList<JoystickPanelKey>& keys)
    : JoystickBasePanel(parent), m_Type(type), m_Keys(keys)
{
    InitJoystickResources();
    setFixedSize(PANEL_WIDTH, PANEL_HEIGHT);
}

QRect JoystickModelPanel::CentredRect(QPoint centre, int w, int h)
{
    // A 55 x 111 arrow centred at (150, 77) gets its corner at 150 - 27 = 123 and 77 - 55 = 22.
    return QRect(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

QString JoystickModelPanel::KeyImagePath(const QString& name, bool pressed)
{
    // The key num_3 held down gives joystick_btn_num_3_pressed.png. QString::arg replaces numbered
    // markers only, so %x is still in the path when it reaches ScalePath.
    return QStringLiteral(":/Joystick/images/%x/Panel/joystick_btn_%0_%1.png")
        .arg(name, pressed ? QStringLiteral("pressed") : QStringLiteral("normal"));
}

void JoystickModelPanel::MakeBackground()
{
    m_pBackground = new QWidget(this);
    m_pBackground->setGeometry(CentredRect(kBackgroundCentre, kBackgroundSize.width(), kBackgroundSize.height()));
    m_pBackground->setStyleSheet(ImageStyle(QStringLiteral("controller.png")));
}

void JoystickModelPanel::MakeKnob()
{
    m_pKnob = new QWidget(this);
    m_pKnob->setGeometry(CentredRect(KNOB_REST, kKnobSize.width(), kKnobSize.height()));
    m_pKnob->setStyleSheet(ImageStyle(QStringLiteral("controller_inner.png")));
}

void JoystickModelPanel::MakeArrows()
{
    m_pLeftArrow = new QLabel(this);
    m_pLeftArrow->setGeometry(CentredRect(kLeftArrowCentre, kArrowSize.width(), kArrowSize.height()));
    m_pLeftArrow->setStyleSheet(ImageStyle(QStringLiteral("director_L.png")));
    m_pLeftArrow->hide();
    m_pRightArrow = new QLabel(this);
    m_pRightArrow->setGeometry(CentredRect(kRightArrowCentre, kArrowSize.width(), kArrowSize.height()));
    m_pRightArrow->setStyleSheet(ImageStyle(QStringLiteral("director_R.png")));
    m_pRightArrow->hide();
}

void JoystickModelPanel::MakeKeys(int from, int to)
{
    for (int i = from; i < to && i < m_Keys.size(); ++i) {
        const JoystickPanelKey& key = m_Keys[i];
        auto* label = new QLabel(this);
        label->setGeometry(CentredRect(key.centre, key.width, key.height));
        m_Buttons.insert(i, label);
        m_Centres.insert(i, key.centre);
        // Has to follow the insert, because SetKeyImage looks the label up in m_Buttons.
        SetKeyImage(i, false);
    }
}

void JoystickModelPanel::SetKeyImage(int index, bool pressed)
{
    // An index without a label gives null and returns before m_Keys is indexed with it.
    QLabel* label = m_Buttons.value(index);
    if (!label)
        return;
    label->setStyleSheet(QStringLiteral("QWidget {border-image: url(%1);}")
                             .arg(ScalePath(KeyImagePath(QString::fromLatin1(m_Keys[index].name), pressed))));
    // IsPressedShown reads this property back, so it must change together with the image.
    label->setProperty("pressed", pressed);
}

bool JoystickModelPanel::IsPressedShown(int index) const
{
    QLabel* label = m_Buttons.value(index);
    return label && label->property("pressed").toBool();
}

void JoystickModelPanel::SlotUpdateButton(QList<int> Buttons, JOYSTICK_TYPE Type, int Idx)
{
    if (Type != m_Type || Idx < 0 || Idx >= m_Keys.size() || Idx >= Buttons.size())
        return;
    SetKeyImage(Idx, Buttons[Idx] != 0);
}

void JoystickModelPanel::SlotUpdateAxisBar(QList<int> Axes, JOYSTICK_TYPE Type)
{
    if (Type != m_Type || Axes.size() < 3)
        return;
    // Offsets count from KNOB_REST, not from the knob's present place, so updates don't add up:
    // axes of 1000 and -500 put the centre at (214 + 20, 112 - 10) = (234, 102).
    const QPoint centre(KNOB_REST.x() + Axes[0] / kKnobDivisor, KNOB_REST.y() + Axes[1] / kKnobDivisor);
    m_pKnob->setGeometry(CentredRect(centre, kKnobSize.width(), kKnobSize.height()));
    m_pLeftArrow->setVisible(Axes[2] < 0);
    m_pRightArrow->setVisible(Axes[2] > 0);
}

JoystickAT8311Panel::JoystickAT8311Panel(QWidget* parent) : JoystickModelPanel(parent, JOYSTICK_AXIS_T8311, AxisKeys())
{
    MakeBackground();
    MakeKeys(0, 6);
    MakeArrows();
    MakeKnob();
}

JoystickCHProductsIPDPanel::JoystickCHProductsIPDPanel(QWidget* parent)
    : JoystickModelPanel(parent, JOYSTICK_CH_IPD, ChKeys())
{
    MakeBackground();
    MakeArrows();
    MakeKeys(0, 10);
    MakeKnob();
    // L and R are entries 10 and 11 of ChKeys; built after the knob, they stay on top when it
    // moves toward them, while the ten others lie below it.
    MakeKeys(10, 12);
}
