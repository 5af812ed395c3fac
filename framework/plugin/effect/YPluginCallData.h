#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

/// What a host sends to an effect. Any other code is answered with -1.
enum class YEffectCommand : int32_t {
    /// (host object, host callback); answers the effect.
    Connect = 0,
    Destroy = 1,
    /// Answers the `YPluginDescription`.
    GetDescription = 2,
    Opened = 3,
    /// (record index, or -1)
    ParameterChanged = 4,
    /// (parent)
    CreateEditor = 5,
    DestroyEditor = 6,
    /// Answers the effect.
    GetObject = 7,
    /// (XML item)
    StoreSettings = 11,
    LoadSettings = 12,
    /// Accepted and ignored.
    Reserved = 13,
    /// (pointer to the amount)
    Randomize = 15,
    /// (channel count, pointer to the sample rate)
    InitProcessing = 100,
    /// (transport or null, inputs, outputs, count)
    Process = 101,
    IsSilent = 102,
    GetLatency = 103,
    /// (count)
    ProcessSilence = 104,
    GetTailSize = 105,
    ProcessUpdate = 106,
    InitProcessingGUI = 107,
};

/// What an effect sends to its host. Any other code is answered with -1.
enum class YHostMessage : int32_t {
    /// The effect's own settings changed, and it is about to recompute.
    SettingsChanged = 1,
    /// Every view of the parameters is stale, their enabled states included.
    RefreshParameters = 2,
    /// (record index, or -1 for all) The effect set a parameter itself.
    ParameterEdited = 3,
    /// These two concern the dynamic tables, and are sent on the GUI thread.
    DropTemporaryParameters = 4,
    ParameterSetChanged = 5,
    /// The controls of every host parameter are stale.
    ParameterStateChanged = 6,
    RepaintEditor = 7,
};

/// The arguments of a command or message: four cells, each an integer or a pointer. Real numbers travel by pointer.
struct YPluginCallData {
    enum class Kind : int32_t { Empty, Plain };
    struct Cell {
        Kind kind = Kind::Empty;
        intptr_t value = 0;
    };

    template <class... Arguments>
    static YPluginCallData Of(Arguments... arguments) {
        return {{Cell{Kind::Plain, intptr_t(arguments)}...}};
    }
    template <class T>
    T Get(int index) const {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(cells[index].value);
        else
            return T(cells[index].value);
    }

    std::array<Cell, 4> cells{};
};

/// The shape of an effect's exported function and of the host's callback.
using YPluginInterfaceFunction = intptr_t (*)(void* object, int32_t code, YPluginCallData* data);
