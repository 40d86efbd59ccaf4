#pragma once
#include "gui/Panel/UlvoFieldSet.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <initializer_list>

class QGridLayout;
class QLabel;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;

// What an input's and an output's field set share: whether the camera keeps its own settings
// for the port, the port's name, its normal state (open or grounded circuit, chosen only when
// the camera accepts it and its own setting is not kept), and the snapshots that tell a change.
// Revertable, so that its tab keeps the ports the camera has in one revertable group.
class IOPortFieldSet : public UlvoFieldSet, public UlvoRevertable
{
    Q_OBJECT
public:
    // `canSetNormal` answers whether the camera takes a normal state from the server.
    IOPortFieldSet(QWidget* parent, int index, const char* keepKey, std::function<bool()> canSetNormal);

    int GetIndex() const { return m_nIndex; }
    void SetSavedNormal(int normal) { m_nSavedNormal = normal; }
    int GetSavedNormal() const { return m_nSavedNormal; }
    void SaveCurrentState();
    void SaveOriginalState();
    // Never dirty while unreadable: what it shows are defaults, not the camera's settings.
    bool IsDirty() override;
    void SetReadable(bool readable) { m_blReadable = readable; }
    bool IsReadable() const { return m_blReadable; }
    void Revert() override;
    // Expanded again with its state unknown, until the next load tells it.
    void ResetToDefault() override;
    bool IsDefault() override { return true; }
    void Commit() override { SaveOriginalState(); }
    // Fills the port from a load, its signals blocked, then applies the keep rule.
    void Load(bool keep, int normal, const QString& name);
    // Normal state to send: the combo's item (0 open, 1 grounded).
    int NormalValue() const;

    UlvoCheckBox* GetKeepBox() const { return m_pKeepBox; }
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    UlvoComboBox* GetNormalCombo() const { return m_pNormalCombo; }
    QLabel* GetStateLabel() const { return m_pStateLabel; }

public slots:
    void SlotKeepToggled(bool blChecked);

protected:
    // The grid's row 3 (state) and below are the subclass's.
    QGridLayout* Grid() const { return m_pGrid; }
    QWidget* Content() const { return m_pContent; }
    void ShowState(const char* key, const char* colour);
    // Shows the port's present state as unknown.
    virtual void ClearState() = 0;

private:
    QList<QVariant> Snapshot() const;

    int m_nIndex;
    int m_nSavedNormal = 0;
    bool m_blReadable = true;
    std::function<bool()> m_canSetNormal;
    QList<QVariant> m_current;
    QList<QVariant> m_original;
    QWidget* m_pContent = nullptr;
    QGridLayout* m_pGrid = nullptr;
    UlvoLineEdit* m_pNameEdit = nullptr;
    UlvoCheckBox* m_pKeepBox = nullptr;
    UlvoComboBox* m_pNormalCombo = nullptr;
    QLabel* m_pStateLabel = nullptr;
};

// A failed I/O port save: the status text key for the reply's code, and whether to say it
// (407, a session the central server closed, says nothing). Logs the case.
const char* IOPortSaveErrorKey(int code);
// A save sends a port's name and states back: a port whose entry cannot be read (its bools,
// ints and texts by name) is disabled and unreadable, out of reach and out of the save, rather
// than saved with defaults. Logs the entry as what, and answers whether it could be read.
bool EnableIfReadable(IOPortFieldSet* set, const Json::Value& entry, const char* what,
                      std::initializer_list<const char*> bools, std::initializer_list<const char*> ints,
                      std::initializer_list<const char*> texts);
