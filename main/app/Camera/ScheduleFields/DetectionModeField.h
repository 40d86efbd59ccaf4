#pragma once
#include "gui/ComboBox/UlvoMenuField.h"

#include <QHash>

// The detections that trigger a custom schedule setting, as a mask of option ids: the fixed
// detections below 4096 and, from 4096 up, the camera's own applications added per camera.
class DetectionModeField : public UlvoMenuField
{
    Q_OBJECT
public:
    enum { FIRST_APPLICATION_ID = 4096 };

    explicit DetectionModeField(QWidget* parent);
    // Removes the options of the camera's applications.
    void RemoveExtraOptions();
    // Every option checked, hidden ones included.
    void CheckAll();
    QList<int> GetOptionIds() const { return optionIds; }
    QAbstractButton* GetOption(int id) const;

    void AddOption(int id, QAbstractButton* button);
    void RemoveOption(int id);

private:
    QList<int> optionIds;
    QHash<int, QAbstractButton*> buttons;
};
