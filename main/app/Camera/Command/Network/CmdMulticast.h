#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

#include <QPair>

class QRandomGenerator;

// What the multicast commands share: random defaults for a camera without a multicast
// configuration, drawn from the process's generator (tests install a seeded one).
class CmdMulticastBase : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    using AbstractCamEditCmd::AbstractCamEditCmd;

    // From min to max - 1; min when they are equal; -1 (logged) when max is below min.
    static int GenRandomNumber(int min, int max);
    // A group address the multicast tab accepts (224.0.1.0 to 238.254.254.254).
    static QString GenRandomAddress();
    // Two different even ports from 10000 to 65532 (video, audio).
    static QPair<QString, QString> GenRandomPorts();
    // Null restores the process's generator.
    static void SetRandomGenerator(QRandomGenerator* generator);
};

// Multicast on or off with its address and ports, from the stored camera or random defaults.
class CmdMulticastSelect : public CmdMulticastBase
{
    Q_OBJECT
public:
    explicit CmdMulticastSelect(int dataSource);
    void Execute() override;

private:
    void FillMulticastFields(const QString& address, const QString& videoPort, const QString& audioPort);

    int dataSource;
};

// The box works unless the desktop live view comes from the camera; the fields while ticked.
class CmdMulticastEnable : public CmdMulticastBase
{
    Q_OBJECT
public:
    CmdMulticastEnable();
    void Execute() override;
};

// A desktop source "From camera" switches multicast off.
class CmdMulticastResync : public CmdMulticastBase
{
    Q_OBJECT
public:
    CmdMulticastResync();
    void Execute() override;
};

// No multicast group for MJPEG and MXPEG video.
class CmdMulticastShow : public CmdMulticastBase
{
    Q_OBJECT
public:
    CmdMulticastShow();
    void Execute() override;
};
