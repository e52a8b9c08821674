#pragma once

#include "platform/base/current.hpp"
#include "platform/base/json.hpp"

#include <map>

namespace platform {

/// The part of a fragment shader that makes an effect; see `display::defineEffect`.
struct EffectShader {
    std::string fragment;
    Json defaults;
    bool isTimeDependent = false;
    /// An opaque picture stays opaque, and can be drawn without blending.
    bool keepsAlpha = false;
};

/// The effects that can be named: the built-in ones and those defined since.
class EffectShaders : public Current<EffectShaders> {
public:
    static constexpr const char* blurPass = "internal.blurPass";
    static constexpr const char* tube = "internal.tube";
    /// The source laid over `second` with the opacity `share`, in one pass.
    static constexpr const char* fade = "internal.fade";

    EffectShaders();

    void define(const std::string& name, EffectShader shader) { shaders_[name] = std::move(shader); }
    /// Null for an unknown name, which is logged the first time.
    const EffectShader* find(const std::string& name);

private:
    std::map<std::string, std::optional<EffectShader>> shaders_;
};

/// What a quad needs of its shader. Whatever it does not need is compiled out, which counts on a software renderer.
struct ShaderFeatures {
    bool hasPicture = false;
    bool hasTint = false;
    bool hasGradient = false;
    bool hasSmoothEdge = false;
    bool hasStroke = false;
    bool hasMask = false;
    std::string effect;

    auto operator<=>(const ShaderFeatures&) const = default;

    static std::string vertexSource();
    std::string fragmentSource() const;
};

} // namespace platform
