#pragma once
#include <QWidget>
#include <array>

class QLCDNumber;
class QLabel;
class QPushButton;
class TetrixBoard;

// The two-player game hidden in the debug window: two boards side by side sharing the
// keyboard, each with its next piece and its count of rounds won. Top-level, deleted on
// close. GUI thread only.
class TetrixWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TetrixWindow(QWidget* parent = nullptr);

    TetrixBoard* GetBoard(int player) const { return m_boards[player]; }
    QLCDNumber* GetWinsCounter(int player) const { return m_wins[player]; }
    QLabel* GetNextPieceLabel(int player) const { return m_nextPieces[player]; }
    QPushButton* GetStartButton() const { return m_pStartButton; }
    QPushButton* GetPauseButton() const { return m_pPauseButton; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* CreateCaption(const QString& text);
    void AddWin(int player);

    std::array<TetrixBoard*, 2> m_boards{};
    std::array<QLabel*, 2> m_nextPieces{};
    std::array<QLCDNumber*, 2> m_wins{};
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pPauseButton = nullptr;
};
