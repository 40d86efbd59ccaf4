#include "main/app/Camera/Command/Network/CmdMulticast.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Utils/MulticastRules.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRandomGenerator>

#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
enum {
    INDEX_VIDEO_TYPE = 9,
    INDEX_DESKTOP_SOURCE = 108,
    INDEX_GROUP = 120,
    INDEX_ENABLE = 121,
    INDEX_ADDRESS = 122,
    INDEX_VIDEO_PORT = 123,
    INDEX_VIDEO_PORT2 = 124,
    INDEX_AUDIO_PORT = 125,
    INDEX_AUDIO_PORT2 = 126,
    W_MULTICAST = 38,
    SOURCE_FROM_CAMERA = 1,
};

QRandomGenerator* g_generator = nullptr;

QRandomGenerator& Generator()
{
    return g_generator ? *g_generator : *QRandomGenerator::global();
}

QString PlusFive(const QString& port)
{
    return QString::number(port.toInt() + 5);
}

template <class T>
T* Editor(AbstractCameraEdit* edit, int index)
{
    return qobject_cast<T*>(edit->GetEditor(index, QVariantList()));
}

QList<QObject*> Widgets(AbstractCameraEdit* edit, const QList<int>& indexes)
{
    QList<QObject*> widgets;
    for (int index : indexes)
        widgets.append(edit->GetEditor(index, QVariantList()));
    return widgets;
}
} // namespace

void CmdMulticastBase::SetRandomGenerator(QRandomGenerator* generator)
{
    g_generator = generator;
}

int CmdMulticastBase::GenRandomNumber(int min, int max)
{
    if (max < min) {
        CMD_LOG(LOG_ERROR, "Random number generation get invalid (min, max) pair: (%d, %d)", min, max);
        return -1;
    }
    if (max == min)
        return min;
    return min + int(Generator().generate() % quint32(max - min));
}

QString CmdMulticastBase::GenRandomAddress()
{
    // The first octets 224.0.0 hold the reserved local block the tab refuses: draw again.
    for (;;) {
        const QString address = QStringLiteral("%1.%2.%3.%4")
                                    .arg(GenRandomNumber(224, 239))
                                    .arg(GenRandomNumber(0, 255))
                                    .arg(GenRandomNumber(0, 255))
                                    .arg(GenRandomNumber(0, 255));
        if (IsValidMulticastGroupAddress(address))
            return address;
    }
}

QPair<QString, QString> CmdMulticastBase::GenRandomPorts()
{
    for (;;) {
        const int video = 2 * GenRandomNumber(5000, 32767);
        const int audio = 2 * GenRandomNumber(5000, 32767);
        if (video != audio)
            return {QString::number(video), QString::number(audio)};
    }
}

CmdMulticastSelect::CmdMulticastSelect(int source) : CmdMulticastBase(STEP_SELECT, 5, W_MULTICAST), dataSource(source)
{
}

void CmdMulticastSelect::FillMulticastFields(const QString& address, const QString& videoPort, const QString& audioPort)
{
    AbstractCameraEdit* edit = GetCameraEdit();
    auto* addressField = Editor<QLineEdit>(edit, INDEX_ADDRESS);
    addressField->setText(address);
    addressField->setCursorPosition(0);
    Editor<QLineEdit>(edit, INDEX_VIDEO_PORT)->setText(videoPort);
    Editor<QLineEdit>(edit, INDEX_VIDEO_PORT2)->setText(PlusFive(videoPort));
    Editor<QLineEdit>(edit, INDEX_AUDIO_PORT)->setText(audioPort);
    Editor<QLineEdit>(edit, INDEX_AUDIO_PORT2)->setText(PlusFive(audioPort));
}

void CmdMulticastSelect::Execute()
{
    const QList<int> indexes = {INDEX_ENABLE,     INDEX_ADDRESS,     INDEX_VIDEO_PORT,
                                INDEX_AUDIO_PORT, INDEX_VIDEO_PORT2, INDEX_AUDIO_PORT2};
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() || !CheckEditors(indexes) || !Editor<QAbstractButton>(edit, INDEX_ENABLE)) {
        CMD_LOG(LOG_INFO, "Select multicast command abort");
        return;
    }
    for (int index : indexes.mid(1)) {
        if (!Editor<QLineEdit>(edit, index)) {
            CMD_LOG(LOG_INFO, "Select multicast command abort");
            return;
        }
    }
    const UlvoSignalBlocker blocker(Widgets(edit, indexes));
    auto* box = Editor<QAbstractButton>(edit, INDEX_ENABLE);
    if (dataSource == CamEditCmdParams::SOURCE_CAP) {
        box->setChecked(false);
        const QPair<QString, QString> ports = GenRandomPorts();
        FillMulticastFields(GenRandomAddress(), ports.first, ports.second);
    } else if (dataSource == CamEditCmdParams::SOURCE_CAM_INFO) {
        if (!CheckCamInfo()) {
            CMD_LOG(LOG_ERROR, "Select multicast from cam info abort");
            return;
        }
        const CamInfo* camInfo = edit->GetCamInfo();
        box->setChecked(camInfo->IsMulticastEnabled());
        QString address = camInfo->GetMulticastGrpAddr();
        QString video = camInfo->GetMulticastVideoPort();
        QString audio = camInfo->GetMulticastAudioPort();
        if (address.isEmpty()) {
            address = GenRandomAddress();
            const QPair<QString, QString> ports = GenRandomPorts();
            video = ports.first;
            audio = ports.second;
        }
        FillMulticastFields(address, video, audio);
    } else {
        CMD_LOG(LOG_ERROR, "Unhandled data source '%d'", dataSource);
    }
}

CmdMulticastEnable::CmdMulticastEnable() : CmdMulticastBase(STEP_ENABLE, 5, W_MULTICAST) {}

void CmdMulticastEnable::Execute()
{
    const QList<int> indexes = {INDEX_DESKTOP_SOURCE, INDEX_ENABLE, INDEX_ADDRESS, INDEX_VIDEO_PORT, INDEX_AUDIO_PORT};
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() || !CheckEditors(indexes) || !Editor<QComboBox>(edit, INDEX_DESKTOP_SOURCE) ||
        !Editor<QAbstractButton>(edit, INDEX_ENABLE)) {
        CMD_LOG(LOG_INFO, "Enable multicast command abort");
        return;
    }
    const UlvoSignalBlocker blocker(Widgets(edit, indexes.mid(1)));
    auto* box = Editor<QAbstractButton>(edit, INDEX_ENABLE);
    const bool boxEnabled = Editor<QComboBox>(edit, INDEX_DESKTOP_SOURCE)->currentIndex() != SOURCE_FROM_CAMERA;
    box->setEnabled(boxEnabled);
    for (int index : {INDEX_ADDRESS, INDEX_VIDEO_PORT, INDEX_AUDIO_PORT})
        edit->GetEditor(index, QVariantList())->setEnabled(boxEnabled && box->isChecked());
}

CmdMulticastResync::CmdMulticastResync() : CmdMulticastBase(STEP_RESYNC, 5, W_MULTICAST) {}

void CmdMulticastResync::Execute()
{
    const QList<int> indexes = {INDEX_DESKTOP_SOURCE, INDEX_ENABLE,     INDEX_ADDRESS,    INDEX_VIDEO_PORT,
                                INDEX_VIDEO_PORT2,    INDEX_AUDIO_PORT, INDEX_AUDIO_PORT2};
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() || !CheckEditors(indexes) || !Editor<QComboBox>(edit, INDEX_DESKTOP_SOURCE) ||
        !Editor<QAbstractButton>(edit, INDEX_ENABLE)) {
        CMD_LOG(LOG_INFO, "Mode change multicast command abort");
        return;
    }
    const UlvoSignalBlocker blocker(Widgets(edit, indexes.mid(1)));
    if (Editor<QComboBox>(edit, INDEX_DESKTOP_SOURCE)->currentIndex() == SOURCE_FROM_CAMERA)
        Editor<QAbstractButton>(edit, INDEX_ENABLE)->setChecked(false);
}

CmdMulticastShow::CmdMulticastShow() : CmdMulticastBase(STEP_SHOW, 5, W_MULTICAST) {}

void CmdMulticastShow::Execute()
{
    AbstractCameraEdit* edit = GetCameraEdit();
    if (!CheckCameraEdit() || !CheckEditors({INDEX_VIDEO_TYPE, INDEX_GROUP}) ||
        !Editor<QComboBox>(edit, INDEX_VIDEO_TYPE)) {
        CMD_LOG(LOG_NOTICE, "Show multicast command abort");
        return;
    }
    auto* video = Editor<QComboBox>(edit, INDEX_VIDEO_TYPE);
    const UlvoSignalBlocker blocker(video);
    const QString format = video->currentText();
    if (format == QLatin1String("MXPEG") || format == QLatin1String("MJPEG"))
        edit->HideEditor(INDEX_GROUP);
    else
        edit->ShowEditor(INDEX_GROUP);
}
