#pragma once

#include <functional>

class YParameterList;
class YPlugin;

enum class YParameterTables { Fixed, Dynamic };

/// Adds the host parameters for an effect's records; those of the dynamic tables are temporary. `refreshRecord` is
/// called on the GUI thread, with the index of a record that has been changed through its parameter.
void CreateParameters(YParameterList& parameters, YPlugin& effect, YParameterTables tables,
                      const std::function<void(int recordIndex)>& refreshRecord);
