/*
 * Runs one player's side of a falling-block game on a grid of ints, where 0 is empty, 1 to 7 a
 * landed shape and 8 garbage. Timer ticks and keys both move the piece through TryMove, which asks
 * Fits and changes nothing on refusal. When a piece can sink no further, PieceDropped writes it
 * into the grid, RemoveFullLines clears rows, and NewPiece follows at once or, after a clear, on
 * the next tick. During that wait the current piece has shape 0, which keys, falling and painting
 * treat as nothing to do.
 */
#include "main/misc/Debug/Window/TetrixBoard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

namespace {

// Indexed by shape number; entry 0 is the empty piece. Entry 3, the upright bar, reaches one cell
// above its centre and two below.
const std::array<std::array<QPoint, 4>, 8> kShapeCells = {{
    {{QPoint(0, 0), QPoint(0, 0), QPoint(0, 0), QPoint(0, 0)}},
    {{QPoint(0, -1), QPoint(0, 0), QPoint(-1, 0), QPoint(-1, 1)}},
    {{QPoint(0, -1), QPoint(0, 0), QPoint(1, 0), QPoint(1, 1)}},
    {{QPoint(0, -1), QPoint(0, 0), QPoint(0, 1), QPoint(0, 2)}},
    {{QPoint(-1, 0), QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}},
    {{QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}},
    {{QPoint(-1, -1), QPoint(0, -1), QPoint(0, 0), QPoint(0, 1)}},
    {{QPoint(1, -1), QPoint(0, -1), QPoint(0, 0), QPoint(0, 1)}},
}};

QColor ShapeColor(int shape)
{
    static const char* const colors[] = {"#000000", "#CC6666", "#66CC66", "#6666CC", "#CCCC66",
                                         "#CC66CC", "#66CCCC", "#DAAA00", "#34495E"};
    return QColor(QLatin1String(colors[shape >= 0 && shape <= 8 ? shape : 0]));
}

constexpr int kSquareShape = 5;
constexpr int kLineClearMs = 500;

} // namespace

TetrixPiece TetrixPiece::OfShape(int shape)
{
    TetrixPiece piece;
    piece.shape = shape >= 1 && shape <= 7 ? shape : 0;
    piece.cells = kShapeCells[piece.shape];
    return piece;
}

// Turns the piece a quarter clockwise on screen by mapping (x, y) to (-y, x): the cell above the
// centre, (0, -1), becomes (1, 0), to its right. The result is a copy, so TryMove can refuse the
// turn and leave the current piece as it was.
TetrixPiece TetrixPiece::Rotated() const
{
    // The square lies to one side of its centre, so turning it would shift it a column left: (1,
    // 1) would become (-1, 1).
    if (shape == kSquareShape)
        return *this;
    TetrixPiece turned = *this;
    for (QPoint& cell : turned.cells)
        cell = QPoint(-cell.y(), cell.x());
    return turned;
}

int TetrixPiece::MinX() const
{
    return std::min_element(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); })->x();
}

int TetrixPiece::MaxX() const
{
    return std::max_element(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); })->x();
}

int TetrixPiece::MinY() const
{
    return std::min_element(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); })->y();
}

int TetrixPiece::MaxY() const
{
    return std::max_element(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); })->y();
}

TetrixBoard::TetrixBoard(int player, QWidget* parent) : QFrame(parent), m_nPlayer(player)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    m_pOverlay = new QLabel(this);
    m_pOverlay->setAlignment(Qt::AlignCenter);
    m_pOverlay->hide();
}

void TetrixBoard::SetNextPieceLabel(QLabel* label)
{
    m_pNextPieceLabel = label;
}

QSize TetrixBoard::sizeHint() const
{
    return QSize(kWidth * 15 + frameWidth() * 2, kHeight * 15 + frameWidth() * 2);
}

QSize TetrixBoard::minimumSizeHint() const
{
    return QSize(kWidth * 5 + frameWidth() * 2, kHeight * 5 + frameWidth() * 2);
}

// Folds negative values into 0 and up, since callers take a remainder to pick a column or shape.
// Adding 1 before negating avoids overflow: the lowest int becomes the highest, and -1 becomes 0.
int TetrixBoard::Random()
{
    const int value = m_random ? m_random() : std::rand();
    return value < 0 ? -(value + 1) : value;
}

void TetrixBoard::StartTimer(int ms)
{
    m_nTickMs = ms;
    m_timer.start(ms, this);
}

// The empty-piece test also drops keys during the wait after a clear. Player 0 uses the letter
// keys and Space, the other player the arrows, End and the keypad's Enter.
void TetrixBoard::HandleKey(const QKeyEvent* event)
{
    if (!m_blStarted || m_blPaused || m_current.shape == 0)
        return;
    const int key = event->key();
    const bool first = m_nPlayer == 0;
    const bool keypadEnter = key == Qt::Key_Enter && (event->modifiers() & Qt::KeypadModifier);
    if (key == (first ? Qt::Key_A : Qt::Key_Left))
        TryMove(m_current, m_nCurX - 1, m_nCurY);
    else if (key == (first ? Qt::Key_D : Qt::Key_Right))
        TryMove(m_current, m_nCurX + 1, m_nCurY);
    else if (key == (first ? Qt::Key_W : Qt::Key_Up))
        TryMove(m_current.Rotated(), m_nCurX, m_nCurY);
    else if (key == (first ? Qt::Key_S : Qt::Key_Down))
        OneLineDown();
    else if (first ? key == Qt::Key_Space : (key == Qt::Key_End || keypadEnter))
        DropDown();
}

// Does nothing while paused, but restarts a round that is already running. m_next is not reset, so
// a piece drawn in an earlier round comes first here.
void TetrixBoard::start()
{
    if (m_blPaused)
        return;
    m_blStarted = true;
    m_blPaused = false;
    m_blWaiting = false;
    m_nLinesRemoved = 0;
    m_nPiecesDropped = 0;
    m_nScore = 0;
    m_nLevel = 1;
    m_cells.fill(0);
    m_pOverlay->hide();
    emit linesRemovedChanged(m_nLinesRemoved);
    emit scoreChanged(m_nScore);
    emit levelChanged(m_nLevel);
    NewPiece();
    // A round can end in its first spawn; the timer then stays stopped.
    if (m_blStarted)
        StartTimer(LevelTickMs());
}

// Resuming starts a full level tick, not the time that was left. m_blWaiting survives the pause,
// so after a clear the first tick still brings in the new piece.
void TetrixBoard::pause()
{
    if (!m_blStarted)
        return;
    m_blPaused = !m_blPaused;
    if (m_blPaused)
        m_timer.stop();
    else
        StartTimer(LevelTickMs());
    update();
}

// Pushes the grid up one row and fills row 0 with garbage except for one random hole. The top row
// is lost, and the falling piece keeps its position.
void TetrixBoard::AddLine()
{
    // Runs from the top down so that each row is copied before it is overwritten.
    for (int row = kHeight - 1; row > 0; --row)
        for (int column = 0; column < kWidth; ++column)
            SetCellAt(column, row, CellAt(column, row - 1));
    const int hole = Random() % kWidth;
    for (int column = 0; column < kWidth; ++column)
        SetCellAt(column, 0, column == hole ? 0 : kGarbage);
    m_blHit = true;
    update();
}

void TetrixBoard::Win()
{
    m_timer.stop();
    m_blStarted = false;
    ShowOverlay(tr("WINNER"), QStringLiteral("QLabel{font:24px; background-color:rgba(0,0,0,200); color:white;}"));
}

void TetrixBoard::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    if (m_blWaiting) {
        m_blWaiting = false;
        NewPiece();
        // The timer still runs at kLineClearMs here, so it has to go back to the level's tick.
        if (m_blStarted)
            StartTimer(LevelTickMs());
    } else {
        OneLineDown();
    }
}

// Tests that all four cells are on the board and free. The bounds come before CellAt, because an x
// of 10 would otherwise read the first cell of the row above.
bool TetrixBoard::Fits(const TetrixPiece& piece, int column, int row) const
{
    for (const QPoint& cell : piece.cells) {
        const int x = column + cell.x();
        const int y = row - cell.y();
        if (x < 0 || x >= kWidth || y < 0 || y >= kHeight || CellAt(x, y) != 0)
            return false;
    }
    return true;
}

bool TetrixBoard::TryMove(const TetrixPiece& piece, int column, int row)
{
    if (!Fits(piece, column, row))
        return false;
    m_current = piece;
    m_nCurX = column;
    m_nCurY = row;
    update();
    return true;
}

void TetrixBoard::OneLineDown()
{
    if (m_current.shape == 0)
        return;
    if (!TryMove(m_current, m_nCurX, m_nCurY - 1))
        PieceDropped(0);
}

void TetrixBoard::DropDown()
{
    int dropHeight = 0;
    while (TryMove(m_current, m_nCurX, m_nCurY - 1))
        ++dropHeight;
    PieceDropped(dropHeight);
}

// Locks the piece into the grid, scores it and moves on. The 35th piece raises the level from 1 to
// 2, which takes the tick from 1600 / 2 = 800 ms to 1600 / 3 = 533 ms.
void TetrixBoard::PieceDropped(int dropHeight)
{
    for (const QPoint& cell : m_current.cells) {
        const int x = m_nCurX + cell.x();
        const int y = m_nCurY - cell.y();
        // A garbage row can rise into the falling piece; what lies outside the board is lost.
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
            SetCellAt(x, y, m_current.shape);
    }
    ++m_nPiecesDropped;
    if (m_nPiecesDropped % 35 == 0) {
        ++m_nLevel;
        StartTimer(LevelTickMs());
        emit levelChanged(m_nLevel);
    }
    m_nScore += dropHeight + 7;
    emit scoreChanged(m_nScore);
    // Comes after the level-up, whose StartTimer would otherwise replace the wait set for a clear.
    RemoveFullLines();
    if (!m_blWaiting)
        NewPiece();
}

void TetrixBoard::RemoveFullLines()
{
    int removed = 0;
    // Going from the top down, the rows above have already been found not full or been removed, so
    // what slides into this row needs no second check.
    for (int row = kHeight - 1; row >= 0; --row) {
        bool full = true;
        for (int column = 0; column < kWidth && full; ++column)
            full = CellAt(column, row) != 0;
        if (!full)
            continue;
        ++removed;
        emit SigAttack();
        for (int above = row; above < kHeight - 1; ++above)
            for (int column = 0; column < kWidth; ++column)
                SetCellAt(column, above, CellAt(column, above + 1));
        for (int column = 0; column < kWidth; ++column)
            SetCellAt(column, kHeight - 1, 0);
    }
    if (removed == 0)
        return;
    m_nLinesRemoved += removed;
    m_nScore += 10 * removed;
    emit linesRemovedChanged(m_nLinesRemoved);
    emit scoreChanged(m_nScore);
    StartTimer(kLineClearMs);
    m_blWaiting = true;
    m_current = TetrixPiece();
    update();
}

void TetrixBoard::NewPiece()
{
    // The first piece of a board has no next piece yet: draw one.
    if (m_next.shape == 0)
        m_next = TetrixPiece::OfShape(1 + Random() % 7);
    m_current = m_next;
    m_next = TetrixPiece::OfShape(1 + Random() % 7);
    ShowNextPiece();
    m_nCurX = 6;
    // Puts the piece's highest cell on the top row: the bar has MinY -1, so its centre starts on
    // row 20 and its top cell on 21.
    m_nCurY = kHeight - 1 + m_current.MinY();
    if (!TryMove(m_current, m_nCurX, m_nCurY)) {
        // The round's state is settled before SigGameOver, because directly connected slots run
        // inside the emit.
        m_current = TetrixPiece();
        m_timer.stop();
        m_blStarted = false;
        ShowOverlay(tr("LOSER"), QStringLiteral("QLabel{font:24px; background-color:rgba(0,0,0,200); color:red;}"));
        emit SigGameOver();
    }
}

void TetrixBoard::ShowNextPiece()
{
    if (!m_pNextPieceLabel)
        return;
    const int dx = m_next.MaxX() - m_next.MinX() + 1;
    const int dy = m_next.MaxY() - m_next.MinY() + 1;
    // At least one pixel, since a painter cannot open the empty pixmap that a very small board
    // would give.
    const int width = std::max(1, SquareWidth());
    const int height = std::max(1, SquareHeight());
    QPixmap pixmap(dx * width, dy * height);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), m_pNextPieceLabel->palette().window());
    for (const QPoint& cell : m_next.cells)
        DrawSquare(painter, (cell.x() - m_next.MinX()) * width, (cell.y() - m_next.MinY()) * height, width, height,
                   m_next.shape, 255);
    painter.end();
    m_pNextPieceLabel->setPixmap(pixmap);
}

void TetrixBoard::ShowOverlay(const QString& text, const QString& style)
{
    m_pOverlay->setText(text);
    m_pOverlay->setStyleSheet(style);
    m_pOverlay->setAlignment(Qt::AlignCenter);
    m_pOverlay->setGeometry(rect());
    m_pOverlay->raise();
    m_pOverlay->show();
}

void TetrixBoard::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect rect = contentsRect();
    if (m_blPaused)
        painter.fillRect(rect, QColor(QStringLiteral("#85929E")));
    if (m_blHit) {
        painter.fillRect(rect, QColor(QStringLiteral("#A52A2A")));
        m_blHit = false;
    }
    const int width = SquareWidth();
    const int height = SquareHeight();
    // Whole-pixel cells can leave a remainder; it goes to the top, so that row 0 stays at the
    // bottom edge.
    const int top = rect.bottom() - kHeight * height;
    for (int line = 0; line < kHeight; ++line) {
        const int row = kHeight - line - 1;
        for (int column = 0; column < kWidth; ++column) {
            const int shape = CellAt(column, row);
            if (shape != 0)
                DrawSquare(painter, rect.left() + column * width, top + line * height, width, height, shape, 255);
        }
    }
    if (m_current.shape == 0)
        return;
    // Finds where a drop would land, using the same test as DropDown, to draw a faint copy there.
    int previewY = m_nCurY;
    while (Fits(m_current, m_nCurX, previewY - 1))
        --previewY;
    for (const QPoint& cell : m_current.cells) {
        const int x = m_nCurX + cell.x();
        // Once the piece rests, both rows are equal and both squares are drawn opaque.
        for (int y : {m_nCurY - cell.y(), previewY - cell.y()}) {
            const int alpha = y == m_nCurY - cell.y() ? 255 : 100;
            DrawSquare(painter, rect.left() + x * width, top + (kHeight - y - 1) * height, width, height,
                       m_current.shape, alpha);
        }
    }
}

void TetrixBoard::DrawSquare(QPainter& painter, int x, int y, int width, int height, int shape, int alpha) const
{
    QColor color = ShapeColor(shape);
    color.setAlpha(alpha);
    painter.fillRect(x + 1, y + 1, width - 2, height - 2, color);
    painter.setPen(color.lighter(150));
    painter.drawLine(x, y + height - 1, x, y);
    painter.drawLine(x, y, x + width - 1, y);
    painter.setPen(color.darker(200));
    painter.drawLine(x + 1, y + height - 1, x + width - 1, y + height - 1);
    painter.drawLine(x + width - 1, y + height - 1, x + width - 1, y + 1);
}
