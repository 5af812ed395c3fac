/*
 * Supplies the reference counting and interface lookup that the VST 3 classes share, and the
 * owning pointer for the other side. Query asks an object for an interface, and Reference gives
 * the reference back when it goes out of scope.
 */
#pragma once

#include "hosts/vst3/Vst3Base.h"

#include <atomic>
#include <memory>

namespace Vst3 {

/// A counted object with the given interfaces. It starts with its creator's reference and deletes itself with the last.
template <class... Interfaces>
class Object : public Interfaces... {
public:
    Result VST3_CALL queryInterface(const char* id, void** object) override {
        if (!object)
            return Result::InvalidArgument;
        *object = nullptr;
        // Tries the interfaces in order and stops at the first that fits. FUnknown fits them all,
        // so asking for it always gives the first one's pointer.
        if (!(Offer<Interfaces>(id, object) || ...))
            return Result::NoInterface;
        addRef();
        return Result::OK;
    }
    uint32_t VST3_CALL addRef() override { return ++references_; }
    uint32_t VST3_CALL release() override {
        // The count is kept in a local because the object may be gone by the time it is returned.
        const uint32_t left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    // Protected, so outside code has to go through release; virtual, so that delete this destroys
    // the derived class too.
    virtual ~Object() = default;

private:
    template <class Interface>
    bool Offer(const char* id, void** object) {
        // Only bases that Interface really has are compared: an Object<IPluginFactory3> answers to
        // IPluginFactory2 but not to IPluginBase.
        if (!Includes<Interface, Interface, FUnknown, IPluginBase, IPluginFactory, IPluginFactory2>(id))
            return false;
        *object = static_cast<Interface*>(this);
        return true;
    }
    template <class Interface, class... Bases>
    static bool Includes(const char* id) {
        return ((std::is_base_of_v<Bases, Interface> && Bases::kId.Matches(id)) || ...);
    }

    std::atomic<uint32_t> references_ = 1;
};

struct Releaser {
    template <class Interface>
    void operator()(Interface* object) const {
        object->release();
    }
};

/// Owns one reference.
template <class Interface>
using Reference = std::unique_ptr<Interface, Releaser>;

/// Null when the object lacks the interface.
template <class Interface>
Reference<Interface> Query(FUnknown* object) {
    void* result = nullptr;
    const bool found = object && object->queryInterface(Interface::kId.bytes, &result) == Result::OK;
    // The reference that queryInterface added is taken over as it is, without another addRef.
    return Reference<Interface>(found ? static_cast<Interface*>(result) : nullptr);
}

} // namespace Vst3
