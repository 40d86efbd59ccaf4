#pragma once
#include <QObject>
#include <QRegularExpression>
#include <functional>

class QLineEdit;

// An extra check a line edit runs after its own checks. Owned by its Qt parent.
class UlvoLineEditValidator : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // True when the input passes; otherwise writes the message to show.
    virtual bool Validate(const QString& input, QString& errorText) = 0;
};

class UlvoLineEditLambdaValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    UlvoLineEditLambdaValidator(std::function<bool(const QString&, QString&)> check, QObject* parent);
    bool Validate(const QString& input, QString& errorText) override;

private:
    std::function<bool(const QString&, QString&)> m_check;
};

// Passes when the expression matches anywhere in the input.
class UlvoRegularExpressionValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    UlvoRegularExpressionValidator(const QString& pattern, const QString& message, QObject* parent);
    bool Validate(const QString& input, QString& errorText) override;

private:
    QRegularExpression m_expression;
    QString m_strMessage;
};

// Fails for the all-ones host address of the input's own subnet under the netmask field.
class BroadcastAddrValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    explicit BroadcastAddrValidator(QObject* parent);
    void SetNetmaskField(QLineEdit* netmask) { m_pNetmaskEdit = netmask; }
    bool Validate(const QString& input, QString& errorText) override;

private:
    QLineEdit* m_pNetmaskEdit = nullptr;
};

// Fails when the input lies outside the subnet of the IP field under the netmask field.
class GatewayAddrValidator : public UlvoLineEditValidator
{
    Q_OBJECT
public:
    explicit GatewayAddrValidator(QObject* parent);
    void SetReferenceFields(QLineEdit* ip, QLineEdit* netmask);
    bool Validate(const QString& input, QString& errorText) override;

private:
    QLineEdit* m_pIpEdit = nullptr;
    QLineEdit* m_pNetmaskEdit = nullptr;
};

// The input rules of the line edit's types: character filter and format expressions,
// and the checks that are not expressions.
namespace UlvoLineEditRules {
QString FilterExpression(int type); // empty: no filter
QString FormatExpression(int type); // empty: no format rule
int DefaultMaxLength(int type);
bool IsNumericType(int type);
// The input type of a port: every port field takes 1 to 65535 unless its owner narrows it.
constexpr int kPortType = 6;
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;
bool IsHostName(const QString& text);
bool IsNetmask(const QString& text);
bool IsReservedShareName(const QString& text);
QString NormalizeIpv4(const QString& text);
// IPv4 text as a number; unreadable text counts as 0.
quint32 Ipv4ToNumber(const QString& text);
} // namespace UlvoLineEditRules
