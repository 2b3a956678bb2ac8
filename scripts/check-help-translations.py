#!/usr/bin/env python3
"""Checks the translated help pages against the English ones.

Every language folder under the help folder (assets/help/de/, ...) must hold every
English page under the same name: well-formed UTF-8 HTML that opens with the licence
line, says its language in <html lang>, has a title, takes the style sheet from the
folder above, and keeps the English page's links and its skeleton of headings,
paragraphs, lists and tables and the figures of its strategy grid, so that a
change to an English page shows up here until its translations follow. Every link
must lead to a file.

    scripts/check-help-translations.py [help folder] [language ...]
"""
import html.parser
import os
import sys

VOID = {"meta", "link", "br", "img", "hr", "input", "col"}
SKELETON = {"h1", "h2", "h3", "table", "tr", "th", "td", "ul", "ol", "li", "p"}
SPDX = "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->"


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.faults = []
        self.skeleton = []
        self.links = []
        self.sources = []
        self.ids = set()
        self.lang = None
        # The coloured cells of a strategy grid are figures, the same in every language.
        self.grid = []
        self.in_grid_cell = False
        self.title = ""
        self.in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "title":
            self.in_title = True
        if tag in SKELETON:
            self.skeleton.append(tag)
        if "href" in attrs:
            self.links.append(attrs["href"])
        if "src" in attrs:
            self.sources.append(attrs["src"])
        for key in ("id", "name"):
            if tag != "meta" and key in attrs:
                self.ids.add(attrs[key])
        if tag == "td" and "bgcolor" in attrs:
            self.in_grid_cell = True
            self.grid.append("")
        if tag not in VOID:
            self.open.append((tag, self.getpos()))

    def handle_endtag(self, tag):
        if tag == "title":
            self.in_title = False
        if tag == "td":
            self.in_grid_cell = False
        if tag in VOID:
            return
        if not self.open or self.open[-1][0] != tag:
            expected = self.open[-1] if self.open else ("nothing", (0, 0))
            self.faults.append(f"line {self.getpos()[0]}: </{tag}> closes <{expected[0]}> "
                               f"opened on line {expected[1][0]}")
            # Resynchronise on the nearest matching open tag.
            for i in range(len(self.open) - 1, -1, -1):
                if self.open[i][0] == tag:
                    del self.open[i:]
                    break
            return
        self.open.pop()

    def handle_data(self, data):
        if self.in_title:
            self.title += data
        if self.in_grid_cell:
            self.grid[-1] += data.strip()


def read(path):
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("utf-8")  # raises on anything that is not UTF-8
    page = Page()
    page.feed(text)
    page.close()
    for tag, pos in page.open:
        page.faults.append(f"<{tag}> opened on line {pos[0]} is never closed")
    return text, page


def local(link):
    return not (link.startswith(("http:", "https:", "mailto:")))


def check_language(help_dir, lang, english):
    faults = []
    folder = os.path.join(help_dir, lang)
    pages = sorted(f for f in os.listdir(folder) if f.endswith(".html"))
    for name in sorted(set(english) - set(pages)):
        faults.append(f"{lang}/{name}: missing")
    for name in sorted(set(pages) - set(english)):
        faults.append(f"{lang}/{name}: no English page of that name")
    for name in sorted(set(pages) & set(english)):
        where = f"{lang}/{name}"
        try:
            text, page = read(os.path.join(folder, name))
        except UnicodeDecodeError as error:
            faults.append(f"{where}: not UTF-8 ({error})")
            continue
        _, source = english[name]
        faults += [f"{where}: {fault}" for fault in page.faults]
        if not text.startswith(SPDX + "\n"):
            faults.append(f"{where}: the first line is not the licence line")
        if page.lang != lang:
            faults.append(f"{where}: <html lang> is {page.lang!r}, not {lang!r}")
        if not page.title.strip():
            faults.append(f"{where}: no title")
        if "../help.css" not in page.links:
            faults.append(f"{where}: the style sheet ../help.css is not linked")
        expected_links = ["../" + l if l == "help.css" else l for l in source.links]
        if page.links != expected_links:
            faults.append(f"{where}: links differ from the English page:\n"
                          f"    English {expected_links}\n    here    {page.links}")
        if page.skeleton != source.skeleton:
            for i, (a, b) in enumerate(zip(source.skeleton + [None] * len(page.skeleton),
                                           page.skeleton + [None] * len(source.skeleton))):
                if a != b:
                    faults.append(f"{where}: headings, lists and tables differ from the English "
                                  f"page at element {i + 1}: English <{a}>, here <{b}>")
                    break
        if page.grid != source.grid:
            faults.append(f"{where}: the strategy grid's cells differ from the English page's")
        for link in page.links + page.sources:
            if not local(link):
                continue
            target, _, anchor = link.partition("#")
            if target and not os.path.isfile(os.path.normpath(os.path.join(folder, target))):
                faults.append(f"{where}: {link} leads nowhere")
            if anchor:
                _, linked = read(os.path.join(folder, target)) if target else (None, page)
                if anchor not in linked.ids:
                    faults.append(f"{where}: {link} names no anchor of its page")
    return faults


def main():
    help_dir = sys.argv[1] if len(sys.argv) > 1 else "assets/help"
    english = {}
    for name in sorted(os.listdir(help_dir)):
        if name.endswith(".html"):
            english[name] = read(os.path.join(help_dir, name))
    languages = sys.argv[2:] or sorted(
        d for d in os.listdir(help_dir) if os.path.isdir(os.path.join(help_dir, d)))
    faults = []
    for lang in languages:
        faults += check_language(help_dir, lang, english)
    for fault in faults:
        print(fault)
    print(f"{', '.join(languages)}: " + ("faults above" if faults else "every page in order"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
