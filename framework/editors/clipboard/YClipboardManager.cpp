/*
 * Copies an object's state to and from the clipboard and files as XML, through buttons in the
 * caption bar of the control that owns it. Copying and saving go through StoreToItem, pasting and
 * loading through LoadFromItem, and both end in StoreObject, whose context decides the direction.
 * Setup comes first, as the names and the optional lock it keeps are used by all of these. Paste
 * lets its exceptions through to the caller, while Load and Save turn a YException into a message.
 */
#include "editors/clipboard/YClipboardManager.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/text/YStringList.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "gui/controls/YControl.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/windowing/YClipboard.h"

#include <mutex>

YClipboardManager::~YClipboardManager() = default;

// The lock is kept as a plain pointer, so it must outlive its use here; null means no locking.
void YClipboardManager::Setup(Texts texts, bool refresh, YSynchronizer* lock) {
    texts_ = std::move(texts);
    refresh_ = refresh;
    lock_ = lock;
}

void YClipboardManager::Attach(YControl& owner, bool copyAndPaste, bool loadAndSave) {
    owner_ = &owner;
    const auto add = [&](const char* name, YStdIcon icon, void (YClipboardManager::*command)()) {
        auto& button = owner.AddOwnedObject(std::make_unique<YCaptionButton>(YString(name), YContent(icon)));
        // The owner holds the button, but its event calls this object, which must therefore live
        // as long as the button can be pressed.
        button.itemEvent.Add(this, command);
        return &button;
    };
    if (copyAndPaste) {
        copy_ = add("copy", YStdIcon::ClipboardCopy, &YClipboardManager::Copy);
        paste_ = add("paste", YStdIcon::ClipboardPaste, &YClipboardManager::Paste);
    }
    if (loadAndSave) {
        load_ = add("load", YStdIcon::Load, &YClipboardManager::Load);
        save_ = add("save", YStdIcon::Save, &YClipboardManager::Save);
    }
    owner.UpdateCaptionBar();
}

YXMLItem YClipboardManager::StoreToItem() const {
    YXMLItem item(texts_.name);
    YStoreContext context = YStoreContext::Storing(item);
    std::unique_lock<YSynchronizer> guard;
    if (lock_)
        guard = std::unique_lock(*lock_);
    // StoreObject serves both directions and so is not const, though here it is given a storing
    // context.
    const_cast<YClipboardManager*>(this)->StoreObject(context);
    return item;
}

void YClipboardManager::LoadFromItem(const YXMLItem& item) {
    {
        // The inner block releases the lock before the layout and the change notice, so code run
        // by those can take it.
        YStoreContext context = YStoreContext::Loading(item);
        std::unique_lock<YSynchronizer> guard;
        if (lock_)
            guard = std::unique_lock(*lock_);
        StoreObject(context);
    }
    if (refresh_ && owner_)
        owner_->UpdateLayout();
    PostChanged();
}

void YClipboardManager::Copy() {
    YClipboard::CopyXML(texts_.name, StoreToItem());
}

void YClipboardManager::Paste() {
    // Read and parsed in full before the object is touched, so that a failure leaves it as it was.
    YXMLItem item;
    YClipboard::PasteXML(texts_.name, item);
    LoadFromItem(item);
}

YString YClipboardManager::AskForFile(bool save) const {
    YStringList extensions = YString(texts_.extensions).Split(u';');
    extensions.SortStrings();
    std::vector<YString> sorted;
    // Sorting puts empty parts first and they are dropped here: "b;;a" gives a, b.
    for (const YString& extension : extensions)
        if (!extension.IsEmpty())
            sorted.push_back(extension);
    std::vector<YFileFilter> filters;
    filters.emplace_back(texts_.filterName, std::move(sorted));

    const YString title = !texts_.title.IsEmpty() ? texts_.title : TranslateString(save ? u"Save"_y : u"Load"_y);
    YFileDialog dialog(owner_, texts_.name + u"io"_y, save ? YFileDialog::Mode::Save : YFileDialog::Mode::Open, title,
                       std::move(filters));
    // An empty path stands for a cancelled dialog, and Load and Save then return without a
    // message.
    return dialog.ShowModal(owner_) == YModalValue::Ok ? dialog.GetFilePath() : YString();
}

void YClipboardManager::LoadFromFile(const YString& path) {
    YXMLItem item;
    // Thrown before LoadFromItem, so a file without elements leaves the object as it was.
    if (!item.LoadFromFileAutoDetect(path))
        throw YException(TranslateString(u"The XML does not contain any elements."_y));
    LoadFromItem(item);
}

void YClipboardManager::SaveToFile(const YString& path) const {
    StoreToItem().SaveCompressedToFile(path);
}

void YClipboardManager::Load() {
    const YString path = AskForFile(false);
    if (path.IsEmpty())
        return;
    try {
        LoadFromFile(path);
    } catch (const YException&) {
        ShowErrorMessage(FormatTranslated("Error loading file \"{0}\".", path), nullptr);
    }
}

void YClipboardManager::Save() {
    const YString path = AskForFile(true);
    if (path.IsEmpty())
        return;
    try {
        SaveToFile(path);
    } catch (const YException&) {
        ShowErrorMessage(FormatTranslated("Error saving file \"{0}\".", path), nullptr);
    }
}
