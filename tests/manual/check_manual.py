#!/usr/bin/env python3
"""Checks a manual page that an editor wrote: it parses, is UTF-8 and says so, each picture it links is a PNG file
beside it, and no section is empty. Usage: check_manual.py [--dialog] PAGE [TEXT...], where each TEXT must appear in
the page. Only the manual of an editor must describe a control: a dialog's may consist of its picture."""

import html.parser
import os
import struct
import sys

# Elements that must be closed where they are opened. The page leaves its html element open.
BALANCED = {"head", "title", "body", "h1", "h2", "h3", "p", "ul", "li", "div", "span", "b", "i"}
HEADINGS = {"h1", "h2", "h3"}


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.errors = []
        self.pictures = []
        self.sections = []  # [heading text, picture count, paragraph texts]
        self.paragraph = None
        self.charset = False

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "meta" and "charset=utf-8" in attributes.get("content", "").lower():
            self.charset = True
        if tag == "img":
            self.pictures.append(attributes.get("src", ""))
            if self.open and self.open[-1] in HEADINGS and self.sections:
                self.sections[-1][1] += 1
        if tag in HEADINGS:
            self.sections.append(["", 0, []])
        if tag == "p":
            self.paragraph = ""
        if tag in BALANCED:
            self.open.append(tag)

    def handle_startendtag(self, tag, attributes):
        self.handle_starttag(tag, attributes)
        if tag in BALANCED:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag not in BALANCED:
            return
        if tag not in self.open:
            self.errors.append(f"</{tag}> at line {self.getpos()[0]} closes nothing")
            return
        while self.open[-1] != tag:
            self.errors.append(f"<{self.open.pop()}> not closed before </{tag}> at line {self.getpos()[0]}")
        self.open.pop()
        if tag == "p" and self.paragraph is not None:
            if self.sections:
                self.sections[-1][2].append(self.paragraph.strip())
            if not self.paragraph.strip():
                self.errors.append(f"an empty paragraph ends at line {self.getpos()[0]}")
            self.paragraph = None

    def handle_data(self, data):
        if any(tag in HEADINGS for tag in self.open) and self.sections:
            self.sections[-1][0] += data
        if self.paragraph is not None:
            self.paragraph += data


def check_png(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return "is no PNG file"
    width, height = struct.unpack(">II", head[16:24])
    return None if width > 0 and height > 0 else "is empty"


def main():
    arguments = sys.argv[1:]
    dialog = arguments[:1] == ["--dialog"]
    path, texts = arguments[dialog], arguments[dialog + 1:]
    errors = []
    data = open(path, "rb").read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        print(f"{path}: not UTF-8: {error}")
        return 1
    if 'encoding="utf-8"' not in text:
        errors.append("the XML declaration does not say UTF-8")
    page = Page()
    page.feed(text)
    page.close()
    errors += page.errors
    if not page.charset:
        errors.append("no meta element declares the charset UTF-8")
    for name in ("head", "body"):
        if name in page.open:
            errors.append(f"<{name}> is not closed")
    folder = os.path.dirname(path)
    for source in page.pictures:
        picture = os.path.join(folder, source)
        if not source.startswith("images/") or not os.path.isfile(picture):
            errors.append(f"the picture {source!r} does not exist")
        elif problem := check_png(picture):
            errors.append(f"the picture {source!r} {problem}")
    for heading, pictures, paragraphs in page.sections:
        if not heading.strip() and not pictures and not paragraphs:
            errors.append("a section has neither a title nor a picture nor a text")
    for wanted in texts:
        if wanted not in text:
            errors.append(f"the page lacks {wanted!r}")
    if not dialog and not any(paragraphs for _, _, paragraphs in page.sections):
        errors.append("no control is described")
    for error in errors:
        print(f"{path}: {error}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
