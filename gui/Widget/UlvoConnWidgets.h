#pragma once
#include <QWidget>

class QAbstractButton;
class UlvoMovieWidget;

// A syncing spinner or a saved mark beside a field, driven by its owner.
class UlvoSyncingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoSyncingWidget(QWidget* parent, QWidget* leading = nullptr);
    void ShowSyncing();
    void ShowSaved();
    void Clear();
    UlvoMovieWidget* GetSyncing() const { return m_pSyncing; }
    QWidget* GetSaved() const { return m_pSaved; }

private:
    UlvoMovieWidget* m_pSyncing;
    QWidget* m_pSaved;
};

// A connection-test row: a test button, a spinner while testing and a result mark.
class UlvoTestConnWidget : public QWidget
{
    Q_OBJECT
public:
    enum { IDLE = 0, TESTING = 1, DONE = 2 };

    explicit UlvoTestConnWidget(QWidget* parent);
    void SetState(int state);
    int GetState() const { return m_nState; }
    void SetResultToolTip(const QString& toolTip);
    void SetButtonText(const QString& text);
    // Puts the new button in the old one's place; the old one is deleted.
    void ReplaceButton(QAbstractButton* button);
    QAbstractButton* GetButton() const { return m_pButton; }
    UlvoMovieWidget* GetSpinner() const { return m_pSpinner; }
    QWidget* GetResultIcon() const { return m_pResult; }

signals:
    void SigTestClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyState();

    int m_nState = IDLE;
    QAbstractButton* m_pButton;
    UlvoMovieWidget* m_pSpinner;
    QWidget* m_pResult;
};
