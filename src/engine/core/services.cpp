/*
 * Keeps the slot table behind Services. Slot numbers are shared by the whole process, while each
 * Services fills its own table and notes the order for its destructor.
 */
#include "engine/core/services.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace engine {

Services::~Services() {
    // The emptied slots remain, so a destructor that looks up a service already gone finds null.
    for (auto slot = order_.rbegin(); slot != order_.rend(); ++slot) bySlot_[*slot].reset();
}

size_t Services::NewSlot() {
    static std::atomic<size_t> next = 0;
    return next++;
}

void Services::FailOnMissing(const std::type_info& type) {
    throw std::logic_error(std::string("no service of type ") + type.name());
}

void Services::Add(size_t slot, std::shared_ptr<void> service) {
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1);
    if (bySlot_[slot]) throw std::logic_error("a service was provided twice");
    bySlot_[slot] = std::move(service);
    order_.push_back(slot);
}

}  // namespace engine
