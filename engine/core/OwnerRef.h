// A reference to whoever owns a callback that runs later (a web reply, a settings update): a Ref for
// a game object or a component (null once it is marked for destruction), and for any other object
// with a LifeToken (an engine system, a plain provider), null once its token has died.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"

namespace engine {

template <class Owner>
class OwnerRef {
public:
    explicit OwnerRef(Owner* owner) : mOwner(owner), mAlive(owner->Token().Watch()) {}
    Owner* Get() const {
        if constexpr (std::is_base_of_v<Component, Owner> || std::is_base_of_v<GameObject, Owner>) {
            return mRef.Get();
        } else {
            return mAlive.Alive() ? mOwner : nullptr;
        }
    }

private:
    struct NoRef {
        explicit NoRef(Owner*) {}
    };
    using Bound = std::conditional_t<std::is_base_of_v<Component, Owner> || std::is_base_of_v<GameObject, Owner>,
                                     Ref<Owner>, NoRef>;
    Owner* mOwner;
    LifeWatch mAlive;
    Bound mRef{mOwner};
};

}  // namespace engine
