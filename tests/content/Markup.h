#pragma once
// A reading of the talk markup as the typewriter label parses it: every bracketed
// tag with the kind it is recognised as, so the checks can tell which tags the
// label would drop and what each one names.

#include <string>
#include <vector>

namespace content {

struct Tag {
    enum class Kind { ATTRIBUTE, SUBSTITUTION, ANALYTICS, DROPPED, UNCLOSED };
    Kind kind;
    std::string prefix; // the table prefix it matched ("[COL", "[FR=", …), empty when dropped
    std::string text;   // the whole tag, brackets included
    std::string para;   // between the first '=' and the first ']'
};

// Every tag of `text`, in order. An unclosed '[' ends the list with an UNCLOSED tag.
std::vector<Tag> scanTags(const std::string& text);

// `para` split at commas.
std::vector<std::string> splitPara(const std::string& para);

// Number of a face name of the face tags (ノーマル 1 … 号泣 6, else the number).
int faceNumber(const std::string& expression);

} // namespace content
