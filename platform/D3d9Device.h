#pragma once
#include <QMap>
#include <QMutex>
#include <QString>
#include <QPointer>

class QObject;
struct AVCodecContext;
class D3D9Decoder;

// Process-wide locks of the hardware video device, built before main:
// creation of the device, creation of decoders (one at a time) and the
// accounting of players that decode on the GPU.
extern QMutex D3d9DeviceMutex;
extern QMutex D3d9DecoderMutex;
extern QMutex D3d9HwAccMutex;

// What a player states when it registers for hardware decoding.
struct HwLoadInfo
{
    bool supported = false;
    int fps = 0;
    int area = 0; // width x height in pixels
};

// The process-wide hardware video device. This machine offers no Direct3D 9 or
// DXVA2, so the device is created once at start-up and reports itself as not
// initialised: views keep to the Qt renderer, decoders never get a hardware
// decoder and no player is admitted to hardware decoding. Every video takes the
// software road.
//
// Threads: Create runs on the GUI thread at start-up; the accessors are plain
// reads of values fixed at creation. The player accounting is guarded by
// D3d9HwAccMutex, decoder creation by D3d9DecoderMutex.
class D3d9Device
{
public:
    static void Create();
    static D3d9Device* GetInstance();
    // Exit hook after the event loop; the device lives until the process ends.
    static void Destroy();

    bool IsInitialized() const;
    QString GetAdapterDesc() const;
    QString GetAdapterVendor() const;
    int GetHintTextId() const;
    qint64 GetMaxHwLoad() const;

    static bool IsHwCodecId(int codecId);
    static bool IsHwVideoType(int videoType);

    // Never a decoder here; the caller owns what it gets and deletes it.
    D3D9Decoder* CreateDecoder(AVCodecContext* context);

    void UpdateHwAccCnt(QObject* player, const HwLoadInfo* info, bool add);
    qint64 GetCurHwLoad();
    int GetCurHwCount();

private:
    D3d9Device();
    void Init();
    void PurgeDestroyedPlayers();

    bool m_initialized = false;
    QString m_adapterDesc;
    QString m_adapterVendor;
    int m_hintTextId = 1847;
    qint64 m_stretchBudget = 0;
    int m_hwPlayerCount = 0;
    qint64 m_hwLoad = 0;
    // Keyed by the player's address, which stays a stable key after the player
    // is destroyed; the guarded pointer tells that it is gone.
    struct HwPlayer
    {
        QPointer<QObject> player;
        qint64 load = 0;
    };
    QMap<const QObject*, HwPlayer> m_hwPlayers;
};
