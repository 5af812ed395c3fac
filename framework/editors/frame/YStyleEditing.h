#pragma once

class YEditorWindow;

/// Lets the user configure the editor's style in the style's own window, then keeps the choice in the module's style
/// file for every editor of the product that opens later, and asks the host for the editor's new size.
void EditStyleOf(YEditorWindow& window);
