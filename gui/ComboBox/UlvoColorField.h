#pragma once
#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Window/Host/UlvoRelayConnection.h"

#include <QFrame>
#include <QList>
#include <QMetaObject>

class QEvent;
class QPushButton;

// One swatch of the colour picker: an 18 x 18 frame around a 12 x 12 coloured button.
class ColorFrame : public QFrame
{
    Q_OBJECT
public:
    ColorFrame(const QString& color, QWidget* parent);
    QString GetColor() const { return m_strColor.toUpper(); }
    QPushButton* GetSwatch() const { return m_pSwatch; }

signals:
    void SigColorChanged(QString strColor);

public slots:
    void SlotChangeColor();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_strColor;
    QPushButton* m_pSwatch;
};

// A grid of colour swatches from a fixed 40-colour palette; reports the chosen colour in
// upper case.
class UlvoColorPicker : public QWidget
{
    Q_OBJECT
public:
    UlvoColorPicker(QWidget* parent, int rows, int columns);
    void SelectColor(const QString& color);
    const QList<ColorFrame*>& GetFrames() const { return m_frames; }

signals:
    void SigColorChanged(QString strColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nRowCount;
    int m_nColumnCount;
    QList<ColorFrame*> m_frames;
};

// A 190 px field for a colour text ("#RRGGBB"), checked by a colour line edit; a press on
// its arrow area opens a swatch picker right under it, a sibling of the field. The colour
// text itself is what is committed and reverted. GUI thread.
class UlvoColorField : public UlvoEditableComboBox
{
    Q_OBJECT
public:
    explicit UlvoColorField(QWidget* parent);
    ~UlvoColorField() override;

    void SetColor(const QString& color);
    void SetText(const QString& text);
    bool IsLegal() const;
    int Validate();
    UlvoLineEdit* GetColorEdit() const { return m_pColorEdit; }
    UlvoColorPicker* GetPicker() const { return m_pPicker; }
    QWidget* GetPickerShadow() const { return m_pPickerShadow; }
    void UpdateToolTip() override;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

signals:
    void SigTextChanged(QString strText);

public slots:
    void SlotSetColor(QString strColor);
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool OnArrowArea(const QPoint& globalPos) const;
    void SetPickerShown(bool shown);

    UlvoLineEdit* m_pColorEdit;
    QWidget* m_pPickerShadow;
    UlvoColorPicker* m_pPicker;
    UlvoRelayConnection m_eventConnection;
};
