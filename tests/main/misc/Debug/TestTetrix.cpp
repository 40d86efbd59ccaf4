// The hidden two-player game: garbage rows for cleared rows, the level and tick after 35
// pieces, pausing both boards, and the end of a round with its winner, loser and count.
#include "main/misc/Debug/Window/DebugKeys.h"
#include "main/misc/Debug/Window/TetrixBoard.h"
#include "main/misc/Debug/Window/TetrixWindow.h"
#include "main/misc/Debug/Window/UlvoDebugWidget.h"

#include <QApplication>
#include <QLCDNumber>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Always the same number: shape 1 + n % 7, garbage hole n % 10.
std::function<int()> Fixed(int n)
{
    // The number is captured by value, because the function object lives on in the board after
    // this call has returned.
    return [n] { return n; };
}

// Called between drops to take settled cells away. It writes 0 through SetCellAt, the same value
// CellAt gives for a free cell.
void Clear(TetrixBoard* board)
{
    for (int row = 0; row < TetrixBoard::kHeight; ++row)
        for (int column = 0; column < TetrixBoard::kWidth; ++column)
            board->SetCellAt(column, row, 0);
}

// Garbage cells count like piece cells, since both are nonzero. In a ten-column row with one hole
// the result is 9.
int Filled(const TetrixBoard* board, int row)
{
    int count = 0;
    for (int column = 0; column < TetrixBoard::kWidth; ++column)
        count += board->CellAt(column, row) != 0;
    return count;
}

// Reads the colour from a fresh rendering: grab() paints the widget into a pixmap on the spot, so
// the caller need not wait for a paint event. The point is taken inside contentsRect() so that the
// frame is not what gets measured.
QColor PixelAtTop(TetrixBoard* board)
{
    const QImage image = board->grab().toImage();
    const QRect contents = board->contentsRect();
    // Column 0 near the top: no piece of these rounds is there.
    return image.pixelColor(contents.left() + 3, contents.top() + 3);
}

// Both random sources are set before a round can start, so the first piece already comes from
// them. The caller has to get rid of the window, either by closing it (it deletes itself then) or
// by holding it in a smart pointer and never closing it.
TetrixWindow* NewGame()
{
    auto* window = new TetrixWindow;
    window->GetBoard(0)->SetRandomSource(Fixed(2)); // shape 3: the straight piece
    window->GetBoard(1)->SetRandomSource(Fixed(3)); // shape 4, garbage hole in column 3
    window->show();
    return window;
}

} // namespace

// Each slot builds its own window or boards and shares nothing with the others, so they can run in
// any order or alone.
class TestTetrix : public QObject
{
    Q_OBJECT
private slots:
    void WindowLayout();
    void TwoRowsSendTwoGarbageRows();
    void GarbageRowPushesTheStackUp();
    void ThirtyFifthPieceRaisesTheLevel();
    void PauseKeyGreysBothBoards();
    void BlockedSpawnEndsTheRound();
    void SequenceOpensTheGame();
};

void TestTetrix::WindowLayout()
{
    // A guarded pointer and not an owning one: close() makes the window delete itself, and an
    // owner would delete it a second time.
    QPointer<TetrixWindow> window = NewGame();
    QCOMPARE(window->windowTitle(), QStringLiteral("Tetrix Battle"));
    QCOMPARE(window->size(), QSize(1200, 605));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // A focused button takes Space as a click, and Space is the drop key of board 0. Without focus
    // on button or boards the keys stay with the window.
    QCOMPARE(window->GetStartButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window->GetBoard(0)->focusPolicy(), Qt::NoFocus);
    // QRect::right() is the last column inside the rectangle, so a strict comparison already means
    // that the two do not overlap.
    QVERIFY(window->GetBoard(0)->geometry().right() < window->GetBoard(1)->geometry().left());
    QVERIFY(window->GetNextPieceLabel(0)->geometry().right() < window->GetBoard(0)->geometry().left());
    QVERIFY(window->GetWinsCounter(1)->geometry().left() > window->GetBoard(1)->geometry().right());
    // The frame is on both sides, hence twice its width. What remains is 15 pixels a column for
    // the hint (150 / 10) and 5 for the minimum (50 / 10).
    const int frame = window->GetBoard(0)->frameWidth() * 2;
    QCOMPARE(window->GetBoard(0)->sizeHint(), QSize(150 + frame, 330 + frame));
    QCOMPARE(window->GetBoard(0)->minimumSizeHint(), QSize(50 + frame, 110 + frame));
    window->close();
    // The deletion is deferred to the event loop, which this macro keeps running while it waits.
    QTRY_VERIFY(window.isNull());
}

void TestTetrix::TwoRowsSendTwoGarbageRows()
{
    std::unique_ptr<TetrixWindow> window(NewGame());
    TetrixBoard* board = window->GetBoard(0);
    TetrixBoard* other = window->GetBoard(1);
    window->GetStartButton()->click();
    QVERIFY(board->IsStarted() && other->IsStarted());
    QCOMPARE(board->GetCurrentPiece().shape, 3);
    QCOMPARE(board->GetTickMs(), 800);
    // Two bottom rows full but for the spawn column.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < TetrixBoard::kWidth; ++column)
            if (column != 6)
                board->SetCellAt(column, row, 1);
    // A marker in the opponent's bottom row, to show later how far its stack was pushed up.
    other->SetCellAt(0, 0, 2);
    // A spy records just what is emitted after its creation, so both have to exist before the
    // drop.
    QSignalSpy attacks(board, &TetrixBoard::SigAttack);
    QSignalSpy lines(board, &TetrixBoard::linesRemovedChanged);
    // The straight piece falls until its lowest cell is on row 0.
    const int dropHeight = board->GetPiecePos().y() - 2;
    // The key is handled before keyClick returns, so the results can be compared without waiting.
    QTest::keyClick(window.get(), Qt::Key_Space);
    // One signal for each cleared row, not one for the drop.
    QCOMPARE(attacks.count(), 2);
    QCOMPARE(board->GetLinesRemoved(), 2);
    QCOMPARE(lines.last().first().toInt(), 2);
    // If the piece started at y 20, it would fall 18 rows and the score would be 18 + 7 + 20 = 45.
    QCOMPARE(board->GetScore(), dropHeight + 7 + 20);
    // Clearing rows puts a pause before the next piece: meanwhile there is no current piece (shape
    // 0) and the tick is 500 in place of 800.
    QVERIFY(board->IsWaiting());
    QCOMPARE(board->GetCurrentPiece().shape, 0);
    QCOMPARE(board->GetTickMs(), 500);
    // What was left of the straight piece dropped two rows.
    QCOMPARE(board->CellAt(6, 0), 3);
    QCOMPARE(board->CellAt(6, 1), 3);
    // The piece stood in column 6 on rows 0 to 3. Rows 0 and 1 were cleared, so its cells from
    // rows 2 and 3 now lie on rows 0 and 1, alone in their rows.
    QCOMPARE(Filled(board, 0), 1);
    // The opponent got two garbage rows, each with one hole, under its own stack.
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(Filled(other, row), 9);
        QCOMPARE(other->CellAt(3, row), 0);
        QCOMPARE(other->CellAt(5, row), TetrixBoard::kGarbage);
    }
    // The marker kept its value and moved from row 0 to row 2, one row for each garbage row.
    QCOMPARE(other->CellAt(0, 2), 2);
    // After the pause the next piece comes at the level's tick.
    QTRY_VERIFY_WITH_TIMEOUT(!board->IsWaiting(), 10000);
    QCOMPARE(board->GetCurrentPiece().shape, 3);
}

void TestTetrix::GarbageRowPushesTheStackUp()
{
    // A board without a window and without a started round: AddLine works on the cells alone.
    TetrixBoard board(1);
    // The hole is in column 17 % 10 = 7.
    board.SetRandomSource(Fixed(17));
    board.SetCellAt(2, 0, 5);
    board.SetCellAt(2, 1, 6);
    // A cell in the top row has nowhere to go and is lost in the push.
    board.SetCellAt(9, TetrixBoard::kHeight - 1, 4);
    board.AddLine();
    QCOMPARE(board.CellAt(2, 1), 5);
    QCOMPARE(board.CellAt(2, 2), 6);
    QCOMPARE(board.CellAt(9, TetrixBoard::kHeight - 1), 0);
    QCOMPARE(Filled(&board, 0), 9);
    QCOMPARE(board.CellAt(7, 0), 0);
    board.AddLine();
    // The 6 began on row 1 and has been pushed twice. The first garbage row is now row 1 and still
    // has its nine cells.
    QCOMPARE(board.CellAt(2, 3), 6);
    QCOMPARE(Filled(&board, 1), 9);
}

void TestTetrix::ThirtyFifthPieceRaisesTheLevel()
{
    TetrixBoard board(0);
    board.SetRandomSource(Fixed(4)); // the square: never clears a row on an empty board
    QSignalSpy levels(&board, &TetrixBoard::levelChanged);
    board.start();
    // Starting a round announces level 1, so the spy holds one signal before any piece has
    // dropped.
    QCOMPARE(levels.count(), 1);
    // The level is read before each drop: at piece 35 there are 34 pieces down and it must still
    // be 1.
    for (int piece = 1; piece <= 35; ++piece) {
        QCOMPARE(board.GetLevel(), 1);
        QKeyEvent drop(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        board.HandleKey(&drop);
        // Thirty-five squares in the same columns would stand 70 rows high. Without clearing, the
        // stack would block the spawn and end the round long before the level rises.
        Clear(&board);
        QCOMPARE(board.GetPiecesDropped(), piece);
        if (piece < 35)
            QCOMPARE(board.GetTickMs(), 800);
    }
    QCOMPARE(board.GetLevel(), 2);
    QCOMPARE(board.GetTickMs(), 533);
    // One signal from start() and one from the 35th piece, none in between.
    QCOMPARE(levels.count(), 2);
    QCOMPARE(levels.last().first().toInt(), 2);
    // The other player's keys do nothing here.
    const QPoint pos = board.GetPiecePos();
    // The board was made for player 0, who moves left with A. The left arrow must leave the piece
    // where it is.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    board.HandleKey(&left);
    QCOMPARE(board.GetPiecePos(), pos);
    QKeyEvent mine(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    board.HandleKey(&mine);
    QCOMPARE(board.GetPiecePos(), pos - QPoint(1, 0));
}

void TestTetrix::PauseKeyGreysBothBoards()
{
    std::unique_ptr<TetrixWindow> window(NewGame());
    // Page Down starts a round just as the start button does.
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    QVERIFY(window->GetBoard(0)->IsStarted() && window->GetBoard(1)->IsStarted());
    QTest::keyClick(window.get(), Qt::Key_P);
    for (int player = 0; player < 2; ++player) {
        TetrixBoard* board = window->GetBoard(player);
        QVERIFY(board->IsPaused());
        // A tick of 0 stands for a stopped timer, so no piece can fall during the pause.
        QCOMPARE(board->GetTickMs(), 0);
        QCOMPARE(PixelAtTop(board), QColor(QStringLiteral("#85929E")));
    }
    // Keys do nothing while paused.
    const QPoint pos = window->GetBoard(1)->GetPiecePos();
    // The arrow is tried on board 1, because board 0 moves with other keys and would prove
    // nothing.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(window->GetBoard(1)->GetPiecePos(), pos);
    QTest::keyClick(window.get(), Qt::Key_P);
    for (int player = 0; player < 2; ++player) {
        TetrixBoard* board = window->GetBoard(player);
        QVERIFY(!board->IsPaused());
        QCOMPARE(board->GetTickMs(), 800);
        QVERIFY(PixelAtTop(board) != QColor(QStringLiteral("#85929E")));
    }
}

void TestTetrix::BlockedSpawnEndsTheRound()
{
    std::unique_ptr<TetrixWindow> window(NewGame());
    TetrixBoard* loser = window->GetBoard(1);
    TetrixBoard* winner = window->GetBoard(0);
    window->GetStartButton()->click();
    // Fill board 1 up to the top but leave column 0 free, so no row is cleared: the piece
    // is placed where it is and the next one has no room.
    for (int row = 0; row < TetrixBoard::kHeight; ++row)
        for (int column = 1; column < TetrixBoard::kWidth; ++column)
            loser->SetCellAt(column, row, 2);
    QSignalSpy over(loser, &TetrixBoard::SigGameOver);
    // End drops the piece of board 1, as Space does for board 0.
    QTest::keyClick(window.get(), Qt::Key_End);
    QCOMPARE(over.count(), 1);
    QVERIFY(!loser->IsStarted());
    // One blocked board ends the round for both, and both ticks go to 0.
    QVERIFY(!winner->IsStarted());
    QCOMPARE(loser->GetCurrentPiece().shape, 0);
    QCOMPARE(loser->GetTickMs(), 0);
    QCOMPARE(winner->GetTickMs(), 0);
    QVERIFY(loser->GetOverlay()->isVisible());
    QCOMPARE(loser->GetOverlay()->text(), QStringLiteral("LOSER"));
    QVERIFY(loser->GetOverlay()->styleSheet().contains(QStringLiteral("color:red;")));
    QCOMPARE(winner->GetOverlay()->text(), QStringLiteral("WINNER"));
    QVERIFY(winner->GetOverlay()->isVisible());
    QVERIFY(winner->GetOverlay()->styleSheet().contains(QStringLiteral("color:white;")));
    // The win is counted for the player whose opponent was blocked.
    QCOMPARE(window->GetWinsCounter(0)->intValue(), 1);
    QCOMPARE(window->GetWinsCounter(1)->intValue(), 0);
    // A new round hides the overlays and keeps the count.
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    QVERIFY(!loser->GetOverlay()->isVisible());
    QVERIFY(loser->IsStarted());
    QCOMPARE(window->GetWinsCounter(0)->intValue(), 1);
}

void TestTetrix::SequenceOpensTheGame()
{
    UlvoDebugWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    for (int key : DebugGameSequence.mid(0, 5))
        QTest::keyClick(&widget, Qt::Key(key));
    // Five keys alone change nothing. The last one hides the widget and opens the game.
    QVERIFY(widget.isVisible());
    QTest::keyClick(&widget, Qt::Key(DebugGameSequence.last()));
    QVERIFY(!widget.isVisible());
    TetrixWindow* game = nullptr;
    // The test gets no pointer to the new game, so it looks for it among the top-level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TetrixWindow*>(top))
            game = found;
    QVERIFY(game);
    QVERIFY(game->isVisible());
    QVERIFY(!game->parentWidget());
    // With no parent to delete it, the game has to go by its own close().
    QPointer<TetrixWindow> guard = game;
    game->close();
    QTRY_VERIFY(guard.isNull());
}

// Lets a test runner create the object without seeing the class, which is private to this source.
// The caller owns the result.
QObject* NewTestTetrix()
{
    return new TestTetrix;
}

#include "TestTetrix.moc"
