/*
 * Draws the three axes with stacked image labels whose widths follow the joystick reports. The
 * constructor builds each row once, with the cover at full width and the right fill hidden, which
 * is the picture of a centred stick. SlotUpdateAxisBar turns a raw value into a signed percentage,
 * clamps it once for each half and passes both results to SetBar, which resizes, hides or raises
 * the label. The bases keep their full width, so the grid columns do not shrink with the bars.
 */
#include "main/desktop/JoystickSetting/JoystickLevelBar.h"
#include "main/desktop/JoystickSetting/JoystickBasePanel.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include <QGridLayout>
#include <QLabel>

namespace {
const QString kActiveStyle = QStringLiteral("QLabel {color: #00CCFF; font-size: 18px;}");
const QString kIdleStyle = QStringLiteral("QLabel {color: #7F8993; font-size: 18px;}");
const QString kBarImages = QStringLiteral(":/Joystick/images/%x/Panel/");
constexpr int kMarkerX = 218;
const int kMarkerY[] = {0, 36, 72};

QLabel* MakeBar(QWidget* parent, const QString& file)
{
    auto* bar = new QLabel(parent);
    bar->setFixedSize(JoystickLevelBar::BAR_WIDTH, JoystickLevelBar::BAR_HEIGHT);
    bar->setPixmap(
        LoadScaledPixmap(kBarImages + file, QSize(JoystickLevelBar::BAR_WIDTH, JoystickLevelBar::BAR_HEIGHT)));
    return bar;
}
} // namespace

JoystickLevelBar::JoystickLevelBar(QWidget* parent, JOYSTICK_TYPE type) : QWidget(parent), m_Type(type)
{
    InitJoystickResources();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setVerticalSpacing(7);
    static const char* const names[] = {"X ", "Y ", "Z "};
    for (int axis = 0; axis < 3; ++axis) {
        Row& row = m_Rows[axis];
        grid->setRowMinimumHeight(axis, 30);
        row.label = new QLabel(QString::fromLatin1(names[axis]), this);
        row.label->setStyleSheet(kIdleStyle);
        row.leftBase = MakeBar(this, QStringLiteral("xyz_bar_empty_l.png"));
        row.leftFill = MakeBar(this, QStringLiteral("xyz_bar_fill_L.png"));
        row.cover = MakeBar(this, QStringLiteral("xyz_bar_empty_l.png"));
        row.rightBase = MakeBar(this, QStringLiteral("xyz_bar_empty_r.png"));
        row.rightFill = MakeBar(this, QStringLiteral("xyz_bar_fill_R.png"));
        grid->addWidget(row.label, axis, 0, Qt::AlignVCenter);
        // The left half's three labels share a cell, stacked base, fill, cover.
        grid->addWidget(row.leftBase, axis, 1, Qt::AlignVCenter);
        grid->addWidget(row.leftFill, axis, 1, Qt::AlignVCenter);
        grid->addWidget(row.cover, axis, 1, Qt::AlignVCenter);
        grid->addWidget(row.rightBase, axis, 2, Qt::AlignVCenter);
        grid->addWidget(row.rightFill, axis, 2, Qt::AlignVCenter);
        row.leftBase->lower();
        row.rightBase->lower();
        row.leftFill->show();
        row.cover->raise();
        // Labels in one cell overlap, so the order decides what is seen: the cover must lie above
        // the left fill and the right fill above its base.
        row.rightFill->raise();
        row.rightFill->hide();
    }
    // The markers are placed by coordinates and are not part of the grid, so they do not move when
    // its margins or row heights are changed.
    for (int y : kMarkerY) {
        auto* marker = new QWidget(this);
        marker->setFixedSize(1, 5);
        marker->setStyleSheet(QStringLiteral("QWidget {background-color: #C7C7C7;}"));
        marker->move(kMarkerX, y);
        marker->lower();
    }
}

int JoystickLevelBar::AxisPercent(int raw)
{
    // Multiplied before dividing, since raw / 511 would be 0 for nearly the whole range. -256
    // gives -50, and values from -5 to 5 give 0, so slight jitter around the centre shows as idle.
    return raw * 100 / 511;
}

void JoystickLevelBar::SetBar(QLabel* bar, int percent)
{
    bar->setFixedWidth(BarWidth(percent));
    if (percent == 0) {
        bar->hide();
        return;
    }
    // Raised when it appears; while it stays shown its place among its siblings holds.
    if (bar->isHidden()) {
        // isHidden reports an explicit hide only. isVisible would also be false while the window
        // is not shown, and each report would then raise the bar again.
        bar->show();
        bar->raise();
    }
}

void JoystickLevelBar::SlotUpdateAxisBar(QList<int> Axes, JOYSTICK_TYPE Type)
{
    if (Type != m_Type)
        return;
    // A report with fewer than three axes leaves the remaining rows as they were.
    for (int axis = 0; axis < 3 && axis < Axes.size(); ++axis) {
        Row& row = m_Rows[axis];
        const int v = AxisPercent(Axes[axis]);
        // A style sheet repolishes the label even when it is the same text: at 100
        // reports a second only a change of colour is applied.
        const QString& style = v != 0 ? kActiveStyle : kIdleStyle;
        if (row.label->styleSheet() != style)
            row.label->setStyleSheet(style);
        // For -50 the cover gets 50 percent, 99 pixels, and leaves 100 pixels of the fill open
        // while the right fill is hidden. For 50 the cover is clamped to 100 and the right fill
        // becomes 99 pixels wide.
        SetBar(row.cover, qBound(0, v + 100, 100));
        SetBar(row.rightFill, qBound(0, v, 100));
    }
}
