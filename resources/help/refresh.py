#!/usr/bin/python3
"""Refreshes the pictures of the help page from the walkthrough test.

    resources/help/refresh.py [--language CODE] [BUILD_FOLDER]

BUILD_FOLDER is a built tree holding tests/ui/tst_walkthrough and the staged installation
folder (default: build at the repository root). The script runs the walkthrough into a
temporary folder, takes the screenshots named in PICTURES below, scales the wide ones down
to MAX_WIDTH pixels, and writes them as palette PNGs to resources/help/<name>.png beside this
script. Pictures of this folder that are no longer named are removed. A failed walkthrough
changes nothing.

With --language CODE (de, es, zh_CN) the walkthrough runs in that language and the pictures
are written as resources/help/<name>.<CODE>.png for the translated page Help.<CODE>.html.
Either way the page's pictures get the width and height the page shows them at: their own,
or PAGE_WIDTH wide for the wider ones.

The walkthrough numbers its screenshots in the order it takes them ("NN-name.png"); the
numbers shift when steps are added, so pictures are chosen by the name part. A name taken
more than once (the person editor) gives the first picture.
"""

import argparse
import io
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, features

HELP_FOLDER = Path(__file__).resolve().parent
REPOSITORY = HELP_FOLDER.parent.parent
SCREEN = REPOSITORY / "tests" / "ui" / "walkthrough-screen.json"

# The screenshots the help page shows, by the name the walkthrough gives them.
PICTURES = (
    "home",                   # main window with the start picture
    "group-editor",           # Group Info dialog
    "person-editor",          # the tested person's data
    "person-pane",            # groups and persons, Basic Info
    "search",                 # Search tested person
    "test-running",           # test dialog halfway through a test
    "tested-record",          # the person's tests, the newest ticked
    "report",                 # report pane with a report page
    "full-page",              # Full Page View
    "comparison",             # two tests compared
    "preferences",            # Preferences dialog
    "advice-editor",          # Edit Expert Advice
    "composite-with-advice",  # composite page showing an edited advice text
    "backup",                 # Backup dialog
)

# Wider screenshots are scaled down to this width; dialogs keep their size.
MAX_WIDTH = 1100
# The page shows the pictures at most this wide.
PAGE_WIDTH = 860
SHOT_NAME = re.compile(r"^\d+-(?P<name>.+)\.png$")
LANGUAGE_CODE = re.compile(r"^[a-z]{2}(_[A-Z]{2})?$")


def run_walkthrough(build, folder, language):
    program = build / "tests" / "ui" / "tst_walkthrough"
    if not program.is_file():
        sys.exit(f"{program} is missing: build it first "
                 f"(cmake --build {build} --target tst_walkthrough)")
    environment = dict(os.environ,
                       QT_QPA_PLATFORM=f"offscreen:configfile={SCREEN}", TZ="UTC", LC_ALL="C",
                       HALVORET_WALKTHROUGH_LANGUAGE=language or "")
    print(f"Running the walkthrough in {build} ({language or 'en'}) ...", flush=True)
    result = subprocess.run([str(program), "-screenshots", str(folder)], cwd=build,
                            env=environment, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stdout[-4000:] + result.stderr[-4000:])
        sys.exit(f"the walkthrough failed (exit status {result.returncode}); "
                 "no picture was changed")


def shots_by_name(folder):
    shots = {}
    for file in sorted(folder.glob("*.png")):
        match = SHOT_NAME.match(file.name)
        if match:
            shots.setdefault(match["name"], file)
    return shots


def help_picture(shot):
    """The screenshot as the help page shows it, as PNG bytes."""
    with Image.open(shot) as image:
        picture = image.convert("RGB")
    if picture.width > MAX_WIDTH:
        height = round(picture.height * MAX_WIDTH / picture.width)
        picture = picture.resize((MAX_WIDTH, height), Image.Resampling.LANCZOS)
    # 256 colours chosen by libimagequant keep the screenshots' colours and cut the size to
    # a third; without it the picture stays in full colour. libimagequant reads four bytes
    # a pixel, so it is given RGBA (from RGB it returns a blank picture after a resize).
    if features.check("libimagequant"):
        quantized = picture.convert("RGBA").quantize(
            colors=256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE)
        # The same indices with an RGB palette: every pixel is opaque, no tRNS chunk.
        picture = Image.frombytes("P", quantized.size, quantized.tobytes())
        picture.putpalette(quantized.getpalette("RGB"))
    data = io.BytesIO()
    picture.save(data, "PNG", optimize=True)
    return data.getvalue(), picture.size


def picture_file(name, language):
    """The file name of a picture: name.png in English, name.CODE.png in a language."""
    return f"{name}.{language}.png" if language else f"{name}.png"


def is_picture_of(file_name, language):
    """Whether a file of the folder is one of the language's pictures."""
    parts = file_name.split(".")
    return parts[-1] == "png" and (parts[1:-1] == [language] if language else len(parts) == 2)


def shown_size(width, height):
    """The width and height the page shows a picture at: at most PAGE_WIDTH wide."""
    if width <= PAGE_WIDTH:
        return width, height
    return PAGE_WIDTH, round(height * PAGE_WIDTH / width)


def point_page_at(page, language, sizes):
    """Has the page's <img> elements show the language's pictures at their sizes."""
    text = page.read_text(encoding="utf-8")

    def replace(match):
        name = match["name"]
        if name not in sizes:
            return match[0]
        width, height = shown_size(*sizes[name])
        return (f'src="help/{picture_file(name, language)}" '
                f'width="{width}" height="{height}"')

    image = re.compile(r'src="help/(?P<name>[\w-]+)(\.[\w]+)?\.png"\s+'
                       r'width="\d+"\s+height="\d+"')
    updated = image.sub(replace, text)
    if updated != text:
        page.write_text(updated, encoding="utf-8")
        print(f"  {page.name}: pictures and their sizes updated")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", type=Path, default=REPOSITORY / "build",
                        help="built tree (default: build at the repository root)")
    parser.add_argument("--language", default="",
                        help="run the walkthrough in this language (de, es, zh_CN) and write "
                             "its pictures as <name>.<CODE>.png")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    language = "" if arguments.language == "en" else arguments.language
    if language and not LANGUAGE_CODE.match(language):
        sys.exit(f"{language!r} is not a language code such as de or zh_CN")
    page = HELP_FOLDER.parent / (f"Help.{language}.html" if language else "Help.html")
    if not page.is_file():
        sys.exit(f"{page} is missing: the pictures are for its page")
    if not features.check("libimagequant"):
        print("Pillow lacks libimagequant: the pictures are written in full colour")

    with tempfile.TemporaryDirectory(prefix="halvoret-help-") as temporary:
        folder = Path(temporary)
        run_walkthrough(build, folder, language)
        shots = shots_by_name(folder)
        missing = [name for name in PICTURES if name not in shots]
        if missing:
            sys.exit(f"the walkthrough took no screenshot named {', '.join(missing)}; "
                     f"it took: {', '.join(sorted(shots))}")
        pictures = {name: help_picture(shots[name]) for name in PICTURES}

    total = 0
    for name, (data, (width, height)) in pictures.items():
        target = HELP_FOLDER / picture_file(name, language)
        changed = not target.is_file() or target.read_bytes() != data
        if changed:
            partial = target.with_suffix(".png.part")
            partial.write_bytes(data)
            partial.replace(target)
        total += len(data)
        print(f"  {target.name:28} {width:5} x {height:<4} {len(data):8} bytes"
              f"{'  (changed)' if changed else ''}")
    ours = {p for p in HELP_FOLDER.glob("*.png") if is_picture_of(p.name, language)}
    for stale in sorted(ours - {HELP_FOLDER / picture_file(name, language) for name in PICTURES}):
        stale.unlink()
        print(f"  removed {stale.name}")
    point_page_at(page, language, {name: size for name, (_, size) in pictures.items()})
    print(f"{len(pictures)} pictures, {total} bytes, in {HELP_FOLDER}")


if __name__ == "__main__":
    main()
