"""Usage: check_exports.py OBJDUMP LIBRARY...

Fails unless each plug-in exports exactly its entry points and, on Windows, needs only libraries that the system ships.
"""
import re
import subprocess
import sys
from pathlib import Path

EFFECT_NAMES = {"YBandPass": "YBandPass2", "YFreqShifter": "YFrequencyShifter"}
SYSTEM_LIBRARIES = {"advapi32", "gdi32", "kernel32", "msvcrt", "ole32", "shell32", "shlwapi", "user32", "winmm", "ws2_32"}

objdump, *libraries = sys.argv[1:]
faults = [] if libraries else ["no plug-ins"]
for library in map(Path, libraries):
    windows = library.suffix == ".dll"
    dump = subprocess.run([objdump, "-p" if windows else "-T", library], check=True, capture_output=True, text=True).stdout
    expected = {"VSTPluginMain", "main", "GetPluginFactory", "YLibraryDLLInitialize",
                EFFECT_NAMES.get(library.stem, library.stem) + "AudioEffectPluginInterface"}
    if windows:
        expected |= {"InitDll", "ExitDll"}
        exported = set(re.findall(r"\] (\S+)", dump.split("[Ordinal/Name Pointer] Table")[1].split("\n\n")[0]))
        needed = {Path(name).stem.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
        faults += [f"{library.name} needs {name}.dll" for name in needed - SYSTEM_LIBRARIES]
    else:
        expected |= {"ModuleEntry", "ModuleExit"}
        # Local symbols, such as the section of thread-local data, are not exports.
        exported = {line.split()[-1] for line in dump.splitlines()
                    if re.match("[0-9a-f]{16} [^l]", line) and "*UND*" not in line}
    faults += [f"{library.name} exports {name}" for name in exported - expected]
    faults += [f"{library.name} lacks {name}" for name in expected - exported]
sys.exit("\n".join(faults) or 0)
