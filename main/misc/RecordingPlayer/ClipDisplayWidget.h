#pragma once
#include <QWidget>

class QLabel;

// The interval bar under the clip rows: 60 ticks over the recording and the chosen clip
// as a shaded span between two handles. A picture only: it takes no mouse input.
class ClipIntervalWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClipIntervalWidget(QWidget* parent = nullptr);
    // A negative offset or length shows no clip.
    void SetClip(int rangeStart, int rangeEnd, int offset, int length);

    bool HasClip() const { return m_hasClip; }
    int GetClipStartTick() const { return m_clipStartTick; }
    int GetClipEndTick() const { return m_clipEndTick; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_tickSpacing = 0;
    int m_clipStartTick = 0;
    int m_clipEndTick = 0;
    bool m_hasClip = false;
};

// The clip's length, the interval bar and the recording's first and last time.
// The owner sets the four times and calls Refresh. Widget owned by its Qt parent.
class ClipDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClipDisplayWidget(QWidget* parent = nullptr);
    void Refresh();

    int rangeStart = 0;
    int rangeEnd = 0;
    int clipStart = -1;
    int clipEnd = -1;

    QString GetLengthText() const;
    ClipIntervalWidget* GetBar() const { return m_pBar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_pLengthCaption;
    QLabel* m_pLengthLabel;
    QLabel* m_pFirstTimeLabel;
    QLabel* m_pLastTimeLabel;
    ClipIntervalWidget* m_pBar;
};
