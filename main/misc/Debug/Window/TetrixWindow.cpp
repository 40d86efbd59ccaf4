/*
 * Sets up a two-player match: it creates both boards, their side panels and the buttons, and wires
 * the boards to each other. A row cleared on one board adds garbage to the other, and a lost round
 * shows the other as winner and raises its count. Keys arrive at this window and are offered to
 * both boards, which pick out their own.
 */
#include "main/misc/Debug/Window/TetrixWindow.h"

#include "main/misc/Debug/Window/TetrixBoard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <cstdlib>

TetrixWindow::TetrixWindow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    std::srand(unsigned(QTime(0, 0).secsTo(QTime::currentTime())));

    auto* layout = new QGridLayout(this);
    for (int player = 0; player < 2; ++player) {
        m_boards[player] = new TetrixBoard(player, this);
        m_nextPieces[player] = new QLabel(this);
        m_nextPieces[player]->setFrameStyle(QFrame::Box | QFrame::Raised);
        m_nextPieces[player]->setAlignment(Qt::AlignCenter);
        m_boards[player]->SetNextPieceLabel(m_nextPieces[player]);
        m_wins[player] = new QLCDNumber(2, this);
        m_wins[player]->setSegmentStyle(QLCDNumber::Filled);
        // Player 0's panel sits in column 0, left of the boards, and player 1's in column 3, right
        // of them; the boards take columns 1 and 2.
        const int column = player == 0 ? 0 : 3;
        layout->addWidget(CreateCaption(tr("NEXT")), 0, column);
        layout->addWidget(m_nextPieces[player], 1, column);
        layout->addWidget(CreateCaption(tr("WINS")), 2, column);
        layout->addWidget(m_wins[player], 3, column);
        layout->addWidget(m_boards[player], 0, player + 1, 6, 1);
    }
    m_pStartButton = new QPushButton(tr("&Start"), this);
    // With focus on a button, Space would press it instead of dropping player 0's piece.
    m_pStartButton->setFocusPolicy(Qt::NoFocus);
    m_pPauseButton = new QPushButton(tr("&Pause"), this);
    m_pPauseButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_pStartButton, 4, 3);
    layout->addWidget(m_pPauseButton, 5, 3);

    for (int player = 0; player < 2; ++player) {
        TetrixBoard* board = m_boards[player];
        TetrixBoard* other = m_boards[1 - player];
        connect(m_pStartButton, &QPushButton::clicked, board, &TetrixBoard::start);
        connect(m_pPauseButton, &QPushButton::clicked, board, &TetrixBoard::pause);
        connect(board, &TetrixBoard::SigAttack, other, &TetrixBoard::AddLine);
        connect(board, &TetrixBoard::SigGameOver, other, &TetrixBoard::Win);
        connect(board, &TetrixBoard::SigGameOver, this, [this, player] { AddWin(1 - player); });
    }

    setWindowTitle(tr("Tetrix Battle"));
    resize(1200, 605);
}

QLabel* TetrixWindow::CreateCaption(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return label;
}

void TetrixWindow::AddWin(int player)
{
    // The display itself holds the count; there is no separate variable, so showing anything else
    // there would change the score.
    m_wins[player]->display(m_wins[player]->intValue() + 1);
}

void TetrixWindow::keyPressEvent(QKeyEvent* event)
{
    for (TetrixBoard* board : m_boards)
        board->HandleKey(event);
    // Both boards are toggled or started together, so that neither plays on alone.
    if (event->key() == Qt::Key_P) {
        for (TetrixBoard* board : m_boards)
            board->pause();
    } else if (event->key() == Qt::Key_PageDown) {
        for (TetrixBoard* board : m_boards)
            board->start();
    }
}
