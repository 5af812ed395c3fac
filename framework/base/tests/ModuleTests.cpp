/*
 * Covers resource containers, the single module instance, library loading and the stored
 * configuration. MakeContainer builds containers as raw bytes, so tests can give them wrong sizes
 * on purpose. The module is state of the whole process: the Module fixture deletes it around a
 * test, and a test that needs its own factory or resources sets the library state before the first
 * EnsureModule call. The configuration tests reuse that fixture and its private data folder, so
 * they start with no stored settings.
 */
#include "base/module/YConfiguration.h"
#include "base/module/YDynamicLibrary.h"
#include "base/module/YLibraryEntry.h"
#include "base/module/YModule.h"
#include "base/tests/support/Bytes.h"
#include "base/tests/support/ExpectFailure.h"
#include "base/tests/support/PrivateDataFolder.h"
#include "base/text/YTranslation.h"
#include "base/threads/YLock.h"

#include <atomic>
#include <thread>

using YTest::Bytes;
using YTest::Text;

namespace {

// The layout is three 32-bit words (zero, index length, data length), then the index text, then
// the data. An entry's offset counts from the start of the data: with "..abc", offset 2 and size 3
// give abc.
YBytes MakeContainer(const std::string& entries, const std::string& data) {
    const std::string index = "<solution><resources>" + entries + "</resources></solution>";
    YMemoryStream stream;
    for (const size_t word : {size_t(0), index.size(), data.size()})
        stream.WriteUInt32(uint32_t(word));
    stream.WriteText(index + data);
    return stream.TakeBuffer();
}

TEST(ResourceContainer, ReadsInPlaceAndSavesWithAdditions) {
    const YBytes bytes = MakeContainer(R"(<resource id="logo" offset="2" size="3" compressed="256"/>
        <xresource id="x"/><resourceEq id="last" offset="5" size="0"/>)",
                                       "..abc");
    YResourceContainer container;
    container.LoadFromMemory(bytes);
    EXPECT_EQ(container.GetEntries().size(), 2u);
    YResourceEntry& logo = container.GetResource("LOGO");
    // The entry points into the caller's buffer instead of copying, so the buffer has to outlive
    // the container.
    EXPECT_EQ(logo.GetStoredBytes().data(), &bytes.back() - 2);
    logo.GetStream().Seek(2);
    EXPECT_EQ(Text(logo.OpenReader().ReadToEnd()), "abc");
    EXPECT_FAILURE(container.GetResource("x"), General, "Cannot find requested resource (x).");

    const YBytes large(8192, 'z');
    container.AddResource("packed", large, true).GetItem().SetAttribute("scale", "2");
    container.AddResource("copy", logo.GetStoredBytes());
    EXPECT_THROW(container.AddResource("Logo", large), YException);
    YMemoryStream file;
    container.Save(file);
    EXPECT_LT(file.GetSize(), 1000);
    file.Seek(0);
    YResourceContainer loaded;
    loaded.LoadFromStream(file);
    // Emptying the source proves that a container loaded from a stream holds its own copy, unlike
    // one loaded from memory.
    file.Clear();
    EXPECT_EQ(Text(loaded.GetResource("logo").GetBytes()), "abc");
    EXPECT_EQ(Text(loaded.GetResource("copy").GetBytes()), "abc");
    YResourceEntry& packed = loaded.GetResource("packed");
    EXPECT_EQ(packed.OpenReader().ReadToEnd(), large);
    EXPECT_EQ(packed.OpenReader().ReadToEnd(), large);
    EXPECT_EQ(packed.GetItem().GetAttribute("scale"), "2");
    EXPECT_FAILURE(packed.GetStream(), General, "Attempt to attach compressed resource");
}

TEST(ResourceContainer, RefusesWhatLiesOutside) {
    std::vector<YBytes> containers;
    // The data has three bytes, so offset 3 lies just past it. 4294967296 would become 0 if cut to
    // 32 bits, and 1 plus the largest signed 64-bit size overflows. Entry a is valid, so a load
    // fails midway and must still leave the container empty.
    for (const std::string place : {"offset=3 size=1", "offset=-1 size=2", "offset=1 size=-1",
                                    "offset=4294967296 size=1", "offset=1 size=9223372036854775807", "size=1"})
        containers.push_back(MakeContainer("<resource id=a offset=0 size=1/><resource id=b " + place + "/>", "abc"));
    const YBytes good = MakeContainer("", "abc");
    containers.emplace_back(good.begin(), good.begin() + 10);
    containers.emplace_back(good.begin(), good.end() - 1);
    // With the low byte first, bytes 7 and 11 are the top bytes of the index and data lengths.
    for (const size_t highByteOfASize : {7, 11})
        containers.emplace_back(good)[highByteOfASize] = 0xFF;

    for (const YBytes& bytes : containers) {
        YResourceContainer container;
        EXPECT_THROW(container.LoadFromMemory(bytes), YException);
        YMemoryStream stream{YByteSpan(bytes)};
        EXPECT_THROW(container.LoadFromStream(stream), YException);
        EXPECT_TRUE(container.IsEmpty() && container.GetEntries().empty());
    }
}

class Module : public testing::Test {
protected:
    Module() { YDeleteModuleInstance(); }
    // The module goes before the state it was made from, and clearing that state keeps one test's
    // factory and resources out of the next.
    ~Module() override {
        YDeleteModuleInstance();
        GetLibraryState() = {};
    }

    YTest::PrivateDataFolder folder;
};

// Makes calls visible from outside: initialisations are counted in a static that survives the
// instance, and the path given for registration ends up in the documentation name. The counter is
// atomic because two threads may ask for the module at once.
struct CountingModule : YModule {
    void Initialize() override {
        ++initialised;
        YModule::Initialize();
        AddService("Twice", [](YModule&, void* number) { return 2 * *static_cast<int*>(number); });
    }
    void RegisterAllPlugins(const YString& path) override { SetDocumentationName(path); }

    static inline std::atomic<int> initialised;
};

TEST_F(Module, IsMadeOnceAndAgainAfterDeletion) {
    const YBytes embedded = MakeContainer("<resource id=a offset=0 size=1/>", "x");
    GetLibraryState() = {
        .createModule = []() -> std::unique_ptr<YModule> { return std::make_unique<CountingModule>(); },
        .resources = embedded,
        .extraData = {}};
    CountingModule::initialised = 0;
    // Both threads race to create the module; exactly one may run Initialize, and the other has to
    // get the same instance.
    std::thread other(EnsureModule);
    YModule& module = EnsureModule();
    other.join();
    EXPECT_EQ(CountingModule::initialised, 1);
    EXPECT_EQ(module.GetName(), "base_tests");
    EXPECT_TRUE(YFile::Exists(module.GetPath()));
    EXPECT_TRUE(module.GetGlobalResources().HasResource("a"));
    EXPECT_TRUE(module.GetModuleDataPath().EndsWith("/Tavolin/base_tests"));
    EXPECT_TRUE(YFile::DirectoryExists(YModule::GetDataPath("a/b")));

    int number = 21;
    char path[] = "folder";
    EXPECT_EQ(module.ExecuteCommand("tWICE", &number), 42);
    EXPECT_EQ(module.ExecuteCommand("Thrice", &number), -1);
    EXPECT_EQ(module.ExecuteCommand("yregisterallplugins", path), 0);
    EXPECT_EQ(module.GetDocumentationName(), "folder");

    YTranslationTable table;
    table.Add("a", "", "b");
    SetTranslationTable(&table);
    // The table is a local object, so deleting the module must also detach it; the text then comes
    // back untranslated.
    YDeleteModuleInstance();
    EXPECT_EQ(FindModule(), nullptr);
    EXPECT_EQ(TranslateString("a"), "a");
    EnsureModule();
    EXPECT_EQ(CountingModule::initialised, 2);
}

TEST_F(Module, FallsBackOnTheResourceFileBesideIt) {
    // The first instance serves to learn the path; it has to go, as the side file is picked up
    // when a module is made.
    const YString sideFile = YFile::StripExtension(EnsureModule().GetPath()) + ".yrf";
    YDeleteModuleInstance();
    YFile::Save(sideFile, MakeContainer("<resource id=side offset=0 size=1/>", "x"));
    EXPECT_TRUE(EnsureModule().GetGlobalResources().HasResource("side"));
    YFile::Delete(sideFile);
}

TEST_F(Module, AdoptsTheLoadersLockAndAllocator) {
    const YMemoryCallbacks own = GetMemoryCallbacks();
    EXPECT_EQ(own.reallocate(own.reallocate(own.allocate(1), 100), 0), nullptr);
    EXPECT_FAILURE(own.free(nullptr), General, "NULL cannot be released.");

    YMemoryCallbacks foreign = own;
    foreign.free = [](void*) {};
    YLock lock;
    const YLibraryInitData loader{&foreign, &lock, "path"}, restore{&own, nullptr, "path"};
    YModule* module = YInitializeFromLoader(&loader);
    EXPECT_EQ(&GetFrameworkLock(), &lock);
    EXPECT_EQ(GetMemoryCallbacks().free, foreign.free);
    // Puts the process's own callbacks back before the local lock and callbacks disappear, and
    // must not make a second module.
    EXPECT_EQ(YInitializeFromLoader(&restore), module);
    EXPECT_EQ(module, FindModule());
}

TEST_F(Module, LoadsAForeignLibraryWithoutServices) {
    YDynamicLibrary library;
    EXPECT_FALSE(library.Load(folder.Path("none")));
    EXPECT_FAILURE(library.GetFunction<void()>("f"), General, "Dynamic link library has not been loaded.");
#ifdef _WIN32
    ASSERT_TRUE(library.Load("msvcrt.dll"));
#else
    ASSERT_TRUE(library.Load("libc.so.6"));
#endif
    EXPECT_EQ(library.GetFunction<int(int)>("abs")(-2), 2);
    EnsureModule().DLLLoaded(library);
    EXPECT_FAILURE(library.CallService("any", nullptr), General, "does not support Tavolin service access.");
}

using Configuration = Module;

TEST_F(Configuration, HasDefaultsAndKeepsOtherKeys) {
    using namespace YGlobalConfiguration;
    EXPECT_FALSE(IsSurroundEnabled());
    EXPECT_TRUE(IsConfirmationEnabled());
    EXPECT_EQ(kTabletModeSwitch.Find(), std::nullopt);
    EXPECT_EQ(GetEditorMode(2), 2);
    EXPECT_FALSE(GetDefaultSettings());
    EXPECT_FALSE(YFile::Exists(YFile::GetSystemPath(YFile::SystemPath::UserData)));

    SetSurroundEnabled(true);
    SetConfirmationEnabled(false);
    EXPECT_TRUE(IsSurroundEnabled());
    EXPECT_FALSE(IsConfirmationEnabled());

    YXMLItem settings("Settings");
    settings.AddSubItem("band").SetAttribute("gain", "3");
    SetDefaultSettings(settings);
    // The space is dropped from the key, so "My Editor" and "MyEditor" name the same entry.
    SetDefaultSize("My Editor", {640, 480});
    SetEditorMode(1);
    EXPECT_EQ(LoadGlobalConfiguration().GetAttribute("DefaultSizeMyEditor"), "640,480");
    EXPECT_EQ(LoadGlobalConfiguration().GetAttribute("EditorMode"), "Knobs");
    EXPECT_EQ(GetDefaultSettings()->GetRequiredSubItem("band").GetAttribute("gain"), "3");
    ResetDefaultSize("MyEditor");
    EXPECT_EQ(GetDefaultSize("My Editor"), Size());

    YFile::Save(GetGlobalConfigurationFileName(), Bytes(R"(<Any DefaultSizeA="3;4" EditorMode="Wheels"/>)"));
    EXPECT_EQ(GetDefaultSize("A"), (Size{3, 4}));
    // A mode name that is unknown gives 0; the fallback 2 is for a missing entry.
    EXPECT_EQ(GetEditorMode(2), 0);
    YFile::Save(GetGlobalConfigurationFileName(), Bytes(R"(<Any EditorMode="knobs"/>)"));
    EXPECT_EQ(GetEditorMode(2), 1);
}

TEST_F(Configuration, NeverOverwritesAFileThatItCannotReadWhole) {
    const YString path = GetPluginConfigurationFileName();
    YFile::CreatePath(ExtractDirectory(path));
    const std::string whole = R"(<?xml version="1.0"?><Configuration Surround="1"><a b="2"/></Configuration>)";
    // Cuts the document at 1, 3, 5 and so on, short of its end. Reading falls back on defaults,
    // but a setter has to throw, since saving would replace what is left of the user's settings.
    // Length zero is left out because an empty file counts as no settings, as shown below.
    for (size_t length = 1; length < whole.size(); length += 2) {
        const YBytes part = Bytes(whole.substr(0, length));
        folder.Write("userdata/Tavolin/YPluginConfiguration.xml", Text(part));
        EXPECT_FALSE(IsSurroundEnabled());
        EXPECT_THROW(SetConfirmationEnabled(false), YException) << length;
        EXPECT_EQ(YFile::Load(path), part);
    }
    YFile::Save(path, Bytes(""));
    SetSurroundEnabled(true);
    EXPECT_TRUE(IsSurroundEnabled());
}

} // namespace
