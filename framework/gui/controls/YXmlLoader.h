#pragma once

#include "gui/controls/YControl.h"

#include <functional>
#include <memory>

class YValue;

/// Turns the elements of a window's XML description into controls, layouts and values. Names match in any letter case.
/// The layouts, the values and this layer's controls are known from the start; higher layers register theirs.
class YXmlLoader {
public:
    /// Makes the element's object in `parent`. `addToLayout` is set inside a layout's element.
    using Creator = std::function<void(YControl& parent, const YXMLItem& element, bool addToLayout)>;
    /// Makes a value with the defaults of its type, over which the element is then read.
    using ValueCreator = std::function<std::unique_ptr<YValue>()>;

    /// The element makes a `Control(parent, no id, arguments...)`. Registering a name again replaces its creator.
    template <class Control, class... Arguments>
    static void RegisterControl(const YString& name, Arguments... arguments) {
        Register(name, MakeControlCreator<Control>(arguments...));
    }
    static void Register(const YString& name, Creator creator);
    static void RegisterValue(const YString& type, ValueCreator creator);

    /// Null for an unknown name.
    static const Creator* FindCreator(const YString& name);
    /// In document order. Elements of unknown names are left for the parent's own loader.
    static void CreateChildren(YControl& parent, const YXMLItem& element, bool addToLayout);
    /// By the attribute "type": throws `YException` without it, and answers null for an unknown one.
    static std::unique_ptr<YValue> CreateValue(const YXMLItem& element);

private:
    struct Registry;

    template <class Control, class... Arguments>
    static Creator MakeControlCreator(Arguments... arguments) {
        return [=](YControl& parent, const YXMLItem& element, bool addToLayout) {
            LoadControl(parent.Create<Control>(YString(), arguments...), element, addToLayout);
        };
    }
    static void LoadControl(YControl& control, const YXMLItem& element, bool addToLayout);
    static Registry& GetRegistry();
};
