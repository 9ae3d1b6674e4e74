#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace engine {

/// Base of everything the scene owns: scene objects, components and loaded assets. Registers a
/// handle on construction and gives it up on destruction, so `Ref`s to it test false afterwards.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] Handle handle() const noexcept { return _handle; }
    [[nodiscard]] virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
    Handle _handle;
};

}  // namespace engine
