#pragma once
#include <QWidget>

class UlvoWordWrapLabel;

// One entry of a schedule legend: a 24 x 24 icon of a schedule type in a frame, then its
// text. Clicking the icon of an unselected entry selects it and emits its type; the frame
// shows hover and pressed pictures through its "Status" property (0 normal, 1 hover,
// 2 selected), the icon its type through "Type". A read-only box is a static key: no left
// margin, no reaction to the mouse.
class ScheduleBox : public QWidget
{
    Q_OBJECT
public:
    ScheduleBox(QWidget* parent, bool readOnly);

    void SetType(int type);
    int GetType() const { return type; }
    // A customized box of type 1 shows the icon of type 4.
    void SetCustomized(bool customized);
    void SetText(const QString& text);
    void SetSelected(bool selected);
    bool IsSelected() const { return blSelected; }
    void SetStatus(int status);

    QWidget* GetIcon() const { return icon; }
    QWidget* GetFrame() const { return frame; }
    UlvoWordWrapLabel* GetLabel() const { return label; }

signals:
    void SigSelected(int type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool blSelected = false;
    bool blReadOnly;
    bool blCustomized = false;
    int type = 0;
    UlvoWordWrapLabel* label;
    QWidget* frame;
    QWidget* icon;
};
