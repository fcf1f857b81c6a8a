/*
 * Keeps template builders in one process-wide table, looked up by exact path.
 */
#include "engine/assets/TemplateRegistry.h"

#include <unordered_map>

namespace engine {
namespace {
// Built at first use, so builders may register even during static initialisation.
std::unordered_map<std::string, TemplateBuilder>& Table() {
    static std::unordered_map<std::string, TemplateBuilder> table;
    return table;
}
}  // namespace

// Registering a path again replaces its builder.
void TemplateRegistry::Register(const std::string& path, TemplateBuilder builder) {
    Table()[path] = std::move(builder);
}

const TemplateBuilder* TemplateRegistry::Find(const std::string& path) {
    auto it = Table().find(path);
    return it == Table().end() ? nullptr : &it->second;
}

void TemplateRegistry::Clear() { Table().clear(); }

}  // namespace engine
