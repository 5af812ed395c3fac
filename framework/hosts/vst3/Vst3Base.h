/*
 * Lays down the types that cross the boundary between host and plug-in: result codes, identifiers,
 * the root interface, and the stream, host and factory interfaces built on it. Both sides are
 * compiled apart, so the order of virtual functions, the calling convention and the size of each
 * structure are fixed; a change to any of them breaks the contract without a compiler error,
 * except where a static_assert checks a size. Callers find an interface by passing its kId to
 * queryInterface.
 */
#pragma once

#include <cstdint>
#include <cstring>

#ifdef _WIN32
// On 32-bit Windows the called function clears the stack, so an override without this convention
// would not match.
#define VST3_CALL __stdcall
#else
#define VST3_CALL
#endif

/// The binary contract of a VST 3 plug-in, as far as we use it. An interface is a table of functions, its base's first,
/// so none may have a virtual destructor.
namespace Vst3 {

#ifdef _WIN32
// Windows uses the COM error codes, other platforms small numbers, so compare results by name and
// never by value.
enum class Result : uint32_t {
    OK,
    False,
    NoInterface = 0x80004002,
    InvalidArgument = 0x80070057,
    NotImplemented = 0x80004001
};
#else
enum class Result : int32_t { OK, False, InvalidArgument, NotImplemented, NoInterface = -1 };
#endif

constexpr Result ToResult(bool success) {
    return success ? Result::OK : Result::False;
}

/// Identifies an interface or a class by four words.
struct Id {
    constexpr Id() = default;
    // Writes the words as 16 bytes. The first word 0x22888DDB becomes DB 8D 88 22 on Windows and
    // 22 88 8D DB elsewhere; the last two words are written high byte first on both.
    constexpr Id(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
#ifdef _WIN32
        constexpr int kSource[] = {3, 2, 1, 0, 5, 4, 7, 6}; // the byte order of a GUID
#else
        constexpr int kSource[] = {0, 1, 2, 3, 4, 5, 6, 7};
#endif
        const uint32_t words[] = {a, b, c, d};
        for (int i = 0; i < 16; ++i) {
            const int source = i < 8 ? kSource[i] : i;
            bytes[i] = char(words[source / 4] >> (24 - 8 * (source % 4)));
        }
    }

    bool Matches(const char* other) const {
        // The other side must have 16 readable bytes. They may contain zeros, so this is no string
        // comparison.
        return other && std::memcmp(bytes, other, sizeof bytes) == 0;
    }

    char bytes[16] = {};
};

using String128 = char16_t[128];

struct FUnknown {
    static constexpr Id kId{0x00000000, 0x00000000, 0xC0000000, 0x00000046};
    virtual Result VST3_CALL queryInterface(const char* id, void** object) = 0;
    virtual uint32_t VST3_CALL addRef() = 0;
    virtual uint32_t VST3_CALL release() = 0;
};

struct IPluginBase : FUnknown {
    static constexpr Id kId{0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625};
    virtual Result VST3_CALL initialize(FUnknown* context) = 0;
    virtual Result VST3_CALL terminate() = 0;
};

// The last argument of read and write receives the number of bytes moved, which may be smaller
// than the size asked for.
struct IBStream : FUnknown {
    static constexpr Id kId{0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B};
    virtual Result VST3_CALL read(void* buffer, int32_t size, int32_t* done) = 0;
    virtual Result VST3_CALL write(void* buffer, int32_t size, int32_t* done) = 0;
    virtual Result VST3_CALL seek(int64_t position, int32_t origin, int64_t* result) = 0;
    virtual Result VST3_CALL tell(int64_t* position) = 0;
};

struct IHostApplication : FUnknown {
    static constexpr Id kId{0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5};
    virtual Result VST3_CALL getName(String128 name) = 0;
    virtual Result VST3_CALL createInstance(char* classId, char* interfaceId, void** object) = 0;
};

constexpr int32_t kFactoryIsUnicode = 16;
constexpr int32_t kAnyNumberOfInstances = 0x7FFFFFFF;
constexpr char kAudioModuleCategory[] = "Audio Module Class";

struct FactoryInfo {
    char vendor[64], address[256], email[128];
    int32_t flags;
};
// 64 + 256 + 128 characters and 4 bytes of flags, without padding.
static_assert(sizeof(FactoryInfo) == 452);

// Only the name changes its character type; the category stays in single bytes even in the Unicode
// form.
template <class Char>
struct ClassInfoT {
    Id id;
    int32_t cardinality;
    char category[32];
    Char name[64];
};

template <class Char>
struct ExtendedClassInfoT {
    ClassInfoT<Char> basic;
    uint32_t flags;
    char subCategories[128];
    Char vendor[64], version[64], interfaceVersion[64];
};

using ClassInfo = ClassInfoT<char>;
using ClassInfo2 = ExtendedClassInfoT<char>;
using ClassInfoUnicode = ExtendedClassInfoT<char16_t>;
// The Unicode form has 180 bytes of basic data, 4 of flags, 128 of subcategories and three texts
// of 128 bytes: 696.
static_assert(sizeof(ClassInfo) == 116 && sizeof(ClassInfo2) == 440 && sizeof(ClassInfoUnicode) == 696);

struct IPluginFactory : FUnknown {
    static constexpr Id kId{0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F};
    virtual Result VST3_CALL getFactoryInfo(FactoryInfo* info) = 0;
    virtual int32_t VST3_CALL countClasses() = 0;
    virtual Result VST3_CALL getClassInfo(int32_t index, ClassInfo* info) = 0;
    virtual Result VST3_CALL createInstance(const char* classId, const char* interfaceId, void** object) = 0;
};

// Each later factory only adds functions at the end of the table, so a pointer to it also serves
// callers that know the earlier one.
struct IPluginFactory2 : IPluginFactory {
    static constexpr Id kId{0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB};
    virtual Result VST3_CALL getClassInfo2(int32_t index, ClassInfo2* info) = 0;
};

struct IPluginFactory3 : IPluginFactory2 {
    static constexpr Id kId{0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931};
    virtual Result VST3_CALL getClassInfoUnicode(int32_t index, ClassInfoUnicode* info) = 0;
    virtual Result VST3_CALL setHostContext(FUnknown* context) = 0;
};

} // namespace Vst3
