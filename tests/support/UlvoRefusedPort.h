#pragma once
#include <QAbstractSocket>
#include <QHostAddress>
#include <QTcpSocket>

// A loopback TCP port that refuses every connection for as long as this object lives: a socket
// bound to it without listening, and without address sharing, so that no other socket can take
// it. A port found free and closed again is no such port: a test running beside this one may
// listen on it next, and then it answers.
class UlvoRefusedPort
{
public:
    UlvoRefusedPort() { m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0, QAbstractSocket::DontShareAddress); }
    UlvoRefusedPort(const UlvoRefusedPort&) = delete;
    UlvoRefusedPort& operator=(const UlvoRefusedPort&) = delete;

    // 0 when the bind failed.
    quint16 Port() const { return m_socket.localPort(); }

private:
    QTcpSocket m_socket;
};
