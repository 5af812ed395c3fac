#!/usr/bin/env python3
"""Fails on any help key that the code looks up and the framework's help texts do not give.
Usage: check_help_keys.py SOURCE_FOLDER"""

import pathlib
import re
import sys

LOOKUP = re.compile(r'LoadDocumentation\(\s*(?:u?"([^"]+)"(?:_y)?)\s*\)')
PRODUCT = re.compile(r'^\s*\.name\s*=\s*"([^"]+)"', re.MULTILINE)
TOPIC = re.compile(r"^\[([^\]]+)\]\s*$")


def load_texts(path):
    texts, key = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if match := TOPIC.match(line):
            key = match.group(1)
            texts[key] = ""
        elif key is not None:
            texts[key] += line.strip()
    return texts


def main():
    root = pathlib.Path(sys.argv[1])
    texts = load_texts(root / "resources" / "manual" / "HelpTexts.txt")
    wanted = {}
    for folder in ("framework", "plugins"):
        for source in (root / folder).rglob("*.cpp"):
            if "tests" in source.parts:
                continue
            code = source.read_text(encoding="utf-8", errors="replace")
            for key in LOOKUP.findall(code):
                wanted.setdefault(key, source.relative_to(root))
            # The editor frame looks up each product's own text by its name.
            if source.name.endswith("Product.cpp"):
                for key in PRODUCT.findall(code):
                    wanted.setdefault(key, source.relative_to(root))
    missing = [f"{key} (asked for in {source})" for key, source in sorted(wanted.items()) if not texts.get(key)]
    for line in missing:
        print(f"no help text for {line}")
    if len(wanted) < 20:
        print(f"only {len(wanted)} help keys found: the search no longer matches the code")
        return 1
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
