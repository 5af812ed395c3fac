#!/usr/bin/env python3
"""Renders the art in resources/ and packs it into resource containers. docs/styles.md describes the sources.

    pack.py styles FOLDER OUTPUT [NAME]   one container of all styles, or the style NAME alone, ready to install
    pack.py pictures FOLDER OUTPUT        the pictures of the folder's sheets

The same sources and the same rsvg-convert give the same bytes.
"""
import configparser
import functools
import struct
import subprocess
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from string import Template
from xml.etree import ElementTree

SVG = "http://www.w3.org/2000/svg"
# Attributes of a symbol that go to its entry in the index.
ENTRY_PREFIX = "data-"

ElementTree.register_namespace("", SVG)


class Container:
    """Three little-endian words (0, the index's size, the data's size), the XML index, and the data."""

    def __init__(self, index, data=b""):
        self.index = index
        self.entries = ElementTree.SubElement(index, "resources")
        self.data = bytearray(data)

    def add(self, name, data, compress=False, element="resource", **attributes):
        """Bytes that the data block already holds are not stored again."""
        if compress:
            data, attributes = zlib.compress(data, 9), {"compressed": "1", **attributes}
        if data not in self.data:
            self.data += data
        ElementTree.SubElement(self.entries, element, id=name, offset=str(self.data.find(data)), size=str(len(data)),
                               **attributes)

    def to_bytes(self):
        for element in self.index.iter():
            element.text = element.tail = None
        index = zlib.compress(ElementTree.tostring(self.index, encoding="utf-8"), 9)
        return struct.pack("<3I", 0, len(index), len(self.data)) + index + self.data


def parse(path, palette):
    """An XML source, with each $name replaced by the palette's value."""
    try:
        return ElementTree.fromstring(Template(path.read_text(encoding="utf-8")).substitute(palette))
    except (KeyError, ValueError, ElementTree.ParseError) as error:
        sys.exit(f"{path}: {error!r}")


def cut_sheet(sheet):
    """Yields (id, SVG document, entry attributes) for each symbol. The sheet's attributes and defs serve them all."""
    for symbol in sheet.iterfind(f"{{{SVG}}}symbol"):
        attributes = {**sheet.attrib, **symbol.attrib}
        entry = {name[len(ENTRY_PREFIX):]: attributes.pop(name)
                 for name in list(attributes) if name.startswith(ENTRY_PREFIX)}
        name = attributes.pop("id")
        _, _, attributes["width"], attributes["height"] = attributes["viewBox"].split()
        document = ElementTree.Element(sheet.tag, attributes)
        document.extend([*sheet.iterfind(f"{{{SVG}}}defs"), *symbol])
        yield name, ElementTree.tostring(document), entry


@functools.cache
def render(document, density):
    return subprocess.run(["rsvg-convert", f"--zoom={density}"], input=document, stdout=subprocess.PIPE,
                          check=True).stdout


def unfilter(kind, row, above):
    """Undoes a PNG row filter on pixels of four bytes."""
    for i in range(len(row)):
        left, corner = (row[i - 4], above[i - 4]) if i >= 4 else (0, 0)
        nearest = min(left, above[i], corner, key=lambda value: abs(left + above[i] - corner - value))
        row[i] = (row[i] + (0, left, above[i], (left + above[i]) // 2, nearest)[kind]) % 256
    return row


@functools.cache
def png_to_tga(png):
    width, height, depth, colour_type = struct.unpack_from(">IIBB", png, 16)
    if (depth, colour_type) != (8, 6):
        sys.exit("A TGA picture needs transparent pixels.")
    stream, position = b"", 8
    while position < len(png):
        size, kind = struct.unpack_from(">I4s", png, position)
        if kind == b"IDAT":
            stream += png[position + 8:position + 8 + size]
        position += size + 12
    rows, stride = zlib.decompress(stream), 4 * width
    pixels, row = bytearray(), bytearray(stride)
    for start in range(0, len(rows), stride + 1):
        row = unfilter(rows[start], bytearray(rows[start + 1:start + 1 + stride]), row)
        pixels += row
    pixels[0::4], pixels[2::4] = pixels[2::4], pixels[0::4]
    # Uncompressed true colour, 8 bits of alpha, rows from the top.
    return struct.pack("<3B5x4H2B", 0, 0, 2, 0, 0, width, height, 32, 0x28) + pixels


def add_pictures(container, folder, palette, density, wanted=lambda name: True, suffix=""):
    pictures = [picture for path in sorted(folder.glob("*.svg")) for picture in cut_sheet(parse(path, palette))
                if wanted(picture[0])]

    def encode(picture):
        _, document, entry = picture
        png = render(document, entry.pop("density", density))
        is_tga = entry.pop("format", "png") == "tga"
        return (png_to_tga(png) if is_tga else png), is_tga

    with ThreadPoolExecutor() as pool:
        for (name, _, entry), (data, is_tga) in zip(pictures, pool.map(encode, pictures)):
            container.add(name + suffix, data, compress=is_tga, **entry)


def read_palettes(path):
    """The values of each style by its name. A style starts with those of the one that it `inherits`."""
    parser = configparser.ConfigParser(interpolation=None, inline_comment_prefixes=";")
    parser.read(path, encoding="utf-8")
    palettes = {}
    for name in parser.sections():
        own = dict(parser[name])
        palettes[name] = {**(palettes[own["inherits"]] if "inherits" in own else {}), **own}
    return palettes


def pack_style(folder, palette, shared=b""):
    definition = parse(folder / "definition.xml", palette)
    named = {value for element in definition.iter() for value in element.attrib.values()}
    container = Container(definition, shared)
    add_pictures(container, folder, palette, definition.get("density"),
                 wanted=lambda name: name in named or name.startswith(("icon", "bitmap", "cursor")))
    return container.to_bytes()


def pack_styles(folder, only=None):
    palettes = read_palettes(folder / "palettes.ini")
    if only:
        return pack_style(folder, palettes[only])
    # Each style's data block starts with the whole style before it, so the pictures that they share are stored once.
    styles, outermost = {}, b""
    for name, palette in palettes.items():
        styles[name] = outermost = pack_style(folder, palette, outermost)
    container = Container(ElementTree.Element("styles"), outermost)
    for name, style in styles.items():
        container.add(name, style)
    return container.to_bytes()


def pack_pictures(folder):
    container = Container(ElementTree.Element("solution"))
    add_pictures(container, folder, {}, "1")
    # LoadGlobalPicture reduces these to the user's size.
    add_pictures(container, folder, {}, "4", suffix="@4x")
    return container.to_bytes()


if __name__ == "__main__":
    commands = {"styles": pack_styles, "pictures": pack_pictures}
    if len(sys.argv) < 4 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    Path(sys.argv[3]).write_bytes(commands[sys.argv[1]](Path(sys.argv[2]), *sys.argv[4:]))
