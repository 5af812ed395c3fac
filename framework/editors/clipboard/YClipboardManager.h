#pragma once

#include "base/events/YEvent.h"
#include "base/text/YString.h"

#include <functional>

class YCaptionButton;
class YControl;
class YStoreContext;
class YSynchronizer;
class YXMLItem;

/// Copies one settings object to the system's clipboard and back, and saves it to a file and loads it again, from
/// caption buttons of the window that edits it. The object travels as one XML document whose root bears the
/// manager's name, which also names the clipboard's format.
///
/// What comes back from the clipboard or a file is outside input: the object's own Store checks it while loading.
/// The lock, when given, is the one under which other threads read the object; the manager holds it only while the
/// object stores or loads itself, never around a dialog.
class YClipboardManager : public YEventTarget {
public:
    struct Texts {
        /// The root element, the clipboard's format, and with "io" the file dialog's name. Such as "EqBand".
        YString name;
        /// The file dialog's only filter, and its extensions without dots, separated by ';'.
        YString filterName, extensions;
        /// Of the file dialogs; empty gives "Load" and "Save".
        YString title;
    };

    YClipboardManager() = default;
    YClipboardManager(const YClipboardManager&) = delete;
    YClipboardManager& operator=(const YClipboardManager&) = delete;
    ~YClipboardManager() override;

    /// With `refresh`, a paste or a load lays the owner's window out again.
    void Setup(Texts texts, bool refresh, YSynchronizer* lock = nullptr);
    /// Adds the buttons "copy" and "paste", and "load" and "save", to the caption of `owner`.
    void Attach(YControl& owner, bool copyAndPaste, bool loadAndSave);

    const Texts& GetTexts() const { return texts_; }
    YControl* GetOwner() const { return owner_; }
    /// Null for a button that Attach did not make.
    YCaptionButton* GetCopyButton() const { return copy_; }
    YCaptionButton* GetPasteButton() const { return paste_; }
    YCaptionButton* GetLoadButton() const { return load_; }
    YCaptionButton* GetSaveButton() const { return save_; }

    // The commands of the buttons. Copy and paste throw YException when the clipboard fails, as when it holds no data
    // of the format; the object is then unchanged. Load and save report their failures in a message.

    void Copy();
    void Paste();
    /// Asks for a file, then reads it, compressed or plain.
    void Load();
    /// Asks for a file, then writes it compressed.
    void Save();
    /// The two halves of Load and Save, without the dialog. They throw YException.
    void LoadFromFile(const YString& path);
    void SaveToFile(const YString& path) const;

protected:
    /// Saves or loads the object, which the lock guards meanwhile.
    virtual void StoreObject(YStoreContext& context) = 0;
    /// Posts the owner's notice that a paste or a load has changed the object.
    virtual void PostChanged() = 0;

private:
    YString AskForFile(bool save) const;
    YXMLItem StoreToItem() const;
    void LoadFromItem(const YXMLItem& item);

    Texts texts_;
    bool refresh_ = false;
    YSynchronizer* lock_ = nullptr;
    YControl* owner_ = nullptr;
    YCaptionButton *copy_ = nullptr, *paste_ = nullptr, *load_ = nullptr, *save_ = nullptr;
};

/// The manager for an object of type T, which saves and loads itself with `Store(YStoreContext&)`.
///
///     clipboard_.Setup(band, {.name = u"EqBand"_y, .filterName = u"Equalizer band"_y, .extensions = u"yeqb"_y},
///                      true, &lock);
///     clipboard_.Attach(window, true, false);
///     clipboard_.changedEvent.Add(this, &YBandWindow::OnPasted);
template <class T>
class YClipboardManagerT final : public YClipboardManager {
public:
    /// Posted after a paste or a load, with the object, so that its handlers run once the command is over.
    YEvent<YOnItemParams<T*>> changedEvent;

    void Setup(T& object, Texts texts, bool refresh, YSynchronizer* lock = nullptr) {
        object_ = &object;
        YClipboardManager::Setup(std::move(texts), refresh, lock);
    }
    T* GetObject() const { return object_; }

private:
    void StoreObject(YStoreContext& context) override {
        if (object_)
            object_->Store(context);
    }
    void PostChanged() override { changedEvent.Post({.sender = this, .item = object_}); }

    T* object_ = nullptr;
};
