"""Renders what the driver prints, to show that a change printed nothing
differently: the main job (examples/sample.ps in the main job's settings and
in a few others) and the corpus of real documents (tests/corpus) in every
layout, printed through the host stand-in and both plug-ins of one build, each
spool file rendered by Ghostscript. With --save FOLDER the sheets' digests go
into FOLDER/sheets.txt and the documents made into FOLDER/documents (some
generators stamp the date and time); with --against FOLDER the same
documents are printed and the sheets compared, pixel for pixel, with the
digests saved there from another build.

    render-compare.py <wine-run.sh> <zeplorhost.exe> (--save | --against) FOLDER
"""
import hashlib
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "corpus"))
from print_corpus import LAYOUTS, make_documents  # noqa: E402
from render_pages import RenderWork  # noqa: E402

RESOLUTION = 50  # dots per inch of the compared renders
SAMPLE = os.path.join(HERE, "..", "examples", "sample.ps")
# The main job's settings (scripts/main.sh), then one page to a sheet, and
# the features that write on every page.
MAIN_JOBS = [
    ("main", ["paper=9", "nup=4", "order=4", "border=1", "duplex=2", "copies=2"]),
    ("main 1-up", []),
    ("main 2-up two-sided", ["nup=2", "duplex=2"]),
    ("main watermark", ["wmdraft=1"]),
    ("main watermark 4-up two-sided", ["nup=4", "duplex=2", "wmdraft=1"]),
    ("main image shift two-sided", ["duplex=2", "shiftx=50", "shifty=-30"]),
]


def sheets_of(work, spool):
    """The digest of every sheet's pixels, in order; Ghostscript's complaint raises."""
    folder = work.path(spool + ".sheets")
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r%d" % RESOLUTION,
                    "-sOutputFile=" + os.path.join(folder, "%03d.ppm"), work.postscript(spool)],
                   check=True, capture_output=True)
    digests = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            digests.append(hashlib.sha256(f.read()).hexdigest())
    return digests


def main():
    wine_run, host, mode, folder = sys.argv[1:5]
    work = RenderWork(wine_run, host, "render-compare.")
    jobs = []
    with open(SAMPLE, "rb") as src, open(work.path("sample.ps"), "wb") as out:
        out.write(src.read())
    for index, (name, settings) in enumerate(MAIN_JOBS):
        jobs.append((name, "main.%d.prn" % index))
        work.print_job("sample.ps", jobs[-1][1], settings)
    kept = os.path.join(folder, "documents")
    if mode == "--save":
        # The corpus's documents the driver must refuse print no sheet.
        documents = sorted(name for name, (_, refusal) in make_documents(work).items() if refusal is None)
        os.makedirs(kept, exist_ok=True)
        for document in documents:
            shutil.copy(work.path(document), kept)
    else:
        documents = sorted(os.listdir(kept))
        for document in documents:
            shutil.copy(os.path.join(kept, document), work.folder)
    for document in documents:
        for index, (layout, settings, _) in enumerate(LAYOUTS):
            jobs.append(("%s %s" % (document, layout), "%s.%d.prn" % (document, index)))
            work.print_job(document, jobs[-1][1], settings)
    work.print_all()
    rendered = {}
    for name, spool in jobs:
        for number, digest in enumerate(sheets_of(work, spool), 1):
            rendered["%s | sheet %d" % (name, number)] = digest
    shutil.rmtree(work.folder, ignore_errors=True)
    manifest = os.path.join(folder, "sheets.txt")
    if mode == "--save":
        os.makedirs(folder, exist_ok=True)
        with open(manifest, "w") as out:
            out.writelines("%s | %s\n" % (digest, sheet) for sheet, digest in rendered.items())
        print("render-compare: %d sheets of %d jobs saved in %s" % (len(rendered), len(jobs), manifest))
        return 0
    saved = {}
    with open(manifest) as f:
        for line in f:
            digest, sheet = line.rstrip("\n").split(" | ", 1)
            saved[sheet] = digest
    differing = sorted(sheet for sheet in set(saved) | set(rendered) if saved.get(sheet) != rendered.get(sheet))
    for sheet in differing:
        print("DIFFERS " + sheet + ("" if sheet in rendered and sheet in saved else " (only in one build)"))
    print("render-compare: %d jobs, %d sheets now, %d saved; %d differ" % (len(jobs), len(rendered), len(saved),
                                                                            len(differing)))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
