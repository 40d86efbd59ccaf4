#pragma once
#include <QBasicTimer>
#include <QFrame>
#include <QPointer>
#include <array>
#include <functional>

class QKeyEvent;
class QLabel;

// A falling piece: its shape (0 none, 1-7) and the offsets of its four cells. A cell with
// offset (dx, dy) at position (column, row) sits at column + dx, row - dy.
struct TetrixPiece
{
    int shape = 0;
    std::array<QPoint, 4> cells{};

    static TetrixPiece OfShape(int shape);
    TetrixPiece Rotated() const;
    int MinX() const;
    int MaxX() const;
    int MinY() const;
    int MaxY() const;
};

// One player's board of the hidden game: 10 columns by 22 rows, row 0 at the bottom. Rows
// it clears are sent to the opponent as garbage rows (SigAttack); a piece that cannot enter
// ends the round (SigGameOver). Keys come from the game window. GUI thread only.
class TetrixBoard : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kWidth = 10;
    static constexpr int kHeight = 22;
    static constexpr int kGarbage = 8;

    explicit TetrixBoard(int player, QWidget* parent = nullptr);

    void SetNextPieceLabel(QLabel* label);
    // Acts on this player's keys while a round runs; other keys are ignored.
    void HandleKey(const QKeyEvent* event);
    // Where random numbers come from (std::rand by default).
    void SetRandomSource(std::function<int()> source) { m_random = std::move(source); }

    int GetPlayer() const { return m_nPlayer; }
    int CellAt(int column, int row) const { return m_cells[row * kWidth + column]; }
    void SetCellAt(int column, int row, int shape) { m_cells[row * kWidth + column] = shape; }
    const TetrixPiece& GetCurrentPiece() const { return m_current; }
    const TetrixPiece& GetNextPiece() const { return m_next; }
    QPoint GetPiecePos() const { return QPoint(m_nCurX, m_nCurY); }
    bool IsStarted() const { return m_blStarted; }
    bool IsPaused() const { return m_blPaused; }
    bool IsWaiting() const { return m_blWaiting; }
    int GetScore() const { return m_nScore; }
    int GetLevel() const { return m_nLevel; }
    int GetLinesRemoved() const { return m_nLinesRemoved; }
    int GetPiecesDropped() const { return m_nPiecesDropped; }
    // The tick of the running timer in milliseconds (0 while stopped).
    int GetTickMs() const { return m_timer.isActive() ? m_nTickMs : 0; }
    QLabel* GetOverlay() const { return m_pOverlay; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void scoreChanged(int score);
    void levelChanged(int level);
    void linesRemovedChanged(int numLines);
    void SigAttack();
    void SigGameOver();

public slots:
    void start();
    void pause();
    void AddLine();
    void Win();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int Random();
    int LevelTickMs() const { return 1600 / (m_nLevel + 1); }
    void StartTimer(int ms);
    bool Fits(const TetrixPiece& piece, int column, int row) const;
    bool TryMove(const TetrixPiece& piece, int column, int row);
    void OneLineDown();
    void DropDown();
    void PieceDropped(int dropHeight);
    void RemoveFullLines();
    void NewPiece();
    void ShowNextPiece();
    void ShowOverlay(const QString& text, const QString& style);
    void DrawSquare(QPainter& painter, int x, int y, int width, int height, int shape, int alpha) const;
    int SquareWidth() const { return contentsRect().width() / kWidth; }
    int SquareHeight() const { return contentsRect().height() / kHeight; }

    int m_nPlayer = 0;
    std::array<int, kWidth * kHeight> m_cells{};
    TetrixPiece m_current;
    TetrixPiece m_next;
    int m_nCurX = 0;
    int m_nCurY = 0;
    bool m_blStarted = false;
    bool m_blPaused = false;
    bool m_blWaiting = false;
    bool m_blHit = false;
    int m_nPiecesDropped = 0;
    int m_nLinesRemoved = 0;
    int m_nScore = 0;
    int m_nLevel = 0;
    int m_nTickMs = 0;
    QBasicTimer m_timer;
    QPointer<QLabel> m_pNextPieceLabel;
    QLabel* m_pOverlay = nullptr;
    std::function<int()> m_random;
};
