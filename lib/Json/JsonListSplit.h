#pragma once
#include <string>
#include <utility>
#include <vector>

// A web-API reply's text with some lists of its "data" object cut out, element by element, so
// that a reply of a site's many rows is read a row at a time instead of as one tree beside its
// text.
struct SplitReplyText
{
    using Span = std::pair<const char*, const char*>; // [first, last) of one element's text

    // The text with each list cut out written as an empty one ("[]"): parsed, it gives the
    // reply without those rows.
    std::string rest;
    // For each member asked, in that order, the text of each element of its list (none when
    // the data has no such member).
    std::vector<std::vector<Span>> elements;
};

// Cuts out the arrays of the named members of the root object's "data" object. Each element
// parses on its own as it would in place, and `rest` as the text less those elements. False
// (split then holds nothing to go by) when the text is not of the plain shape this reads: a root that is
// no object, "data" that is no object, a named member that is no array, a member of either
// object named twice, a comment, or nesting past maxDepth; the caller parses such a text
// whole instead. The spans point into [begin, end). Plain function; any thread.
bool SplitReplyLists(const char* begin, const char* end, const std::vector<std::string>& members, SplitReplyText& split,
                     int maxDepth = 900);
// The same for the lists of the named members of a root object itself (an element cut out of
// a reply, whose own lists are long).
bool SplitObjectLists(const char* begin, const char* end, const std::vector<std::string>& members,
                      SplitReplyText& split, int maxDepth = 900);
