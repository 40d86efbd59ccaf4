#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Model/CameraEditPage.h"

#include <QList>
#include <QString>
#include <QWidget>

class IOPortFieldSet;
class QLabel;
class QShowEvent;
class QVBoxLayout;
class UlvoScrollArea;

// What the digital input and output tabs of the I/O port window share: a scrolled column of
// port field sets with a grey hint under it, the camera's ids, the load state said on the
// window's status bar, and change checks and revert over the ports the camera has (the
// revertable group is kept to them; the hidden spare field sets are not asked). Talks to its
// window only through SigSetStatusWidget (type 0 loading, 1 success, 2 warning, 3 clear;
// mask 0 unchanged, 1 mask, 2 unmask; interval in ms) and SigUIInited. GUI thread.
class IOPortTab : public QWidget, public UlvoRevertableGroup, public CameraEditPage
{
    Q_OBJECT
public:
    // The status requests of SigSetStatusWidget.
    enum STATUS { STATUS_LOADING = 0, STATUS_SUCCESS = 1, STATUS_WARNING = 2, STATUS_CLEAR = 3 };
    enum MASK { MASK_KEEP = 0, MASK_ON = 1, MASK_OFF = 2 };

    void InitUI();

    bool CanSetNormal() const { return m_blCanSet; }
    // A port whose entry could not be read is out of reach: the tab says so when shown.
    bool HasUnreadablePort() const;
    bool IsEnumerated() const { return m_blEnumerated; }
    QLabel* GetHintLabel() const { return m_pHint; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return true; }
    // What is committed is what the server answered, taken at each load and save.
    void Commit() override {}

signals:
    void SigSetStatusWidget(int Type, QString strText, int Mask, int Interval);
    void SigUIInited();

public slots:
    void SlotUpdateHint();

protected:
    // `hintKey` is the text of the hint under the column.
    IOPortTab(QWidget* parent, const char* hintKey);

    // A new field set for the port at an index, titled and parented to `inner`; the tab lays
    // it out and follows its changes.
    virtual IOPortFieldSet* NewFieldSet(QWidget* inner, int index) = 0;

    // Takes the camera's ids and its number of ports, grows the column to them and hides every
    // port until the load shows them.
    void SetCamera(int camId, int ownerHbId, int camIdOnRec, int portCount, bool canSet);
    int CamId() const { return m_nCamId; }
    int OwnerHbId() const { return m_nOwnerHbId; }
    // A camera of a recording server is asked there, under its id on that server.
    int TargetCamId() const { return m_nOwnerHbId != 0 ? m_nCamIdOnRec : m_nCamId; }
    int PortCount() const { return m_nPortCount; }
    // Every field set, the hidden spares too.
    const QList<IOPortFieldSet*>& AllPorts() const { return m_ports; }
    // The field set at an index, or null past the list.
    IOPortFieldSet* PortAt(int index) const;
    template <class T>
    QList<T*> PortsAs() const
    {
        QList<T*> ports;
        for (IOPortFieldSet* port : m_ports)
            ports.append(static_cast<T*>(port));
        return ports;
    }

    // A load of the ports' settings is sent: the tab shows loading until its reply.
    void MarkLoading() { m_blEnumerated = false; }
    // The settings' reply came: answers whether it succeeded; a failure clears the tab's
    // status when it is in view.
    bool TakeLoadReply(bool success);
    // The ports are loaded: shows the camera's own, and says so (or that one was unreadable)
    // when the tab is in view, so that the other tab's load does not take it off the bar.
    void ShowLoaded(bool unreadable);
    // Before a save: says why and answers false when nothing changed or a name is not valid
    // (`requireLegal`: a name must also be legal).
    bool CheckSavable(bool requireLegal);
    // The end of a refused save: the reply's code said, or the window unmasked.
    void SayFailedSave(const Json::Value& data);

    void showEvent(QShowEvent* event) override;

private:
    void CreateFieldSet(int index);

    const char* m_hintKey;
    int m_nCamId = 0;
    int m_nOwnerHbId = 0;
    int m_nCamIdOnRec = 0;
    int m_nPortCount = 0;
    bool m_blUiBuilt = false;
    bool m_blCanSet = false;
    bool m_blEnumerated = false;
    QList<IOPortFieldSet*> m_ports;
    UlvoScrollArea* m_pScroll = nullptr;
    QWidget* m_pInner = nullptr;
    QVBoxLayout* m_pInnerLayout = nullptr;
    QLabel* m_pHint = nullptr;
};
