#pragma once
#include "main/desktop/Widgets/MiniWidgetUtils.h"

#include <QCursor>
#include <QString>
#include <QWidget>

class MiniWidgetHeader;
class QVBoxLayout;

// The base of the desktop's mini widgets: a card with a header (icon, title, close) over a
// body of the subclass. Each show asks for fresh data. GUI thread.
class DesktopMiniWidget : public QWidget
{
    Q_OBJECT
public:
    DesktopMiniWidget(QWidget* parent, const QString& iconPath);

    virtual MINI_WIDGET_INDEX GetWidgetIndex() const = 0;
    virtual void Retranslate();
    virtual void RefreshData() = 0;

    void SetTitle(const QString& title);
    void SetIconCursor(const QCursor& cursor);
    MiniWidgetHeader* GetHeader() const { return m_pHeader; }

signals:
    void SigBtnClosed();

public slots:
    virtual void SlotCreateMainApp() {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QVBoxLayout* BodyLayout() const { return m_pLayout; }

private:
    MiniWidgetHeader* m_pHeader;
    QString m_strIconPath;
    QVBoxLayout* m_pLayout;
};
