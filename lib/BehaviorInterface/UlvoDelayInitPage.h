#pragma once
#include <QWidget>
#include <functional>
#include "lib/Json/JsonValue.h"

// A page that builds or loads its content the first time it is shown. The owner sets
// the init function right after constructing the page.
class UlvoDelayInitPage : public QWidget
{
    Q_OBJECT
public:
    explicit UlvoDelayInitPage(QWidget* parent);

    void SetInitFunc(std::function<void()> func);
    void SetInitParam(const Json::Value& param);
    Json::Value GetInitParam() const;
    bool IsInitialized() const { return m_blInitialized; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_blInitialized = false;
    std::function<void()> m_initFunc;
    Json::Value m_initParam;
};
