#!/usr/bin/python3
"""Checks that every program and file the scripts, the build and the tests
use comes from a Debian package that scripts/setup.sh installs: a package of
its list, a package those depend on, or an essential package.
A tool that a developer installed by hand, or whose package the list lacks,
fails the check on the developer's own machine as it would on a fresh one.

    scripts/check-setup.py [--packages FILE] [--list]

FILE is scripts/setup.sh (its packages=( ... ) list) or a plain list of
package names, one a line; --list prints the names the check reads.
"""
import argparse
import os
import shutil
import subprocess
import sys

# Every program called by scripts/, the build (CMake toolchain, data
# compiler's emulator), the tests' scripts and the main job, as the scripts
# call it.
PROGRAMS = [
    "bash", "flock", "setarch", "sed", "realpath", "mktemp", "cmp",
    "wine", "wineserver",
    "x86_64-w64-mingw32-gcc-posix", "x86_64-w64-mingw32-g++-posix", "x86_64-w64-mingw32-windres",
    "x86_64-w64-mingw32-objdump",
    "cmake", "ctest", "ninja", "ccache",
    "gs", "snmpd", "snmpget", "Xvfb", "xwd", "convert", "openssl", "python3",
    "groff", "gropdf", "enscript", "pdftocairo", "pdftoppm", "gnuplot", "graph", "plot", "fig2dev", "html2ps",
    "pnmtops", "wrestool",
    "chmcmd", "extract_chmLib", "unshare", "chroot", "mount",
]
# Files the build and the tests read.
FILES = [
    "/usr/src/googletest/CMakeLists.txt",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
]
# The scripts put Debian's folders first (scripts/debian-path.sh).
SEARCH_PATH = os.pathsep.join(["/usr/sbin", "/usr/bin", "/sbin", "/bin", os.environ.get("PATH", "")])


def listed_packages(path):
    with open(path) as f:
        lines = f.read().splitlines()
    # In the set-up script, only the lines of its packages=( ... ) list.
    if "packages=(" in lines:
        start = lines.index("packages=(") + 1
        end = next(i for i in range(start, len(lines)) if lines[i].strip() == ")")
        lines = lines[start:end]
    names = []
    for line in lines:
        line = line.split("#", 1)[0].strip()
        if line:
            names.append(line)
    return names


def bare(name):
    """A package name without architecture qualifier or version."""
    return name.strip().split()[0].split(":")[0] if name.strip() else ""


def installed_packages():
    """name -> (essential, dependencies, provides) of every installed package."""
    out = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${db:Status-Abbrev}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    packages = {}
    for line in out.splitlines():
        name, status, essential, depends, provides = (line.split("\t") + [""] * 5)[:5]
        if not status.startswith("ii"):
            continue
        alternatives = [bare(alt) for group in depends.split(",") for alt in group.split("|")]
        packages[name] = (essential == "yes", {a for a in alternatives if a}, {bare(p) for p in provides.split(",") if bare(p)})
    return packages


def closure(roots, packages):
    """The listed packages and everything they depend on, virtual packages
    resolved to the installed packages that provide them."""
    providers = {}
    for name, (_, _, provides) in packages.items():
        for p in provides:
            providers.setdefault(p, set()).add(name)
    seen, todo = set(), list(roots)
    while todo:
        name = todo.pop()
        for real in ({name} if name in packages else set()) | providers.get(name, set()):
            if real not in seen:
                seen.add(real)
                todo.extend(packages[real][1])
    return seen


def candidates(path):
    """A path as resolved and as given, and for a merged /usr also under the
    root folder's name that dpkg knows."""
    names = [os.path.realpath(path), path]
    return names + [c[len("/usr"):] for c in names if c.startswith(("/usr/bin/", "/usr/sbin/", "/usr/lib/"))]


def owners(paths):
    """path -> the packages that own it (first candidate that has owners),
    from one dpkg query for all of them."""
    everything = sorted({c for path in paths for c in candidates(path)})
    result = subprocess.run(["dpkg", "-S"] + everything, capture_output=True, text=True)
    owned = {}
    for line in result.stdout.splitlines():
        head, sep, path = line.partition(": ")
        if sep and not line.startswith("diversion "):
            owned.setdefault(path, set()).update(bare(n) for n in head.split(","))
    answer = {}
    for path in paths:
        answer[path] = next((owned[c] for c in candidates(path) if c in owned), set())
    return answer


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", default=os.path.join(here, "setup.sh"))
    parser.add_argument("--list", action="store_true", help="print the listed packages and stop")
    args = parser.parse_args()

    listed = listed_packages(args.packages)
    if args.list:
        print("\n".join(listed))
        return 0
    packages = installed_packages()
    problems = [f"{name}: listed but not installed (run scripts/setup.sh)" for name in listed if name not in packages]
    provided = closure([n for n in listed if n in packages], packages)
    essential = {name for name, (is_essential, _, _) in packages.items() if is_essential}

    wanted = [(p, shutil.which(p, path=SEARCH_PATH)) for p in PROGRAMS] + [(f, f if os.path.exists(f) else None) for f in FILES]
    owned = owners([path for _, path in wanted if path is not None])
    for what, path in wanted:
        if path is None:
            problems.append(f"{what}: not found")
            continue
        owned_by = owned[path]
        if not owned_by:
            problems.append(f"{what}: {path} belongs to no Debian package")
        elif not owned_by & (provided | essential):
            problems.append(f"{what}: {path} comes from {', '.join(sorted(owned_by))}, which the setup list does not install")
        else:
            print(f"ok  {what:32} {os.path.realpath(path)} ({', '.join(sorted(owned_by))})")
    for problem in problems:
        print("MISSING  " + problem)
    if problems:
        print(f"setup check failed: {len(problems)} problem(s); add the packages to {args.packages}")
        return 1
    print(f"setup check passed: {len(wanted)} programs and files from {len(listed)} listed packages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
