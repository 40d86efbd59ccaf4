#pragma once
#include <QProgressBar>
#include <QWidget>

class QMovie;

// Paints an animated GIF (spinners) centred, at its logical size.
class UlvoMovieWidget : public QWidget
{
    Q_OBJECT
public:
    UlvoMovieWidget(const QString& path, QWidget* parent);
    void Start();
    void Stop();
    bool IsRunning() const;
    QMovie* GetMovie() const { return m_pMovie; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMovie* m_pMovie = nullptr;
};

// A 24 x 24 information icon that carries a tool tip; the image comes from the style sheet.
class UlvoInfoIcon : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoInfoIcon(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A progress bar painted from head, body and tail pieces, with an optional percentage.
class UlvoProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit UlvoProgressBar(QWidget* parent);

    // The width the pieces cover for a bar width (text area excluded); 0 for an empty
    // range or a value outside it, so a bar without range never divides by zero.
    static int FillWidth(int width, int value, int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_head;
    QPixmap m_body;
    QPixmap m_tail;
};
