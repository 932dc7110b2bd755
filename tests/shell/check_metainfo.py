#!/usr/bin/env python3
"""The built AppStream metainfo: appstreamcli's pedantic validation, and what a software centre
shows from it: each screenshot is a picture of docs/images at its size, captioned in English
and Russian; the release of this version has its notes; keywords in both languages.
   check_metainfo.py METAINFO IMAGES_DIR VERSION
Exits 77 (skipped) when appstreamcli is missing."""
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

SKIPPED = 77
SCREENSHOTS = "https://saldiro.example/screenshots/"
LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG picture")
    return struct.unpack(">II", head[16:24])


def languages(elements):
    return {e.get(LANG, "") for e in elements if (e.text or "").strip()}


def main(metainfo, images, version):
    faults = []
    root = ET.parse(metainfo).getroot()

    shots = root.findall("screenshots/screenshot")
    if not shots:
        faults.append("no screenshots")
    for shot in shots:
        if languages(shot.findall("caption")) != {"", "ru"}:
            faults.append("a screenshot lacks its English or Russian caption")
        for image in shot.findall("image"):
            url = (image.text or "").strip()
            if not url.startswith(SCREENSHOTS):
                faults.append(f"{url}: not under {SCREENSHOTS}")
                continue
            name = url[len(SCREENSHOTS):]
            try:
                size = png_size(f"{images}/{name}")
            except (OSError, ValueError) as e:
                faults.append(f"{url}: {e}")
                continue
            stated = (int(image.get("width", 0)), int(image.get("height", 0)))
            if stated != size:
                faults.append(f"{url}: stated {stated[0]}x{stated[1]}, the picture is {size[0]}x{size[1]}")

    release = root.find(f"releases/release[@version='{version}']")
    if release is None or languages(release.findall("description/p")) != {"", "ru"}:
        faults.append(f"release {version} has no notes in English and Russian")
    if languages(root.findall("keywords/keyword")) != {"", "ru"}:
        faults.append("keywords are not in both English and Russian")
    for kind in ("homepage", "vcs-browser"):
        if root.find(f"url[@type='{kind}']") is None:
            faults.append(f"no {kind} address")
    if root.find("content_rating") is None:
        faults.append("no content rating")

    for fault in faults:
        print(f"check_metainfo: {fault}")

    tool = shutil.which("appstreamcli")
    if tool is None:
        print("check_metainfo: appstreamcli is missing (apt-get install appstream); validation skipped")
        return 1 if faults else SKIPPED
    run = subprocess.run([tool, "validate", "--pedantic", "--no-net", "--explain", metainfo])
    return 1 if faults or run.returncode != 0 else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
