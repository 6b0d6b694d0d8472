#!/usr/bin/env python3
"""Lists the driver set's folder and the install rule's output and checks that
both hold exactly the files named on the command line, and that the copies
beside the test programs are the same bytes."""
import argparse
import filecmp
import os
import subprocess
import sys
import tempfile


def listing(folder):
    found = set()
    for dirpath, dirnames, filenames in os.walk(folder):
        for name in dirnames + filenames:
            path = os.path.relpath(os.path.join(dirpath, name), folder)
            if name in filenames or not os.listdir(os.path.join(dirpath, name)):
                found.add(path)
    return found


def compare(what, found, expected):
    missing, extra = sorted(expected - found), sorted(found - expected)
    for name in missing:
        print(f"{what}: missing {name}")
    for name in extra:
        print(f"{what}: not of the driver set: {name}")
    return not missing and not extra


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", required=True)
    parser.add_argument("--test", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    expected = set(args.files)
    ok = True

    if len(expected) != len(args.files):
        print("the driver set names a file twice")
        ok = False
    dlls = {f for f in expected if f.endswith(".DLL")}
    data = {f for f in expected if f.endswith(".XQF")}
    presets = {f for f in expected if f.endswith(".VSF")}  # the presets the model ships
    help_files = {f for f in expected if f.endswith(".CHM")}  # the help file beside ZEPLOR_U
    if dlls | data | presets | help_files != expected or len(data) != 4 or len(dlls) not in (5, 6) or \
            len(help_files) != 1:
        print(f"the driver set is not its libraries, four data files, the help file and preset files: "
              f"{sorted(expected)}")
        ok = False

    ok = compare(args.driver, listing(args.driver), expected) and ok
    for name in sorted(expected):
        shipped = os.path.join(args.driver, name)
        if not os.path.isfile(shipped):
            continue
        with open(shipped, "rb") as f:
            head = f.read(2)
        if name.endswith(".DLL") and head != b"MZ":
            print(f"{name} is not a Windows library")
            ok = False
        if name.endswith(".CHM") and head != b"IT":
            print(f"{name} is not a compiled help file")
            ok = False
        copy = os.path.join(args.test, name)
        if not os.path.isfile(copy) or not filecmp.cmp(shipped, copy, shallow=False):
            print(f"{copy} is not the same file as {shipped}")
            ok = False

    with tempfile.TemporaryDirectory() as prefix:
        run = subprocess.run(["cmake", "--install", args.build, "--prefix", prefix],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout)
            print("cmake --install failed")
            ok = False
        else:
            ok = compare("install", listing(prefix), expected) and ok

    print("driver set: " + " ".join(sorted(expected)) + (" - as expected" if ok else ""))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
