#pragma once

class YControl;
class YScrollBar;

/// Gives a list box or tree the bar along its right edge. The owner keeps the focus, and stores the position itself.
YScrollBar& CreateItemScrollBar(YControl& owner);
