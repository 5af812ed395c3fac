#pragma once

class YContainer;
class YEditorWindow;

/// Fills the editor window with the note, its font and an on-screen keyboard.
void CreateYNotepadEditor(YEditorWindow& window, YContainer& client);
