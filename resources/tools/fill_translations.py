#!/usr/bin/env python3
"""Fill the English, Spanish and Chinese .ts files from translation_table.py.

Run after lupdate (the CMake target orvando_lupdate does both). Only messages
that lupdate left unfinished are touched; a message whose source text has no
row in the table stays unfinished and is listed on the standard error.
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from translation_table import BY_CONTEXT, T  # noqa: E402

COLUMN = {"en": 0, "es": 1, "szh": 2}
# One message at a time: the part between </source> and <translation> must not
# leave the message, or a finished message would lend its source to the next
# unfinished one.
MESSAGE = re.compile(r"(<message>\s*<source>)([^<]*)(</source>(?:(?!</message>).)*?)<translation type=\"unfinished\">(.*?)</translation>", re.S)
CONTEXT = re.compile(r"(<context>\s*<name>)([^<]*)(</name>.*?</context>)", re.S)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("'", "&apos;").replace('"', "&quot;")


def fill(path, column):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    missing = []

    def in_context(c):
        context = html.unescape(c.group(2))

        def repl(m):
            source = html.unescape(m.group(2))
            row = BY_CONTEXT.get((context, source), T.get(source))
            if row is None:
                missing.append(source)
                return m.group(0)
            return m.group(1) + m.group(2) + m.group(3) + "<translation>" + escape(row[column]) + "</translation>"

        return c.group(1) + c.group(2) + MESSAGE.sub(repl, c.group(3))

    text = CONTEXT.sub(in_context, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return missing


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations")
    missing = set()
    for name in sorted(os.listdir(folder)):
        m = re.match(r"(orvando|orvext|orvcom)_(en|es|szh)\.ts$", name)
        if m:
            missing.update(fill(os.path.join(folder, name), COLUMN[m.group(2)]))
    for source in sorted(missing):
        print("no translation: %r" % source, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
