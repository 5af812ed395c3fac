/*
 * Tells a host which plug-in the library contains and creates it on request. The three class
 * queries differ only in their structure and character type, so they share two Describe templates,
 * the extended one building on the basic one. The id reported there is the one createInstance
 * expects back.
 */
#include "hosts/vst3/YPluginFactory.h"

#include "hosts/vst3/YAudioPluginVST3Adapter.h"

using namespace Vst3;

// Two parts of the id are fixed and two are the product's tag, so the tag alone tells products
// apart. Changing any part makes hosts see a different plug-in, and saved projects no longer find
// theirs. The descriptor is held by reference and must outlive the factory.
YPluginFactory::YPluginFactory(const YProductDescriptor& product)
    : product_(product),
      classId_(TagToNumber("Tavo"), TagToNumber("linZ"), TagToNumber(product.tag), TagToNumber(product.tag)) {}

Result YPluginFactory::getFactoryInfo(FactoryInfo* info) {
    if (!info)
        return Result::InvalidArgument;
    return GuardVst3Entry("YPluginFactory::getFactoryInfo", [&] {
        *info = {.flags = kFactoryIsUnicode};
        // No web or mail address is built in: a user's configuration names them, for the editor's links.
        CopyToHost(kMakerName, info->vendor);
        return Result::OK;
    });
}

template <class Char>
Result YPluginFactory::Describe(int32_t index, ClassInfoT<Char>* info) const {
    // There is one class, so 0 is the only valid index.
    if (index != 0 || !info)
        return Result::InvalidArgument;
    return GuardVst3Entry("YPluginFactory::getClassInfo", [&] {
        *info = {.id = classId_, .cardinality = kAnyNumberOfInstances};
        CopyToHost(kAudioModuleCategory, info->category);
        CopyToHost(product_.name, info->name);
        return Result::OK;
    });
}

template <class Char>
Result YPluginFactory::Describe(int32_t index, ExtendedClassInfoT<Char>* info) const {
    if (index != 0 || !info)
        return Result::InvalidArgument;
    return GuardVst3Entry("YPluginFactory::getClassInfo2", [&] {
        *info = {}; // with no vendor of its own, a class has the factory's
        CopyToHost(product_.category, info->subCategories);
        CopyToHost(kProductVersion, info->version);
        CopyToHost("VST 3.5.2", info->interfaceVersion);
        // The basic part has the other structure type, which selects the other overload. It must
        // be filled after the assignment above, which would clear it.
        return Describe(index, &info->basic);
    });
}

Result YPluginFactory::getClassInfo(int32_t index, ClassInfo* info) {
    return Describe(index, info);
}

Result YPluginFactory::getClassInfo2(int32_t index, ClassInfo2* info) {
    return Describe(index, info);
}

Result YPluginFactory::getClassInfoUnicode(int32_t index, ClassInfoUnicode* info) {
    return Describe(index, info);
}

Result YPluginFactory::createInstance(const char* classId, const char* interfaceId, void** object) {
    if (!object)
        return Result::InvalidArgument;
    *object = nullptr;
    if (!classId_.Matches(classId))
        return Result::NoInterface;
    return GuardVst3Entry("VST3 Plugin main", [&] {
        // The local reference is dropped on return. On success the host holds the one that
        // queryInterface added; if the interface is not supported, the adapter is destroyed here.
        // A constructor that throws leaves the host with null and False.
        const Reference<YAudioPluginVST3Adapter> adapter(new YAudioPluginVST3Adapter(product_));
        return adapter->queryInterface(interfaceId, object);
    });
}
