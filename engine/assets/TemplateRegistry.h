// Object templates by resource path ("Prefabs/NewBrick"): C++ builder functions registered once and
// instantiated by the scene. A builder creates the object (under the given parent) with its
// components and fields; Awake runs when the outermost instantiation returns.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

using TemplateBuilder = std::function<GameObject*(Scene& scene, Transform* parent)>;

class TemplateRegistry {
public:
    static void Register(const std::string& path, TemplateBuilder builder);
    static const TemplateBuilder* Find(const std::string& path);
    static bool Has(const std::string& path) { return Find(path) != nullptr; }
    static void Clear();
};

}  // namespace engine
