#pragma once
#include <string>

namespace Json {
inline namespace ulvo {
class Value;

// One-line JSON text with a trailing line feed.
class FastWriter
{
public:
    std::string write(const Value& root);
};

// Indented JSON text with a trailing line feed.
class StyledWriter
{
public:
    std::string write(const Value& root);
};

} // namespace ulvo
} // namespace Json
