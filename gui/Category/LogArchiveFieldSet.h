#pragma once
#include "gui/Panel/UlvoFieldSet.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

class UlvoCheckBox;
class UlvoComboBox;
class UlvoElideLabel;
class UlvoLineEdit;

// The log rotation limits of a server: days to keep, and optionally a size and a number
// of records. Type 0 and 2 keep them under "log_archive_cfg", type 1 under
// "archiving_log_cfg". A revertable over its five editors.
class LogArchiveFieldSet : public UlvoFieldSet, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    LogArchiveFieldSet(QWidget* parent, int type);

    // {root: {"kept_days", "limit_by_size", "size_limit_mb", "limit_by_num", "num_limit"}}.
    Json::Value GetSettingsJson();
    // Fills the editors from the settings object (missing members take their defaults) and commits.
    void SetSettingsJson(const Json::Value& settings);
    bool IsValid();

    static QString TitleOfType(int type);
    static std::string RootOfType(int type);

    UlvoLineEdit* GetKeptDaysEdit() const { return m_pKeptDays; }
    UlvoCheckBox* GetLimitBySizeBox() const { return m_pLimitBySize; }
    UlvoLineEdit* GetSizeLimitEdit() const { return m_pSizeLimit; }
    UlvoCheckBox* GetLimitByNumBox() const { return m_pLimitByNum; }
    UlvoComboBox* GetNumLimitCombo() const { return m_pNumLimit; }

public slots:
    void UpdateSizeLimitEditorStatus(bool blEnableEditor);

private:
    int m_nType;
    // The number limit last loaded: a value the combo box does not offer is sent back as it came.
    int m_nLoadedNumLimit = 10000;
    UlvoElideLabel* m_pKeptDaysCaption = nullptr;
    UlvoLineEdit* m_pKeptDays = nullptr;
    UlvoCheckBox* m_pLimitBySize = nullptr;
    UlvoLineEdit* m_pSizeLimit = nullptr;
    UlvoCheckBox* m_pLimitByNum = nullptr;
    UlvoComboBox* m_pNumLimit = nullptr;
};
