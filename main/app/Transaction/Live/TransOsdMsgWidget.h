#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"
#include "lib/GlobalStore/TransactionOsd/TransOsdMsgInfo.h"

#include <QPair>
#include <QString>
#include <QWidget>

class QTimer;
struct PosDeviceInfo;

// The transaction text of a POS device over a video tile: bound to a device it receives
// the device's live text from its text channel, message by message, wraps long lines to
// half the tile, shows the newest lines that fit (continuing in the other half when
// allowed) and clears itself when no message came for the device's keep time. Replays and
// previews feed it without a device. Transparent for the mouse; placed by its parent.
// GUI thread only.
class TransOsdMsgWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TransOsdMsgWidget(QWidget* parent = nullptr);
    ~TransOsdMsgWidget() override;

    void SetPosDevice(const PosDeviceInfo& device);
    // Unbinds from the device (the channel lets go) and clears the text.
    void Clear();
    void SetDeviceStatus(int status);
    void SetKeepText(bool keep);
    void SetBothHalves(bool both);
    void SetDeviceKey(int serverId, int deviceId);

    QPair<int, int> GetDeviceKey() const { return m_deviceKey; }
    bool HasValidKey() const { return IsValidKey(m_deviceKey); }
    static bool IsValidKey(const QPair<int, int>& key) { return key.first >= 0 && key.second > 0; }
    bool IsOverlayEnabled() const { return m_blEnabled; }
    const QString& GetText() const { return m_text; }
    const QString& GetStatusLine() const { return m_statusLine; }
    const TransOsdMsgInfo& GetOsdInfo() const { return m_info; }
    int GetDeviceStatus() const { return m_status; }
    bool IsClearTimerActive() const;
    int GetClearInterval() const;
    int GetContentHeight() const;

    // The line with breaks where it grows wider than the wrap limit; a TAB becomes a space.
    QString WrapLine(const QString& line) const;
    // (width - 12) / 2 of the overlay.
    int GetWrapLimit() const { return (width() - 12) / 2; }
    // The font the settings ask for.
    QFont GetOsdFont() const;

public slots:
    void SlotClearText();
    void SlotSetEnabled(bool blEnable);
    void SlotSetOsdInfo(const TransOsdMsgInfo& OsdInfo);
    void SlotWebSocketUpdate(const Json::Value& jsonContent);
    void SlotUpdateOsdInfo(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateStatusLine();
    // The text with every line wrapped; only the unfinished last line while the width that
    // wrapped the rest is unchanged (wrapping a wrapped line again changes nothing).
    void RewrapText();

    bool m_blEnabled = false;
    QString m_text;
    QString m_statusLine;
    TransOsdMsgInfo m_info;
    int m_status = 0;
    QPair<int, int> m_deviceKey{-2, 0};
    QTimer* m_pClearTimer = nullptr;
    bool m_blBothHalves = false;
    int m_wrappedWidth = -1;
};
