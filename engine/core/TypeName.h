// The readable name of a C++ type ("LayerManager", "engine::Vector2"), for log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

}  // namespace engine
