#include "gui/Widget/Paint/UlvoStatusIcons.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QMovie>
#include <QPainter>
#include <QStyleOption>

UlvoMovieWidget::UlvoMovieWidget(const QString& path, QWidget* parent) : QWidget(parent)
{
    m_pMovie = new QMovie(ScalePath(path), QByteArray(), this);
    if (!m_pMovie->isValid()) {
        delete m_pMovie;
        m_pMovie = nullptr;
        return;
    }
    // Painted again when the movie shows its next frame, and once more when it stops (to clear
    // the last frame). A repaint asked for at every paint, as this widget did, kept the GUI
    // thread painting the widget and everything it lies over (a loading box's drop shadow
    // rendered and blurred again each time) as fast as it could, for as long as the movie ran.
    connect(m_pMovie, &QMovie::frameChanged, this, [this] { update(); });
    connect(m_pMovie, &QMovie::stateChanged, this, [this] { update(); });
}

void UlvoMovieWidget::Start()
{
    if (m_pMovie)
        m_pMovie->start();
}

void UlvoMovieWidget::Stop()
{
    if (m_pMovie)
        m_pMovie->stop();
}

bool UlvoMovieWidget::IsRunning() const
{
    return m_pMovie && m_pMovie->state() == QMovie::Running;
}

void UlvoMovieWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!IsRunning())
        return;
    const QPixmap frame = m_pMovie->currentPixmap();
    const int scale = GetImageScale();
    const QSize logical(qRound(double(frame.width()) / scale), qRound(double(frame.height()) / scale));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(QPoint((width() - logical.width()) / 2, (height() - logical.height()) / 2), logical),
                       frame);
}

UlvoInfoIcon::UlvoInfoIcon(QWidget* parent) : QWidget(parent)
{
    setFixedSize(24, 24);
}

void UlvoInfoIcon::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

UlvoProgressBar::UlvoProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(24);
    setValue(0);
    m_head = QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/ProgressBar/progress_head.png")));
    m_body = QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/ProgressBar/progress_body.png")));
    m_tail = QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/ProgressBar/progress_tail.png")));
}

int UlvoProgressBar::FillWidth(int width, int value, int minimum, int maximum)
{
    if (width <= 0 || maximum <= 0 || value < minimum || value <= 0)
        return 0;
    if (value >= maximum)
        return width;
    return int(double(width) / maximum * value);
}

void UlvoProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int scale = GetImageScale();
    const int W = width() - (isTextVisible() ? 46 : 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#C0C6CA"));
    painter.drawRoundedRect(QRect(0, 4, W, 16), 2, 2);

    const int F = FillWidth(W, value(), minimum(), maximum());
    const int tailWidth = m_tail.width() / scale;
    const bool nearEnd = F > 0 && W - F < tailWidth;
    const int headBodyWidth = nearEnd ? W - tailWidth : F;
    int x = 0;
    // Draws the left part of a piece, at most its logical width and what is left to cover.
    const auto drawPiece = [&](const QPixmap& piece, int limit) {
        const int logicalWidth = piece.width() / scale;
        const int w = qMin(logicalWidth, limit - x);
        if (w <= 0 || piece.isNull())
            return false;
        painter.drawPixmap(QRect(x, 4, w, piece.height() / scale), piece, QRect(0, 0, w * scale, piece.height()));
        x += w;
        return true;
    };
    if (F > 0 && drawPiece(m_head, headBodyWidth)) {
        while (x < headBodyWidth && drawPiece(m_body, headBodyWidth)) {
        }
        if (nearEnd)
            drawPiece(m_tail, F);
    }
    if (isTextVisible()) {
        QFont font = painter.font();
        font.setWeight(QFont::Normal);
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(QColor("#36434D"));
        painter.drawText(QRect(width() - 46, 0, 46, height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value()) + QLatin1Char('%'));
    }
}
