#pragma once

#include "base/text/YString.h"

class YControl;

/// What the help window says about a control.
struct YHelpPage {
    /// The control, or the ancestor whose help it uses.
    YControl* subject = nullptr;
    /// Mark-up; empty when there is nothing to say.
    YString text;
};

YHelpPage ComposeHelpPage(YControl& control);

/// A paragraph for each caption button and visible child that has a help text.
YString GetHelpOverview(const YControl& control);

/// Defines the tags with which help texts are written: <name>, <control>, <range> and the rest. It goes before them.
YString GetHelpTagSets();
