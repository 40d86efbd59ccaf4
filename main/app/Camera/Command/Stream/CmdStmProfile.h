#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

#include <QSet>

class UlvoComboBox;
class UlvoLineEdit;

// The profile fields of every stream in use (editor indexes 22 to 30, the stream number the
// first option): choices from the rule engine, values from its selection or from the stored
// profiles, empty choices greyed, and only the bitrate fields the bitrate control needs shown.
class CmdStmProfileBase : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    using AbstractCamEditCmd::AbstractCamEditCmd;

protected:
    // The streams named by the role combos' texts; a hidden mobile combo counts only when asked.
    QSet<int> GetActiveStmNo(bool countHiddenMobile) const;
    UlvoComboBox* GetComboBox(int index, int stmNo) const;
    UlvoLineEdit* GetLineEdit(int index, int stmNo) const;
    void SetVisible(int index, bool visible, int stmNo) const;
    void SelectVbr(UlvoComboBox* combo, const QString& value, bool addIfMissing) const;
    void SelectCbrList(UlvoComboBox* combo, const QString& value, bool addIfMissing) const;
    void SelectCbrRange(UlvoLineEdit* line, const QString& value) const;
};

class CmdStmProfileClear : public CmdStmProfileBase
{
    Q_OBJECT
public:
    CmdStmProfileClear() : CmdStmProfileBase(STEP_CLEAR, 0, 17) {}
    void Execute() override;
};

class CmdStmProfileLoad : public CmdStmProfileBase
{
    Q_OBJECT
public:
    CmdStmProfileLoad() : CmdStmProfileBase(STEP_LOAD, 6, 17) {}
    void Execute() override;
};

class CmdStmProfileSelect : public CmdStmProfileBase
{
    Q_OBJECT
public:
    // Source 0 the rule engine's selection, 1 the stored profiles.
    explicit CmdStmProfileSelect(int dataSource) : CmdStmProfileBase(STEP_SELECT, 14, 17), dataSource(dataSource) {}
    void Execute() override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();
    const int dataSource;
};

class CmdStmProfileEnable : public CmdStmProfileBase
{
    Q_OBJECT
public:
    CmdStmProfileEnable() : CmdStmProfileBase(STEP_ENABLE, 14, 17) {}
    void Execute() override;
};

class CmdStmProfileShow : public CmdStmProfileBase
{
    Q_OBJECT
public:
    CmdStmProfileShow() : CmdStmProfileBase(STEP_SHOW, 5, 17) {}
    void Execute() override;
};
