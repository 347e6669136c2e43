// Numbers written into a refusal so that a person sees which one was wrong: "nan, 2, inf".
#pragma once

#include <initializer_list>
#include <string>

namespace platform {

std::string NumberList(std::initializer_list<float> values);

}  // namespace platform
