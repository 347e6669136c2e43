// Output naming: Windows separators and drive letters are understood whatever the platform.
#include "tools/pvfmake/output_name.h"

#include <algorithm>

namespace pvf {

std::string OutputName(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.size() >= 2 && name[1] == ':' && name.find('/', 2) == std::string::npos) name = name.substr(0, 2) + "/" + name.substr(2);
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && name.find('/', dot) == std::string::npos) name.resize(dot);
    std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    return name + ".pvf";
}

}  // namespace pvf
