/*
 * Shows a notice that fades in while sliding down from the top right of its parent, stays for a
 * while, then fades out to the right and deletes itself. Two time lines drive this: each tick sets
 * opacity and position together, and a single-shot timer links the phases. The public constructor
 * builds the content first and starts the animation last, because the slots position the panel by
 * its final width. A helper shortens file names to two lines for the text label.
 */
#include "main/desktop/TaskQueue/TaskQueueAnimatedPanel.h"

#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTextLayout>
#include <QTimeLine>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kPanelWidth = 322;
constexpr int kMinHeight = 72;
constexpr int kFadeInMs = 300;
constexpr int kFadeOutMs = 500;
constexpr int kEdge = 15;
constexpr int kSlide = 40;

} // namespace

// Leaves the panel hidden and fully transparent; the first fade-in tick shows it.
TaskQueueAnimatedPanel::TaskQueueAnimatedPanel(QWidget* parent) : QWidget(parent)
{
    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    m_fadeOut = new QTimeLine(kFadeOutMs, this);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("MessageCloseBtn"));
    m_closeButton->setFixedSize(24, 24);
    m_closeButton->setCursor(GetAppCursor(3));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    setFixedWidth(kPanelWidth);
    setMinimumHeight(kMinHeight);
    hide();
}

TaskQueueAnimatedPanel::TaskQueueAnimatedPanel(const QString& title, const QString& text, int fileNameMode)
    : TaskQueueAnimatedPanel(GetHostMainWidget())
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 15px; color: #0092E3;}"));
    m_titleLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_textLabel = new QLabel(this);
    m_textLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_textLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(13, 9, 13, 5);
    layout->setSpacing(5);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_textLabel);
    // The button is outside the layout and placed by hand: at width 322 it sits at x 296 and,
    // being 24 wide, leaves 2 pixels at the right. It is raised because the labels were created
    // later and would stack above it.
    m_closeButton->move(width() - 26, 2);
    m_closeButton->raise();
    new UlvoWidgetShadow(this);
    m_titleLabel->setText(title);
    m_textLabel->setText(fileNameMode == 1 ? ElideFileName(text, m_textLabel->font()) : text);
    // Runs after both texts are set, so the height fits the wrapped text.
    adjustSize();
    m_closeButton->move(width() - 26, 2);
    StartAnimation();
}

void TaskQueueAnimatedPanel::StartAnimation()
{
    auto* fadeIn = new QTimeLine(kFadeInMs, this);
    fadeIn->setDirection(QTimeLine::Forward);
    fadeIn->setEasingCurve(QEasingCurve::Linear);
    connect(fadeIn, &QTimeLine::valueChanged, this, &TaskQueueAnimatedPanel::SlotFadeIn);
    m_fadeOut->setDirection(QTimeLine::Forward);
    m_fadeOut->setEasingCurve(QEasingCurve::Linear);
    connect(m_fadeOut, &QTimeLine::valueChanged, this, &TaskQueueAnimatedPanel::SlotFadeOut);
    connect(m_fadeOut, &QTimeLine::finished, this, &QObject::deleteLater);
    connect(m_closeButton, &QPushButton::clicked, this, &QObject::deleteLater);
    // The delay counts from here and includes the fade-in: 3000 ms gives about 2700 ms at full
    // opacity. With the time line as context object, the call is dropped if the panel is closed
    // and destroyed earlier.
    QTimer::singleShot(qMax(0, m_displayTime), m_fadeOut, [this] { m_fadeOut->start(); });
    fadeIn->start();
}

void TaskQueueAnimatedPanel::SlotFadeIn(qreal Factor)
{
    m_opacity->setOpacity(Factor);
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    // In a parent 1000 wide, x is 1000 - 322 - 15 = 663, and y runs from 15 to 55. The parent
    // width is read again at each tick, so a resize during the fade is followed.
    move(parentWidth - width() - kEdge, int(Factor * kSlide + kEdge));
    show();
    raise();
}

void TaskQueueAnimatedPanel::SlotFadeOut(qreal Factor)
{
    m_opacity->setOpacity(1 - Factor);
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    // Starts where the fade-in ended, at y 55, and moves right by one panel width: from x 663 to
    // 985 in the same example.
    move(int(width() * Factor + (parentWidth - width() - kEdge)), kEdge + kSlide);
}

void TaskQueueAnimatedPanel::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass gets its style sheet background and border only when it draws this
    // primitive itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

QString ElideFileName(const QString& path, const QFont& font, int width)
{
    const QString name = QFileInfo(path).fileName();
    // Splits at the first dot, so "archive.tar.gz" keeps ".tar.gz" whole and only "archive" is
    // wrapped or shortened.
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot);
    const QString base = dot < 0 ? name : name.left(dot);
    const QFontMetrics metrics(font);

    QStringList lines;
    QTextLayout layout(base, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (lines.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Setting the width decides how much text the line takes, so its start and length can be
        // read only afterwards.
        line.setLineWidth(width);
        lines.append(base.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines.append(QString());

    QString& last = lines.last();
    if (metrics.horizontalAdvance(last + suffix) <= width) {
        last += suffix;
    } else if (lines.size() == 1) {
        // A base of one line moves the suffix to the second: at width 290, a base of 270 and a
        // suffix of 30 do not fit together.
        lines.append(suffix);
    } else {
        // Both lines are taken, so the second gives way to the suffix: width 290 less 30 leaves
        // 260 for its text.
        const int room = width - int(std::ceil(metrics.horizontalAdvance(suffix)));
        last = metrics.elidedText(last, Qt::ElideRight, room) + suffix;
    }
    return lines.join(QLatin1Char('\n'));
}
