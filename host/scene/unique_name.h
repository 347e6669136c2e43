// Engine object names that no other object of this process was given.
#pragma once

#include <string>

namespace host {

// `prefix` followed by a random whole number from 1 to 50,000,000 that, together with the prefix,
// forms a name not handed out before in this process ("Node31337").
std::string UniqueName(const std::string& prefix);

}  // namespace host
