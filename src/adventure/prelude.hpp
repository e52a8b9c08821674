#pragma once

#include "platform/base/json.hpp"
#include "platform/base/task.hpp"

namespace adventure {

/// The facade: plain functions named by area and verb. Each `callbacks.hpp` adds those of its area.
namespace Callbacks {}

using namespace Callbacks;
using namespace platform;

class Element;
class Scene;

using OptionalText = std::optional<std::string>;
/// Milliseconds, where leaving them out means something other than 0.
using OptionalTime = std::optional<double>;

} // namespace adventure
