#!/usr/bin/env python3
"""Writes each plug-in's factory presets, plugins/NAME/FactoryPresets.xml, from the designs in designs.py.

A design names parameters by their index in the host's list, and gives each the read-out that it should show: a
number in the read-out's unit (Hz, dB, ms, %, ...), a text such as "Peak" or "1 / 8", or "@0.25" for a position.
The tool asks the built plug-in, through yhost, which position shows that read-out, then stores a state at those
positions and keeps of it what a preset holds. So every value lies inside its parameter's range.

    tools/presets/factory_presets.py build/linux [NAME...]
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from designs import DESIGNS  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STEPS = 400

# What a state holds beyond a preset: the instance's own keys, and the shell's.
INSTANCE_KEYS = {"Version", "ChannelMode", "SurroundChannelsEnable", "EnableSurroundProcessing", "ControllersEnabled",
                 "NoteControllersEnabled", "Bypass", "MaxLFOBlockSize", "AGC", "upsampling", "hqupsampling",
                 "PresetIndex", "CurrentPresetIndex"}
INSTANCE_CHILDREN = re.compile(r"^(Preset\d+|PreviousNextPresetController|Controllers|NoteControllers|MultiParameters|"
                               r"ActivePreset)$")


def run(build, plugin, settings, *options):
    command = [os.path.join(build, "bin", "yhost"), os.path.join(build, "plugins", plugin + ".so")]
    for index, position in settings.items():
        command += ["--set", f"{index}={position:.6f}"]
    return subprocess.run(command + list(options), capture_output=True, text=True, check=True).stdout


def read_outs(build, plugin, settings):
    """The read-out of every parameter, by index."""
    shown = {}
    for line in run(build, plugin, settings, "--list").splitlines()[1:]:
        match = re.match(r"\s*(\d+)\s+.{44}\s*([\d.]+)\s\s(.*)$", line)
        if match:
            shown[int(match.group(1))] = match.group(3).strip()
    return shown


def number(text):
    match = re.match(r"^([+-]?\d+(?:\.\d+)?)\s*(k?)", text.replace("\u2212", "-"))
    if not match:
        return None
    return float(match.group(1)) * (1000 if match.group(2) == "k" else 1)


def sample(build, plugin, indices):
    """For each parameter, its read-outs at evenly spaced positions."""
    table = {index: [] for index in indices}
    for step in range(STEPS + 1):
        position = step / STEPS
        shown = read_outs(build, plugin, {index: position for index in indices})
        for index in indices:
            table[index].append((position, shown[index]))
    return table


def find_position(samples, target):
    if isinstance(target, str) and target.startswith("@"):
        return float(target[1:])
    if isinstance(target, str):
        matching = [position for position, text in samples if text == target]
        if not matching:
            raise ValueError(f"no position shows {target!r}; the read-outs are {sorted({t for _, t in samples})}")
        return matching[len(matching) // 2]
    points = [(position, number(text)) for position, text in samples]
    for (p0, v0), (p1, v1) in zip(points, points[1:]):
        if v0 is None or v1 is None:
            continue
        if v0 == target:
            return p0
        if (v0 - target) * (v1 - target) < 0:
            return p0 + (p1 - p0) * (target - v0) / (v1 - v0)
    if points[-1][1] == target:
        return points[-1][0]
    raise ValueError(f"{target} is outside {points[0][1]} .. {points[-1][1]}")


def preset_element(build, plugin, name, positions):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "state")
        run(build, plugin, positions, "--save-state", path)
        with open(path, "rb") as file:
            state = ET.fromstring(zlib.decompress(file.read()))
    preset = ET.Element("preset")
    preset.set("name", name)
    for key, value in sorted(state.attrib.items()):
        if key not in INSTANCE_KEYS:
            preset.set(key, value)
    for child in state:
        if not INSTANCE_CHILDREN.match(child.tag):
            preset.append(child)
    return preset


def build_plugin(build, plugin):
    presets = DESIGNS[plugin]
    indices = sorted({index for _, design in presets for index in design})
    table = sample(build, plugin, indices)
    document = ET.Element(plugin + "presets")
    for name, design in presets:
        positions = {index: find_position(table[index], target) for index, target in design.items()}
        shown = read_outs(build, plugin, positions)
        print(f"{plugin} / {name}: " + ", ".join(f"{index}={shown[index]}" for index in sorted(design)))
        document.append(preset_element(build, plugin, name, positions))
    ET.indent(document)
    path = os.path.join(ROOT, "plugins", plugin, "FactoryPresets.xml")
    with open(path, "wb") as file:
        file.write(b'<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(document, encoding="utf-8") + b"\n")


def main():
    build = sys.argv[1]
    for plugin in sys.argv[2:] or sorted(DESIGNS):
        build_plugin(build, plugin)


if __name__ == "__main__":
    main()
