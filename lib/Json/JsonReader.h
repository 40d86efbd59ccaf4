#pragma once
#include <string>

namespace Json {
inline namespace ulvo {
class Value;

// Parses JSON text permissively: comments are allowed (kept only when asked for), any
// value may stand at the root, and text after the root value is ignored.
// Integers get the kinds the server's replies have always been read with: a negative
// integer or one up to 2147483647 is of the signed kind, a larger one (up to
// 18446744073709551615) of the unsigned kind, anything beyond is a real.
// Never throws; a failure (including nesting too deep) returns false with a message.
class Reader
{
public:
    bool parse(const std::string& document, Value& root, bool collectComments = true);
    bool parse(const char* begin, const char* end, Value& root, bool collectComments = true);
    std::string getFormattedErrorMessages() const;

private:
    std::string m_errors;
};

} // namespace ulvo
} // namespace Json
