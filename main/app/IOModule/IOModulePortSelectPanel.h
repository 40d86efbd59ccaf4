#pragma once
#include "gui/Widget/UlvoConditionData.h"
#include "lib/BehaviorInterface/UlvoUnderMouse.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/GlobalStore/SrcItemInfo.h"

#include <QList>
#include <QWidget>

class UlvoMultiSelectField;
class UlvoSrcComboBox;

// The module and port field of the history filter: the chosen server's I/O modules, and the
// ports up to the largest number among the checked modules. Follows the source combo.
class IOModulePortSelectPanel : public QWidget,
                                public UlvoRevertableGroup,
                                public UlvoVarNameConditionData,
                                public UlvoUnderMouse
{
    Q_OBJECT
public:
    IOModulePortSelectPanel(QWidget* parent, UlvoSrcComboBox* source);

    UlvoMultiSelectField* GetDeviceField() const { return m_pDevices; }
    UlvoMultiSelectField* GetPortField() const { return m_pPorts; }
    QStringList GetConditionValues() const override;
    bool IsUnderMouse(const QPoint& globalPos) override;

public slots:
    void SlotUpdateDeviceList();
    void SlotUpdatePortList();

private:
    QList<SrcItemInfo> SourceModules(int* serverId) const;

    UlvoMultiSelectField* m_pDevices;
    UlvoMultiSelectField* m_pPorts;
    UlvoSrcComboBox* m_pSource;
    int m_nLastServerId = -2;
    QList<SrcItemInfo> m_modules;
};
