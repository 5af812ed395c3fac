#pragma once

/// Lets window descriptions make the graph controls: "grapheditor". Registering again does no harm.
void RegisterGraphCreators();
