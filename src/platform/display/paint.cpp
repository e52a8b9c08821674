#include "platform/display/paint.hpp"

namespace platform {

std::optional<Colour> Colour::fromJson(const Json& list) {
    if (!list.is_array())
        return std::nullopt;
    const auto component = [&](int index) { return json::as<double>(json::at(list, index)).value_or(1); };
    return Colour{component(0), component(1), component(2), component(3)};
}

Effect Effect::gaussianBlur(double blurSize, double sigma) {
    const Json pass{{"blurSize", blurSize}, {"sigma", sigma}};
    return {"filter.blurGaussian", {{"horizontal", pass}, {"vertical", pass}}};
}

} // namespace platform
