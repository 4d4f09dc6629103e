/*
 * Looks objects up by type without a map: the first use of a type gives it a slot number, which
 * then indexes the table directly. Provide makes the object and stores it, Find may return null,
 * and Get throws instead.
 */
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// One object per type, for everything that outlives scenes. They are destroyed in the reverse order of their making.
class Services {
public:
    Services() = default;
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    template <class T, class... Args>
    T& Provide(Args&&... args) {
        // The object is stored only after its constructor returns, so it cannot find itself there.
        // Services it provides in its constructor come earlier in the order and outlive it.
        Add(SlotOf<T>(), std::make_shared<T>(std::forward<Args>(args)...));
        return Get<T>();
    }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        // Another Services may have caused the slot to be numbered, so it can lie beyond this
        // table.
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot].get()) : nullptr;
    }

    template <class T>
    T& Get() const {
        if (T* service = Find<T>()) return *service;
        FailOnMissing(typeid(T));
    }

private:
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    static size_t NewSlot();
    [[noreturn]] static void FailOnMissing(const std::type_info& type);
    void Add(size_t slot, std::shared_ptr<void> service);

    std::vector<std::shared_ptr<void>> bySlot_;
    std::vector<size_t> order_;
};

}  // namespace engine
