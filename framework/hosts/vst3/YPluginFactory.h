#pragma once

#include "hosts/vst3/Vst3Object.h"

struct YProductDescriptor;

/// Lists a library's one class, and makes instances of it. It holds nothing, so it lives as long as the library and
/// a host's references to it need no counting.
class YPluginFactory final : public Vst3::Object<Vst3::IPluginFactory3> {
public:
    using Result = Vst3::Result;

    explicit YPluginFactory(const YProductDescriptor& product);
    ~YPluginFactory() override = default;

    uint32_t VST3_CALL addRef() override { return 1; }
    uint32_t VST3_CALL release() override { return 1; }

    Result VST3_CALL getFactoryInfo(Vst3::FactoryInfo* info) override;
    int32_t VST3_CALL countClasses() override { return 1; }
    Result VST3_CALL getClassInfo(int32_t index, Vst3::ClassInfo* info) override;
    Result VST3_CALL getClassInfo2(int32_t index, Vst3::ClassInfo2* info) override;
    Result VST3_CALL getClassInfoUnicode(int32_t index, Vst3::ClassInfoUnicode* info) override;
    Result VST3_CALL createInstance(const char* classId, const char* interfaceId, void** object) override;
    Result VST3_CALL setHostContext(Vst3::FUnknown*) override { return Result::OK; }

private:
    template <class Char>
    Result Describe(int32_t index, Vst3::ClassInfoT<Char>* info) const;
    template <class Char>
    Result Describe(int32_t index, Vst3::ExtendedClassInfoT<Char>* info) const;

    const YProductDescriptor& product_;
    Vst3::Id classId_;
};
