/*
 * Translates colour operations to their names and back through one table, so both directions
 * agree.
 */
#include "gui/graphics/YColorOp.h"

#include "base/text/YEnumNames.h"

namespace {

// Indexed by the value of `YColorOp`, so the order must follow the enumerators. One name too many
// does not compile, but one too few leaves a null pointer at the end.
constexpr const char* kNames[kColorOpCount] = {"None",
                                               "Alphablend",
                                               "Modulate",
                                               "Copy",
                                               "Overlay",
                                               "Color",
                                               "Invert",
                                               "Add",
                                               "Subtract",
                                               "Lighten",
                                               "Darken",
                                               "Difference",
                                               "IncContrast",
                                               "DecContrast",
                                               "LightenByContrast",
                                               "DarkenByContrast",
                                               "AddAndOverflow"};

} // namespace

const char* GetColorOpName(YColorOp op) {
    // The cast turns a negative value into a huge one, so a single comparison sends everything
    // outside the table to "None".
    return kNames[size_t(op) < std::size(kNames) ? size_t(op) : 0];
}

YColorOp ParseColorOp(const YString& name) {
    return YEnumNames<YColorOp>(kNames).ParseStrict(name, "YColorOp");
}
