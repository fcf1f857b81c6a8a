// The game's callback types: `Callback` takes nothing, `CallbackT<A...>` takes typed arguments (a
// ball's return callback is `CallbackT<NewBall*>`). An empty callback means "nothing to run".
#pragma once

#include <functional>

using Callback = std::function<void()>;

template <class... A>
using CallbackT = std::function<void(A...)>;
