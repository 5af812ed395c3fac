/*
 * Tests the item tree, its iterators and YStoreContext by comparing whole trees with short
 * documents. Parse builds both the inputs and the expected trees, so attribute values are compared
 * as text, digit for digit. Outline flattens a tree into names and depths and so checks the parent
 * and index links, which item equality ignores. Settings is a sample object whose one Store method
 * serves both saving and loading.
 */
#include "base/xml/YXMLItem.h"

#include "base/YRandom.h"
#include "base/tests/support/FailureOf.h"
#include "base/xml/YStoreContext.h"
#include "base/xml/YXMLItemIterator.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

YXMLItem Parse(const YString& xml) {
    YXMLItem item;
    item.LoadFromString(xml);
    return item;
}

/// Each descendant's name and depth, reached through the links.
YString Outline(const YXMLItem& root) {
    // "<r><a><b/></a></r>" gives "a1b2". Depth counts from the top of the tree, even when the walk
    // starts lower.
    YString outline;
    for (YXMLItemWalker walker(root); walker.Next();)
        outline += walker.GetItem().GetName() + YString::FromInteger(walker.GetItem().GetDepth());
    return outline;
}

enum class Mode { Off, Soft, Hard };
// Must follow the order of the enumerators.
constexpr const char* kModeNames[] = {"Off", "Soft", "Hard"};
constexpr YEnumNames<Mode> kModes{kModeNames};

// The initial values must equal the defaults passed in Store, since the test for restored defaults
// compares with a fresh Settings.
struct Settings {
    double gain = 0.5;
    float mix = 1;
    bool on = true;
    uint64_t seed = 0;
    YString label;
    Mode mode = Mode::Soft;

    void Store(const YStoreContext& context) {
        context.Store("Gain", gain, 0.5);
        context.Store("On", on, true);
        context.Store("Seed", seed, 0);
        context.Store("Label", label, {});
        context.StoreEnum("Mode", mode, kModes, Mode::Soft);
        context.ChildOrEmpty("Out").Store("Mix", mix, 1);
    }
    bool operator==(const Settings&) const = default;
};

} // namespace

TEST(YXMLItem, KeepsAttributesSortedAndCached) {
    YXMLItem item("x");
    item.SetAttribute("b", "old");
    // Caches "b" before "A" is added in front of it, so the cached index has to move along.
    EXPECT_TRUE(item.HasAttribute("B"));
    item.SetAttributeFloat("A", 0.1f);
    item.SetAttributeDouble("c", 1e-20);
    // Overwrites the value of "b", which keeps its lower-case name.
    item.SetAttributeInt("B", -7);
    EXPECT_EQ(item, Parse("<x A=0.100000 b=-7 c=1e-020/>"));
    EXPECT_EQ(item.GetAttribute("d", "default"), "default");
    EXPECT_EQ(item.GetCachedAttribute(), "-7");
    item.RemoveAttribute("b");
    EXPECT_THROW(item.GetCachedAttribute(), YException);
    EXPECT_EQ(YTest::FailureOf([&] { item.GetRequiredAttribute("b"); }), "0: Could not find required attribute (b).");
}

TEST(YXMLItem, KeepsItsLinksThroughEdits) {
    YXMLItem root = Parse("<r><x/><a><b/><c n=init/></a><X/><x/><d/></r>");
    EXPECT_TRUE(root.HasSubItem("x"));
    // Also takes the cached sub-item away, so the next call must throw and not return a destroyed
    // item.
    root.RemoveChildrenNamed("x");
    EXPECT_THROW(root.GetCachedSubItem(), YException);
    EXPECT_EQ(Outline(root), "a1b2c2d1");
    YXMLItem &a = root.GetOrCreateSubItem("A"), &d = root.GetRequiredSubItem("d");
    EXPECT_EQ(d.GetPrevious(), &a);
    EXPECT_EQ(Outline(a), "b2c2");
    EXPECT_EQ(a.FindSubItemWithAttribute("c", "N", "Init"), a.GetSubItems()[1]);
    EXPECT_EQ(YTest::FailureOf([&] { root.GetRequiredSubItem("b"); }), "0: Could not find required subitem (b).");

    // The target lies inside the source. It becomes a copy of the root as it was, d included, and
    // takes the name r.
    d.Assign(root);
    EXPECT_EQ(Outline(root), "a1b2c2r1a2b3c3d2");
    // The source is a sub-item of the target and must outlive the transfer; a and d dangle from
    // here on.
    root = std::move(a);
    root.AssignChildren(root);
    EXPECT_EQ(Outline(root), "b1c1b1c1");
}

TEST(YXMLItem, IteratesByNameOrPrefix) {
    // "xresource" holds the word but does not begin with it, and "res" is shorter than the prefix;
    // neither may match.
    const YXMLItem root = Parse("<r><resourceEq/><xresource/><Resource/><res/></r>");
    YXMLItemIterator byName(root, "resource"), byPrefix(root, "resource");
    EXPECT_EQ(byName.Next()->GetIndex(), 2);
    EXPECT_EQ(byName.Next(), nullptr);
    EXPECT_THROW(byName.GetItem(), YException);
    EXPECT_EQ(byPrefix.NextWithPrefix()->GetIndex(), 0);
    EXPECT_EQ(byPrefix.NextWithPrefix()->GetIndex(), 2);
    EXPECT_EQ(byPrefix.NextWithPrefix(), nullptr);
}

TEST(YXMLItem, MixesInAFixedOrderOfDraws) {
    // From state 1 the generator draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464, 5705, 28145.
    // So: take the text; mix a (keep its text and v); replace b; leave c, d, e, f, g; take h; take k.
    YXMLItem item = Parse("<r>old<a v=1>old</a><b/></r>");
    YXMLItem source = Parse("<r k=1>new<b><z/></b><a v=2>new</a><c/><d/><e/><f/><g/><h v=3><z/></h></r>");
    YRandom random(1);
    // Odd draws count as true. 41 takes the text; 18467 leaves 3 when divided by 8 and mixes a,
    // where 6334 and 26500 are even and keep its text and v; 19169 leaves 1 and replaces b.
    item.RandomMix(source, true, random);
    EXPECT_EQ(item, Parse("<r k=1>new<a v=1>old</a><b><z/></b><h v=3/></r>"));
    // The namesakes a and b are used up, while h was only copied, without its z.
    EXPECT_EQ(Outline(source), "c1d1e1f1g1h1z2");
    // The thirteenth number shows that exactly twelve were drawn.
    EXPECT_EQ(random.Next(), 23281);
}

TEST(YStoreContext, LeavesOutDefaultsAndRestoresThem) {
    const Settings changed{0.25, 0.5f, false, UINT64_MAX, "name", Mode::Off};
    const YStoreContext storing("s");
    Settings settings = changed, loaded;
    settings.Store(storing);
    EXPECT_EQ(storing.GetItem(),
              Parse("<s Gain=0.25 On=0 Seed=18446744073709551615 Label=name Mode=Off><Out Mix=0.500000/></s>"));
    loaded.Store(YStoreContext::Loading(storing.GetItem()));
    EXPECT_EQ(loaded, changed);

    // Storing defaults into the same context must take the earlier attributes away; the emptied
    // child stays.
    Settings().Store(storing);
    EXPECT_EQ(storing.GetItem(), Parse("<s><Out/></s>"));
    for (const char* xml : {"<s/>", "<s On=256 Gain=-inf><Out Mix=1e300/></s>"}) {
        // Starts from changed values, so that fields merely left alone would fail. 256 must read
        // as true although its low byte is 0, and -inf and 1e300, too large for a float, must give
        // the defaults 0.5 and 1.
        loaded = changed;
        loaded.Store(YStoreContext::Loading(Parse(xml)));
        EXPECT_EQ(loaded, Settings()) << xml;
    }
}

TEST(YStoreContext, StoresArraysAndReadsTheirOlderForm) {
    std::vector<float> floats{0.5f, 2, 3};
    std::vector<uint8_t> bytes{0, 4};
    const YStoreContext storing("s");
    // The last argument numbers the first element, hence X1. In the byte array, element 0 is zero
    // and is left out.
    storing.SerializeFloatList(std::span(floats).first(1), "X", 1);
    storing.SerializeBoolArray(bytes, "T");
    EXPECT_EQ(storing.GetItem(), Parse("<s X1=0.500000 T1=4/>"));

    // The sub-item X1 wins over the attribute X1, so 7 is read and not 2. X2 and T1 are missing
    // and must overwrite the old values with 0.
    const YXMLItem older = Parse("<s X0=1 X1=2 T0=3><X1 value=7/></s>");
    YStoreContext::Loading(older).SerializeFloatList(floats, "X");
    YStoreContext::Loading(older).SerializeBoolArray(bytes, "T");
    EXPECT_EQ(floats, (std::vector<float>{1, 7, 0}));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 0}));
}
