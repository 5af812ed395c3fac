#pragma once

/// Makes the toolkit's controls known to `YXmlLoader`. Call it before loading a description; again does no harm.
void RegisterToolkitCreators();
