#pragma once
#include "media/src/AccessBase.h"
#include <QFile>

// Reads a local file.
class AccessFile : public AccessBase
{
public:
    explicit AccessFile(GlobalInfoBase* registry);
    ~AccessFile() override;
    int Open(const QString& url) override;
    int Close() override;
    int64_t Read(uint8_t* buffer, int64_t length) override;
    int Seek(int64_t position) override;

private:
    QFile m_File;
};
