/*
 * Describes how a host shows and edits a plug-in. The host reads parameters through
 * IEditController by index, then addresses them by id with values from 0 to 1. Edits made by the
 * user go back through IComponentHandler, which the host hands over with setComponentHandler. An
 * editor comes from createView, is given its frame with setFrame and its parent window with
 * attached, and asks the frame when it wants another size.
 */
#pragma once

#include "hosts/vst3/Vst3Processor.h"

// The half of the contract that deals with the user: parameters and the editor's view.
namespace Vst3 {

// Bits to be combined: the bypass switch has kCanAutomate | kIsBypass, which is 65537.
enum ParameterFlag : int32_t { kCanAutomate = 1, kIsList = 8, kIsBypass = 1 << 16 };

struct ParameterInfo {
    ParameterId id;
    String128 title, shortTitle, unit;
    int32_t stepCount;
    double defaultValue;
    int32_t group, flags;
};
// The id and three texts of 256 bytes end at 772, the step count at 776, so the double is aligned
// without padding and the two last integers end at 792.
static_assert(sizeof(ParameterInfo) == 792);

/// The MIDI controller numbers go on with these.
constexpr int kAftertouch = 128, kPitchBend = 129, kControllerCount = 130;

// Bits again, so one call to restartComponent can announce several changes.
enum RestartFlag : int32_t { kValuesChanged = 4, kLatencyChanged = 8, kTitlesChanged = 16 };

// A change by the user is a bracket: beginEdit, any number of performEdit calls, endEdit. The host
// can thus tell one drag of a knob from many separate edits.
struct IComponentHandler : FUnknown {
    static constexpr Id kId{0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6};
    virtual Result VST3_CALL beginEdit(ParameterId id) = 0;
    virtual Result VST3_CALL performEdit(ParameterId id, double value) = 0;
    virtual Result VST3_CALL endEdit(ParameterId id) = 0;
    virtual Result VST3_CALL restartComponent(int32_t flags) = 0;
};

#ifdef _WIN32
// The host names the kind of its parent window with this string, in isPlatformTypeSupported and
// again in attached.
constexpr char kParentWindowType[] = "HWND";
#else
constexpr char kParentWindowType[] = "X11EmbedWindowID";
#endif

// Holds edges and not a size: the width is right - left.
struct ViewRect {
    int32_t left, top, right, bottom;
};

// View and frame name each other in their functions, so one has to be declared ahead.
struct IPlugFrame;

struct IPlugView : FUnknown {
    static constexpr Id kId{0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29};
    virtual Result VST3_CALL isPlatformTypeSupported(const char* type) = 0;
    virtual Result VST3_CALL attached(void* parent, const char* type) = 0;
    virtual Result VST3_CALL removed() = 0;
    virtual Result VST3_CALL onWheel(float distance) = 0;
    virtual Result VST3_CALL onKeyDown(char16_t character, int16_t key, int16_t modifiers) = 0;
    virtual Result VST3_CALL onKeyUp(char16_t character, int16_t key, int16_t modifiers) = 0;
    virtual Result VST3_CALL getSize(ViewRect* size) = 0;
    virtual Result VST3_CALL onSize(ViewRect* size) = 0;
    virtual Result VST3_CALL onFocus(uint8_t focused) = 0;
    virtual Result VST3_CALL setFrame(IPlugFrame* frame) = 0;
    virtual Result VST3_CALL canResize() = 0;
    virtual Result VST3_CALL checkSizeConstraint(ViewRect* size) = 0;
};

struct IPlugFrame : FUnknown {
    static constexpr Id kId{0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3};
    virtual Result VST3_CALL resizeView(IPlugView* view, ViewRect* size) = 0;
};

// Called by the run loop when the descriptor it was registered with has something to read.
struct IEventHandler : FUnknown {
    static constexpr Id kId{0x561E65C9, 0x13A0496F, 0x813A2C35, 0x654D7983};
    virtual void VST3_CALL onFDIsSet(int descriptor) = 0;
};

struct ITimerHandler : FUnknown {
    static constexpr Id kId{0x10BDD94F, 0x41424774, 0x821FAD8F, 0xECA72CA9};
    virtual void VST3_CALL onTimer() = 0;
};

/// On Linux the frame has this too, and a view is pumped through it.
struct IRunLoop : FUnknown {
    static constexpr Id kId{0x18C35366, 0x97764F1A, 0x9C5B8385, 0x7A871389};
    virtual Result VST3_CALL registerEventHandler(IEventHandler* handler, int descriptor) = 0;
    virtual Result VST3_CALL unregisterEventHandler(IEventHandler* handler) = 0;
    // The handler is called again and again at this interval until unregisterTimer, so it must be
    // unregistered before it is destroyed.
    virtual Result VST3_CALL registerTimer(ITimerHandler* handler, uint64_t milliseconds) = 0;
    virtual Result VST3_CALL unregisterTimer(ITimerHandler* handler) = 0;
};

struct IEditController : IPluginBase {
    static constexpr Id kId{0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E};
    // Gives the controller the state of the audio half, which matters where the two are separate
    // objects; setState is for the controller's own.
    virtual Result VST3_CALL setComponentState(IBStream* stream) = 0;
    virtual Result VST3_CALL setState(IBStream* stream) = 0;
    virtual Result VST3_CALL getState(IBStream* stream) = 0;
    virtual int32_t VST3_CALL getParameterCount() = 0;
    virtual Result VST3_CALL getParameterInfo(int32_t index, ParameterInfo& info) = 0;
    virtual Result VST3_CALL getParamStringByValue(ParameterId id, double value, String128 text) = 0;
    virtual Result VST3_CALL getParamValueByString(ParameterId id, char16_t* text, double& value) = 0;
    virtual double VST3_CALL normalizedParamToPlain(ParameterId id, double value) = 0;
    virtual double VST3_CALL plainParamToNormalized(ParameterId id, double plain) = 0;
    virtual double VST3_CALL getParamNormalized(ParameterId id) = 0;
    virtual Result VST3_CALL setParamNormalized(ParameterId id, double value) = 0;
    virtual Result VST3_CALL setComponentHandler(IComponentHandler* handler) = 0;
    // Returns the view itself and no Result, so null means that there is none. The caller owns the
    // reference it gets.
    virtual IPlugView* VST3_CALL createView(const char* name) = 0;
};

// Event has no type for controllers. A host asks here which parameter stands for a controller and
// then sends the controller's movements as changes of that parameter.
struct IMidiMapping : FUnknown {
    static constexpr Id kId{0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5};
    virtual Result VST3_CALL getMidiControllerAssignment(int32_t bus, int16_t channel, int16_t controller,
                                                         ParameterId& id) = 0;
};

} // namespace Vst3
