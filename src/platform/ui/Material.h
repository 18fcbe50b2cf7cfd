#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/json/Dictionary.h"

namespace slime {

// Four floats of a shader parameter.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

// The shader parameters of an object's picture, by name.
class Material : public Component {
public:
    // The hole shader: a picture with this parameter (left, top, right, bottom on the canvas,
    // y counted from the top) draws nothing inside that rectangle.
    static constexpr const char* screenClipRect = "_ScreenClipRect";

    void SetVector(const std::string& name, Vec4 value) { vectors_.set(name, value); }
    std::optional<Vec4> GetVector(const std::string& name) const {
        const Vec4* value = vectors_.find(name);
        return value != nullptr ? std::optional<Vec4>(*value) : std::nullopt;
    }
    void ClearVector(const std::string& name) { vectors_.erase(name); }

    std::unique_ptr<Component> clone() const override { return std::make_unique<Material>(*this); }

private:
    Dictionary<std::string, Vec4> vectors_;
};

}  // namespace slime
