/*
 * Keeps a note beside the effect's one parameter, the font. The editor and a saving host reach the
 * note through the same lock.
 */
#include "plugins/YNotepad/YNotepadAudioEffectPlugin.h"

#include "base/xml/YStoreContext.h"

namespace {

// The order must follow YStdFont, because the editor casts the chosen index to it.
constexpr const char* kFontNames[] = {"Normal", "Bold", "Italic", "Small", "Large 1", "Large 2", "Large 3", "Large 4"};

constexpr YParameterSpec kParameters[] = {
    {.id = "Font",
     .name = "Font",
     .range = YParameters::Enumeration(kFontNames, 0),
     .help = "<name>Font</name> controls the type of the font used in the edit field."},
};

} // namespace

YNotepadAudioEffectPlugin::YNotepadAudioEffectPlugin() : YAudioEffectPlugin(kParameters) {}

void YNotepadAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    // Held for the whole call, as storing reads the note and loading replaces it.
    const YMutexLocker locker(noteLock_);
    context.Store("Text", note_);
}

YString YNotepadAudioEffectPlugin::GetNote() const {
    const YMutexLocker locker(noteLock_);
    return note_;
}

void YNotepadAudioEffectPlugin::SetNote(const YString& note) {
    const YMutexLocker locker(noteLock_);
    note_ = note;
}
