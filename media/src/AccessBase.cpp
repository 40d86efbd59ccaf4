/*
 * Supplies the defaults of a byte source: size and position come straight from the fields,
 * ReadArrived is a plain Read, and Abort, SetLargeBufferSize and SetDeadline do nothing.
 */
#include "media/src/AccessBase.h"

AccessBase::AccessBase(const QString& name, GlobalInfoBase* registry) : ModuleBase(name, registry)
{
    SetTypeMask(MOD_ACCESS);
}

AccessBase::~AccessBase() = default;

int64_t AccessBase::GetSize()
{
    return m_Size;
}

int64_t AccessBase::GetPos()
{
    return m_Position;
}

void AccessBase::Abort() {}

int64_t AccessBase::ReadArrived(uint8_t* buffer, int64_t, int64_t most)
{
    return Read(buffer, most);
}

void AccessBase::SetLargeBufferSize(bool) {}

void AccessBase::SetDeadline(const QDeadlineTimer&) {}
