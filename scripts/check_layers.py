"""Fails when a framework source includes a header of a layer that framework/CMakeLists.txt does not let it use."""
import re
import sys
from pathlib import Path

FRAMEWORK = Path(__file__).resolve().parent.parent / "framework"

folders, reach = {}, {}
for name, folder, rest in re.findall(r"tavolin_add_library\((\w+) ([\w/-]+)([^)]*)\)",
                                     (FRAMEWORK / "CMakeLists.txt").read_text()):
    uses = re.search(r"\bUSES((?:\s+[a-z_]+)+)", rest)
    folders[name] = folder
    reach[name] = {name}.union(*(reach[used] for used in (uses[1].split() if uses else [])))

faults = []
for name, folder in folders.items():
    forbidden = tuple(other + "/" for layer, other in folders.items() if layer not in reach[name])
    for source in sorted((FRAMEWORK / folder).rglob("*")):
        if source.suffix in (".cpp", ".h") and "tests" not in source.relative_to(FRAMEWORK).parts:
            faults += [f"{source}: the layer {name} may not include {header}"
                       for header in re.findall(r'#include "([^"]+)"', source.read_text(encoding="utf-8"))
                       if header.startswith(forbidden)]
sys.exit("\n".join(faults) or 0)
