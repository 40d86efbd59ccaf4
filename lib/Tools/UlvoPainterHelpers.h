#pragma once
#include <QColor>

class QPainter;
class QWidget;

// Saves the painter's state; the destructor restores it. A null painter does nothing.
class PainterSaveGuard
{
public:
    explicit PainterSaveGuard(QPainter* painter);
    ~PainterSaveGuard();
    PainterSaveGuard(const PainterSaveGuard&) = delete;
    PainterSaveGuard& operator=(const PainterSaveGuard&) = delete;

private:
    QPainter* m_pPainter;
};

// Saves the painter, turns on smooth pixmap transformation and sets font weight, pixel
// size and (when valid) pen colour; the destructor restores the saved state.
class PainterStyleGuard
{
public:
    PainterStyleGuard(QPainter* painter, int weight, int pixelSize, const QColor& colour);
    ~PainterStyleGuard();
    PainterStyleGuard(const PainterStyleGuard&) = delete;
    PainterStyleGuard& operator=(const PainterStyleGuard&) = delete;

private:
    QPainter* m_pPainter;
};

void SetPainterFont(QPainter* painter, int weight, int pixelSize);
void SetPainterFontUnderline(QPainter* painter, bool on);
void SetPainterPenColor(QPainter* painter, const QColor& colour);

// Draws the style's plain-widget primitive, so that a style-sheet background shows on a
// plain widget subclass.
void DrawStyledBackground(QWidget* widget);
