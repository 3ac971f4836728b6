#!/usr/bin/env python3
"""Fails when a link of the project's notes points nowhere.

Checks every Markdown link of the notes (README.md, docs/*.md and the README.md of each folder of src/): the
file or folder must exist, and a section link (#section) must name a heading of the target as it is turned
into an anchor when the notes are shown. A source file the notes name in code quotes, as `core/screen/Tabs.cpp`,
must exist too: from the top of the project, from src/, from the content's data folder or from the note's own
folder. The tests and scripts that send the reader to a section of the notes,
as (docs/ARCHITECTURE.md, "Layers"), must name the start of a heading of that file.

Usage: scripts/check_doc_links.py [repo-root]   (prints each dead link and exits 1)
"""
import os
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"(docs/[A-Za-z0-9_./-]+\.md), \\?\"([^\"\\]+)\\?\"")
EXTERNAL = re.compile(r"^[a-z][a-z0-9+.-]*:", re.IGNORECASE)
# A path in code quotes: a folder and a file name with a source or data extension, no placeholder in it.
QUOTED_PATH = re.compile(r"`([A-Za-z0-9_.-]+(?:/[A-Za-z0-9_.-]+)+\.(?:h|cpp|inc|txt|json|md|sh|py|cmake))`")


def prose_lines(text):
    """The lines outside fenced code blocks, with inline code spans blanked (a link there is an example)."""
    fence = None
    for number, line in enumerate(text.split("\n"), 1):
        stripped = line.lstrip()
        if fence is None and (stripped.startswith("```") or stripped.startswith("~~~")):
            fence = stripped[:3]
            continue
        if fence is not None:
            if stripped.startswith(fence):
                fence = None
            continue
        yield number, re.sub(r"`+[^`]*`+", lambda m: " " * len(m.group(0)), line)


def slug(heading):
    """The anchor a heading gets: lower case, punctuation dropped, spaces as hyphens."""
    text = re.sub(r"`", "", heading.strip()).lower()
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = "".join(c for c in text if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


def headings(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        titles, anchors, seen = [], set(), {}
        fence = None
        for line in text.split("\n"):
            stripped = line.lstrip()
            if stripped.startswith("```") or stripped.startswith("~~~"):
                fence = None if fence else stripped[:3]
                continue
            m = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
            if fence or not m:
                continue
            titles.append(m.group(1).replace("`", ""))
            base = slug(m.group(1))
            count = seen.get(base, 0)
            seen[base] = count + 1
            anchors.add(base if count == 0 else f"{base}-{count}")
        cache[path] = (titles, anchors)
    return cache[path]


def notes(root):
    found = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    found += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    for folder, _, files in sorted(os.walk(os.path.join(root, "src"))):
        if "README.md" in files:
            found.append(os.path.join(folder, "README.md"))
    return [p for p in found if os.path.isfile(p)]


def check_links(root, path, dead):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for number, line in prose_lines(text):
        for target in LINK.findall(line):
            if EXTERNAL.match(target):
                continue
            file_part, _, anchor = target.partition("#")
            where = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
            name = f"{os.path.relpath(path, root)}:{number}: {target}"
            if not os.path.exists(where):
                dead.append(f"{name} (no such file)")
            elif anchor and not where.endswith(".md"):
                dead.append(f"{name} (a section link into a file that is not notes)")
            elif anchor and anchor.lower() not in headings(where)[1]:
                dead.append(f"{name} (no such section)")


def check_quoted_paths(root, path, dead):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    bases = [root, os.path.join(root, "src"), os.path.join(root, "src", "content", "data"), os.path.dirname(path)]
    for number, line in enumerate(text.split("\n"), 1):
        for quoted in QUOTED_PATH.findall(line):
            if quoted.startswith("build"):
                continue  # what a build writes, not a file of the project
            if not any(os.path.exists(os.path.join(base, quoted)) for base in bases):
                dead.append(f"{os.path.relpath(path, root)}:{number}: `{quoted}` (no such file)")


def check_references(root, dead):
    for top in ("tests", "scripts"):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d != "node_modules"]
            for n in files:
                if not n.endswith((".h", ".cpp", ".inc", ".sh", ".py", ".txt", ".cmake")):
                    continue
                path = os.path.join(folder, n)
                try:
                    with open(path, encoding="utf-8") as f:
                        lines = f.read().split("\n")
                except (UnicodeDecodeError, OSError):
                    continue
                for number, line in enumerate(lines, 1):
                    for doc, section in REFERENCE.findall(line):
                        target = os.path.join(root, doc)
                        name = f"{os.path.relpath(path, root)}:{number}: {doc}, \"{section}\""
                        if not os.path.isfile(target):
                            dead.append(f"{name} (no such file)")
                        elif not any(t.startswith(section) for t in headings(target)[0]):
                            dead.append(f"{name} (no such section)")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    dead = []
    for path in notes(root):
        check_links(root, path, dead)
        check_quoted_paths(root, path, dead)
    check_references(root, dead)
    for line in dead:
        print(line)
    if dead:
        print("Every link of the notes must lead to a file and a section that exist.", file=sys.stderr)
    return 1 if dead else 0


if __name__ == "__main__":
    sys.exit(main())
