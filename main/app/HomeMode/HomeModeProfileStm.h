#pragma once
#include "main/app/HomeMode/HomeModeProfilePage.h"

class UlvoComboBox;
class UlvoFieldSet;
class UlvoWordWrapLabel;
class ScheduleBox;

// The stream-profile page of the home-mode settings: the profile of live view, of mobile
// viewing and of the four recording schedule types while home mode is on.
class HomeModeProfileStm : public HomeModeProfilePage
{
    Q_OBJECT
public:
    enum { CHOICES = 6 };
    explicit HomeModeProfileStm(QWidget* parent);

    void Retranslate() override;
    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    void Commit() override;

    UlvoComboBox* GetChoice(int index) const { return m_choices[index]; }

protected:
    bool Refresh(const Json::Value& info) override;
    QString SaveMethod() const override { return QStringLiteral("SaveSysSetting"); }
    Json::Value SaveParams() override;

private:
    UlvoComboBox* m_choices[CHOICES];
    UlvoFieldSet* m_pLiveSet;
    UlvoFieldSet* m_pScheduleSet;
    UlvoWordWrapLabel* m_pLiveLabel;
    UlvoWordWrapLabel* m_pMobileLabel;
    ScheduleBox* m_boxes[4];
    QList<int> m_stored;
};
