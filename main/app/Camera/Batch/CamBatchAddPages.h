#pragma once
#include "main/misc/Wizard/ServerSelectPage.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <functional>

class CamEditTab;
class FullCameraEdit;
class QRadioButton;

// A question with two answers, the first chosen at start: the batch add's mode page (one
// step or wizard) and its capability type page (UPnP or ONVIF).
class CamBatchChoicePage : public UlvoWizardPage
{
    Q_OBJECT
public:
    CamBatchChoicePage(const char* titleKey, const char* questionKey, const char* firstKey, const char* secondKey);

    QRadioButton* GetFirst() const { return m_first; }
    QRadioButton* GetSecond() const { return m_second; }

protected:
    // 1 first answer, 2 second, 0 (logged) none.
    int Choice() const;

private:
    QRadioButton* m_first = nullptr;
    QRadioButton* m_second = nullptr;
};

// Page 0: one step (cameras added with their defaults) or wizard (one model set up first).
class CamAddModeSelectPage : public CamBatchChoicePage
{
    Q_OBJECT
public:
    CamAddModeSelectPage();
    int NextId() override;
    void ValidatePage(int* result) override;
};

// Page 1 (one step only): the kind of cameras the search lists.
class CamAddCapTypeSelectPage : public CamBatchChoicePage
{
    Q_OBJECT
public:
    CamAddCapTypeSelectPage();
    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;
};

// Page 2 (central host only): the recording server that receives the cameras.
class CamBatchServerSelectPage : public ServerSelectPage
{
    Q_OBJECT
public:
    CamBatchServerSelectPage();
    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;
};

// Pages 5 to 8 of the wizard mode: one tab of the shared camera editor as the page's content.
class CamEditorTabPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    using NextIdRule = std::function<int()>;
    CamEditorTabPage(FullCameraEdit* editor, int editorPage, const char* titleKey, NextIdRule nextId);

    CamEditTab* GetTab() const { return m_tab; }
    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;

private:
    FullCameraEdit* m_editor;
    int m_editorPage;
    NextIdRule m_nextId;
    CamEditTab* m_tab = nullptr;
};
