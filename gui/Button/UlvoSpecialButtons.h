#pragma once
#include "gui/Button/UlvoButtons.h"

class QStyleOptionButton;
class UlvoMovieWidget;

// A button with the look of a drop-down field; shows "--" while disabled when asked.
class UlvoTriggerButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoTriggerButton(QWidget* parent = nullptr);
    void SetShowDashWhenDisabled(bool on) { m_blShowDashWhenDisabled = on; }
    void SetToolTipText(const QString& text);
    virtual void InitStyleOption(QStyleOptionButton* option);
    QString ShownText() const;

public slots:
    void setEnabled(bool blEnabled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strToolTipText;
    bool m_blShowDashWhenDisabled = false;
};

// Opens a file (or folder) dialog and reports the chosen path. All file buttons share
// the folder the dialogs start in.
class UlvoFileButton : public UlvoShadowButton
{
    Q_OBJECT
public:
    UlvoFileButton(const QString& text, QWidget* parent, bool folderMode = false);
    void SetFilter(const QString& filter) { m_strFilter = filter; }
    void ClearPath() { m_strPath.clear(); }
    QString GetPath() const { return m_strPath; }
    void SetPath(const QString& path) { m_strPath = path; }
    static void SetDefaultPath(const QString& path);
    static QString GetDefaultPath();

signals:
    void SigPathSelected(QString strPath);

public slots:
    void SlotOpenFileDialog();
    void SlotOpenDirDialog();

private:
    QString m_strPath;
    QString m_strFilter = QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp)");
};

// A flat button with an animation played over it (the task bar's download button).
class UlvoAnimatedButton : public UlvoFlatButton
{
    Q_OBJECT
public:
    UlvoAnimatedButton(const QString& moviePath, QWidget* parent);
    void PlayAnimation();
    void StopAnimation();
    UlvoMovieWidget* GetMovieWidget() const { return m_pMovie; }

private:
    UlvoMovieWidget* m_pMovie;
};

// Its image comes from the style sheet by "BtnState" and "Incapable".
class UlvoAudioButton : public UlvoBaseButton
{
    Q_OBJECT
public:
    explicit UlvoAudioButton(QWidget* parent = nullptr);
};

// The on-screen play button of list items, painting its own image.
class UlvoPlayButton : public QPushButton
{
    Q_OBJECT
public:
    explicit UlvoPlayButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A checkable play/stop image button drawn entirely by the style sheet ("Type").
class UlvoImgToggleButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Type READ GetType WRITE SetType)
public:
    UlvoImgToggleButton(QWidget* parent, int type);
    QString GetType() const { return m_strType; }
    void SetType(const QString& type) { m_strType = type; }

private:
    QString m_strType;
};
