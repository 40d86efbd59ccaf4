#pragma once
#include "gui/ComboBox/UlvoMultiSelectField.h"

// The device choice of the home-mode settings: a stored selection of exactly [-1] means
// every option, and checks all of them again on a revert.
class HomeModeMultiSelectField : public UlvoMultiSelectField
{
    Q_OBJECT
public:
    explicit HomeModeMultiSelectField(QWidget* parent);

    void SetSelectedIds(QList<int> ids) override;
    void Revert() override;
    QList<int> GetOptionIds() const;

private:
    void ApplyAllMarker();
    bool m_allMarker = false;
};
