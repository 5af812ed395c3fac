/*
 * Moves settings between this copy and the analyzer as a whole, holding the analyzer's settings
 * lock just for the assignment. Edits go out through Push, which Apply follows with ApplySettings,
 * and Pull brings the analyzer's state back. Listeners are called with that lock released.
 */
#include "editors/analyzer/YAnalyzerSettingsCopy.h"

#include "base/xml/YStoreContext.h"
#include "base/xml/YXMLItem.h"
#include "gui/windowing/YClipboard.h"

YAnalyzerSettingsCopy::YAnalyzerSettingsCopy(YSpectralAnalyzerAdvanced& analyzer)
    : settings(analyzer.GetPointCount()), analyzer_(analyzer) {
    Pull();
}

void YAnalyzerSettingsCopy::Pull() {
    {
        const YMutexLocker locker(analyzer_.GetSettingsLock());
        settings = analyzer_.settings;
    }
    changedEvent.Call();
}

void YAnalyzerSettingsCopy::Push() {
    const YMutexLocker locker(analyzer_.GetSettingsLock());
    analyzer_.settings = settings;
}

void YAnalyzerSettingsCopy::Apply(bool rebuild) {
    Push();
    analyzer_.ApplySettings(rebuild);
    changedEvent.Call();
}

void YAnalyzerSettingsCopy::ApplyDisplay() {
    Push();
    changedEvent.Call();
}

void YAnalyzerSettingsCopy::StoreToPreset(YXMLItem& preset) const {
    // Store works in both directions and so can't run on the const member.
    YSpectralAnalyzerSettings copy = settings;
    YStoreContext context = YStoreContext::Storing(preset);
    copy.Store(context);
}

void YAnalyzerSettingsCopy::LoadFromPreset(const YXMLItem& preset) {
    YStoreContext context = YStoreContext::Loading(preset);
    settings.Store(context);
    Apply(true);
}

bool YAnalyzerSettingsCopy::CopyComparison(std::optional<YSpectrumCombiner::Kind> kind) {
    Push();
    YXMLItem document(YSpectralAnalyzerAdvanced::kClipboardRoot);
    if (!analyzer_.CopyComparison(document, kind))
        return false;
    YClipboard::CopyXML(YSpectralAnalyzerAdvanced::kClipboardFormat, document);
    return true;
}

void YAnalyzerSettingsCopy::PasteComparison() {
    YXMLItem document;
    YClipboard::PasteXML(YSpectralAnalyzerAdvanced::kClipboardFormat, document);
    // The closing Pull replaces the whole copy, so edits not yet in the analyzer have to go there
    // first or they would be lost.
    Push();
    analyzer_.PasteComparison(document);
    Pull();
}
