#pragma once
#include <QWidget>

class QTimer;
class UlvoMovieWidget;
class UlvoWordWrapLabel;

// The status line of bottom bars: an icon (loading animation, warning or success mark)
// and a wrapped text coloured by the "Style" property, cleared again by a timer.
class UlvoStatusWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Style READ GetStyle WRITE SetStyle)
public:
    explicit UlvoStatusWidget(QWidget* parent);

    void ShowLoading(const QString& text, int clearAfterMs);
    void ShowSuccess(const QString& text, int clearAfterMs);
    void ShowWarning(const QString& text, int clearAfterMs);
    // 0x1xx warning cleared after 5 s, 0x2xx loading kept, 0x4xx success cleared after 5 s.
    void ShowStatusByCode(int code);
    void ShowWarningByCode(int code, int clearAfterMs);
    // ms <= 0 clears at once.
    void ClearStatusAfter(int ms);
    static QString StatusCodeText(int code);

    QString GetStyle() const { return m_strStyle; }
    void SetStyle(const QString& style);
    QString GetText() const;
    bool IsStatusShown() const;

public slots:
    void SlotClearStatus();

private:
    void ShowIcons(bool loading, bool warning, bool success);

    UlvoWordWrapLabel* m_pLabel;
    QWidget* m_pIconBox;
    UlvoMovieWidget* m_pLoading;
    QWidget* m_pIconWarn;
    QWidget* m_pIconSuccess;
    QString m_strStyle;
    QTimer* m_pClearTimer;
};
