#pragma once

/// Makes "signalgeneratoreditor" known to `YXmlLoader`. Again does no harm.
void RegisterGeneratorEditorCreators();
