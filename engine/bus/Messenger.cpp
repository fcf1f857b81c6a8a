/*
 * Holds the one shared bus, built on first use.
 */
#include "engine/bus/Messenger.h"

namespace engine {

MessageBus& Messenger::Bus() {
    static MessageBus bus;
    return bus;
}

}  // namespace engine
