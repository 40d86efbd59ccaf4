#include "lib/Json/JsonLib.h"
#include "lib/Json/JsonAccess.h"
#include "lib/Json/JsonWriter.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Json {
inline namespace ulvo {

std::string FastWriter::write(const Value& root)
{
    JsonLib::FastWriter writer;
    return writer.write(ValueAccess::Lib(root));
}

std::string StyledWriter::write(const Value& root)
{
    JsonLib::StyledWriter writer;
    return writer.write(ValueAccess::Lib(root));
}

} // namespace ulvo
} // namespace Json

#pragma GCC diagnostic pop
